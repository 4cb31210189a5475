#include "engine/joined_token.h"

namespace hv::engine {

namespace {

// Joining characters that never stand between two Vietnamese words.
bool joins_code_only(char16_t character) {
    return character == u'@' || character == u'\\' || character == u'_' ||
           (character >= u'0' && character <= u'9');
}

}  // namespace

bool is_joining_character(char16_t character) {
    return joins_code_only(character) || character == u'.' || character == u'/' ||
           character == u':';
}

void JoinedToken::word_ended(const Composer& composer, const std::u16string& shown) {
    if (composer.empty()) {
        return;
    }
    keys_ = composer.keys();
    // An expansion of shorthand is the user's own text: it is never given back.
    const bool composed = shown == keys_ || shown == composer.final_text();
    shown_ = composed ? shown : std::u16string();
    has_word_ = true;
    if (!composer.raw() && !composer.ends_as_syllable()) {
        not_syllable_ = true;
    }
}

void JoinedToken::character_typed(char16_t character) {
    if (has_word_ && is_joining_character(character)) {
        joiners_.push_back(character);
        return;
    }
    forget();
}

std::optional<TextEdit> JoinedToken::word_starts(Composer& composer) {
    if (!has_word_ || joiners_.empty()) {
        forget();
        return std::nullopt;
    }
    for (const char16_t joiner : joiners_) {
        if (joins_code_only(joiner)) {
            literal_ = true;
        }
    }
    literal_ = literal_ || not_syllable_;
    std::optional<TextEdit> edit;
    if (literal_) {
        composer.start_literal_word();
        if (!shown_.empty() && shown_ != keys_) {
            edit = TextEdit{shown_ + joiners_, keys_ + joiners_};
        }
    }
    joiners_.clear();
    has_word_ = false;  // until this word ends
    return edit;
}

void JoinedToken::forget() {
    keys_.clear();
    shown_.clear();
    joiners_.clear();
    has_word_ = false;
    not_syllable_ = false;
    literal_ = false;
}

}  // namespace hv::engine
