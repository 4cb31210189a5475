// Shorthand and English words through the real decision: what the text box shows, and that the
// settings and the shared table steer them.
#include "decision_harness.h"

#include <algorithm>
#include <optional>
#include <string>

namespace hv::typer::testing {
namespace {

class WordEndTest : public DecisionTest {
  protected:
    void SetUp() override {
        std::string file = "vn\tVi\xE1\xBB\x87t Nam\nko\tkh\xC3\xB4ng\n";
        file += "ok\t\xF0\x9F\x91\x8D\n";  // 👍
        file += "dl\t" + std::string(engine::max_taken_back_characters, 'x') + "\n";
        shared.shorthand.store(engine::parse_shorthand(file).table);
        start(Settings{});
    }

    // What "dl" expands to: too long to be taken back.
    static std::u16string long_expansion() {
        return std::u16string(engine::max_taken_back_characters, u'x');
    }

    // Each case starts from an empty text box.
    void clear_field() {
        app.text.clear();
        app.caret = 0;
    }

    // Types the keys into an empty text box with the default settings, and sends what they
    // queued with a worker that keeps up (fast) or falls behind.
    void type_in_a_new_field(std::u16string_view keys, bool fast) {
        clear_field();
        type_with(Settings{}, keys, fast);
    }
};

TEST_F(WordEndTest, ExpandsAndTakesBack) {
    struct Case {
        std::u16string_view keys;
        std::u16string_view shown;
    };
    const Case cases[] = {
        {u"vn ", u"Việt Nam "},         {u"Vn.", u"Việt Nam."}, {u"VN{Enter}", u"VIỆT NAM\n"},
        {u"vn {Back}", u"vn"},           // Backspace right after takes it back
        {u"vn {Back} ", u"vn "},         // and the word taken back is not expanded again
        {u"vn {Back}j ", u"vnj "},       // it is the word being typed
        {u"ko vn", u"không vn"},         // a word not yet ended is not expanded
        {u"khoong {Back} ", u"không "},  // a word typed out is not taken back
    };
    for (const Case& c : cases) {
        for (bool fast : {true, false}) {
            type_in_a_new_field(c.keys, fast);
            EXPECT_EQ(screen, c.shown)
                << (fast ? "fast " : "slow ") << std::string(c.keys.begin(), c.keys.end());
        }
    }
}

// A Backspace takes an expansion back only right after the Space or punctuation that ended it,
// in the same field. Enter may have sent a chat message and Tab moved to the next field of a
// form (the next field is modelled by giving the text box another text), and a click may have
// moved the caret: the Backspace is then only a Backspace, and no word is re-opened for the
// keys after it.
TEST_F(WordEndTest, TakesBackOnlyRightAfterItsOwnWordEnd) {
    const std::u16string too_long = long_expansion();
    struct Case {
        const char* name;
        std::u16string_view keys;
        std::optional<std::u16string_view> next_field;  // the text box's text after the keys
        bool click;                                     // a mouse button pressed after them
        std::u16string_view then;
        std::u16string_view shown;
    };
    const Case cases[] = {
        {"Space", u"Hello vn ", {}, false, u"{Back}", u"Hello vn"},
        {"comma", u"vn,", {}, false, u"{Back}", u"vn"},
        {"Enter in an editor", u"Hello vn{Enter}", {}, false, u"{Back}", u"Hello Việt Nam"},
        {"Enter sends the message", u"vn{Enter}", u"", false, u"{Back}", u""},
        {"Tab to the next field", u"vn{Tab}", u"abc", false, u"{Back}", u"ab"},
        {"a click", u"vn ", {}, true, u"{Back}", u"Việt Nam"},
        {"plain word, Enter sends", u"vieet{Enter}", u"", false, u"{Back}j", u"j"},
        {"plain word, Tab", u"vieet{Tab}", u"abc", false, u"{Back}s", u"abs"},
        {"plain word, Space", u"vieet ", {}, false, u"{Back}j", u"việt"},
        // An emoji is one Backspace in a rich edit control or a browser.
        {"emoji", u"x ok ", {}, false, u"{Back}", u"x ok"},
        // More Backspaces than about a second's worth: the expansion stays.
        {"too long", u"dl ", {}, false, u"{Back}", too_long},
    };
    for (const Case& c : cases) {
        for (bool fast : {true, false}) {
            type_in_a_new_field(c.keys, fast);
            if (c.next_field) {
                app.text = *c.next_field;
                app.caret = app.text.size();
            }
            if (c.click) {
                click(end_of_text);
            }
            type(c.then);
            run_worker();
            EXPECT_EQ(screen, c.shown) << (fast ? "fast, " : "slow, ") << c.name;
        }
    }
}

// An abbreviation joined to other words with no blank between is part of an address, a path or
// a file name: it stays as typed, on every layout that types the token's signs.
TEST_F(WordEndTest, AbbreviationsInAddressesStayAsTyped) {
    struct Case {
        std::u16string_view keys;
        std::u16string_view shown;
    };
    const Case cases[] = {
        {u"Xem tuoitre.vn nhes ", u"Xem tuoitre.vn nhé "},
        {u"an@fpt.com.vn.", u"an@fpt.com.vn."},
        {u"thanhnien.vn/thoi-su ", u"thanhnien.vn/thoi-su "},
        {u"file ko.txt ", u"file ko.txt "},
        {u"C:\\ko{Enter}", u"C:\\ko\n"},
        {u"vn ko ", u"Việt Nam không "},
    };
    const KeyboardLayout* const layouts[] = {&layouts::us, &layouts::uk, &layouts::german,
                                             &layouts::french, &layouts::japanese};
    for (const KeyboardLayout* layout : layouts) {
        for (const Case& c : cases) {
            const bool typable = std::ranges::all_of(c.keys, [layout](char16_t character) {
                return character == u'{' || character == u'}' || layout->key_typing(character);
            });
            if (!typable) {
                continue;  // a sign typed with AltGr on this layout
            }
            for (const bool fast : {true, false}) {
                use_layout(*layout);
                type_in_a_new_field(c.keys, fast);
                EXPECT_EQ(screen, c.shown)
                    << std::string(c.keys.begin(), c.keys.end()) << " on the " << layout->name
                    << " layout" << (fast ? "" : ", busy worker");
            }
        }
    }
}

TEST_F(WordEndTest, SettingsAndTheTableInUseDecide) {
    Settings off;
    off.shorthand = false;
    start(off);
    type(u"vn ");
    EXPECT_EQ(screen, u"vn ");

    // A table swapped in later is used from the next word end on.
    start(Settings{});
    clear_field();
    type(u"v");
    shared.shorthand.store(engine::parse_shorthand("vn\tnew\n").table);
    type(u"n ");
    EXPECT_EQ(screen, u"new ");

    // Turned off through the settings handed over, as the registry watch does.
    clear_field();
    apply(off);
    type(u"vn ");
    EXPECT_EQ(screen, u"vn ");

    // With Vietnamese typing off nothing is expanded.
    Settings disabled;
    disabled.enabled = false;
    start(disabled);
    clear_field();
    type(u"ko ");
    EXPECT_EQ(screen, u"ko ");
}

TEST_F(WordEndTest, EnglishWordsKeptOnlyWhenAsked) {
    type(u"coffeepot thus ");
    EXPECT_EQ(screen, u"cofeepot thú ");
    Settings english;
    english.keep_english = true;
    start(english);
    clear_field();
    type(u"coffeepot thus Pessimism ");
    EXPECT_EQ(screen, u"coffeepot thus Pessimism ") << "thus follows its English sentence";
}

// Words whose keys are English and whose composition is a syllable, read from their sentence;
// the word before is corrected in the same edit as the word that settles the language.
TEST_F(WordEndTest, AmbiguousWordsFollowTheirSentence) {
    struct Case {
        std::u16string_view keys;
        std::u16string_view shown;
    };
    const Case cases[] = {
        {u"This is a test of what was there ", u"This is a test of what was there "},
        {u"This file is open. ", u"This file is open. "},  // Thí until file settles it
        {u"This nghieemj ", u"Thí nghiệm "},
        {u"Nos sex ddi. ", u"Nó sẽ đi. "},
        {u"Teen taapj tin ", u"Tên tập tin "},
        {u"coffeepot thus ", u"coffeepot thus "},
        {u"Tooi thaays thus vaatj ", u"Tôi thấy thú vật "},
        // A new sentence starts afresh, and a word alone stays Vietnamese.
        {u"Tooi thaays. Thus ", u"Tôi thấy. Thú "},
        // Capitals abbreviations stay as typed in either language; capitals that type a
        // syllable in use do not.
        {u"The GIF file ", u"The GIF file "},
        {u"Teen taapj POSIX vaf EF ", u"Tên tập POSIX và EF "},
        {u"COS BAOR ", u"CÓ BẢO "},
        // A token that proves Vietnamese composes again a word kept as English.
        {u"tics-tawcs ", u"tíc-tắc "},
        // Keys no Telex writer types for the syllable (a second tone, a mark after the tone).
        {u"Nhaans reset ddeer ", u"Nhấn reset để "},
        {u"Con reets dwarf ", u"Con rết dwarf "},
        // Capitals shaped as an abbreviation, and the listed ones, by the capitals around them.
        {u"Lieen keets URI ", u"Liên kết URI "},
        {u"URI khoong ", u"URI không "},
        {u"ARNH DDEPJ ", u"ẢNH ĐẸP "},
        {u"HAFNH GIF ", u"HÀNH GÌ "},
        // A doubled tone or mark letter: the English spelling, but for the escape of a letter.
        {u"diffstat passwd verneed tesst Rosss ", u"diffstat passwd verneed test Ross "},
        // A loanword's syllables joined by hyphens, in a Vietnamese sentence.
        {u"Soos see-ri ", u"Số sê-ri "},
        {u"Keets nooi D-Bus ", u"Kết nôi D-Bus "},  // a capital alone is a letter
    };
    Settings english;
    english.keep_english = true;
    for (const bool fast : {true, false}) {
        for (const Case& c : cases) {
            clear_field();
            type_with(english, c.keys, fast);
            EXPECT_EQ(screen, c.shown) << std::string(c.keys.begin(), c.keys.end())
                                       << (fast ? " (fast worker)" : " (busy worker)");
        }
    }
}

// A doubled tone key types its letter, whatever key ends the word: the full stop and the colon,
// which may join the words of an address, too. Keeping English, the keys of a rare English word
// (buss) are how Telex types a most common one (bus).
TEST_F(WordEndTest, ADoubledToneKeyShowsTheSameWordBeforeEveryWordEnd) {
    struct Ending {
        std::u16string_view key;
        std::u16string_view shown;
    };
    // The text box model leaves a Tab to move the focus on.
    const Ending endings[] = {{u" ", u" "}, {u"{Enter}", u"\n"}, {u"{Tab}", u""},
                              {u".", u"."}, {u",", u","},        {u":", u":"}};
    struct Case {
        std::u16string_view keys;
        bool keep_english;
        std::u16string_view shown;
    };
    const Case cases[] = {
        {u"Tooi ddi xe buss", false, u"Tôi đi xe bus"},
        {u"Tooi ddi xe buss", true, u"Tôi đi xe bus"},
        {u"offf", false, u"off"},
        {u"offf", true, u"off"},
        {u"pass", true, u"pass"},  // an English word, and pas none
        {u"off", true, u"off"},    // as common as of: no escape of it
        {u"off", false, u"of"},
    };
    for (const Case& c : cases) {
        Settings settings;
        settings.keep_english = c.keep_english;
        for (const Ending& ending : endings) {
            for (const bool fast : {true, false}) {
                clear_field();
                type_with(settings, std::u16string(c.keys) + std::u16string(ending.key), fast);
                EXPECT_EQ(screen, std::u16string(c.shown) + std::u16string(ending.shown))
                    << std::string(c.keys.begin(), c.keys.end())
                    << std::string(ending.key.begin(), ending.key.end())
                    << (c.keep_english ? " keeping English" : "")
                    << (fast ? " (fast worker)" : " (busy worker)");
            }
        }
    }
}

}  // namespace
}  // namespace hv::typer::testing
