#pragma once

// Text as applications hold it on the clipboard: UTF-16 in which a legacy document shows each of
// its bytes as the Windows-1252 character for it (what .VnTime or VNI-Times text looks like in
// a program that has not the font), and the fonts that tell which table a run of it is in.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "charset/charset.h"

namespace hv::charset {

// A font family made for a legacy table, and the Unicode family that replaces it.
struct LegacyFont {
    Charset charset;
    std::u16string unicode_family;
    bool all_capitals;  // .VnTimeH and its kind show every letter as a capital
};
// .Vn* fonts are TCVN3, VNI-* fonts VNI, VISCII* fonts VISCII; anything else is not legacy.
std::optional<LegacyFont> legacy_font(std::u16string_view family);

// What a text is in: nothing when it needs no conversion.
struct ShownTable {
    Charset charset;
    bool shown_as_cp1252;
};
// The table `text` is in, found by the words it makes; nothing when it reads as Unicode already
// or as no Vietnamese at all.
std::optional<ShownTable> detect_shown(std::u16string_view text);
// The table the user named, for text held as characters: the font tables' bytes as their
// Windows-1252 characters, Windows-1258's tones as combining marks.
ShownTable named_table(Charset charset);

struct ShownConversion {
    bool ok = true;
    std::u16string text;  // precomposed Unicode
    std::string error;    // when not ok: what went wrong and where
};
ShownConversion convert_shown(std::u16string_view text, ShownTable table);
// Every letter as a capital, as an all-capitals font shows it.
std::u16string to_capitals(std::u16string_view text);

// A run of a document's text in one font: its characters as the document holds them.
struct TextRun {
    std::u16string shown;
    std::optional<LegacyFont> font;
};
struct RunsConversion {
    bool ok = true;
    std::vector<std::optional<std::u16string>> texts;  // per run; nothing when unchanged
    std::vector<Charset> tables;                       // those that changed a run
    std::string error;
};
// Runs in a legacy font are converted by its table; the others by `from`, or when it is nothing
// by the table detection finds in all of them together (and left alone when it finds none).
RunsConversion convert_runs(const std::vector<TextRun>& runs, std::optional<Charset> from);

// A document (RTF, HTML) converted: its text in Unicode, its legacy fonts renamed.
struct DocumentConversion {
    bool ok = true;
    bool changed = false;
    std::string document;
    std::vector<Charset> tables;  // those that changed some text
    std::string error;
};

}  // namespace hv::charset
