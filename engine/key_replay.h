#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input_method.h"
#include "engine/word_buffer.h"

namespace hv::engine {

// A word folded from a key string, with what the buffer was after each of its keys. Folding
// another key string costs only the keys after the part it shares with the last one: a new key
// costs one fold, and the keys a Backspace leaves for the shorter word mostly share all their
// keys with those folded before. Past the length of a syllable a key can only append a
// letter, so the state after such keys is the buffer cut short and needs no record.
class KeyReplay {
  public:
    // The buffer WordBuffer::from_keys(keys, method) would build.
    const WordBuffer& fold(std::u16string_view keys, InputMethod method);
    // The index among the keys folded last of the key that appended the buffer's last letter;
    // npos when there is no letter. Every key appends at most one letter and none takes one
    // away, so it is the first key after which the buffer had all its letters.
    std::size_t last_letter_key() const;

  private:
    // The buffer after one key folded while it had no more letters than a syllable.
    struct Step {
        std::array<Letter, WordBuffer::longest_syllable + 1> letters;
        std::size_t letter_count;
        std::size_t typed_size;
        std::size_t spent_size;
        Tone tone;
        bool valid;
    };

    // Brings the buffer back to its state after the first `count` keys.
    void rewind(std::size_t count);
    void record_step();

    std::u16string keys_;
    InputMethod method_ = InputMethod::Telex;
    WordBuffer buffer_;
    std::vector<Step> steps_;  // steps_[i]: after keys_[i]; the keys past steps_ only appended
};

}  // namespace hv::engine
