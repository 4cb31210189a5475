// Typing in a code table through the real decision: the text box receives each letter in the
// table's form (one to three characters), and every edit and Backspace is counted in that form.
// What the box shows is read back the way halverin-convert reads the table, through the byte
// tables made from glibc's charmaps, and must be the Unicode text the same keys type.
#include <string>
#include <string_view>
#include <tuple>

#include "charset/byte_tables.h"
#include "charset/shown_text.h"
#include "charset/typed_form.h"
#include "decision_harness.h"

namespace hv::typer::testing {
namespace {

using charset::Charset;

struct TableCase {
    const char* name;
    std::u16string keys;
    std::u16string unicode;  // what the text box shows with Unicode
    InputMethod method = InputMethod::Telex;
    // A Backspace or a correction meets a letter shown with combining marks, which some
    // applications erase whole and others a mark at a time (BackspaceOverCombiningMarks,
    // CorrectionsOverCombiningMarks).
    bool erases_a_mark = false;
};

void PrintTo(const TableCase& c, std::ostream* os) {
    *os << c.name;
}

const TableCase table_cases[] = {
    {"ToneAndCircumflex", u"vieetj ", u"việt "},
    {"CapitalStrokeAndHorns", u"Dduwowngf ", u"Đường "},
    {"FinalTextDiffersFromShown", u"thuowr ", u"thuở ", InputMethod::Telex, true},
    {"NotVietnameseRestored", u"tesst ", u"test ", InputMethod::Telex, true},
    {"WordEndedByPunctuation", u"Vieetj.", u"Việt."},
    {"BackspaceAfterTonedLetter", u"cas{Back}o", u"co", InputMethod::Telex, true},
    {"BackspaceInsideWord", u"vieetj{Back}t ", u"việt "},
    {"BackspacesToTheWordStart", u"ddaauf{Back}{Back}{Back}{Back}a", u"a", InputMethod::Telex,
     true},
    {"SpaceBackspaceReopensWord", u"vieet {Back}j", u"việt"},
    {"TwoSpacesReopenAtSecondBackspace", u"nguoiw  {Back}{Back}f", u"người"},
    {"PlainWords", u"xin chao ban ", u"xin chao ban "},
    // A Backspace erases one letter however many words back, while the caret has not moved.
    {"BackspacesTwoWordsBack", u"Vieetj Nam {Back}{Back}{Back}{Back}{Back}{Back}{Back}", u"Vi",
     InputMethod::Telex, true},
    {"BackspacesOverASignTwoWordsBack", u"Ai? Vaang {Back}{Back}{Back}{Back}{Back}{Back}{Back}",
     u"Ai", InputMethod::Telex, true},
    {"VniBackspacesTwoWordsBack", u"Vie6t5 Nam {Back}{Back}{Back}{Back}{Back}{Back}{Back}", u"Vi",
     InputMethod::VNI, true},
    // Running text: signs VIQR would read as marks after a vowel, and d before d.
    {"SentenceWithSigns", u"Thooi. Ai? Ddi ddaau? Vaang!", u"Thôi. Ai? Đi đâu? Vâng!"},
    {"QuotesBracketsAndMarkSigns", u"Ai' noi \"Ddi ddaau?\" (Vaang.) Ca^ ca( me` ve~ I'm ok.",
     u"Ai' noi \"Đi đâu?\" (Vâng.) Ca^ ca( me` ve~ I'm ok."},
    {"SignAfterSign", u"Ai?. Ow.. ", u"Ai?. Ơ.. "},
    {"BackspaceAfterASign", u"Ai?{Back}. Ow. {Back}{Back}? ", u"Ai. Ơ? "},
    {"BackslashBeforeASign", u"Ai\\? ", u"Ai\\? "},
    {"VniDoubleD", u"add dd d9i ", u"add dd đi ", InputMethod::VNI},
};

bool shows_combining_marks(Charset table) {
    return table == Charset::UnicodeNfd || table == Charset::Cp1258;
}

// Every character of `screen` is one the table has: for unicode-nfd an ASCII letter, đ or a
// combining mark where a Vietnamese letter stands; for cp1258 a character of its charmap.
::testing::AssertionResult only_characters_of(Charset table, std::u16string_view screen) {
    for (char16_t ch : screen) {
        bool ok = true;
        if (table == Charset::UnicodeNfd) {
            ok = ch < 0xC0 || ch == u'đ' || ch == u'Đ' || (ch >= 0x0300 && ch < 0x0370);
        } else if (table == Charset::Cp1258) {
            ok = std::find(std::begin(charset::byte_tables::cp1258),
                           std::end(charset::byte_tables::cp1258),
                           ch) != std::end(charset::byte_tables::cp1258);
        }
        if (!ok) {
            return ::testing::AssertionFailure()
                   << "U+" << std::hex << int(ch) << " is not a character of the table";
        }
    }
    return ::testing::AssertionSuccess();
}

// Every table, with a worker that sends at once and one still busy when the next keys come.
class CodeTableTest : public DecisionTest,
                      public ::testing::WithParamInterface<std::tuple<TableCase, Charset, bool>> {};

TEST_P(CodeTableTest, ReadsBackAsTheUnicodeText) {
    const auto& [c, table, worker_is_fast] = GetParam();
    if (c.erases_a_mark && shows_combining_marks(table)) {
        GTEST_SKIP() << "no edit erases a combining mark: see BackspaceOverCombiningMarks and "
                        "CorrectionsOverCombiningMarks";
    }
    Settings settings = first_settings();
    settings.code_table = table;
    settings.method = c.method;
    type_with(settings, c.keys, worker_is_fast);
    const charset::ShownConversion read =
        charset::convert_shown(screen, charset::named_table(table));
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.text, c.unicode) << "shown: " << ::testing::PrintToString(screen);
    EXPECT_TRUE(only_characters_of(table, screen));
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

    // Starts typing in the table into an emptied application whose Backspace erases a letter
    // with its combining marks, or one character; the case's name says which.
    std::string use_in_application(Charset table, bool backspace_takes_marks,
                                   std::string_view what) {
        use(table);
        app.text.clear();
        app.caret = 0;
        app.backspace_takes_marks = backspace_takes_marks;
        return std::string(what) + (backspace_takes_marks ? ", Backspace takes the marks"
                                                          : ", Backspace takes one character");
    }
};

// The user's Backspace after "á" and after "ế" in the tables that show a letter as characters
// of its own (VNI as two bytes' characters, VIQR as ASCII): it passes where the letter is one
// character on screen; elsewhere it is swallowed with its key-up and the letter's characters
// are erased.
TEST_F(CodeTableKeys, BackspaceErasesTheWholeLetter) {
    struct Case {
        Charset table;
        std::u16string_view keys;
        std::int32_t characters;  // of the last letter on screen; 1: the Backspace passes
    };
    const Case cases[] = {
        {Charset::Unicode, u"as", 1},   {Charset::Tcvn3, u"as", 1},
        {Charset::Viscii, u"as", 1},    {Charset::Vni, u"as", 2},
        {Charset::Cp1258, u"as", 1},    {Charset::Viqr, u"as", 2},
        {Charset::Unicode, u"tees", 1}, {Charset::Tcvn3, u"tees", 1},
        {Charset::Vni, u"tees", 2},     {Charset::Viqr, u"tees", 3},
        {Charset::Vni, u"dd", 1},       {Charset::Viqr, u"Ai?", 2},  // the sign and its escape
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

// unicode-nfd and cp1258 show "ế" with combining marks. One application's Backspace erases the
// letter with its marks, another's one mark: the user's Backspace passes alone, so that neither
// loses the letters before it, and the word goes on afresh from the caret. The texts are what
// each application shows, written out.
TEST_F(CodeTableKeys, BackspaceOverCombiningMarks) {
    struct Case {
        Charset table;
        bool backspace_takes_marks;
        std::u16string_view shown;  // after "xin tees", Backspace, "o "
    };
    const Case cases[] = {
        {Charset::UnicodeNfd, true, u"xin to "},
        {Charset::UnicodeNfd, false, u"xin te\u0302o "},
        {Charset::Cp1258, true, u"xin to "},
        {Charset::Cp1258, false, u"xin t\u00EAo "},
    };
    for (const Case& c : cases) {
        const std::string name =
            use_in_application(c.table, c.backspace_takes_marks, charset::charset_name(c.table));
        type(u"xin tees");
        sent_jobs.clear();
        EXPECT_EQ(press(vk::back), std::pair(Verdict::Pass, Verdict::Pass)) << name;
        EXPECT_TRUE(sent_jobs.empty()) << name;
        type(u"o ");
        EXPECT_EQ(screen, c.shown) << name;
    }
}

// Halverin's own corrections in the tables that show combining marks, in an application whose
// Backspace erases a letter with its marks and in one whose Backspace erases one mark: a tone
// or mark added to a letter is typed after the marks it has, and a correction that would have
// to erase a mark is not made (the word stays as shown, the key goes as typed), so that neither
// kind of application loses a letter or keeps a stray one. The texts are written out.
TEST_F(CodeTableKeys, CorrectionsOverCombiningMarks) {
    struct Case {
        const char* name;
        Charset table;
        std::u16string_view keys;
        std::u16string_view shown;  // in both kinds of application
    };
    const Case cases[] = {
        {"tone after a circumflex", Charset::UnicodeNfd, u"vieetj ", u"vie\u0302\u0323t "},
        {"tone after a breve", Charset::UnicodeNfd, u"mawtj ", u"ma\u0306\u0323t "},
        {"horns then a tone", Charset::UnicodeNfd, u"dduwowcj ", u"\u0111u\u031Bo\u031B\u0323c "},
        {"tone on a plain vowel", Charset::UnicodeNfd, u"hoaf ", u"ho\u0300a "},
        {"tone typed last", Charset::UnicodeNfd, u"hoanf ", u"hoa\u0300n "},
        {"cp1258 tone after a circumflex", Charset::Cp1258, u"vieetj ", u"vi\u00EA\u0323t "},
        {"cp1258 horns then a tone", Charset::Cp1258, u"dduwowcj ", u"\u0111\u01B0\u01A1\u0323c "},
        // The correction would erase a mark: the word stays, the key goes as typed.
        {"final uo kept as shown", Charset::UnicodeNfd, u"thuowr ", u"thu\u031Bo\u031B\u0309 "},
        {"cp1258 final uo kept as shown", Charset::Cp1258, u"thuowr ", u"th\u01B0\u01A1\u0309 "},
        {"tone moved by a later letter", Charset::UnicodeNfd, u"hoafn ", u"ho\u0300an "},
        {"tone undone", Charset::UnicodeNfd, u"ass ", u"a\u0301s "},
        {"cp1258 tone changed", Charset::Cp1258, u"vieetsj ", u"vi\u00EA\u0301tj "},
    };
    for (const Case& c : cases) {
        for (const bool backspace_takes_marks : {true, false}) {
            const std::string name = use_in_application(c.table, backspace_takes_marks, c.name);
            type(c.keys);
            EXPECT_EQ(screen, c.shown) << name;
        }
    }
}

// Two words back the user's Backspace over a letter with combining marks does what it does in
// the word being typed: it passes alone, and each application erases what its own Backspace
// erases.
TEST_F(CodeTableKeys, BackspacesTwoWordsBackOverCombiningMarks) {
    struct Case {
        Charset table;
        bool backspace_takes_marks;
        std::u16string_view shown;  // after "Vieetj Nam " and seven Backspaces
    };
    const Case cases[] = {
        {Charset::UnicodeNfd, true, u"Vi"},
        {Charset::UnicodeNfd, false, u"Vie\u0302"},
        {Charset::Cp1258, true, u"Vi"},
        {Charset::Cp1258, false, u"Vi\u00EA"},
    };
    for (const Case& c : cases) {
        const std::string name =
            use_in_application(c.table, c.backspace_takes_marks, charset::charset_name(c.table));
        type(u"Vieetj Nam {Back}{Back}{Back}{Back}{Back}{Back}{Back}");
        EXPECT_EQ(screen, c.shown) << name;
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
    press('J');  // viêt: v i e U+0302 t; việt: v i e U+0302 U+0323 t, the tone after the mark
    expected = {InjectionJob::edit(1, u"\u0323t")};
    EXPECT_EQ(sent_jobs, expected);
    EXPECT_EQ(screen, u"vie\u0302\u0323t");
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
