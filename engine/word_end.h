#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/composer.h"
#include "engine/last_word.h"
#include "engine/shorthand.h"

namespace hv::engine {

// One change of the text before the caret.
struct TextEdit {
    std::u16string before;
    std::u16string after;
};

// A take-back erases at most this many characters, the expansion and its separator: each is one
// Backspace in the target, and every Backspace is followed by a pause of 12 ms, so one take-back
// never queues much more than a second of Backspaces. A longer expansion is not taken back.
inline constexpr std::size_t max_taken_back_characters = 80;

// A correction of earlier words (a sentence that turns out English, a token read as code)
// reaches back at most this many characters before the word that decides it, so that it erases
// no more: at a Backspace every 12 ms, under half a second during which later keys wait. Words
// further back stay as they are shown.
inline constexpr std::size_t max_corrected_characters = 32;

// Telex keys whose tone changes once set (dwarf, ASF: Á, then À) or whose mark comes after the
// tone (reset, exe: ẽ, then ễ): no Telex writer types a syllable so.
bool typed_out_of_order(std::u16string_view keys);

// The edit from `before` to `after` erases, from the first character that differs, no more
// than max_corrected_characters.
bool within_correction_reach(std::u16string_view before, std::u16string_view after);

// What a word shows once it ends, beyond what the composer makes of it: the user's shorthand
// expanded, or an English word kept as typed. Remembers the last expansion so that a Backspace
// right after it can take it back.
class WordEnd {
  public:
    bool shorthand = false;
    bool keep_english = false;

    // `slot` holds the shorthand table in use; it must outlive this object.
    explicit WordEnd(const ShorthandSlot* slot = nullptr) : slot_(slot) {}

    // Whether `key`, which the composer does not take into a word (a digit in Telex), belongs to
    // the word being typed all the same. Abbreviations are letters and digits in either method:
    // a digit goes on a word that begins one of them, alone or with the digit, and on a word
    // that holds a digit already, so that nothing expands in the middle of letters and digits.
    bool joins_word(const Composer& composer, char16_t key) const;

    // Ends the composer's word: returns what it shows (Composer::final_text, or its expansion or
    // the English word as typed), and starts afresh what a Backspace may take back, forgetting the
    // last expansion unless the composer is empty. The composer itself is not reset.
    std::u16string end_word(const Composer& composer);

    // A Backspace with the composer empty: when the word that ended last is an expansion and
    // exactly one separator follows it, the edit that replaces both with the abbreviation as
    // typed (the separator, whatever it was, counts as one character in `before`); the
    // abbreviation is then the word being typed, and ending it does not expand it again.
    // An expansion longer than max_taken_back_characters is forgotten instead, so that the
    // Backspace only deletes the separator. Nothing otherwise, and the Backspace goes on as usual.
    std::optional<TextEdit> take_back(LastWord& last_word, Composer& composer);

    // The text around the caret may have changed where this cannot see it (a shortcut, a
    // click): what it remembers of the last word end no longer applies to the next one.
    void forget();

  private:
    const ShorthandSlot* slot_;
    std::u16string expansion_;     // the last word end's expansion, empty when it expanded nothing
    std::u16string abbreviation_;  // the keys that expansion_ replaced, or of suppressed_
    std::u16string taken_back_;    // keys taken back, not to be expanded at their word end
    std::u16string suppressed_;    // the last word end, not expanded because it was taken back
};

}  // namespace hv::engine
