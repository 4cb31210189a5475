/*
 * KeyReplay keeps the fold of a word's keys step by step, so a key string sharing a beginning with
 * the last one folds only the keys after that beginning. fold rewinds to the shared length, then
 * folds each further key into the WordBuffer and records a Step (letters, typed and spent sizes,
 * tone, validity) until the word passes longest_syllable. Keys beyond that go to
 * fold_past_syllable in one call and get no step, so keys_ can outgrow steps_. rewind restores the
 * buffer from a step, or trims letters and typed keys for keys past the steps.
 */
#include "engine/key_replay.h"

#include <algorithm>
#include <cstring>

namespace hv::engine {

namespace {

// The length of the longest common beginning of a and b. The usual case, one key string that
// begins with the whole of the other, is one comparison.
std::size_t shared_length(std::u16string_view a, std::u16string_view b) {
    const std::size_t length = std::min(a.size(), b.size());
    // When one string begins with the whole of the other, the memcmp match returns the shorter
    // length; otherwise mismatch finds the first difference.
    if (length == 0 || std::memcmp(a.data(), b.data(), length * sizeof(char16_t)) == 0) {
        return length;
    }
    return static_cast<std::size_t>(std::mismatch(a.begin(), a.begin() + length, b.begin()).first -
                                    a.begin());
}

}  // namespace

const WordBuffer& KeyReplay::fold(std::u16string_view keys, InputMethod method) {
    // Under another method the same keys fold differently, so no step can be kept.
    if (method != method_) {
        method_ = method;
        rewind(0);
    }
    const std::size_t shared = shared_length(keys_, keys);
    // Backspace from vieetj to vieet gives shared 5 of 6 keys: rewind(5) restores the state after
    // the fifth key.
    if (shared < keys_.size()) {
        rewind(shared);
    }
    std::u16string_view rest = keys.substr(shared);
    while (!rest.empty() && buffer_.letters.size() <= WordBuffer::longest_syllable) {
        buffer_.fold_key(rest.front(), method_);
        keys_.push_back(rest.front());
        rest.remove_prefix(1);
        record_step();
    }
    if (!rest.empty()) {
        buffer_.fold_past_syllable(rest);
        keys_.append(rest);
    }
    return buffer_;
}

std::size_t KeyReplay::last_letter_key() const {
    const std::size_t count = buffer_.letters.size();
    if (count == 0) {
        return std::u16string::npos;
    }
    if (keys_.size() > steps_.size()) {
        return keys_.size() - 1;  // past a syllable every key appended a letter
    }
    std::size_t key = steps_.size();
    // Walks back over steps with the current letter count to the key that made the last letter:
    // vieetj has counts 1 2 3 3 4 4, giving 4, the t.
    while (key > 0 && steps_[key - 1].letter_count == count) {
        --key;
    }
    return key;
}

void KeyReplay::record_step() {
    Step& step = steps_.emplace_back();
    for (std::size_t i = 0; i < buffer_.letters.size(); ++i) {
        step.letters[i] = buffer_.letters[i];
    }
    step.letter_count = buffer_.letters.size();
    step.typed_size = buffer_.typed_.size();
    step.spent_size = buffer_.spent_keys_.size();
    step.tone = buffer_.tone;
    step.valid = buffer_.valid_;
}

void KeyReplay::rewind(std::size_t count) {
    if (count > steps_.size()) {
        // Keys past the last step each appended one letter and one typed key, nothing else.
        const Step& last = steps_.back();
        const std::size_t appended = count - steps_.size();
        buffer_.letters.resize(last.letter_count + appended);
        buffer_.typed_.resize(last.typed_size + appended);
    } else if (count == 0) {
        steps_.clear();
        buffer_.letters.clear();
        buffer_.typed_.clear();
        buffer_.spent_keys_.clear();
        buffer_.tone = Tone::None;
        buffer_.valid_ = true;
    } else {
        steps_.resize(count);
        const Step& step = steps_.back();
        buffer_.letters.assign(step.letters.begin(), step.letters.begin() + step.letter_count);
        buffer_.typed_.resize(step.typed_size);
        buffer_.spent_keys_.resize(step.spent_size);
        buffer_.tone = step.tone;
        buffer_.valid_ = step.valid;
    }
    keys_.resize(count);
}

}  // namespace hv::engine
