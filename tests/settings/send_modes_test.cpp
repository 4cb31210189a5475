// The user's mode of sending per application, as stored in one text value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/send_modes.h"

namespace hv {
namespace {

// Widens each char to one code unit, so it suits ASCII text only, which is all these tests pass.
std::u16string u16(const std::string& text) {
    return std::u16string(text.begin(), text.end());
}

// For example 7 gives u"app7.exe".
std::u16string app_name(int n) {
    return u16("app" + std::to_string(n) + ".exe");
}

// Every mode must survive a trip through its name, and names match exactly: a different case, a
// blank on either side, a longer word or a digit is not a mode.
TEST(SendModeNames, EveryModeReadsBackFromItsNameAndNothingElseIsAMode) {
    for (SendMode mode : all_send_modes) {
        EXPECT_EQ(send_mode_named(send_mode_name(mode)), mode);
    }
    for (std::u16string_view text : {u"", u"Fast", u" fast", u"fast ", u"fastest", u"0"}) {
        EXPECT_FALSE(send_mode_named(text)) << std::string(text.begin(), text.end());
    }
}

struct SendModesCase {
    const char* what;
    std::u16string_view text;
    std::vector<AppSendMode> modes;
};

// The cases show the parser's rules: names are lower-cased, mode names must match exactly in lower
// case, a piece that fails for any reason is dropped without harming its neighbours, a repeated
// name keeps its last mode at its last position, and automatic removes the name.
TEST(SendModesText, ReadsEveryReadableEntryAndTakesTheRestAsAutomatic) {
    const SendModesCase cases[] = {
        {"nothing stored", u"", {}},
        {"two apps",
         u"notepad.exe=paced;Code.EXE=fast",
         {{u"notepad.exe", SendMode::Paced}, {u"code.exe", SendMode::Fast}}},
        {"every mode",
         u"a=standard;b=fast;c=paced;d=select;e=clipboard",
         {{u"a", SendMode::Standard},
          {u"b", SendMode::Fast},
          {u"c", SendMode::Paced},
          {u"d", SendMode::Select},
          {u"e", SendMode::Clipboard}}},
        {"unknown mode, missing mode, no '=', empty name and blanks are dropped alone",
         u"a.exe=turbo;b.exe=;c.exe;=fast; d.exe=fast;e.exe=FAST;f.exe=select",
         {{u"f.exe", SendMode::Select}}},
        {"empty pieces", u";;g.exe=clipboard;", {{u"g.exe", SendMode::Clipboard}}},
        {"a name twice keeps its later mode and place",
         u"a.exe=fast;b.exe=paced;A.exe=select",
         {{u"b.exe", SendMode::Paced}, {u"a.exe", SendMode::Select}}},
        {"automatic later undoes an earlier choice",
         u"a.exe=fast;b.exe=paced;a.exe=automatic",
         {{u"b.exe", SendMode::Paced}}},
        {"a mode holding '=' is none",
         u"a.exe=fast=paced;b.exe=fast",
         {{u"b.exe", SendMode::Fast}}},
    };
    for (const SendModesCase& c : cases) {
        EXPECT_EQ(parse_send_modes(c.text), c.modes) << c.what;
    }
}

// Automatic means no choice, so format_send_modes skips other.exe and the text read back lacks
// that entry.
TEST(SendModesText, WhatIsWrittenReadsBackAndAutomaticIsNotWritten) {
    const std::vector<AppSendMode> modes = {{u"zalo.exe", SendMode::Select},
                                            {u"other.exe", SendMode::Automatic},
                                            {u"mstsc.exe", SendMode::Paced}};
    EXPECT_EQ(format_send_modes(modes), u"zalo.exe=select;mstsc.exe=paced");
    EXPECT_EQ(parse_send_modes(format_send_modes(modes)),
              (std::vector<AppSendMode>{{u"zalo.exe", SendMode::Select},
                                        {u"mstsc.exe", SendMode::Paced}}));
    EXPECT_EQ(format_send_modes({}), u"");
}

// 250 entries against a bound of 200 leave the last 200, app50 through app249; the ASSERT stops
// the test before front() and back() are used on a wrong size.
TEST(SendModesText, KeepsTheNewest200Apps) {
    std::u16string text;
    for (int i = 0; i < 250; ++i) {
        text += app_name(i) + u"=fast;";
    }
    const std::vector<AppSendMode> modes = parse_send_modes(text);
    ASSERT_EQ(modes.size(), max_send_modes);
    EXPECT_EQ(modes.front().app, app_name(50));
    EXPECT_EQ(modes.back().app, app_name(249));
}

// Another program may store a text of any length. A parser that looked each name up in what it
// kept so far, or erased repeats one by one, would take hours on this text; one pass takes
// moments.
TEST(SendModesText, AHugeTextOfRepeatsIsReadInOnePass) {
    constexpr int entries = 400000;
    constexpr int names = 1000;
    std::u16string text;
    for (int i = 0; i < entries; ++i) {
        text += app_name(i % names) + (i % 3 == 0 ? u"=paced;" : u"=select;");
    }
    std::vector<AppSendMode> expected;
    // The last 1000 entries give names 0 to 999 in order, so the newest 200 are names 800 to 999.
    // A name's last entry is entries - names + n: for n = 999 that is 399999, divisible by 3 and
    // so paced; for n = 800 it is 399800, remainder 2, so select.
    for (int n = names - static_cast<int>(max_send_modes); n < names; ++n) {
        const int last_entry = entries - names + n;
        expected.push_back({app_name(n), last_entry % 3 == 0 ? SendMode::Paced : SendMode::Select});
    }
    EXPECT_EQ(parse_send_modes(text), expected);
}

TEST(ChooseSendMode, TheNewestChoiceComesLastAndAutomaticForgetsTheApp) {
    std::vector<AppSendMode> modes;
    // Choosing an app already present, in any case, removes its old entry and appends the new one
    // under the lower-cased name.
    choose_send_mode(modes, u"Notepad.exe", SendMode::Fast);
    choose_send_mode(modes, u"zalo.exe", SendMode::Select);
    choose_send_mode(modes, u"notepad.exe", SendMode::Paced);
    EXPECT_EQ(modes, (std::vector<AppSendMode>{{u"zalo.exe", SendMode::Select},
                                               {u"notepad.exe", SendMode::Paced}}));
    EXPECT_EQ(chosen_send_mode(modes, u"NOTEPAD.EXE"), SendMode::Paced);
    EXPECT_EQ(chosen_send_mode(modes, u"code.exe"), SendMode::Automatic);
    choose_send_mode(modes, u"zalo.exe", SendMode::Automatic);
    EXPECT_EQ(modes, (std::vector<AppSendMode>{{u"notepad.exe", SendMode::Paced}}));
    // Names that could not be read back are not recorded.
    for (std::u16string_view bad : {u"", u"a;b.exe", u"a=b.exe", u" a.exe"}) {
        choose_send_mode(modes, bad, SendMode::Fast);
    }
    EXPECT_EQ(modes.size(), 1u);
}

TEST(ChooseSendMode, ForgetsTheOldestChoiceBeyondTheBound) {
    std::vector<AppSendMode> modes;
    // The loop makes 201 choices, app0 to app200, one more than the bound, so the oldest, app0, is
    // dropped.
    for (int i = 0; i <= static_cast<int>(max_send_modes); ++i) {
        choose_send_mode(modes, app_name(i), SendMode::Clipboard);
    }
    ASSERT_EQ(modes.size(), max_send_modes);
    EXPECT_EQ(chosen_send_mode(modes, app_name(0)), SendMode::Automatic);
    EXPECT_EQ(chosen_send_mode(modes, app_name(200)), SendMode::Clipboard);
}

}  // namespace
}  // namespace hv
