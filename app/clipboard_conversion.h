#pragma once

#include <optional>
#include <span>
#include <string>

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

// The formats read from the clipboard; a format it did not hold is nothing.
struct ClipboardContents {
    std::optional<std::u16string> text;  // CF_UNICODETEXT
    std::optional<std::string> rtf;      // "Rich Text Format"
    std::optional<std::string> html;     // "HTML Format", its header included
};

enum class ClipboardStatus { Converted, NoText, NothingLegacy, Failed };

struct ClipboardResult {
    ClipboardStatus status = ClipboardStatus::NothingLegacy;
    // When converted: every format to put back (the unchanged ones too).
    ClipboardContents contents;
    std::u16string tables;  // the tables converted from, by name, for the message
    std::u16string error;   // when failed: what and where
};
// Converts every format the clipboard holds; nothing is put back unless all of them convert.
ClipboardResult convert_clipboard_contents(const ClipboardContents& contents,
                                           std::optional<charset::Charset> from);

// The outcome in the interface language.
std::u16string clipboard_message(const ClipboardResult& result);

}  // namespace hv::app
