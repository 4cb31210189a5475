#include "engine/joined_token.h"

#include <algorithm>

#include "engine/letters.h"
#include "engine/sentence_language.h"
#include "engine/word_lists.h"

namespace hv::engine {

namespace {

// A token of more words is no address or identifier anyone types: it is left as it is.
constexpr std::size_t max_token_words = 32;

// Joining characters that seldom stand between two Vietnamese words.
bool joins_code_only(char16_t character) {
    return character == u'@' || character == u'\\' || character == u'_' || character == u'\'' ||
           is_ascii_digit(character);
}

// Keys that spell no English word, or one far less common than its syllable (teen, tên): a
// shown syllable of them is Vietnamese. `reading` is the keys' ambiguous reading, if any.
bool reads_as_syllable(const std::optional<AmbiguousReading>& reading) {
    return !reading || (!reading->out_of_order && syllable_is_more_common(*reading));
}

bool is_vowel_key(char16_t key) {
    return is_vowel_char(ascii_lower(key));
}

// Capital consonants without a vowel: letters or an abbreviation (D-Bus, B/W), where Vietnamese
// shortens a word to its small first letter (t.mục) or keeps đ (Đ/c).
bool is_lone_capitals(std::u16string_view keys) {
    return std::ranges::all_of(keys,
                               [](char16_t c) { return is_ascii_upper(c) && !is_vowel_key(c); });
}

// A capital and small letters: a sentence's first word, which a dot typed before its blank
// (ký tự .Chú ý) leaves after the dot; an extension is small letters or capitals.
bool is_capitalized(std::u16string_view keys) {
    return keys.size() >= 2 && is_ascii_upper(keys[0]) && !is_capitals_word(keys);
}

// A syllable in use with a mark, or of four letters, whose keys spell nothing else (dương,
// duwowng; sách, sachs) is the word its writer typed: after the words of a Vietnamese sentence it
// shows so in any token, code beside it keeping its own keys (xanh dương-cb470f,
// danh_sách_CPU). Code abbreviates to fewer letters, which a tone key may end by chance (the bù
// of src_buf, the ủi of key-uri, the ÁC of K_ASC0), and it writes a W alone for an ư.
bool is_sure_syllable(std::u16string_view keys, std::u16string_view shown) {
    constexpr std::size_t min_unmarked_letters = 4;
    if ((!has_mark(shown) && shown.size() < min_unmarked_letters) ||
        std::ranges::none_of(keys, is_vowel_key) || !is_common_vietnamese_syllable(shown) ||
        is_capitals_abbreviation(keys)) {
        return false;
    }
    return !ambiguous_reading(keys) && !is_common_english_word(keys);
}

}  // namespace

bool is_joining_character(char16_t character) {
    return joins_code_only(character) || character == u'.' || character == u'/' ||
           character == u':' || character == u'-';
}

std::u16string JoinedToken::word_ended(const Composer& composer, std::u16string shown,
                                       char16_t character, bool vietnamese_sentence,
                                       bool vietnamese_before) {
    correction_.reset();
    // With every word composed, as asked, the token still keeps the user's abbreviations to
    // the words of their own.
    compose_all_ = !composer.auto_restore;
    const bool joins = is_joining_character(character);
    vietnamese_sentence_ = vietnamese_sentence;
    const bool after_quote = after_quote_;
    // A backquote opens a quotation as a quote does (`dirs'), in plain text made for a terminal.
    after_quote_ = composer.empty() && !open_ && (character == u'\'' || character == u'`');
    if (composer.empty()) {
        // A joining character after another: the token goes on.
        if (open_ && joins) {
            words_.back().joiners.push_back(character);
            screen_.push_back(character);
            hyphens_only_ = hyphens_only_ && character == u'-';
            slashes_only_ = slashes_only_ && character == u'/';
        } else if ((character == u'-' || character == u'.') && token_start_) {
            // An option or a file's extension: the words of -w, --list and .def are code, where
            // Vietnamese never puts a hyphen or a dot before a word (an ellipsis is no
            // extension: see below).
            forget();
            words_.push_back(Word{{}, {}, {}, false, false, false, std::u16string(1, character)});
            screen_.push_back(character);
            open_ = true;
            code_join_ = character == u'-';
        } else {
            close_token(character);
        }
        token_start_ = !joins;
        return shown;
    }
    if (!open_ || words_.size() >= max_token_words) {
        forget();  // a new token, or one too long to be corrected as a whole
    } else {
        const Word& before = words_.back();
        code_join_ = code_join_ || std::ranges::any_of(before.joiners, joins_code_only) ||
                     (words_.size() == 1 && before.keys.empty() && before.joiners == u"." &&
                      !is_capitalized(composer.keys()));
    }
    if (words_.empty() && !joins) {
        token_start_ = true;
        return shown;  // a word alone: no token
    }
    const std::u16string& keys = composer.keys();
    const bool raw = composer.raw();
    const std::u16string composed = composer.final_text();
    // The word end showed neither the keys nor their composition: the user's abbreviation
    // expanded. It tells nothing of the token, which is read as if its keys had been typed.
    const bool expansion = !raw && shown != keys && shown != composed;
    const bool editable = !raw && !expansion;
    const std::u16string_view read = expansion ? std::u16string_view(composed) : shown;
    const bool syllable = raw || composer.ends_as_syllable();
    // Capital consonants before a digit name a model or a version (W95, DW2), never a syllable,
    // though Telex makes a W alone an ư.
    const bool model_name = !raw && is_ascii_digit(character) && is_lone_capitals(keys);
    code_join_ = code_join_ || model_name;
    if (syllable && !raw && (read == keys || model_name) && is_lone_capitals(keys)) {
        ++lone_capitals_;
    } else if (!syllable) {
        ++not_syllable_;
        small_not_syllable_ += std::ranges::none_of(keys, is_ascii_upper) ? 1 : 0;
    } else if (!raw && read != keys && !is_common_english_word(keys)) {
        // Only keys that spell no English word, or a far rarer one, tell the token's language,
        // and only typed as a Telex writer types the syllable (the exe of .exe is no ễ).
        const std::optional<AmbiguousReading> reading = ambiguous_reading(keys);
        if (reads_as_syllable(reading) &&
            (reading || composer.method != InputMethod::Telex || !typed_out_of_order(keys))) {
            count_vietnamese(read, keys, !reading);
        }
    }
    token_start_ = !joins;
    capitals_word_ = capitals_word_ || is_capitals_word(keys);
    std::u16string vietnamese = editable && syllable && shown == keys ? composed : std::u16string{};
    if (std::ranges::all_of(words_, [](const Word& word) { return word.keys.empty(); })) {
        vietnamese_before_ = vietnamese_before;
    }
    const bool sure = editable && syllable && shown != keys && is_sure_syllable(keys, shown);
    words_.push_back(Word{keys, shown, std::move(vietnamese), editable, expansion, sure, {}});
    if (joins) {
        words_.back().joiners.push_back(character);
        hyphens_only_ = hyphens_only_ && character == u'-';
        slashes_only_ = slashes_only_ && character == u'/';
    }
    open_ = joins;
    if (words_.size() == 1 && !open_) {
        forget();
        return shown;
    }
    // A digit right after a word joins it to nothing yet (á1): only a word after it does.
    const bool code_join = code_join_ || (joins_code_only(character) && !is_ascii_digit(character));
    Reading decided = reading();
    if (decided == Reading::AsShown && code_join) {
        decided = Reading::Code;
    }
    // A word alone before a full stop, a colon or a quote ends a sentence, a label or a quotation
    // far more often than it opens an address, a path or a contraction: it shows what its word
    // end made of it (buss. gives bus. as buss gives bus ), and a word after the joiner decides
    // the token and gives its keys back if it is code (www.vnexpress.net). A word after an
    // opening quote is a quoted term, a name or a key ('tree', 'W', `dirs'), which its token
    // decides.
    if (words_.size() == 1 && !after_quote &&
        (character == u'.' || character == u':' || character == u'\'')) {
        decided = Reading::AsShown;
    }
    std::u16string earlier = decided_text(decided, words_.size() - 1);
    if (earlier != screen_) {
        if (within_correction_reach(screen_, earlier)) {
            correction_ = TextEdit{screen_, earlier};
        } else {
            earlier = screen_;  // too far back: the earlier words stay as shown
        }
    }
    const Word& last = words_.back();
    std::u16string result = word_text(last, decided);
    screen_ = earlier + result + last.joiners;
    if (!open_) {
        std::optional<TextEdit> correction = std::move(correction_);
        forget();
        correction_ = std::move(correction);
    }
    return result;
}

void JoinedToken::close_token(char16_t character) {
    // An underscore that ends a token before a blank or a comma joins nothing: it closes an
    // emphasis (_trợ giúp_), so the token is read from its words alone. Before a bracket or a *
    // it is code's (AF_*, [LAST_]); after a shortcut (character 0) nothing edits across.
    constexpr std::u16string_view closing = u" \t\r\n,;!?\"\u201D";
    if (open_ && closing.find(character) != std::u16string_view::npos &&
        !words_.back().keys.empty() &&
        std::ranges::all_of(words_.back().joiners, [](char16_t c) { return c == u'_'; })) {
        const std::u16string text = decided_text(reading(), words_.size());
        if (text != screen_ && within_correction_reach(screen_, text)) {
            std::u16string before = std::move(screen_);
            forget();
            correction_ = TextEdit{std::move(before), text};
            return;
        }
    }
    forget();
}

void JoinedToken::count_vietnamese(std::u16string_view shown, std::u16string_view keys,
                                   bool no_english_reading) {
    if (has_mark(shown)) {
        ++marked_words_;
        return;
    }
    ++toned_words_;
    // A syllable in use whose keys spell no English word or abbreviation of any list (sách, cũ;
    // not the vả of var, the mã of max or the BÈ of BEF), and more than a vowel (the À of AF-D),
    // is typed for itself.
    if (shown.size() >= 2 && no_english_reading && is_common_vietnamese_syllable(shown) &&
        !is_capitals_abbreviation(keys)) {
        ++sure_toned_words_;
    }
}

JoinedToken::Reading JoinedToken::reading() const {
    if (hyphens_only_ && !code_join_ && !capitals_word_ && not_syllable_ == 0 &&
        lone_capitals_ == 0 && words_.size() >= 2 && vietnamese_sentence_) {
        return Reading::Vietnamese;  // a loanword's syllables
    }
    // Two words with a tone are no chance: TÙY_CHỌN, GIÁ_TRỊ. Nor is one that no English keys
    // type among syllables (DANH_SÁCH), but code abbreviates beyond every list: beside a word
    // that cannot be a syllable and a joining character of code it is code's (src_buf, bù;
    // K_ASC0, ÁC). Joined by hyphens, slashes or dots only, such keys spell nothing but the
    // syllable (hình-B, Mili-mét), unless small letters that cannot be a syllable stand beside
    // them (key-uri, ts-mux): only a slash sets a Vietnamese sentence's word beside an English
    // term's (crop/loại, TV/podcast/bộ). Lone capitals stand beside Vietnamese words too (K/MỤC),
    // and make code of a token of hyphens without them.
    const int vietnamese = marked_words_ + (toned_words_ >= 2 ? toned_words_ : 0);
    const int against_sure = code_join_ ? not_syllable_ + lone_capitals_
                             : vietnamese_sentence_ && slashes_only_ ? 0
                                                                     : small_not_syllable_;
    if ((vietnamese > 0 && (vietnamese >= not_syllable_ || against_sure == 0)) ||
        (vietnamese == 0 && sure_toned_words_ > against_sure)) {
        return Reading::Vietnamese;
    }
    return not_syllable_ > 0 || (lone_capitals_ > 0 && hyphens_only_) || code_join_
               ? Reading::Code
               : Reading::AsShown;
}

std::u16string JoinedToken::word_text(const Word& word, Reading reading) const {
    if (word.expansion) {
        // An abbreviation expands as a word of its own, or among Vietnamese words (vâng/ko),
        // never in an address, a path or a file name (tuoitre.vn, ko.txt, C:\ko). A word alone
        // before a full stop or a colon most often ends its sentence (Việt Nam.).
        const bool alone = words_.size() == 1 && reading != Reading::Code;
        return alone || reading == Reading::Vietnamese ? word.shown : word.keys;
    }
    if (compose_all_ || (word.sure_syllable && vietnamese_before_)) {
        return word.shown;
    }
    if (reading == Reading::Code && word.editable) {
        return word.keys;
    }
    if (reading == Reading::Vietnamese && !word.vietnamese.empty()) {
        return word.vietnamese;
    }
    return word.shown;
}

std::u16string JoinedToken::decided_text(Reading reading, std::size_t words) const {
    std::u16string text;
    for (std::size_t i = 0; i < words; ++i) {
        const Word& word = words_[i];
        text += word_text(word, reading);
        text += word.joiners;
    }
    return text;
}

std::optional<TextEdit> JoinedToken::take_correction() {
    std::optional<TextEdit> correction = std::move(correction_);
    correction_.reset();
    return correction;
}

void JoinedToken::forget() {
    // Nothing is held between tokens: a long one must not keep its room for the rest of the day.
    std::vector<Word>().swap(words_);
    std::u16string().swap(screen_);
    open_ = false;
    code_join_ = false;
    not_syllable_ = 0;
    small_not_syllable_ = 0;
    lone_capitals_ = 0;
    sure_toned_words_ = 0;
    marked_words_ = 0;
    toned_words_ = 0;
    hyphens_only_ = true;
    slashes_only_ = true;
    capitals_word_ = false;
    vietnamese_before_ = false;
    correction_.reset();
}

}  // namespace hv::engine
