#pragma once

// Words joined by @ . / \ : - _ ' or a digit, with no blank between them, form one token: an
// address, a path, an identifier, a contraction, a command's option (--list), an extension
// (.def). Such a token is no Vietnamese text when a joining character seldom stands between
// Vietnamese words (@ \ _ ', a digit, a hyphen or a dot that opens the token), when a capital
// alone is joined by hyphens (D-Bus), or when one of its words cannot be a syllable (and/or,
// www.vnexpress.net). It stays Vietnamese when it has Vietnamese words that are no English words
// and have a mark (â ă ê ô ơ ư đ), or two with a tone, at least as many as the words that cannot
// be a syllable; or, among syllables only, one with a tone that is a syllable in use and no
// English word of any list spells. A tone alone on English keys is typed by chance (my_var,
// mb_cur_max), and so is one beside code (src_buf). So vâng/không, "Nội.Tiếp" and the
// placeholders TẬP_TIN, DANH_SÁCH and TÙY_CHỌN stay Vietnamese, and DW_MACRO_GNU_start_file is
// code (a W alone is an ư, so DW is DƯ). In a Vietnamese token, a word kept as English that
// composes to a syllable shows the syllable: tíc-tắc. An underscore that ends the token joins
// nothing (_trợ giúp_), and the token is read again without it when it closes.
//
// Each word of the token is composed while it is typed; when it ends, or when the joining
// character after it arrives, the token is decided afresh from all its words so far, and the
// words that show otherwise than decided are corrected: test_ gives back tét as test at the _,
// and TINS_ taken for code is composed again as TÍN_ once HIỆU proves it Vietnamese. Syllables
// joined by hyphens alone in a Vietnamese sentence are the syllables of one loanword (sê-ri,
// An-gê-ri), unless one is in capitals: Vietnamese, whatever English word one of them spells.
// The user's abbreviations are words of their own: in a token they are read as their keys, and
// stay expanded only where the token reads Vietnamese (vâng/ko, not tuoitre.vn).
// After a Vietnamese sentence's words, a syllable in use whose keys spell nothing else shows in
// any token, code beside it keeping its keys (xanh dương-cb470f).

#include <optional>
#include <string>
#include <vector>

#include "engine/composer.h"
#include "engine/word_end.h"

namespace hv::engine {

class JoinedToken {
  public:
    // A word ends, or a key is typed with the composer empty: `shown` is what the word would
    // show (empty when no word ended), `character` the key's character, 0 for a key that is no
    // character. `vietnamese_sentence` says whether the sentence so far reads Vietnamese,
    // `vietnamese_before` whether it did before this word.
    // Returns what the word shows in its token.
    std::u16string word_ended(const Composer& composer, std::u16string shown, char16_t character,
                              bool vietnamese_sentence = false, bool vietnamese_before = false);
    // The edit of the token's earlier words and joining characters that the last word_ended
    // decided, if any. Taken once.
    std::optional<TextEdit> take_correction();
    void forget();

  private:
    struct Word {
        std::u16string keys;
        std::u16string shown;       // what its word end made of it
        std::u16string vietnamese;  // its syllable, for a word kept as English (tics, tíc)
        bool editable;              // no shorthand expansion, no raw text
        bool expansion;             // the user's abbreviation, expanded at its word end
        bool sure_syllable;         // shown as a syllable that its keys type for itself
        std::u16string joiners;     // typed after it
    };
    void close_token(char16_t character);
    // Counts a word shown as a syllable whose keys read as one: marked, toned, or sure.
    void count_vietnamese(std::u16string_view shown, std::u16string_view keys,
                          bool no_english_reading);
    enum class Reading { AsShown, Code, Vietnamese };
    Reading reading() const;
    std::u16string word_text(const Word& word, Reading reading) const;
    std::u16string decided_text(Reading reading, std::size_t words) const;

    std::vector<Word> words_;
    std::u16string screen_;       // the token's earlier words as shown, with their joiners
    bool open_ = false;           // the last word is followed by joining characters only
    bool token_start_ = true;     // the last character typed was no word and no joining character
    bool code_join_ = false;      // a joining character that seldom stands between words
    int not_syllable_ = 0;        // words that cannot be a Vietnamese syllable
    int small_not_syllable_ = 0;  // such words in small letters (the key of key-uri)
    int lone_capitals_ = 0;       // words of capital consonants alone (the D of D-Bus)
    int marked_words_ = 0;        // Vietnamese words with a mark, as above
    int toned_words_ = 0;         // Vietnamese words with a tone and no mark
    int sure_toned_words_ = 0;    // such words in common use that no English keys type
    bool hyphens_only_ = true;    // no joining character but hyphens
    bool slashes_only_ = true;    // no joining character but slashes
    bool capitals_word_ = false;  // a word of two capitals or more (AF-D)
    bool vietnamese_sentence_ = false;  // the token stands in a Vietnamese sentence
    bool vietnamese_before_ = false;    // the sentence read Vietnamese before the token began
    bool after_quote_ = false;          // the last character typed was a quote opening a token
    bool compose_all_ = false;          // every word shows its composition, as the user asked
    std::optional<TextEdit> correction_;
};

// True for the characters that join the words of one token.
bool is_joining_character(char16_t character);

}  // namespace hv::engine
