#pragma once

#include <string>

#include "engine/input_method.h"
#include "engine/word_buffer.h"

namespace hv::engine {

// The engine's one object: the keys of the word being typed and the options that shape it.
// Every answer is rebuilt from the keys; the buffer of the keys so far is kept only because
// rebuilding is a fold over the keys, so extending it one key at a time gives the same result.
class Composer {
  public:
    InputMethod method = InputMethod::Telex;
    bool modern_tone = false;
    bool auto_restore = false;

    bool is_word_key(char16_t key) const;
    void push_key(char16_t key);
    bool empty() const { return keys_.empty(); }
    void reset();
    std::u16string text() const;
    std::u16string final_text() const;
    bool backspace();
    void load_word(const std::u16string& shown);

    // The keys of the word in their typed case; with raw() they are literal text.
    const std::u16string& keys() const { return keys_; }
    bool raw() const { return raw_; }

  private:
    // The word folded from keys_ so far (and the method it was folded with), extended lazily.
    const WordBuffer& buffer() const;
    void forget_buffer();

    std::u16string keys_;
    bool raw_ = false;
    mutable WordBuffer buffer_;
    mutable std::size_t folded_keys_ = 0;
    mutable InputMethod folded_method_ = InputMethod::Telex;
};

}  // namespace hv::engine
