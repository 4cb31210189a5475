/*
 * Folds typed keys into a WordBuffer one at a time. add_key routes each key to the Telex or VNI
 * step, which chooses candidate letter groups; apply_mark keeps a mark only when is_valid accepts
 * the result. A key that repeats a mark or tone undoes it, is typed and joins spent_keys_, and
 * from then on that key is always typed. fold_key records every other key in typed_ and caches
 * validity in valid_ for the next key.
 */
#include "engine/word_buffer.h"

namespace hv::engine {

WordBuffer WordBuffer::from_keys(std::u16string_view keys, InputMethod method) {
    WordBuffer buffer;
    for (char16_t key : keys) {
        buffer.fold_key(key, method);
    }
    return buffer;
}

void WordBuffer::fold_key(char16_t key, InputMethod method) {
    if (!add_key(key, method)) {
        typed_.push_back(key);
    }
    valid_ = is_valid();
}

// This gives the same letters as fold_key once the buffer is invalid, since add_key then only
// types keys; valid_ is set without a check.
void WordBuffer::fold_past_syllable(std::u16string_view keys) {
    std::size_t i = letters.size();
    letters.resize(i + keys.size());
    for (char16_t key : keys) {
        // push_letter's letter, written in place.
        letters[i++] = {ascii_lower(key), is_ascii_upper(key), Mark::None, false};
    }
    typed_.append(keys);
    valid_ = false;
}

void WordBuffer::push_letter(char16_t key) {
    Letter letter;
    if (is_ascii_upper(key)) {
        letter.ch = ascii_lower(key);
        letter.upper = true;
    } else {
        // Keys that are not upper-case letters, digits included, are stored unchanged.
        letter.ch = key;
    }
    letters.push_back(letter);
}

VowelSpan WordBuffer::vowel_span() const {
    const std::size_t n = letters.size();
    VowelSpan span{n, n, true};
    std::size_t first = 0;
    while (first < n && !is_vowel_char(letters[first].ch)) {
        ++first;
    }
    if (first == n) {
        return span;
    }
    std::size_t end = first + 1;
    while (end < n && is_vowel_char(letters[end].ch)) {
        ++end;
    }
    // The u of qu and the i of gi belong to the initial when another vowel follows them.
    if (first == 1 && end - first >= 2 && letters[1].mark == Mark::None) {
        const char16_t c0 = letters[0].ch;
        const char16_t c1 = letters[1].ch;
        if ((c0 == u'q' && c1 == u'u') || (c0 == u'g' && c1 == u'i')) {
            first = 2;
        }
    }
    span.first = first;
    span.end = end;
    for (std::size_t i = end; i < n; ++i) {
        if (is_vowel_char(letters[i].ch)) {
            span.ok = false;
            break;
        }
    }
    return span;
}

std::vector<CandidateGroup> WordBuffer::horn_candidates(const VowelSpan& span) const {
    std::vector<CandidateGroup> groups;
    // Example: thuong gives {u, o}, then {u}, then {o}, so ươ is tried before a single horn.
    for (std::size_t i = span.first + 1; i < span.end; ++i) {
        if (letters[i - 1].ch == u'u' && letters[i].ch == u'o') {
            groups.push_back({i - 1, i});
        }
    }
    for (char16_t base : {u'u', u'o'}) {
        for (std::size_t i = span.first; i < span.end; ++i) {
            if (letters[i].ch == base) {
                groups.push_back({i});
                break;
            }
        }
    }
    return groups;
}

std::vector<CandidateGroup> WordBuffer::letter_candidates(const VowelSpan& span,
                                                          std::u16string_view bases) const {
    std::vector<CandidateGroup> groups;
    // The scan runs from the end, so the last matching vowel is tried first.
    for (std::size_t i = span.end; i > span.first; --i) {
        if (bases.find(letters[i - 1].ch) != std::u16string_view::npos) {
            groups.push_back({i - 1});
        }
    }
    return groups;
}

MarkResult WordBuffer::apply_mark(const CandidateGroup& group, Mark mark, char16_t key) {
    bool all_marked = true;
    for (std::size_t i : group) {
        all_marked = all_marked && letters[i].mark == mark;
    }
    // The key repeats a mark already there, so the marks are removed. A letter that a Telex w made
    // becomes w again instead of a typed key. The key is spent either way.
    if (all_marked) {
        bool had_from_w = false;
        for (std::size_t i : group) {
            if (letters[i].from_w) {
                had_from_w = true;
                letters[i].from_w = false;
                letters[i].ch = u'w';
            }
            letters[i].mark = Mark::None;
        }
        if (!had_from_w) {
            push_letter(key);
        }
        spent_keys_.push_back(ascii_lower(key));
        return MarkResult::Undone;
    }
    Mark old_marks[2] = {};
    for (std::size_t g = 0; g < group.size(); ++g) {
        old_marks[g] = letters[group[g]].mark;
        letters[group[g]].mark = mark;
    }
    // A mark that leaves no valid syllable is put back, so the caller can try the next group.
    if (is_valid()) {
        return MarkResult::Applied;
    }
    for (std::size_t g = 0; g < group.size(); ++g) {
        letters[group[g]].mark = old_marks[g];
    }
    return MarkResult::Refused;
}

bool WordBuffer::try_marks(const std::vector<CandidateGroup>& groups, Mark mark, char16_t key) {
    for (const CandidateGroup& group : groups) {
        const MarkResult result = apply_mark(group, mark, key);
        if (result != MarkResult::Refused) {
            return result == MarkResult::Undone;
        }
    }
    push_letter(key);
    return false;
}

bool WordBuffer::set_or_undo_tone(Tone new_tone, char16_t key, char16_t lowered) {
    // Repeating the tone key clears the tone, types the key and spends it; any other tone replaces
    // the current one.
    if (tone == new_tone) {
        tone = Tone::None;
        push_letter(key);
        spent_keys_.push_back(lowered);
        return true;
    }
    tone = new_tone;
    return false;
}

bool WordBuffer::clear_tone_or_type(bool has_vowel, char16_t key) {
    if (has_vowel && tone != Tone::None) {
        tone = Tone::None;
    } else {
        push_letter(key);
    }
    // Clearing is not an undo, so the key is still recorded in typed_.
    return false;
}

bool WordBuffer::stroke_initial_or_type(bool initial_d, char16_t key) {
    if (initial_d) {
        // The group {0} is the first letter; a second stroke key undoes đ and types the key.
        return try_marks({{0}}, Mark::Stroke, key);
    }
    push_letter(key);
    return false;
}

bool WordBuffer::add_key(char16_t key, InputMethod method) {
    const char16_t lowered = ascii_lower(key);
    // A spent key, or any key after the word stopped being valid, is typed as a letter.
    if (spent_keys_.find(lowered) != std::u16string::npos || !valid_) {
        push_letter(key);
        return false;
    }
    return method == InputMethod::VNI ? add_vni_key(key) : add_telex_key(key);
}

}  // namespace hv::engine
