/*
 * Turns the bytes of a shorthand file into a ShorthandTable and answers lookups against it.
 * parse_shorthand decodes the text and reads it line by line. It refuses the whole file on an
 * oversized entry or a control character, skips and counts lines it cannot use, and lowers each
 * abbreviation before handing the entries to the table. The constructor sorts the entries and
 * keeps one per abbreviation, so begins_abbreviation and expand can both binary-search on the word
 * in small letters. expand then carries the word's case over to the expansion.
 */
#include "engine/shorthand.h"

#include <algorithm>

#include "engine/letter_case.h"
#include "engine/letters.h"
#include "engine/utf8.h"

namespace hv::engine {

namespace {

// Table entries and looked-up words both pass through this mapping, which is what makes matching
// case-blind.
std::u16string lower_letters(std::u16string_view word) {
    std::u16string lower(word);
    std::transform(lower.begin(), lower.end(), lower.begin(), small_letter);
    return lower;
}

// A letter Vietnamese text uses, ASCII or not (đ, ê, ớ): one that has a capital and a small form.
bool is_letter(char16_t ch) {
    // Digits and punctuation are left unchanged by both mappings, so they do not count as letters.
    return capital_letter(ch) != ch || small_letter(ch) != ch;
}

bool is_small_letter(char16_t ch) {
    // Capitals and non-letters both give false, so a word such as VN2 has no small letter and
    // counts as all capitals.
    return capital_letter(ch) != ch;
}

bool is_abbreviation_character(char16_t ch) {
    return is_letter(ch) || is_ascii_digit(ch);
}

bool is_ascii(std::u16string_view text) {
    return std::all_of(text.begin(), text.end(), [](char16_t ch) { return ch < 0x80; });
}

// Characters as the user counts them: a surrogate pair is one.
std::size_t character_count(std::u16string_view text) {
    // Units in the low-surrogate range 0xDC00–0xDFFF are not counted, so a surrogate pair adds
    // one: a pair followed by a counts 2.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char16_t unit) { return unit < 0xDC00 || unit > 0xDFFF; }));
}

bool is_control_character(char16_t ch) {
    // This covers the C0 controls except Tab, plus DEL and the C1 range. A lone carriage return
    // inside a line is caught here, since only a trailing one is stripped.
    return (ch < 0x20 && ch != u'\t') || (ch >= 0x7F && ch <= 0x9F);
}

std::u16string_view trim_blanks(std::u16string_view text) {
    const std::size_t first = text.find_first_not_of(u" \t");
    if (first == text.npos) {
        return {};
    }
    // For example, "  ko \t" gives first 2 and last 3, so substr(2, 2) is "ko".
    return text.substr(first, text.find_last_not_of(u" \t") - first + 1);
}

}  // namespace

ShorthandTable::ShorthandTable(std::vector<Entry> entries) : entries_(std::move(entries)) {
    spelled_in_letters_ = std::any_of(entries_.begin(), entries_.end(), [](const Entry& entry) {
        return !is_ascii(entry.abbreviation);
    });
    // The sort is stable, so equal abbreviations keep their file order, and the last of each run
    // is the line written last.
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return a.abbreviation < b.abbreviation;
    });
    // Keep the last line of each run of equal abbreviations.
    std::vector<Entry> unique;
    unique.reserve(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // An entry is dropped whenever the next one has the same abbreviation, so of two ko lines
        // only the second survives.
        if (i + 1 < entries_.size() && entries_[i + 1].abbreviation == entries_[i].abbreviation) {
            continue;
        }
        unique.push_back(std::move(entries_[i]));
    }
    entries_ = std::move(unique);
}

bool ShorthandTable::begins_abbreviation(std::u16string_view word) const {
    if (word.size() > max_abbreviation_length) {
        return false;
    }
    const std::u16string lower = lower_letters(word);
    // The first abbreviation not before the keys is the one that begins with them, if any does.
    const auto found = std::lower_bound(
        entries_.begin(), entries_.end(), lower,
        [](const Entry& entry, const std::u16string& key) { return entry.abbreviation < key; });
    // With entries ko and vn, k lands on ko and matches, while kz lands on vn and does not.
    return found != entries_.end() && found->abbreviation.starts_with(lower);
}

std::optional<std::u16string> ShorthandTable::expand(std::u16string_view word) const {
    if (word.empty() || word.size() > max_abbreviation_length) {
        return std::nullopt;
    }
    const std::u16string lower = lower_letters(word);
    const auto found = std::lower_bound(
        entries_.begin(), entries_.end(), lower,
        [](const Entry& entry, const std::u16string& key) { return entry.abbreviation < key; });
    // Here the whole word must match, not just a prefix.
    if (found == entries_.end() || found->abbreviation != lower) {
        return std::nullopt;
    }
    std::u16string expansion = found->expansion;
    const std::size_t letters =
        static_cast<std::size_t>(std::count_if(word.begin(), word.end(), is_letter));
    // With vn, the word VN gives the expansion in capitals and Vn capitalizes only its first
    // letter. A single capital letter has fewer than two letters, so it only capitalizes the
    // first.
    const bool all_capitals =
        letters >= 2 && std::none_of(word.begin(), word.end(), is_small_letter);
    if (all_capitals) {
        std::transform(expansion.begin(), expansion.end(), expansion.begin(), capital_letter);
    } else if (small_letter(word.front()) != word.front()) {
        expansion.front() = capital_letter(expansion.front());
    }
    return expansion;
}

ShorthandParse parse_shorthand(std::string_view bytes) {
    ShorthandParse result;
    // The size is checked before decoding, so an oversized file is never decoded.
    if (bytes.size() > max_shorthand_file_bytes) {
        result.refusal = ShorthandRefusal::FileTooLarge;
        return result;
    }
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    }
    const std::optional<std::u16string> text = decode_utf8(bytes);
    if (!text) {
        result.refusal = ShorthandRefusal::NotUtf8;
        return result;
    }
    std::vector<ShorthandTable::Entry> entries;
    std::u16string_view rest = *text;
    std::size_t line_number = 0;
    while (!rest.empty()) {
        const std::size_t end = rest.find(u'\n');
        std::u16string_view line = rest.substr(0, end);
        // A last line without a line feed is still read, and the loop then ends.
        rest = end == rest.npos ? std::u16string_view{} : rest.substr(end + 1);
        ++line_number;
        // This handles CRLF line ends.
        if (line.ends_with(u'\r')) {
            line.remove_suffix(1);
        }
        const std::u16string_view content = trim_blanks(line);
        if (content.empty() || content.front() == u'#') {
            continue;
        }
        // A Tab is searched for before a colon: in a:b<Tab>c the line splits at the Tab, and the
        // abbreviation a:b then fails the character test below.
        std::size_t separator = line.find(u'\t');
        if (separator == line.npos) {
            separator = line.find(u':');
        }
        if (separator == line.npos) {
            ++result.skipped_lines;
            continue;
        }
        const std::u16string_view abbreviation = trim_blanks(line.substr(0, separator));
        const std::u16string_view expansion = trim_blanks(line.substr(separator + 1));
        if (character_count(abbreviation) > max_abbreviation_length ||
            character_count(expansion) > max_expansion_length) {
            result.refusal = character_count(abbreviation) > max_abbreviation_length
                                 ? ShorthandRefusal::AbbreviationTooLong
                                 : ShorthandRefusal::ExpansionTooLong;
            result.refused_line = line_number;
            // A refusal returns a null table with no skipped count, whatever lines came before.
            result.skipped_lines = 0;
            return result;
        }
        if (std::any_of(expansion.begin(), expansion.end(), is_control_character)) {
            result.refusal = ShorthandRefusal::ControlCharacter;
            result.refused_line = line_number;
            result.skipped_lines = 0;
            return result;
        }
        if (abbreviation.empty() || expansion.empty() ||
            !std::all_of(abbreviation.begin(), abbreviation.end(), is_abbreviation_character)) {
            ++result.skipped_lines;
            continue;
        }
        // Abbreviations are stored in small letters, to match lower_letters in lookups; expansions
        // are kept as written.
        entries.push_back({lower_letters(abbreviation), std::u16string(expansion)});
    }
    result.table = std::make_shared<const ShorthandTable>(std::move(entries));
    return result;
}

std::string_view shorthand_example_file() {
    // This is a view of a string literal, so it stays valid for the whole program.
    return "# Halverin shorthand: one abbreviation a line, a Tab, then what it expands to.\n"
           "# \"abbreviation:expansion\" works too. Lines starting with # are comments.\n"
           "# Vietnamese letters are typed with their keys: \xC4\x91\x63 is ddc in Telex, d9c in "
           "VNI.\n"
           "vn\tVi\xE1\xBB\x87t Nam\n"
           "ko\tkh\xC3\xB4ng\n";
}

}  // namespace hv::engine
