// Typing in a code table through the real decision: the text box receives each letter in the
// table's form (one to three characters), and every edit and Backspace is counted in that form.
#include <tuple>

#include "charset/typed_form.h"
#include "decision_harness.h"

namespace hv::typer::testing {
namespace {

using charset::Charset;

struct TableCase {
    const char* name;
    std::u16string keys;
    std::u16string unicode;  // what the text box shows with Unicode
};

void PrintTo(const TableCase& c, std::ostream* os) {
    *os << c.name;
}

const TableCase table_cases[] = {
    {"ToneAndCircumflex", u"vieetj ", u"việt "},
    {"CapitalStrokeAndHorns", u"Dduwowngf ", u"Đường "},
    {"FinalTextDiffersFromShown", u"thuowr ", u"thuở "},
    {"NotVietnameseRestored", u"tesst ", u"test "},
    {"WordEndedByPunctuation", u"Vieetj.", u"Việt."},
    {"BackspaceAfterTonedLetter", u"cas{Back}o", u"co"},
    {"BackspaceInsideWord", u"vieetj{Back}t ", u"việt "},
    {"BackspacesToTheWordStart", u"ddaauf{Back}{Back}{Back}{Back}a", u"a"},
    {"SpaceBackspaceReopensWord", u"vieet {Back}j", u"việt"},
    {"TwoSpacesReopenAtSecondBackspace", u"nguoiw  {Back}{Back}f", u"người"},
    {"PlainWords", u"xin chao ban ", u"xin chao ban "},
};

// Every table, with a worker that sends at once and one still busy when the next keys come.
class CodeTableTest : public DecisionTest,
                      public ::testing::WithParamInterface<std::tuple<TableCase, Charset, bool>> {};

TEST_P(CodeTableTest, ShowsTheTablesFormOfTheUnicodeText) {
    const auto& [c, table, worker_is_fast] = GetParam();
    Settings settings = first_settings();
    settings.code_table = table;
    type_with(settings, c.keys, worker_is_fast);
    EXPECT_EQ(screen, charset::typed_form(table, c.unicode));
    EXPECT_EQ(pending(), 0);
}

INSTANTIATE_TEST_SUITE_P(Tables, CodeTableTest,
                         ::testing::Combine(::testing::ValuesIn(table_cases),
                                            ::testing::ValuesIn(charset::all_charsets),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             std::string table(charset::charset_name(std::get<1>(info.param)));
                             std::erase(table, '-');
                             return std::string(std::get<0>(info.param).name) + "_" + table +
                                    (std::get<2>(info.param) ? "_FastWorker" : "_BusyWorker");
                         });

class CodeTableKeys : public DecisionTest {
  protected:
    void use(Charset table) {
        Settings settings = first_settings();
        settings.code_table = table;
        start(settings);
    }
};

// The user's Backspace after "á" and after "ế" (Windows-1258 has "á" but not "ế" whole): it
// passes where the letter is one character on screen; elsewhere it is swallowed with its key-up
// and the letter's characters are erased.
TEST_F(CodeTableKeys, BackspaceErasesTheWholeLetter) {
    struct Case {
        Charset table;
        std::u16string_view keys;
        std::int32_t characters;  // of the last letter on screen; 1: the Backspace passes
    };
    const Case cases[] = {
        {Charset::Unicode, u"as", 1},      {Charset::Tcvn3, u"as", 1},
        {Charset::Viscii, u"as", 1},       {Charset::Vni, u"as", 2},
        {Charset::UnicodeNfd, u"as", 2},   {Charset::Cp1258, u"as", 1},
        {Charset::Viqr, u"as", 2},         {Charset::Unicode, u"tees", 1},
        {Charset::Tcvn3, u"tees", 1},      {Charset::Vni, u"tees", 2},
        {Charset::UnicodeNfd, u"tees", 3}, {Charset::Cp1258, u"tees", 2},
        {Charset::Viqr, u"tees", 3},       {Charset::Vni, u"dd", 1},
    };
    for (const Case& c : cases) {
        const std::string name = std::string(charset::charset_name(c.table)) + " after " +
                                 std::string(c.keys.begin(), c.keys.end());
        use(c.table);
        app.text.clear();
        app.caret = 0;
        type(c.keys);
        const std::u16string before = screen;
        sent_jobs.clear();
        const std::pair<Verdict, Verdict> verdicts = press(vk::back);
        if (c.characters == 1) {
            EXPECT_EQ(verdicts, std::pair(Verdict::Pass, Verdict::Pass)) << name;
            EXPECT_TRUE(sent_jobs.empty()) << name;
        } else {
            EXPECT_EQ(verdicts, std::pair(Verdict::Swallow, Verdict::Swallow)) << name;
            const std::vector<InjectionJob> expected = {InjectionJob::edit(c.characters, u"")};
            EXPECT_EQ(sent_jobs, expected) << name;
        }
        EXPECT_EQ(screen, before.substr(0, before.size() - static_cast<std::size_t>(c.characters)))
            << name;
    }
}

// A tone added to a letter already on screen: only what differs in the table's form is erased
// and typed again, so a VNI or decomposed letter keeps its base and gets its marks after it.
TEST_F(CodeTableKeys, EditsAreCountedInTheTablesForm) {
    use(Charset::Vni);
    type(u"a");
    sent_jobs.clear();
    EXPECT_EQ(press('S'), std::pair(Verdict::Swallow, Verdict::Swallow));
    std::vector<InjectionJob> expected = {
        InjectionJob::text(charset::shown_letter(Charset::Vni, u'á').substr(1))};
    EXPECT_EQ(sent_jobs, expected);

    use(Charset::UnicodeNfd);
    app.text.clear();
    app.caret = 0;
    type(u"vieet");
    sent_jobs.clear();
    press('J');  // viêt: v i e U+0302 t; việt: v i e U+0323 U+0302 t
    expected = {InjectionJob::edit(2, u"\u0323\u0302t")};
    EXPECT_EQ(sent_jobs, expected);
    EXPECT_EQ(screen, u"vie\u0323\u0302t");
}

TEST_F(CodeTableKeys, PlainLettersPassAsRealKeys) {
    use(Charset::Tcvn3);
    for (char16_t c : std::u16string(u"chao ")) {
        EXPECT_EQ(press(key_of(c)), std::pair(Verdict::Pass, Verdict::Pass)) << char(c);
    }
    EXPECT_TRUE(sent_jobs.empty());
}

TEST_F(CodeTableKeys, ShorthandAndEnglishWordsAreTypedInTheTable) {
    shared.shorthand.store(engine::parse_shorthand("vn\tVi\xE1\xBB\x87t Nam\n").table);
    Settings settings = first_settings();
    settings.code_table = Charset::Vni;
    settings.keep_english = true;
    start(settings);
    type(u"vn ");
    EXPECT_EQ(screen, charset::typed_form(Charset::Vni, u"Việt Nam "));
    type(u"{Back}");  // right after, the Backspace takes the expansion back
    EXPECT_EQ(screen, u"vn");
    app.text.clear();
    app.caret = 0;
    type(u" tooi ddi windows ");
    EXPECT_EQ(screen, charset::typed_form(Charset::Vni, u" tôi đi windows "));
}

TEST_F(CodeTableKeys, ChangingTheTableStartsANewWord) {
    use(Charset::Unicode);
    type(u"vie");
    Settings settings = first_settings();
    settings.code_table = Charset::Vni;
    apply(settings);
    type(u"ej");  // a new word: "ej" in the new table, not a mark on the Unicode "vie"
    EXPECT_EQ(screen, u"vie" + charset::typed_form(Charset::Vni, u"ẹ"));
}

}  // namespace
}  // namespace hv::typer::testing
