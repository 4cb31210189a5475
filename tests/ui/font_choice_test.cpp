#include "ui/font_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/layout.h"

namespace hv::ui {
namespace {

struct Case {
    const char* what;
    std::vector<std::u16string> present;
    std::u16string_view wanted;
    FontKind kind;
    std::u16string chosen;
};

TEST(FontChoice, TakesTheDesignedFamilyElseAFallbackOfItsKindElseAnyFamily) {
    const std::vector<Case> cases = {
        {"designed family present",
         {u"Arial", u"Bahnschrift", u"Segoe UI"},
         label_family,
         FontKind::Proportional,
         u"Bahnschrift"},
        {"names compare without case, spelt as installed",
         {u"Arial", u"BAHNSCHRIFT"},
         label_family,
         FontKind::Proportional,
         u"BAHNSCHRIFT"},
        {"first fallback in the list's order, not the collection's",
         {u"Arial", u"Tahoma", u"Segoe UI", u"Segoe UI Variable"},
         label_family,
         FontKind::Proportional,
         u"Segoe UI Variable"},
        {"Windows without Bahnschrift",
         {u"Arial", u"Segoe UI", u"Consolas"},
         label_family,
         FontKind::Proportional,
         u"Segoe UI"},
        {"Windows without Cascadia Mono",
         {u"Arial", u"Segoe UI", u"Courier New", u"Consolas"},
         mono_family,
         FontKind::Monospaced,
         u"Consolas"},
        {"a monospaced text never takes a proportional fallback",
         {u"Segoe UI", u"Courier New"},
         mono_family,
         FontKind::Monospaced,
         u"Courier New"},
        {"a proportional text never takes a monospaced fallback",
         {u"Consolas", u"Tahoma"},
         label_family,
         FontKind::Proportional,
         u"Tahoma"},
        {"no fallback present: the collection's first family",
         {u"DejaVu Sans", u"Noto Sans Mono"},
         mono_family,
         FontKind::Monospaced,
         u"DejaVu Sans"},
        {"an empty collection keeps the designed name",
         {},
         mono_family,
         FontKind::Monospaced,
         u"Cascadia Mono"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(choose_font_family(c.present, c.wanted, c.kind), c.chosen) << c.what;
    }
}

TEST(FontChoice, TheMonospacedFamilyIsTheOnlyMonospacedKind) {
    EXPECT_EQ(font_kind(mono_family), FontKind::Monospaced);
    EXPECT_EQ(font_kind(u"cascadia mono"), FontKind::Monospaced);
    EXPECT_EQ(font_kind(label_family), FontKind::Proportional);
}

}  // namespace
}  // namespace hv::ui
