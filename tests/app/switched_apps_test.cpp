// The applications handed beside SwitchToggled messages: each message finds its own, a message
// from another program finds none, and entries of lost messages do not pile up.
#include "app/switched_apps.h"

#include <gtest/gtest.h>

namespace hv::app {
namespace {

TEST(SwitchedApps, EachMessageFindsItsOwnApplicationOnce) {
    SwitchedApps apps;
    const std::uint32_t first = apps.put(u"CalculatorApp.exe");
    const std::uint32_t second = apps.put(u"explorer.exe");
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);
    EXPECT_EQ(apps.take(second), u"explorer.exe");
    EXPECT_EQ(apps.take(first), u"CalculatorApp.exe");
    EXPECT_EQ(apps.take(first), std::nullopt);
    EXPECT_EQ(apps.take(0), std::nullopt);  // posted by another program
}

TEST(SwitchedApps, OnlyTheNewestEntriesOfLostMessagesAreKept) {
    SwitchedApps apps;
    const std::uint32_t lost = apps.put(u"lost.exe");
    for (std::size_t i = 0; i < SwitchedApps::kept; ++i) {
        apps.put(u"notepad.exe");
    }
    const std::uint32_t newest = apps.put(u"code.exe");
    EXPECT_EQ(apps.take(lost), std::nullopt);
    EXPECT_EQ(apps.take(newest), u"code.exe");
}

}  // namespace
}  // namespace hv::app
