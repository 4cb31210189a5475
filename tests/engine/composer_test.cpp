/*
 * Unit tests for the Composer, which turns Telex or VNI keystrokes into a Vietnamese word. A
 * Composer is set up through its method, auto_restore and modern_tone fields, fed with push_key,
 * backspace or load_word, and read through text, final_text, keys and raw. The tests cover the
 * word shown after each key and how final_text differs from text when a word ends. They also cover
 * how backspace rewrites the kept keys, and how a changed method or tone style shows on the next
 * read without new keys.
 */
#include <gtest/gtest.h>

#include "engine/composer.h"
#include "engine_test_support.h"

namespace hv::engine {
namespace {

using testing::shown_after_each_key;

// Defaults: Telex, words that make no syllable given back as typed, and the tone placed as in hòa
// rather than hoà.
Composer make(InputMethod method = InputMethod::Telex, bool restore = true, bool modern = false) {
    Composer composer;
    composer.method = method;
    composer.auto_restore = restore;
    composer.modern_tone = modern;
    return composer;
}

void push(Composer& composer, std::u16string_view keys) {
    for (char16_t key : keys) {
        composer.push_key(key);
    }
}

TEST(Composer, EmptyComposer) {
    Composer composer = make();
    EXPECT_TRUE(composer.empty());
    EXPECT_EQ(composer.text(), u"");
    EXPECT_EQ(composer.final_text(), u"");
    EXPECT_FALSE(composer.backspace());
    composer.load_word(u"");
    EXPECT_TRUE(composer.empty());
    EXPECT_FALSE(composer.raw());
}

TEST(Composer, WordKeys) {
    const Composer telex = make(InputMethod::Telex);
    const Composer vni = make(InputMethod::VNI);
    for (char16_t key : std::u16string_view(u"azAZmQ")) {
        EXPECT_TRUE(telex.is_word_key(key));
        EXPECT_TRUE(vni.is_word_key(key));
    }
    // Punctuation, a space, ă and letters outside Vietnamese are word keys in neither method.
    for (char16_t key : std::u16string_view(u"@[`{ ă\u0141\u0161")) {
        EXPECT_FALSE(telex.is_word_key(key));
        EXPECT_FALSE(vni.is_word_key(key));
    }
    // Digits are word keys only in VNI, where they carry marks and tones; 0 counts too.
    EXPECT_FALSE(telex.is_word_key(u'5'));
    EXPECT_TRUE(vni.is_word_key(u'5'));
    EXPECT_TRUE(vni.is_word_key(u'0'));
}

TEST(Composer, ShownAfterEachKey) {
    struct Case {
        std::u16string_view keys;
        bool restore;
        std::u16string_view shown;
    };
    const Case cases[] = {
        {u"windows", true, u"ư ưi win wind windo window windows"},
        {u"google", true, u"g go gô goog googl google"},
        {u"phone", true, u"p ph pho phon phone"},
        {u"bacf", true, u"b ba bac bacf"},
        {u"tesst", true, u"t te té tes test"},
        {u"windows", false, u"ư ưi ưin ưind ưindo ưindow ưindows"},
        {u"bacf", false, u"b ba bac bàc"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shown_after_each_key(c.keys, InputMethod::Telex, c.restore), c.shown)
            << testing::ascii(c.keys);
    }
}

TEST(Composer, TextAndFinalText) {
    Composer composer = make();
    push(composer, u"thuowr");
    // text keeps the ư being composed, while final_text drops the horn from u, giving thuở.
    EXPECT_EQ(composer.text(), u"thưở");
    EXPECT_EQ(composer.final_text(), u"thuở");
    EXPECT_EQ(composer.text(), u"thưở") << "final_text must not change the word";

    Composer modern = make(InputMethod::Telex, true, true);
    push(modern, u"hoaf");
    EXPECT_EQ(modern.text(), u"hoà");
    // modern_tone is read when text is computed: switching it moves the grave from a to o without
    // new keys.
    modern.modern_tone = false;
    EXPECT_EQ(modern.text(), u"hòa");

    Composer off = make(InputMethod::Telex, false);
    push(off, u"bacf");
    EXPECT_EQ(off.final_text(), u"bàc");
}

TEST(Composer, WordThatOnlyLedToASyllableEndsAsTyped) {
    struct Case {
        std::u16string_view keys;
        std::u16string_view text;   // on its way, it may still become uê
        std::u16string_view final;  // ended
    };
    const Case cases[] = {
        {u"user", u"ủe", u"user"},    {u"Users", u"Úe", u"Users"}, {u"hues", u"húe", u"hues"},
        {u"huees", u"huế", u"huế"},   {u"quej", u"quẹ", u"quẹ"},   {u"uere", u"uể", u"uể"},
        {u"thuee", u"thuê", u"thuê"},
    };
    for (const Case& c : cases) {
        Composer composer = make();
        push(composer, c.keys);
        EXPECT_EQ(composer.text(), c.text) << testing::ascii(c.keys);
        EXPECT_EQ(composer.final_text(), c.final) << testing::ascii(c.keys);
        // ends_as_syllable is true exactly when the ended word differs from its keys; user and
        // hues fall back to their keys, while huees and thuee keep their marks.
        EXPECT_TRUE(composer.ends_as_syllable() == (c.final != c.keys)) << testing::ascii(c.keys);
    }
    Composer off = make(InputMethod::Telex, false);
    push(off, u"user");
    EXPECT_EQ(off.final_text(), u"ủe") << "composed whatever it is when nothing is restored";
}

TEST(Composer, BackspaceRemovesTheLastShownCharacterWhole) {
    Composer composer = make();
    push(composer, u"vieetj");
    ASSERT_EQ(composer.text(), u"việt");
    // Each pair is the kept keys and the text after one more backspace. The first removes t but
    // keeps the tone key j, because ệ still carries the tone; the next removes ệ with all its
    // keys.
    const char16_t* expected[][2] = {{u"vieej", u"việ"}, {u"vi", u"vi"}, {u"v", u"v"}, {u"", u""}};
    for (const auto& step : expected) {
        EXPECT_TRUE(composer.backspace());
        EXPECT_EQ(composer.keys(), step[0]);
        EXPECT_EQ(composer.text(), step[1]);
    }
    EXPECT_TRUE(composer.empty());
    EXPECT_FALSE(composer.backspace());

    Composer cas = make();
    push(cas, u"cas");
    cas.backspace();
    // Backspace after cá removes á whole, tone included, leaving c.
    EXPECT_EQ(cas.text(), u"c");
}

TEST(Composer, BackspaceKeepsTheUsersKeysOfTheLettersLeft) {
    struct Case {
        InputMethod method;
        std::u16string_view typed;  // each < a Backspace
        std::u16string_view keys;
    };
    const Case cases[] = {
        {InputMethod::Telex, u"nguoiw<", u"nguow"},    // not nguwow, made up from ngươ
        {InputMethod::Telex, u"nguowif<", u"nguowf"},  // the tone key stays
        {InputMethod::Telex, u"viee<", u"vi"},         // the circumflex goes with its letter
        {InputMethod::Telex, u"ddaw<", u"dd"},         // so does the breve
        {InputMethod::Telex, u"vieetj<t", u"vieetj"},  // typed again before the tone key
        {InputMethod::Telex, u"vieetj<s", u"vieejs"},  // a tone key goes last
        {InputMethod::Telex, u"tieengs<<n", u"tieens"},
        {InputMethod::VNI, u"Vie6t5<t", u"Vie6t5"},
        {InputMethod::Telex, u"ass<", u"a"},  // the undone tone: keys made up from the screen
    };
    for (const Case& c : cases) {
        Composer composer = make(c.method);
        for (char16_t key : c.typed) {
            if (key == u'<') {
                composer.backspace();
            } else {
                composer.push_key(key);
            }
        }
        EXPECT_EQ(composer.keys(), c.keys) << testing::ascii(c.typed);
        // Whatever keys are rebuilt after a backspace, the word is never left raw here.
        EXPECT_FALSE(composer.raw());
    }
}

TEST(Composer, LoadWordFindsTheKeysThatReproduceTheWord) {
    struct Case {
        InputMethod method;
        std::u16string_view shown;
        std::u16string_view keys;  // empty: kept raw
    };
    const Case cases[] = {
        {InputMethod::Telex, u"việt", u"vieetj"},     {InputMethod::VNI, u"việt", u"vie6t5"},
        {InputMethod::Telex, u"Đường", u"Dduwowngf"}, {InputMethod::VNI, u"Đường", u"D9u7o7ng2"},
        {InputMethod::Telex, u"tét", u"tets"},        {InputMethod::Telex, u"thuở", u""},
        {InputMethod::Telex, u"xoong", u""},          {InputMethod::Telex, u"test", u""},
        {InputMethod::Telex, u"abc", u"abc"},
    };
    for (const Case& c : cases) {
        Composer composer = make(c.method);
        // load_word must find keys that rebuild the shown word. When none reproduce it, as for
        // thuở, xoong and test, the word stays raw and its own characters are its keys.
        composer.load_word(std::u16string(c.shown));
        EXPECT_EQ(composer.text(), c.shown);
        if (c.keys.empty()) {
            EXPECT_TRUE(composer.raw());
            EXPECT_EQ(composer.keys(), c.shown);
        } else {
            EXPECT_FALSE(composer.raw());
            EXPECT_EQ(composer.keys(), c.keys);
        }
    }
}

TEST(Composer, RawWordShowsKeysAsTypedUntilBackspaceReDerivesIt) {
    Composer composer = make();
    composer.load_word(u"thuở");
    ASSERT_TRUE(composer.raw());
    // While the word is raw, a key is appended as typed, so s does not become a tone.
    composer.push_key(u's');
    EXPECT_EQ(composer.text(), u"thuởs");
    EXPECT_EQ(composer.final_text(), u"thuởs");
    composer.backspace();
    EXPECT_EQ(composer.text(), u"thuở");
    EXPECT_TRUE(composer.raw());
    // Backspacing past ở leaves thu, which keys can rebuild, so the word stops being raw and aa
    // composes â again.
    composer.backspace();
    EXPECT_EQ(composer.text(), u"thu");
    EXPECT_FALSE(composer.raw());
    composer.push_key(u'a');
    composer.push_key(u'a');
    EXPECT_EQ(composer.text(), u"thuâ");
}

TEST(Composer, ChangingTheMethodMidWordRebuildsFromTheKeys) {
    Composer composer = make(InputMethod::Telex, false);
    // Under Telex the keys show literally as a6s; switching to VNI recomputes text from the same
    // keys, giving â followed by s.
    push(composer, u"a6s");
    EXPECT_EQ(composer.text(), u"a6s");
    composer.method = InputMethod::VNI;
    EXPECT_EQ(composer.text(), u"âs");
    // reset drops the keys, so the word is empty again.
    composer.reset();
    EXPECT_TRUE(composer.empty());
    EXPECT_EQ(composer.text(), u"");
}

}  // namespace
}  // namespace hv::engine
