#include "charset/shown_text.h"

#include <algorithm>
#include <array>

#include "charset/codec.h"
#include "charset/detect.h"
#include "engine/letters.h"

namespace hv::charset {

namespace {

using engine::ascii_lower;

bool starts_with_folded(std::u16string_view text, std::u16string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (ascii_lower(text[i]) != prefix[i]) {
            return false;
        }
    }
    return true;
}

struct FamilyName {
    std::u16string_view legacy;  // lower case, after the table's prefix and without a final "h"
    std::u16string_view unicode;
};

// The families those fonts copied; a family not listed becomes Times New Roman, the face most of
// them were made after.
constexpr std::array<FamilyName, 13> families = {{
    {u"time", u"Times New Roman"},
    {u"times", u"Times New Roman"},
    {u"arial", u"Arial"},
    {u"helve", u"Arial"},
    {u"helvetica", u"Arial"},
    {u"arial narrow", u"Arial Narrow"},
    {u"helve-condense", u"Arial Narrow"},
    {u"courier", u"Courier New"},
    {u"courier new", u"Courier New"},
    {u"book-antiqua", u"Book Antiqua"},
    {u"centur", u"Century Schoolbook"},
    {u"century schoolbook", u"Century Schoolbook"},
    {u"tahoma", u"Tahoma"},
}};

std::u16string unicode_family(std::u16string_view rest) {
    std::u16string lower;
    for (char16_t ch : rest) {
        lower.push_back(ascii_lower(ch));
    }
    while (!lower.empty() && lower.back() == u' ') {
        lower.pop_back();
    }
    for (const FamilyName& name : families) {
        if (lower == name.legacy) {
            return std::u16string(name.unicode);
        }
    }
    return u"Times New Roman";
}

}  // namespace

std::optional<LegacyFont> legacy_font(std::u16string_view family) {
    if (starts_with_folded(family, u".vn")) {
        std::u16string_view rest = family.substr(3);
        // The capitals fonts add an "H" to the family's name: .VnTimeH, .VnArialH.
        const bool capitals = !rest.empty() && rest.back() == u'H';
        if (capitals) {
            rest.remove_suffix(1);
        }
        return LegacyFont{Charset::Tcvn3, unicode_family(rest), capitals};
    }
    if (starts_with_folded(family, u"vni-")) {
        return LegacyFont{Charset::Vni, unicode_family(family.substr(4)), false};
    }
    if (starts_with_folded(family, u"viscii")) {
        std::u16string_view rest = family.substr(6);
        while (!rest.empty() && (rest.front() == u' ' || rest.front() == u'-')) {
            rest.remove_prefix(1);
        }
        return LegacyFont{Charset::Viscii, unicode_family(rest), false};
    }
    return std::nullopt;
}

std::optional<ShownTable> detect_shown(std::u16string_view text) {
    const std::optional<Detection> found = detect(to_utf8(text), true);
    if (!found || (found->charset == Charset::Unicode && !found->shown_as_cp1252)) {
        return std::nullopt;
    }
    return ShownTable{found->charset, found->shown_as_cp1252};
}

ShownTable named_table(Charset charset) {
    if (charset == Charset::Cp1258) {
        // Held as characters, its text is Unicode with the tones as combining marks.
        return {Charset::UnicodeNfd, false};
    }
    return {charset, is_font_table(charset)};
}

ShownConversion convert_shown(std::u16string_view text, ShownTable table) {
    ShownConversion result;
    Decoder decoder(table.charset, OnBad::Stop, table.shown_as_cp1252);
    const std::string bytes = to_utf8(text);
    if (!decoder.feed(bytes, result.text) || !decoder.finish(result.text)) {
        result.ok = false;
        result.error = decoder.error() + " (at byte " + std::to_string(decoder.error_offset()) +
                       " of the text as UTF-8)";
    }
    return result;
}

namespace {

// The lines of a text, each with its line end.
std::vector<std::u16string_view> lines_of(std::u16string_view text) {
    std::vector<std::u16string_view> lines;
    while (!text.empty()) {
        std::size_t end = text.find_first_of(u"\r\n");
        if (end == text.npos) {
            end = text.size();
        } else if (text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n') {
            end += 2;
        } else {
            ++end;
        }
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return lines;
}

// What a line needs: left as it is, or converted from a table.
struct LineTable {
    bool leave = false;
    std::optional<ShownTable> table;
};

// The text's own table serves a line it reads as Vietnamese. Another line may be in a font
// table of its own, shown as Windows-1252 characters, or in Unicode already. Other readings of
// one line (VIQR: "Call me?" reads "Call mẻ") are too easily made by chance, and a line that
// reads as none of them (English, a word too short to tell) goes with the text's table.
LineTable line_table(std::u16string_view line, const std::optional<ShownTable>& text_table,
                     std::optional<std::u16string>& converted) {
    converted.reset();
    if (text_table) {
        ShownConversion in_text_table = convert_shown(line, *text_table);
        if (in_text_table.ok && reads_as_vietnamese(count_words(in_text_table.text))) {
            converted = std::move(in_text_table.text);
            return {false, text_table};
        }
    }
    if (const std::optional<Detection> own = detect(to_utf8(line), true)) {
        if (own->charset == Charset::Unicode && !own->shown_as_cp1252) {
            return {true, std::nullopt};
        }
        if (own->shown_as_cp1252) {
            return {false, ShownTable{own->charset, true}};
        }
    }
    return {!text_table, text_table};
}

}  // namespace

DetectedConversion convert_detected(std::u16string_view text) {
    DetectedConversion result;
    const std::optional<ShownTable> text_table = detect_shown(text);
    result.text.reserve(text.size());
    std::optional<std::u16string> converted;
    for (const std::u16string_view line : lines_of(text)) {
        const LineTable needs = line_table(line, text_table, converted);
        if (!needs.leave && !converted) {
            ShownConversion conversion = convert_shown(line, *needs.table);
            if (!conversion.ok) {
                result = {};
                result.ok = false;
                result.error = std::string(charset_name(needs.table->charset)) + ", line " +
                               std::to_string(std::count(text.data(), line.data(), u'\n') + 1) +
                               ": " + conversion.error;
                return result;
            }
            converted = std::move(conversion.text);
        }
        if (converted && *converted != line) {
            result.changed = true;
            if (std::find(result.tables.begin(), result.tables.end(), needs.table->charset) ==
                result.tables.end()) {
                result.tables.push_back(needs.table->charset);
            }
            result.text += *converted;
        } else {
            result.text += line;
        }
    }
    if (!result.changed) {
        std::u16string().swap(result.text);
    }
    return result;
}

std::u16string to_capitals(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (char16_t ch : text) {
        if (ch >= u'a' && ch <= u'z') {
            out.push_back(char16_t(ch - 32));
        } else if (std::optional<LetterParts> parts = letter_parts(ch)) {
            parts->upper = true;
            out.push_back(letter_from(*parts));
        } else {
            out.push_back(ch);
        }
    }
    return out;
}

RunConverter::RunConverter(std::optional<Charset> from) {
    if (from) {
        others_table_ = named_table(*from);
        decided_ = true;
    }
}

void RunConverter::add_other(std::u16string_view shown) {
    others_ += shown;
    others_ += u' ';
}

bool RunConverter::convert(const TextRun& run, std::optional<std::u16string>& text) {
    text.reset();
    if (!decided_) {
        // One run may be a word or two, too little to tell a table by: the runs decide together.
        others_table_ = detect_shown(others_);
        std::u16string().swap(others_);
        decided_ = true;
    }
    const std::optional<ShownTable> table =
        run.font ? std::optional<ShownTable>(ShownTable{run.font->charset, true}) : others_table_;
    if (!table) {
        return true;
    }
    ShownConversion converted = convert_shown(run.shown, *table);
    if (!converted.ok) {
        error_ = "text in " + std::string(charset_name(table->charset)) + ": " + converted.error;
        return false;
    }
    if (run.font && run.font->all_capitals) {
        converted.text = to_capitals(converted.text);
    }
    if (converted.text != run.shown) {
        text = std::move(converted.text);
        if (std::find(tables_.begin(), tables_.end(), table->charset) == tables_.end()) {
            tables_.push_back(table->charset);
        }
    }
    return true;
}

}  // namespace hv::charset
