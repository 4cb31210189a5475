#include "engine/sentence_capital.h"

#include <array>
#include <string_view>

#include "engine/letters.h"

namespace hv::engine {

namespace {

constexpr std::u16string_view closing = u"\"')]}\u201D\u2019\u00BB";
constexpr std::u16string_view opening = u"\"'([{\u201C\u2018\u00AB";

// Abbreviations written with a dot in lower case or with one capital, in lower case.
constexpr std::array<std::u16string_view, 22> abbreviations = {
    u"mr",   u"mrs", u"ms",  u"dr",  u"st",  u"jr", u"sr", u"prof", u"inc", u"ltd", u"co",
    u"corp", u"no",  u"vol", u"fig", u"etc", u"vs", u"cf", u"al",   u"tr",  u"ths", u"approx"};

// A letter as typed: A to Z, or one with a mark or tone (its base in the case shown).
char16_t base_letter(char16_t letter) {
    const DecomposedLetter parts = decompose_letter(letter);
    return parts.found ? parts.base : letter;
}

bool is_abbreviation(std::u16string_view word) {
    if (word.size() == 1) {
        return true;
    }
    bool lower_seen = false;
    std::u16string lowered;
    for (char16_t letter : word) {
        if (is_ascii_digit(letter) || letter == u'.') {
            return true;  // 1.5, 2020, v.v, e.g, google.com
        }
        const char16_t base = base_letter(letter);
        lower_seen = lower_seen || is_ascii_lower(base);
        lowered.push_back(ascii_lower(base));
    }
    if (!lower_seen) {
        return true;  // TP, UBND
    }
    for (std::u16string_view known : abbreviations) {
        if (lowered == known) {
            return true;
        }
    }
    return false;
}

// The token, up to a blank, ends a sentence.
bool ends_sentence(std::u16string_view token) {
    while (!token.empty() && closing.find(token.back()) != std::u16string_view::npos) {
        token.remove_suffix(1);
    }
    if (token.empty()) {
        return false;
    }
    if (token.back() == u'?' || token.back() == u'!') {
        return true;
    }
    if (token.back() != u'.') {
        return false;
    }
    token.remove_suffix(1);
    while (!token.empty() && opening.find(token.front()) != std::u16string_view::npos) {
        token.remove_prefix(1);
    }
    // An ellipsis, or a dot after no word, ends nothing for sure.
    return !token.empty() && is_ascii_letter(base_letter(token.back())) && !is_abbreviation(token);
}

}  // namespace

char16_t SentenceCapital::first_key(char16_t key) {
    given_ = 0;
    if (!on || !due_) {
        return key;
    }
    due_ = false;
    if (!is_ascii_lower(key)) {
        return key;
    }
    given_ = key;
    return ascii_upper(key);
}

void SentenceCapital::word_ended(const std::u16string& shown) {
    token_ += shown;
    due_ = false;
    line_has_text_ = true;
}

void SentenceCapital::character_typed(char16_t character) {
    given_ = 0;
    if (character == 0) {
        forget();
    } else if (character == u'\n' || character == u'\r') {
        // A line of code or of a list goes on in small letters; a paragraph begins a sentence.
        due_ = token_.empty() ? due_ || !line_has_text_ : ends_sentence(token_);
        token_.clear();
        line_has_text_ = false;
    } else if (character == u' ' || character == u'\t') {
        due_ = due_ || ends_sentence(token_);
        token_.clear();
    } else {
        token_.push_back(character);
        due_ = false;
        line_has_text_ = true;
    }
}

char16_t SentenceCapital::take_back() {
    const char16_t small = given_;
    given_ = 0;
    return small;
}

void SentenceCapital::forget() {
    token_.clear();
    line_has_text_ = true;  // nothing known of the line: no paragraph begins at its end
    due_ = false;
    given_ = 0;
}

void SentenceCapital::field_start() {
    forget();
    due_ = true;
}

}  // namespace hv::engine
