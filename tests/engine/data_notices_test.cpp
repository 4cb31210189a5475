/*
 * Checks the single notice text returned by data_notices. It must carry the required passages of
 * each licence of the built-in word lists, and it must be laid out as a Windows text file, with a
 * carriage return before every line feed and no line feed at the end.
 */
#include "engine/data_notices.h"

#include <gtest/gtest.h>

#include <string>

#include "engine_test_support.h"

namespace hv::engine {
namespace {

using testing::ascii;

// What each licence of the built-in word lists asks to go with a binary copy.
TEST(DataNotices, CarryEveryNoticeTheWordListsRequire) {
    struct Case {
        const char* licence;
        std::u16string_view text;
    };
    const Case cases[] = {
        {"SCOWL", u"Copyright 2000-2011 by Kevin Atkinson"},
        {"SCOWL", u"that both that copyright notice and this permission notice appear in"},
        {"Ispell (VARCON)", u"Copyright 1993, Geoff Kuenning, Granada Hills, CA"},
        {"Ispell (VARCON)",
         u"2. Redistributions in binary form must reproduce the above copyright"},
        {"WordNet", u"WordNet 1.6 Copyright 1997 by Princeton University.  All rights"},
        {"UKACD", u"Copyright (c) J Ross Beresford 1993-1999. All Rights Reserved."},
        {"Unicode CLDR", u"Copyright \u00A9 1991-2022 Unicode, Inc. All rights reserved."},
        {"Unicode CLDR", u"COPYRIGHT AND PERMISSION NOTICE"},
        {"Tesseract", u"Copyright: 1988-1995 Hewlett Packard Company."},
        {"Apache-2.0", u"Apache License\r\n                           Version 2.0, January 2004"},
        {"Apache-2.0", u"4. Redistribution. You may reproduce and distribute copies of the"},
    };
    const std::u16string_view notices = data_notices();
    for (const Case& c : cases) {
        // Each passage is searched as an exact substring, so spacing and line endings must match
        // the notice text, as the Apache case's CR LF and indentation show.
        EXPECT_NE(notices.find(c.text), notices.npos) << c.licence << ": " << ascii(c.text);
    }
}

// Notepad before Windows 10 version 1809 shows a file with bare line feeds as one line.
TEST(DataNotices, AreAWindowsTextFile) {
    const std::u16string_view notices = data_notices();
    for (std::size_t at = notices.find(u'\n'); at != notices.npos;
         at = notices.find(u'\n', at + 1)) {
        // at > 0 also rejects a line feed at the very start, which has no character before it; the
        // message shows up to 40 characters before the line feed.
        ASSERT_TRUE(at > 0 && notices[at - 1] == u'\r')
            << "bare line feed after " << ascii(notices.substr(at > 40 ? at - 40 : 0, 40));
    }
    // Only the final character is tested, so even a closing CR LF fails this check.
    EXPECT_FALSE(notices.ends_with(u"\n"));
}

}  // namespace
}  // namespace hv::engine
