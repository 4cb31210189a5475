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
// Plain text whose table is found by detection, line by line where the lines differ: text pasted
// together from documents in different fonts (a VNI-Times paragraph, a .VnTime one) reads as no
// one table, though each line reads as its own.
struct DetectedConversion {
    bool ok = true;
    bool changed = false;
    std::u16string text;          // when changed: the whole text, converted
    std::vector<Charset> tables;  // those that changed a line, in the order of the lines
    std::string error;            // when not ok: what went wrong and where
};
DetectedConversion convert_detected(std::u16string_view text);

// Every letter as a capital, as an all-capitals font shows it.
std::u16string to_capitals(std::u16string_view text);

// A run of a document's text in one font: its characters as the document holds them.
struct TextRun {
    std::u16string_view shown;         // held by the caller
    const LegacyFont* font = nullptr;  // null: not a legacy font
};
// Converts a document's runs one at a time, so a large document's new text is never held twice.
// Runs in a legacy font are converted by its table; the others by `from`, or when it is nothing
// by the table detection finds in all of them together (and left alone when it finds none).
class RunConverter {
  public:
    explicit RunConverter(std::optional<Charset> from);
    // Before the first convert: each run in no legacy font, when detection needs them.
    bool wants_others() const { return !decided_; }
    void add_other(std::u16string_view shown);
    // The run's new text in `text`, or nothing when it stays as it is; false, with error(),
    // when its table cannot read it.
    bool convert(const TextRun& run, std::optional<std::u16string>& text);
    const std::vector<Charset>& tables() const { return tables_; }  // those that changed a run
    const std::string& error() const { return error_; }

  private:
    bool decided_ = false;
    std::u16string others_;  // until decided: every run in no legacy font
    std::optional<ShownTable> others_table_;
    std::vector<Charset> tables_;
    std::string error_;
};

// A document (RTF, HTML) converted: its text in Unicode, its legacy fonts renamed.
struct DocumentConversion {
    bool ok = true;
    bool changed = false;
    std::string document;
    std::u16string text;          // the document's text as a reader shows it, lines in CR LF
    std::vector<Charset> tables;  // those that changed some text
    std::string error;
};

}  // namespace hv::charset
