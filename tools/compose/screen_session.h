#pragma once

#include <optional>
#include <string>

#include "charset/charset.h"
#include "engine/composer.h"
#include "engine/joined_token.h"
#include "engine/last_word.h"
#include "engine/quick_keys.h"
#include "engine/sentence_capital.h"
#include "engine/sentence_language.h"
#include "engine/shorthand.h"
#include "engine/word_end.h"

namespace hv::compose {

// Plays keys through the engine the way the keyboard hook does and keeps what the screen of a
// plain text editor would then show. One UTF-16 code unit is one key; U+0008 is Backspace,
// U+001B Esc. In a code table that shows letters with combining marks (unicode-nfd, cp1258) the
// editor's Backspace erases one character, a letter's last mark, and the hook, which cannot know
// that it does, then forgets the word.
class ScreenSession {
  public:
    ScreenSession(InputMethod method, bool modern_tone, bool auto_restore);

    void type(char16_t key);
    // Ends a pending word as a word end without a key does.
    void finish();

    // Expands the abbreviations of `table` at word ends.
    void use_shorthand(std::shared_ptr<const engine::ShorthandTable> table);
    // Shows common English words as typed at word ends.
    void keep_english_words(bool on) {
        word_end_.keep_english = on;
        sentence_.keep_english = on;
        quick_keys_.keep_english = on;
    }

    // Esc shows the word being typed as its keys, as the keyboard hook does with the option on.
    void esc_restores_keys(bool on) { esc_restores_ = on; }
    // The quick consonants (each as the hook's option) and the capital a sentence begins with.
    void quick_keys(bool telex_pairs, bool start_consonants, bool end_consonants) {
        quick_keys_.telex_pairs = telex_pairs;
        quick_keys_.start_consonants = start_consonants;
        quick_keys_.end_consonants = end_consonants;
    }
    void sentence_capitals(bool on) { capital_.on = on; }

    // Types in `table` (Unicode by default).
    void show_in(charset::Charset table) { table_ = table; }

    // What the editor shows: the text before the word being typed, then the word. The end of
    // the keys is no key: a word being typed shows as it stands.
    std::u16string screen() const { return before_word_ + composer_.text(); }
    // The screen in the code table's form.
    std::u16string shown() const;

  private:
    void type_word_key(char16_t key);
    void type_backspace();
    void type_escape();
    void end_word(std::optional<char16_t> key);

    // In a table that shows `letter` with combining marks, a Backspace erases its last mark.
    bool erases_a_mark(char16_t letter) const;
    // The change from `old_text` to `new_text` on screen erases a combining mark, which the hook
    // never does: it leaves the screen as it is and forgets the word.
    bool erases_a_mark(std::u16string_view old_text, std::u16string_view new_text) const;
    // The editor's own Backspace, which the hook let go alone: one character, a letter's last
    // mark; the hook forgets the word.
    void erase_last_character();
    // The last letter of before_word_ loses its last mark.
    void erase_last_mark();
    void forget_word();

    charset::Charset table_ = charset::Charset::Unicode;
    engine::Composer composer_;
    // The screen up to the word being typed. The word itself is asked of the composer only when
    // it ends or is shown: rendering it at every key would cost the whole word each key, and
    // a long word (a pasted token, a generated file) quadratic time.
    std::u16string before_word_;
    engine::LastWord last_word_;
    engine::ShorthandSlot shorthand_;
    engine::WordEnd word_end_{&shorthand_};
    engine::JoinedToken joined_token_;
    engine::SentenceLanguage sentence_;
    engine::QuickKeys quick_keys_;
    engine::SentenceCapital capital_;
    bool esc_restores_ = false;
};

// The printable ASCII characters that are not letters: the keys after which a Backspace may
// re-open the word before them. Not Tab or a line end, which may have left the field.
bool is_separator(char16_t key);

}  // namespace hv::compose
