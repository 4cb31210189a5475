#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hv::engine {

// The user's abbreviations, each expanded when a word that types it ends. An abbreviation of ASCII
// letters and digits is matched on the keys typed, the same in Telex and VNI; one with other
// Vietnamese letters (đc) on the letters its keys compose (ddc in Telex, d9c in VNI). Built once
// from the shorthand file and never changed afterwards, so the keyboard thread can read it while
// the main thread builds the next one.
class ShorthandTable {
  public:
    struct Entry {
        std::u16string abbreviation;  // Vietnamese letters and digits, lower case
        std::u16string expansion;     // as written in the file
    };

    // Entries by abbreviation; a later line for the same abbreviation replaces an earlier one.
    explicit ShorthandTable(std::vector<Entry> entries);

    // The expansion for a word (its keys, or the letters they compose), in the case the word
    // steers it to: a word in small letters (or exactly as the abbreviation) gives the expansion
    // as written, a capital first letter a capital first letter, two or more letters all in
    // capitals the expansion in capitals.
    std::optional<std::u16string> expand(std::u16string_view word) const;
    // Whether the word, in any case, is the beginning (or all) of an abbreviation.
    bool begins_abbreviation(std::u16string_view word) const;
    // Whether an abbreviation holds a letter beyond ASCII, which only composed letters match.
    bool spelled_in_letters() const { return spelled_in_letters_; }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

  private:
    std::vector<Entry> entries_;  // sorted by abbreviation, each once
    bool spelled_in_letters_ = false;
};

// Why a shorthand file was refused as a whole.
enum class ShorthandRefusal {
    None,
    FileTooLarge,         // over max_shorthand_file_bytes
    NotUtf8,              // bytes that are not UTF-8
    AbbreviationTooLong,  // over max_abbreviation_length characters
    ExpansionTooLong,     // over max_expansion_length characters
    ControlCharacter,     // an expansion holds a control character other than Tab
};

inline constexpr std::size_t max_shorthand_file_bytes = 1024 * 1024;
inline constexpr std::size_t max_abbreviation_length = 32;
inline constexpr std::size_t max_expansion_length = 1000;

struct ShorthandParse {
    std::shared_ptr<const ShorthandTable> table;  // null when refused
    ShorthandRefusal refusal = ShorthandRefusal::None;
    std::size_t refused_line = 0;   // 1-based line of the abbreviation or expansion refused
    std::size_t skipped_lines = 0;  // lines that hold no usable entry
};

// Reads the file's bytes: UTF-8 (a leading byte-order mark is ignored), one entry a line as
// "abbreviation<TAB>expansion" or "abbreviation:expansion". Blank lines and lines whose first
// character other than blanks is "#" are comments. A line without a separator, with an empty
// side, or with an abbreviation that is not made of Vietnamese letters and digits (no word can
// be typed with it) is skipped and counted. An expansion holding a control character other than Tab
// (NUL, a Backspace, a carriage return not followed by a line feed) would be typed into the
// target as that key, so the file is refused at its line.
ShorthandParse parse_shorthand(std::string_view bytes);

// What a new shorthand file holds until the user writes their own: two entries, in the format
// parse_shorthand reads, as UTF-8.
std::string_view shorthand_example_file();

// Where the keyboard thread finds the table the main thread loaded last. The table is swapped
// in whole; a reader keeps the one it took for as long as it uses it.
class ShorthandSlot {
  public:
    void store(std::shared_ptr<const ShorthandTable> table) {
        table_.store(std::move(table), std::memory_order_release);
    }
    std::shared_ptr<const ShorthandTable> load() const {
        return table_.load(std::memory_order_acquire);
    }

  private:
    std::atomic<std::shared_ptr<const ShorthandTable>> table_;
};

}  // namespace hv::engine
