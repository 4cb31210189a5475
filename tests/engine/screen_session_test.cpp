#include <gtest/gtest.h>

#include "engine_test_support.h"
#include "screen_session.h"

namespace hv::compose {
namespace {

std::u16string typed(std::u16string_view keys, InputMethod method = InputMethod::Telex,
                     bool modern = false, bool restore = true) {
    ScreenSession session(method, modern, restore);
    for (char16_t key : keys) {
        session.type(key);
    }
    session.finish();
    return session.screen();
}

TEST(ScreenSession, TypesSentences) {
    struct Case {
        InputMethod method;
        std::u16string_view keys;
        std::u16string_view screen;
    };
    const Case cases[] = {
        {InputMethod::Telex, u"vieetj ", u"việt "},
        {InputMethod::VNI, u"Vie6t5 ", u"Việt "},
        {InputMethod::Telex, u"tesst ", u"test "},
        {InputMethod::Telex, u"Tieengs Vieetj laf ngoon nguwx cuar nguwowif Vieetj Nam.",
         u"Tiếng Việt là ngôn ngữ của người Việt Nam."},
        {InputMethod::VNI, u"Tie6ng1 Vie6t5 la2 ngo6n ngu74 cu3a ngu7o7i2 Vie6t5 Nam.",
         u"Tiếng Việt là ngôn ngữ của người Việt Nam."},
        {InputMethod::Telex, u"thuowr\r\nxuaan", u"thuở\r\nxuân"},
        {InputMethod::Telex, u"đi", u"đi"},  // not a word key: typed as is
    };
    for (const Case& c : cases) {
        EXPECT_EQ(typed(c.keys, c.method), c.screen);
    }
}

TEST(ScreenSession, BackspaceAfterOneSeparatorReopensTheWord) {
    struct Case {
        std::u16string_view keys;
        std::u16string_view screen;
    };
    const Case cases[] = {
        {u"vieet \bj", u"việt"},      // Space, Backspace: the tone key edits the word again
        {u"vieet  \b\bj", u"việt"},   // two separators: re-opened at the second Backspace
        {u"vieet  \bj", u"viêt j"},   // one Backspace of two: the word stays closed
        {u"vieet.\bs", u"viết"},      // any separator
        {u"vieet@\bs", u"viết"},      // @ is a separator too
        {u"vieetj\b", u"việ"},        // Backspace inside the word takes the whole letter
        {u"ab\b\b\b\bc", u"c"},       // Backspace on an empty screen deletes nothing
        {u"vieet\xE9\bs", u"viêts"},  // é is not a separator: the word is forgotten
        {u"thuowr \bs", u"thuởs"},    // re-opened raw: keys are shown as typed
        {u"vieet\t\bj", u"viêtj"},    // Tab may have moved to another field: not re-opened
        {u"vieet\n\bj", u"viêtj"},    // so may a line end (a chat message sent)
        // Re-opened from the keys it was typed with, not from keys made up from the screen.
        {u"nguowif \bf", u"nguowif"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(typed(c.keys), c.screen) << hv::engine::testing::ascii(c.keys);
    }
}

// The screen model goes on from the letters on screen after a Backspace, as the keyboard hook
// does: the same cases as the key decision's.
TEST(ScreenSession, BackspaceGoesOnFromTheLettersOnScreen) {
    struct Case {
        InputMethod method;
        std::u16string_view keys;
        std::u16string_view screen;  // before the word ends
    };
    const Case cases[] = {
        {InputMethod::Telex, u"nguoiw\bf", u"ngườ"},
        {InputMethod::Telex, u"nguoiw\bi", u"ngươi"},
        {InputMethod::Telex, u"muoiw\bf", u"mườ"},
        {InputMethod::Telex, u"huouw\bf", u"hườ"},
        {InputMethod::Telex, u"nguowif\bf", u"nguowf"},
        {InputMethod::Telex, u"tuoiws\bs", u"tuows"},
        {InputMethod::Telex, u"vieetj\btj", u"vieetj"},
        {InputMethod::Telex, u"tieengs\b\bngs", u"tieengs"},
        {InputMethod::Telex, u"vieetj\bs", u"viế"},
        {InputMethod::Telex, u"ddieeuf\buf", u"ddieeuf"},
        {InputMethod::Telex, u"NGUOWIF\bF", u"NGUOWF"},
        {InputMethod::Telex, u"xin tieengs\b\bngs", u"xin tieengs"},
        {InputMethod::VNI, u"nguoi72\b2", u"nguo72"},
        {InputMethod::VNI, u"Vie6t5\bt5", u"Vie6t5"},
    };
    for (const Case& c : cases) {
        ScreenSession session(c.method, false, true);
        for (char16_t key : c.keys) {
            session.type(key);
        }
        EXPECT_EQ(session.screen(), c.screen) << hv::engine::testing::ascii(c.keys);
    }
    // Ending the word writes a final ươ as uơ, as without the Backspace.
    EXPECT_EQ(typed(u"nguoiw\bf"), typed(u"nguowf"));
}

TEST(ScreenSession, OptionsReachTheEngine) {
    EXPECT_EQ(typed(u"hoaf khoer", InputMethod::Telex, true), u"hoà khoẻ");
    EXPECT_EQ(typed(u"windows", InputMethod::Telex, false, false), u"ưindows");
}

TEST(ScreenSession, Separators) {
    for (char16_t key : std::u16string_view(u" !09@[`{~")) {
        EXPECT_TRUE(is_separator(key)) << int(key);
    }
    // Tab and a line end may have left the field: no Backspace re-opens a word after them.
    for (char16_t key : std::u16string_view(u"aZ\x7F\x08\u00E9\u0103\t\n\r")) {
        EXPECT_FALSE(is_separator(key)) << int(key);
    }
}

}  // namespace
}  // namespace hv::compose
