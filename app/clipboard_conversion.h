#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "charset/charset.h"

// Converting what the clipboard holds to Unicode: the rules, apart from the clipboard itself.
namespace hv::app {

// "--convert-clipboard": converts the clipboard in place, then ends.
inline constexpr std::u16string_view convert_clipboard_argument = u"--convert-clipboard";

// What follows "--convert-clipboard": nothing (detect the table) or "--from NAME".
struct ClipboardCommand {
    bool ok = true;
    std::optional<charset::Charset> from;  // nothing: detect
    std::u16string error;
};
ClipboardCommand read_clipboard_command(std::span<const std::u16string> arguments);

// Windows' numbers of the standard clipboard formats; registered formats are numbered from
// 0xC000 and known by their names.
namespace clipboard_format {
inline constexpr unsigned text = 1;
inline constexpr unsigned bitmap = 2;
inline constexpr unsigned metafile_picture = 3;
inline constexpr unsigned sylk = 4;
inline constexpr unsigned dif = 5;
inline constexpr unsigned tiff = 6;
inline constexpr unsigned oem_text = 7;
inline constexpr unsigned dib = 8;
inline constexpr unsigned palette = 9;
inline constexpr unsigned pen_data = 10;
inline constexpr unsigned riff = 11;
inline constexpr unsigned wave = 12;
inline constexpr unsigned unicode_text = 13;
inline constexpr unsigned enhanced_metafile = 14;
inline constexpr unsigned file_list = 15;  // CF_HDROP
inline constexpr unsigned locale = 16;
inline constexpr unsigned dib_v5 = 17;
inline constexpr unsigned first_registered = 0xC000;
}  // namespace clipboard_format

// What converting the clipboard does with one of its formats.
enum class FormatFate {
    Convert,      // the Unicode text, Rich Text Format, HTML Format
    Keep,         // holds no text (a picture, a file list, the locale): put back unchanged
    Regenerated,  // Windows makes it again from what is put back (the ANSI and OEM text)
    Drop,         // may hold the old characters and cannot be converted: dropped, and named
};
// `name`: a registered format's name, empty for a standard one.
FormatFate format_fate(unsigned format, std::u16string_view name);
// How the message names a dropped format.
std::u16string format_display_name(unsigned format, std::u16string_view name);

// The formats read from the clipboard; a format it did not hold is nothing.
struct ClipboardContents {
    std::optional<std::u16string> text;   // CF_UNICODETEXT
    std::optional<std::string> rtf;       // "Rich Text Format"
    std::optional<std::string> html;      // "HTML Format", its header included
    std::vector<std::u16string> dropped;  // the formats that go if it converts, as named
};

enum class ClipboardStatus { Converted, NoText, NothingLegacy, Failed };

struct ClipboardResult {
    ClipboardStatus status = ClipboardStatus::NothingLegacy;
    // When converted: every format to put back (the unchanged ones too).
    ClipboardContents contents;
    std::u16string tables;                // the tables converted from, by name, for the message
    std::vector<std::u16string> dropped;  // when converted: the formats not put back
    std::u16string error;                 // when failed: what and where
};
// Converts every format the clipboard holds; nothing is put back unless all of them convert.
// When a document format converts, the text put back is that document's text: the text the
// clipboard held may be in the old bytes where the document's fonts told the table.
ClipboardResult convert_clipboard_contents(const ClipboardContents& contents,
                                           std::optional<charset::Charset> from);

// The outcome in the interface language.
std::u16string clipboard_message(const ClipboardResult& result);

}  // namespace hv::app
