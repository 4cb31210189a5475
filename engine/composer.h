#pragma once

// How a word is composed. Every key of the word is folded into a WordBuffer in turn
// (word_buffer.h says in which file each part of it lives). The fold is a cascade for each
// key: a tone key sets or undoes the tone; else a mark key tries its mark on the candidate
// letter groups (horn_candidates, letter_candidates) and undoes it when repeated; else the key
// is a plain letter. After the fold the word is checked as a syllable (is_valid), and the
// Composer shows either the keys as typed (a word that cannot be Vietnamese, when auto_restore
// is on) or the rendered letters with the tone placed (tone_position, render, finish_word).
// KeyReplay keeps the fold after each key so that a key costs one fold.

#include <optional>
#include <string>

#include "engine/input_method.h"
#include "engine/key_replay.h"
#include "engine/word_buffer.h"

namespace hv::engine {

// The engine's one object: the keys of the word being typed and the options that shape it.
// Every answer is what a rebuild from the keys gives; the rebuild is kept key by key (KeyReplay)
// and the text of the current keys until they or the options change, so that a key costs one
// fold and Backspace, which leaves the user's keys less those of the erased letter (or, where
// none show the shorter word, keys made up from the screen), costs only what changed.
class Composer {
  public:
    InputMethod method = InputMethod::Telex;
    bool modern_tone = false;
    bool auto_restore = false;

    bool is_word_key(char16_t key) const;
    void push_key(char16_t key);
    bool empty() const { return keys_.empty(); }
    void reset();
    // Valid until the composer or its options next change.
    const std::u16string& text() const;
    std::u16string final_text() const;
    // Erases the last letter shown; for a word shown as typed since its last key, that key, and
    // the word shows what it showed before it (khoongv gives không back).
    bool backspace();
    // Makes the word on screen the word being typed: from `keys` when they show it (the keys it
    // was typed with), else from keys made up from the screen.
    void load_word(const std::u16string& shown, std::u16string_view keys = {});
    // The word shows its keys as typed from now on, the keys typed after them too.
    void show_as_typed();
    // The word, as it ends, is a Vietnamese syllable or could be one; false for raw() text.
    bool ends_as_syllable() const;

    // The keys of the word in their typed case; with raw() they are literal text.
    const std::u16string& keys() const { return keys_; }
    bool raw() const { return raw_; }

  private:
    struct Options {
        InputMethod method;
        bool modern_tone;
        bool auto_restore;
        bool operator==(const Options&) const = default;
    };
    Options options() const { return {method, modern_tone, auto_restore}; }
    const WordBuffer& buffer() const;
    void load(std::u16string shown);
    // Makes `shown` (the text less its last letter; taken when it succeeds) the word, from the
    // user's own keys less those of that letter; false when no such keys show it.
    bool erase_last_letter(std::u16string& shown);
    bool shows(const WordBuffer& word, const std::u16string& text) const;
    bool is_tone_key(char16_t key) const;
    // Puts a key that is no tone key before the tone keys a Backspace left at the end, where
    // the letters it erased were typed; at the end when that would change the word.
    void insert_before_tone_keys(char16_t key);
    // Takes the last key off a word shown as typed since that key, which the word could not
    // take (khoongv); false when the word was shown as typed before it too.
    bool erase_stray_key();
    // Whether the word on screen, which the user just shortened or re-opened, ends in ươ.
    bool shows_horned_end() const;
    // What a word shows while it is typed: composed, or as typed when it cannot be Vietnamese.
    bool shows_typed(const WordBuffer& word) const { return !word.valid() && auto_restore; }
    void forget_text() { text_options_.reset(); }

    std::u16string keys_;
    bool raw_ = false;
    // The keys at the end of keys_ that are tone keys typed after letters a Backspace erased.
    // Letters typed since go before them, so that keys shown as typed follow the letters on
    // screen: vieetj, Backspace, tj shows vieetj, not vieejt.
    std::size_t tone_tail_ = 0;
    // A Backspace left the word ending in ươ on screen (ngươi less its i): the word's end keeps
    // it so, where a word typed straight to ươ is written uơ (thuở).
    bool keeps_horned_end_ = false;
    mutable KeyReplay replay_;
    mutable std::u16string text_;                  // text() while text_options_ is set
    mutable std::optional<Options> text_options_;  // the options text_ was made with
};

}  // namespace hv::engine
