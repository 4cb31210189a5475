/*
 * Checks how the window picks font families for its texts, against a fake collection whose answers
 * come from per-family bitmasks of repertoires. FakeFonts reports the family names in order and
 * which families are monospaced. Through repertoire_of it also answers whether a family draws a
 * character, and it records every family it is asked about. Table-driven cases build collections
 * modelled on Windows and Wine, then compare choose_font_family's single answer, or
 * choose_font_runs' runs turned back into text pieces, with what each case expects. Further tests
 * check that a missing sign is found without asking unrelated families, which kind a family name
 * gets, and which texts count as Japanese.
 */
#include "ui/font_choice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/utf8.h"
#include "ui/layout.h"

namespace hv::ui {
namespace {

// What a family draws, by the repertoires the window's texts need.
enum Repertoire : unsigned {
    latin = 1,     // ASCII and general punctuation ("…")
    marks = 2,     // accented Latin, Vietnamese's included
    japanese = 4,  // kana, kanji, Japanese punctuation and full-width forms
    symbols = 8,   // the rest ("⚠")
};
// The default repertoire of a FakeFamily, so a family listed by name alone draws ASCII and
// accented Latin but no Japanese and no symbols.
constexpr unsigned latin_and_marks = latin | marks;

// Puts each code point in exactly one repertoire by range. ASCII and U+2000 to U+206F are latin.
// Everything else below U+1F00 is marks. CJK punctuation and kana, the unified ideographs, and
// half- and full-width forms are japanese. All the rest, including anything beyond the Basic
// Plane, is symbols. For example '…' (U+2026) gives latin, 'ế' (U+1EBF) gives marks, '（' (U+FF08)
// gives japanese and '⚠' (U+26A0) gives symbols.
unsigned repertoire_of(char32_t c) {
    if (c < 0x80 || (c >= 0x2000 && c <= 0x206F)) {
        return latin;
    }
    if (c <= 0x1EFF) {
        return marks;
    }
    if ((c >= 0x3000 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF) ||
        (c >= 0xFF00 && c <= 0xFFEF)) {
        return japanese;
    }
    return symbols;
}

// One family as the fake collection sees it. A name alone makes a proportional family that draws
// Latin and marks.
struct FakeFamily {
    std::u16string name;
    unsigned draws = latin_and_marks;
    bool monospaced = false;
};

// The installed fonts as a plain list of answers.
class FakeFonts : public InstalledFonts {
  public:
    // Copies the names once, in the given order, so families() can return a reference that stays
    // valid and keeps the collection's order. Some cases depend on that order, to tell it apart
    // from the chooser's own list.
    explicit FakeFonts(std::vector<FakeFamily> families) : families_(std::move(families)) {
        for (const FakeFamily& f : families_) {
            names_.push_back(f.name);
        }
    }
    const std::vector<std::u16string>& families() const override { return names_; }
    // Records the family before anything else, even an unknown one, so `asked` shows every lookup.
    // An unknown family draws nothing. A space is drawn by every listed family whatever its bits;
    // any other character needs its repertoire's bit. So a japanese-only family draws 'に' and ' '
    // but not '('.
    bool has_character(std::u16string_view family, char32_t c) const override {
        asked.emplace_back(family);
        const FakeFamily* f = find(family);
        return f && (c == u' ' || (f->draws & repertoire_of(c)) != 0);
    }
    // An unknown family counts as proportional.
    bool monospaced(std::u16string_view family) const override {
        const FakeFamily* f = find(family);
        return f && f->monospaced;
    }

    // Every family asked for a character, in order; a lookup costs a font load on Windows.
    mutable std::vector<std::u16string> asked;

  private:
    // Compares names exactly, case included, so a name spelt differently from the listed one gets
    // false from has_character and monospaced.
    const FakeFamily* find(std::u16string_view name) const {
        const auto it = std::find_if(families_.begin(), families_.end(),
                                     [&](const FakeFamily& f) { return f.name == name; });
        return it == families_.end() ? nullptr : &*it;
    }
    std::vector<FakeFamily> families_;
    std::vector<std::u16string> names_;
};

// A monospaced family that draws Latin and marks unless `draws` says otherwise.
FakeFamily mono(std::u16string name, unsigned draws = latin_and_marks) {
    return {std::move(name), draws, true};
}

// Windows 10/11 with the Japanese interface families; Microsoft YaHei draws the same kanji and
// kana and stands before them in the collection.
const std::vector<FakeFamily> windows = {
    {u"Arial"},
    {u"Bahnschrift"},
    mono(u"Cascadia Mono"),
    mono(u"Consolas"),
    {u"Microsoft YaHei", latin | japanese},
    {u"MS UI Gothic", latin | japanese},
    {u"Meiryo UI", latin | japanese},
    {u"Segoe UI"},
    {u"Segoe UI Symbol", latin | symbols},
    {u"Yu Gothic UI", latin | marks | japanese},
};

// Copies the Windows collection, leaving out the named families and keeping the rest in order, so
// a case can reach the next Japanese fallback. Names that are not in the collection are simply
// ignored.
std::vector<FakeFamily> windows_without(std::vector<std::u16string> missing) {
    std::vector<FakeFamily> out;
    for (const FakeFamily& f : windows) {
        if (std::find(missing.begin(), missing.end(), f.name) == missing.end()) {
            out.push_back(f);
        }
    }
    return out;
}

// Wine with the Debian fonts the tests install and no replacement: its own Tahoma has no
// Vietnamese, and only Droid Sans Fallback has Japanese, but no Latin letter or sign.
const std::vector<FakeFamily> wine = {
    {u"DejaVu Math TeX Gyre", latin},
    {u"DejaVu Sans"},
    mono(u"DejaVu Sans Mono"),
    {u"DejaVu Serif"},
    {u"Droid Sans Fallback", japanese},
    mono(u"Noto Mono", latin),
    {u"Tahoma", latin},
};

// One choose_font_family case: the installed collection, the designed family the text asks for,
// the text, and the family expected back. `what` labels a failure.
struct Case {
    const char* what;
    std::vector<FakeFamily> installed;
    std::u16string_view wanted;
    std::u16string_view text;
    std::u16string chosen;
};

// Read together, the cases expect this order of choice. First the designed family, when it draws
// the whole text. Next the first family of the same kind from the chooser's own fallback list,
// rather than the collection's first. Then the first installed family of that kind, then the
// collection's first. When no family draws everything, the one drawing the most characters wins.
// An empty collection yields the designed name itself.
TEST(FontChoice, TakesTheFirstFamilyInItsOrderThatDrawsTheWholeText) {
    const std::vector<Case> cases = {
        // The designed family, else a fallback of its kind.
        {"designed family present",
         {{u"Arial"}, {u"Bahnschrift"}, {u"Segoe UI"}},
         label_family,
         u"Telex",
         u"Bahnschrift"},
        {"names compare without case, spelt as installed",
         {{u"Arial"}, {u"BAHNSCHRIFT"}},
         label_family,
         u"Telex",
         u"BAHNSCHRIFT"},
        {"first fallback in the list's order, not the collection's",
         {{u"Arial"}, {u"Tahoma"}, {u"Segoe UI"}, {u"Segoe UI Variable"}},
         label_family,
         u"Telex",
         u"Segoe UI Variable"},
        {"Windows without Bahnschrift",
         {{u"Arial"}, {u"Segoe UI"}, mono(u"Consolas")},
         label_family,
         u"Telex",
         u"Segoe UI"},
        {"Windows without Cascadia Mono",
         {{u"Arial"}, {u"Segoe UI"}, mono(u"Courier New"), mono(u"Consolas")},
         mono_family,
         u"Ctrl+Shift",
         u"Consolas"},
        {"a monospaced text never takes a proportional fallback",
         {{u"Segoe UI"}, mono(u"Courier New")},
         mono_family,
         u"Ctrl+Shift",
         u"Courier New"},
        {"a proportional text never takes a monospaced fallback",
         {mono(u"Consolas"), {u"Tahoma"}},
         label_family,
         u"Telex",
         u"Tahoma"},
        {"no fallback present: the first monospaced family, not the collection's first",
         {{u"DejaVu Sans"}, mono(u"Noto Sans Mono")},
         mono_family,
         u"Ctrl+Shift",
         u"Noto Sans Mono"},
        {"no family of its kind: the collection's first",
         {{u"DejaVu Sans"}, {u"Droid Sans Fallback", latin | japanese}},
         mono_family,
         u"Ctrl+Shift",
         u"DejaVu Sans"},
        {"an empty collection keeps the designed name",
         {},
         mono_family,
         u"notepad.exe",
         u"Cascadia Mono"},

        // Japanese.
        {"Windows: Japanese in Yu Gothic UI, though another family draws it earlier", windows,
         label_family, u"ベトナム語入力をオン", u"Yu Gothic UI"},
        {"Windows: the Japanese language button in the English interface", windows, label_family,
         u"日本語", u"Yu Gothic UI"},
        {"Windows without Yu Gothic UI: Meiryo UI", windows_without({u"Yu Gothic UI"}),
         label_family, u"設定", u"Meiryo UI"},
        {"Windows with neither: MS UI Gothic", windows_without({u"Yu Gothic UI", u"Meiryo UI"}),
         label_family, u"設定", u"MS UI Gothic"},
        {"Windows: a Japanese text in a monospaced place", windows, mono_family, u"(アドレスバー)",
         u"Yu Gothic UI"},
        {"Windows: a Latin text of the Japanese interface keeps the designed family", windows,
         label_family, u"Alt+Shift+Z", u"Bahnschrift"},
        {"Wine: Japanese in the only family that has it, though it has no colon", wine,
         label_family, u"ここで入力を試す:", u"Droid Sans Fallback"},
        {"Wine: Japanese in a monospaced place", wine, mono_family, u"(アドレスバー)",
         u"Droid Sans Fallback"},
        {"Japanese and a sign that no family has: the family that draws the most", wine,
         label_family, u"⚠ Unikey が起動中です。", u"Droid Sans Fallback"},

        // Vietnamese marks.
        {"Wine: Vietnamese skips Tahoma, which has no marks", wine, label_family, u"Tiếng Việt",
         u"DejaVu Sans"},
        {"Wine: English keeps Tahoma", wine, label_family, u"English", u"Tahoma"},
        {"the designed family without the marks",
         {{u"Bahnschrift", latin}, {u"Segoe UI"}},
         label_family,
         u"Bật gõ tiếng Việt",
         u"Segoe UI"},
        {"Wine: a monospaced Vietnamese example needs a monospaced family with marks", wine,
         mono_family, u"hóa, khỏe, thủy", u"DejaVu Sans Mono"},
        {"Wine: the monospaced fallback is monospaced", wine, mono_family, u"notepad.exe",
         u"DejaVu Sans Mono"},
        {"a sign outside the Basic Plane counts as one character",
         {{u"Arial", latin}, {u"Segoe UI Emoji", latin | symbols}},
         label_family,
         u"Halverin \U0001F600",
         u"Segoe UI Emoji"},
    };
    for (const Case& c : cases) {
        // A fresh fake for each case, so `asked` starts empty and no collection carries over. The
        // kind passed in comes from font_kind on the wanted name, which ties each designed name to
        // its kind.
        const FakeFonts fonts(c.installed);
        EXPECT_EQ(choose_font_family(fonts, c.wanted, font_kind(c.wanted), c.text), c.chosen)
            << c.what;
    }
}

// A run as a piece of the text and its family, so a case reads as the text it splits.
struct Piece {
    std::u16string_view text;
    std::u16string_view family;
    // The defaulted comparison compares the views' characters, not their addresses, so pieces cut
    // from the rebuilt text equal the case's literals.
    bool operator==(const Piece&) const = default;
};

using engine::to_utf8;

// Lets gtest print a mismatched Piece as readable UTF-8 text and family rather than as raw code
// units.
std::ostream& operator<<(std::ostream& out, const Piece& p) {
    return out << '"' << to_utf8(p.text) << "\" in " << to_utf8(p.family);
}

struct RunCase {
    const char* what;
    std::vector<FakeFamily> installed;
    std::u16string_view wanted;
    // The pieces serve both as input, joined into one text, and as the expected answer, so each
    // case reads as its text split where the family changes.
    std::vector<Piece> pieces;  // whose texts make the whole text
};

TEST(FontChoice, EachStretchTheTextsFamilyCannotDrawTakesAFamilyOfItsOwn) {
    const std::vector<RunCase> cases = {
        {"Windows: one family draws the whole Japanese text, its Latin words included",
         windows,
         label_family,
         {{u"Windows にサインインしたら Halverin を起動", u"Yu Gothic UI"}}},
        {"Wine: the brackets and the slash of a Japanese heading",
         wine,
         label_family,
         {{u"切り替えキー ", u"Droid Sans Fallback"},
          {u"(", u"Tahoma"},
          {u"オン ", u"Droid Sans Fallback"},
          {u"/", u"Tahoma"},
          {u" オフ", u"Droid Sans Fallback"},
          {u")", u"Tahoma"}}},
        {"Wine: Latin words of a mostly Japanese text",
         wine,
         label_family,
         {{u"Halverin", u"Tahoma"},
          {u" は起動中すべてのアプリで使えます", u"Droid Sans Fallback"}}},
        {"Wine: Japanese words of a mostly Latin text",
         wine,
         label_family,
         {{u"Windows ", u"Tahoma"},
          {u"に", u"Droid Sans Fallback"},
          {u" Halverin Windows", u"Tahoma"}}},
        {"Wine: a monospaced Japanese stretch after the designed family's Latin",
         {{u"Droid Sans Fallback", japanese}, mono(u"Cascadia Mono")},
         mono_family,
         {{u"(Windows, class) ", u"Cascadia Mono"}, {u"アドレスバー", u"Droid Sans Fallback"}}},
        {"a line break needs no family", wine, label_family, {{u"English\nTelex", u"Tahoma"}}},
        {"an empty text is one empty run of the text's family",
         wine,
         mono_family,
         {{u"", u"DejaVu Sans Mono"}}},
        {"nothing installed: the designed family throughout",
         {},
         label_family,
         {{u"日本語 (Japanese)", u"Bahnschrift"}}},
    };
    // Each run's start and length count UTF-16 units of the rebuilt text. For the Wine case
    // "Halverin" plus " は起動中…", the runs must be {0, 8, Tahoma} and then {8, rest, Droid Sans
    // Fallback}.
    for (const RunCase& c : cases) {
        std::u16string text;
        for (const Piece& p : c.pieces) {
            text += p.text;
        }
        const FakeFonts fonts(c.installed);
        const std::vector<FontRun> runs =
            choose_font_runs(fonts, c.wanted, font_kind(c.wanted), text);
        std::vector<Piece> got;
        for (const FontRun& run : runs) {
            got.push_back({std::u16string_view(text).substr(run.start, run.length), run.family});
        }
        EXPECT_EQ(got, c.pieces) << c.what;
    }
}

TEST(FontChoice, ASignNoInterfaceFamilyDrawsIsFoundWithoutAskingEveryInstalledFamily) {
    // A Windows machine has hundreds of families; none of the interface ones draws "⚠", and
    // none at all draws the whole warning.
    std::vector<FakeFamily> installed = windows;
    // Adds 26 families, "Another family A" to "Z", which draw only Latin and marks. They stand for
    // a crowded machine and could never draw the sign anyway.
    for (char16_t n = u'A'; n <= u'Z'; ++n) {
        installed.push_back({u"Another family " + std::u16string(1, n)});
    }
    const FakeFonts fonts(installed);
    // The sign needs the symbol family, which has no marks, so the Vietnamese words need a second
    // run in the designed family: two runs in all.
    const std::u16string text = u"⚠ Unikey đang chạy";
    const std::vector<FontRun> runs =
        choose_font_runs(fonts, label_family, FontKind::Proportional, text);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].family, u"Segoe UI Symbol");
    EXPECT_EQ(runs[1].family, u"Bahnschrift");
    // `asked` holds every family whose characters were looked up. None of the added families may
    // appear there, however the chooser searched.
    for (const std::u16string& family : fonts.asked) {
        EXPECT_EQ(family.find(u"Another family"), std::u16string::npos)
            << "asked a family outside the preferred ones";
    }
}

TEST(FontChoice, TheMonospacedFamilyIsTheOnlyMonospacedKind) {
    EXPECT_EQ(font_kind(mono_family), FontKind::Monospaced);
    // Names compare without case: a lower-cased monospaced name is still monospaced.
    EXPECT_EQ(font_kind(u"cascadia mono"), FontKind::Monospaced);
    EXPECT_EQ(font_kind(label_family), FontKind::Proportional);
}

// Kana or kanji anywhere makes a text Japanese, even with Latin words around them, and so do
// full-width brackets on their own. Vietnamese letters, the ellipsis and a warning sign do not.
TEST(FontChoice, JapaneseTextsAreThoseWithKanaKanjiOrJapanesePunctuation) {
    struct JapaneseCase {
        const char* what;
        std::u16string_view text;
        bool japanese;
    };
    const std::vector<JapaneseCase> cases = {
        {"kanji alone", u"日本語", true},
        {"kana", u"ここで入力を試す:", true},
        {"a Latin name in a Japanese text", u"Halverin の設定", true},
        {"full-width brackets", u"（Windows）", true},
        {"Vietnamese", u"Tiếng Việt", false},
        {"the ellipsis", u"Record…", false},
        {"a warning sign", u"⚠ Unikey", false},
    };
    for (const JapaneseCase& c : cases) {
        EXPECT_EQ(has_japanese(c.text), c.japanese) << c.what;
    }
}

}  // namespace
}  // namespace hv::ui
