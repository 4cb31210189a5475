#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/input_method.h"
#include "engine/letters.h"

namespace hv::engine {

struct VowelSpan {
    std::size_t first = 0;
    std::size_t end = 0;
    bool ok = true;  // no vowel letter stands after the run
};

enum class MarkResult { Refused = 0, Applied = 1, Undone = 2 };

// Letter indices that one mark key changes together: one index, or the pair u o made ươ. Held
// in place: groups are made for every mark key typed.
class CandidateGroup {
  public:
    CandidateGroup(std::size_t index) : indices_{index, 0}, size_(1) {}
    CandidateGroup(std::size_t first, std::size_t second) : indices_{first, second}, size_(2) {}

    std::size_t size() const { return size_; }
    std::size_t operator[](std::size_t i) const { return indices_[i]; }
    const std::size_t* begin() const { return indices_.data(); }
    const std::size_t* end() const { return indices_.data() + size_; }
    bool operator==(const CandidateGroup& other) const {
        return size_ == other.size_ && std::equal(begin(), end(), other.begin());
    }

  private:
    std::array<std::size_t, 2> indices_;
    std::size_t size_;
};

// The working form of the word being typed, built from its keys. Its parts live in five files:
// - word_buffer.cpp: the fold (from_keys, fold_key, fold_past_syllable, add_key), letters and
//   vowels (push_letter, vowel_span), the mark candidates and their undo (horn_candidates,
//   letter_candidates, apply_mark, try_marks), and the keys every method shares (the tone keys,
//   the tone-removing key, the stroke key);
// - telex_keys.cpp and vni_keys.cpp: what each method's keys do (add_telex_key, add_vni_key);
// - syllable.cpp: whether the letters can be a Vietnamese syllable (is_valid);
// - tone_placement.cpp: where the tone goes and the text shown (tone_position, render,
//   unhorned_at_end, finish_word).
// KeyReplay (key_replay.cpp) keeps the buffer after each key, and so restores the fold's state.
class WordBuffer {
  public:
    // No syllable has more letters: an initial of three, three vowels and a final of two. A
    // longer buffer is not valid, so every later key of its word is typed as a letter.
    static constexpr std::size_t longest_syllable = 8;

    std::vector<Letter> letters;
    Tone tone = Tone::None;

    // Kept by the fold alone (fold_key with the key steps it calls, fold_past_syllable) and
    // restored by KeyReplay.
    // Keys that undid a transformation: plain text from then on.
    const std::u16string& spent_keys() const { return spent_keys_; }
    // The keys as typed, less the keys that undid something.
    const std::u16string& typed() const { return typed_; }
    // is_valid() after the last key folded in.
    bool valid() const { return valid_; }

    static WordBuffer from_keys(std::u16string_view keys, InputMethod method);

    // Applies one key, records it in `typed` unless it undid a transformation and updates
    // `valid`; this is one step of from_keys, so a buffer can be extended key by key with the
    // same result.
    void fold_key(char16_t key, InputMethod method);
    // fold_key for each key, in one pass, into a buffer longer than a syllable: there every key
    // is typed as a letter.
    void fold_past_syllable(std::u16string_view keys);

    void push_letter(char16_t key);
    VowelSpan vowel_span() const;
    MarkResult apply_mark(const CandidateGroup& group, Mark mark, char16_t key);
    std::vector<CandidateGroup> horn_candidates(const VowelSpan& span) const;
    std::vector<CandidateGroup> letter_candidates(const VowelSpan& span,
                                                  std::u16string_view bases) const;

    bool is_valid() const;
    // A valid word that, once it ends, is still no syllable: it only led to one (ue to uê).
    bool ends_short_of_syllable() const;

    std::optional<std::size_t> tone_position(bool modern_tone) const;
    std::u16string render(bool modern_tone) const;
    // The same into `text`, reusing its storage.
    void render(bool modern_tone, std::u16string& text) const;
    // The u of a final ươ that the end of a valid word writes uơ, if the word has one.
    std::optional<std::size_t> unhorned_at_end() const;
    void finish_word();

  private:
    friend class KeyReplay;

    std::u16string spent_keys_;
    std::u16string typed_;
    bool valid_ = true;

    // Applies one key; true when it undid a transformation. Reads valid_ for the letters so
    // far, which only fold_key keeps current, so it is not called on its own.
    bool add_key(char16_t key, InputMethod method);
    bool add_telex_key(char16_t key);
    bool add_vni_key(char16_t key);
    // Tries the groups in order; the first result that is not Refused ends the key.
    // Returns true when the key undid a mark; types the key as a letter when all are refused.
    bool try_marks(const std::vector<CandidateGroup>& groups, Mark mark, char16_t key);
    bool set_or_undo_tone(Tone tone, char16_t key, char16_t lowered);
    // The tone-removing key (Telex z, VNI 0): clears a tone, or is typed when there is none.
    bool clear_tone_or_type(bool has_vowel, char16_t key);
    // The stroke key (Telex d, VNI 9): marks an initial d as đ, or is typed.
    bool stroke_initial_or_type(bool initial_d, char16_t key);
};

}  // namespace hv::engine
