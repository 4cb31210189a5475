// halverin-compose prints what Halverin shows: the same key scripts go through the real decision
// into a model of the text box and through the tool's screen model, in every code table, and
// the two must show the same. The tool models an application whose Backspace erases one
// character, a letter's last combining mark; so does the text box here. In VIQR, what the tool
// prints must also
// read back, as halverin-convert --from viqr reads it, as the Unicode text the keys type.
#include <tuple>

#include "charset/codec.h"
#include "decision_harness.h"
#include "screen_session.h"

namespace hv::typer::testing {
namespace {

using charset::Charset;

struct ScriptCase {
    const char* name;
    InputMethod method;
    std::u16string_view keys;
};

void PrintTo(const ScriptCase& c, std::ostream* os) {
    *os << c.name;
}

const ScriptCase script_cases[] = {
    {"ToneAfterBackspace", InputMethod::Telex, u"nguoiw{Back}f"},
    {"BackspaceLeavesTheHornedPair", InputMethod::Telex, u"nguoiw{Back}"},
    {"ToneAfterBackspaceEnded", InputMethod::Telex, u"nguoiw{Back}f "},
    {"WordReopened", InputMethod::Telex, u"vieet {Back}j"},
    {"LettersTypedAgain", InputMethod::Telex, u"tieengs{Back}{Back}ngs"},
    {"BackspaceAfterTonedLetter", InputMethod::Telex, u"Vieetj cas{Back}o"},
    {"BackspaceAfterMarkedLetter", InputMethod::Telex, u"xin tees{Back}o "},
    {"BackspacesToTheWordStart", InputMethod::Telex, u"ddaauf{Back}{Back}{Back}{Back}a"},
    {"TwoSpacesReopen", InputMethod::Telex, u"nguoiw  {Back}{Back}f"},
    {"ToneAfterBackspaceReopened", InputMethod::Telex, u"tuoiw{Back}f {Back}."},
    {"BackspacesTwoWordsBack", InputMethod::Telex,
     u"Vieetj Nam {Back}{Back}{Back}{Back}{Back}{Back}{Back}"},
    {"BackspaceAfterAStrayKey", InputMethod::Telex,
     u"khoongv{Back} truowngfl{Back} dduwowcjw{Back}"},
    {"SentenceWithSigns", InputMethod::Telex, u"Thooi. Ai? Ddi ddaau? Vaang!"},
    {"BackspaceAfterASign", InputMethod::Telex, u"Ai?{Back}. Ow. {Back}{Back}? "},
    {"MarkSigns", InputMethod::Telex, u"Ca^ ca( me` ve~ I'm \"ok\" (Ai.)"},
    {"VniToneAfterBackspace", InputMethod::VNI, u"nguoi7{Back}2"},
    {"VniDoubleD", InputMethod::VNI, u"add dd d9i "},
};

// The keys of a script as the tool reads them: a character each, U+0008 for Backspace.
std::u16string compose_input(std::u16string_view script) {
    std::u16string input;
    for (const engine::ScriptKey& key : engine::parse_key_script(script).keys) {
        input.push_back(key.named == engine::NamedKey::Back ? u'\b' : key.character);
    }
    return input;
}

class ComposeAgreementTest : public DecisionTest,
                             public ::testing::WithParamInterface<std::tuple<ScriptCase, Charset>> {
};

TEST_P(ComposeAgreementTest, ToolShowsWhatThePipelineTypes) {
    const auto& [c, table] = GetParam();
    Settings settings = first_settings();
    settings.method = c.method;
    settings.code_table = table;
    type_with(settings, c.keys, true);

    compose::ScreenSession session(c.method, settings.modern_tone, settings.auto_restore);
    session.keep_english_words(settings.keep_english);
    session.show_in(table);
    for (char16_t key : compose_input(c.keys)) {
        session.type(key);
    }
    EXPECT_EQ(session.shown(), screen);

    if (table == Charset::Viqr) {
        charset::Decoder reader(Charset::Viqr);
        std::u16string read;
        const std::string bytes = charset::to_utf8(session.shown());
        ASSERT_TRUE(reader.feed(bytes, read) && reader.finish(read)) << reader.error();
        EXPECT_EQ(read, session.screen());
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, ComposeAgreementTest,
                         ::testing::Combine(::testing::ValuesIn(script_cases),
                                            ::testing::ValuesIn(charset::all_charsets)),
                         [](const auto& info) {
                             std::string table(charset::charset_name(std::get<1>(info.param)));
                             std::erase(table, '-');
                             return std::string(std::get<0>(info.param).name) + "_" + table;
                         });

}  // namespace
}  // namespace hv::typer::testing
