// Corrections of earlier words (a sentence that turns out English, a token read as code) type
// again the characters between the words: on every layout those the layout in front typed, and
// never further back than a correction may reach. The text box types the passed keys as the
// same layout does (tests/typer/keyboard_layouts.h), so what it shows is what the user's keys
// type there; the scripts are written in the characters printed on the keys.
#include "decision_harness.h"

#include <algorithm>
#include <string>

#include "engine/word_end.h"

namespace hv::typer::testing {
namespace {

struct LayoutCase {
    const char* name;
    const KeyboardLayout* layout;
    bool keep_english;
    InputMethod method;
    std::u16string_view keys;
    std::u16string_view shown;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr auto telex = InputMethod::Telex;
constexpr auto vni = InputMethod::VNI;

class LayoutTest : public DecisionTest,
                   public ::testing::WithParamInterface<std::tuple<LayoutCase, bool>> {};

TEST_P(LayoutTest, CorrectionsTypeWhatTheLayoutTyped) {
    const auto& [c, fast] = GetParam();
    use_layout(*c.layout);
    Settings settings = first_settings();
    settings.keep_english = c.keep_english;
    settings.method = c.method;
    type_with(settings, c.keys, fast);
    EXPECT_EQ(screen, c.shown);
}

// The same keys on the US layout as the other layouts' cases show what the words make there.
const LayoutCase layout_cases[] = {
    // Brackets: Shift+9 and Shift+0 on US, Shift+8 and Shift+9 on Japanese.
    {"BracketsUS", &layouts::us, true, telex, u"This (is) file ", u"This (is) file "},
    {"BracketsJapanese", &layouts::japanese, true, telex, u"This (is) file ", u"This (is) file "},
    // Quotes: Shift+' on US, Shift+2 on UK and German, where US has @ that joins code.
    {"QuotesUS", &layouts::us, true, telex, u"This \"is\" file ", u"This \"is\" file "},
    {"QuotesUK", &layouts::uk, true, telex, u"This \"is\" file ", u"This \"is\" file "},
    {"QuotesGerman", &layouts::german, true, telex, u"This \"is\" file ", u"This \"is\" file "},
    // @ joins an address: Shift+2 on US, Shift+' on UK, the key of ` on Japanese.
    {"AtUS", &layouts::us, false, telex, u"test@gmail.com ", u"test@gmail.com "},
    {"AtUK", &layouts::uk, false, telex, u"test@gmail.com ", u"test@gmail.com "},
    {"AtJapanese", &layouts::japanese, false, telex, u"test@gmail.com ", u"test@gmail.com "},
    // # joins nothing, on German the key of / (which types / with Shift+7 there).
    {"HashUS", &layouts::us, false, telex, u"test#file ", u"tét#file "},
    {"HashGerman", &layouts::german, false, telex, u"test#file ", u"tét#file "},
    {"SlashGerman", &layouts::german, false, telex, u"and/or ", u"and/or "},
    // A dead key types nothing itself; the key after it makes the application's character.
    {"DeadKeyBeforeALetterGerman", &layouts::german, false, telex, u"tieengs^file ",
     u"tiếng^file "},
    {"DeadKeyMakesTheVowelGerman", &layouts::german, false, telex, u"^aa ", u"âa "},
    // AZERTY types digits with Shift, and - on the key of 6.
    {"DigitsVNI_US", &layouts::us, false, vni, u"Vie6t5 e-mail ", u"Việt e-mail "},
    {"DigitsVNI_French", &layouts::french, false, vni, u"Vie6t5 e-mail ", u"Việt e-mail "},
};

INSTANTIATE_TEST_SUITE_P(Layouts, LayoutTest,
                         ::testing::Combine(::testing::ValuesIn(layout_cases), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_FastWorker" : "_BusyWorker");
                         });

class CorrectionReachTest : public DecisionTest {
  protected:
    // The most Backspaces any one job sent.
    std::int32_t longest_erase() const {
        std::int32_t most = 0;
        for (const InjectionJob& job : sent_jobs) {
            most = std::max(most, job.backspaces);
        }
        return most;
    }

    static std::u16string repeated(std::u16string_view part, int times) {
        std::u16string text;
        for (int i = 0; i < times; ++i) {
            text += part;
        }
        return text;
    }
};

// A correction erases the words it reaches back to and the word that decides it, and later
// keys wait while it does: words further back than the reach stay as they are shown.
TEST_F(CorrectionReachTest, ReachesBackNoFurtherThanItsBound) {
    constexpr auto reach = static_cast<std::int32_t>(engine::max_corrected_characters);
    Settings english = first_settings();
    english.keep_english = true;
    struct Case {
        const char* name;
        bool keep_english;
        std::u16string keys;
        std::u16string shown;
        std::int32_t deciding_word;  // the length of the word that decides the correction
    };
    const Case cases[] = {
        {"sentence within reach", true, u"This" + repeated(u" a", 3) + u" file ",
         u"This" + repeated(u" a", 3) + u" file ", 4},
        {"sentence beyond reach", true, u"This" + repeated(u" a", 60) + u" file ",
         u"Thí" + repeated(u" a", 60) + u" file ", 4},
        {"token within reach", false, u"vaf" + repeated(u"-a", 3) + u"-file ",
         u"vaf" + repeated(u"-a", 3) + u"-file ", 4},
        {"token beyond reach", false, u"vaf" + repeated(u"-a", 30) + u"-file ",
         u"và" + repeated(u"-a", 30) + u"-file ", 4},
    };
    for (const bool fast : {true, false}) {
        for (const Case& c : cases) {
            app.text.clear();
            app.caret = 0;
            sent_jobs.clear();
            Settings settings = first_settings();
            settings.keep_english = c.keep_english;
            type_with(settings, c.keys, fast);
            EXPECT_EQ(screen, c.shown) << c.name << (fast ? " (fast worker)" : " (busy worker)");
            EXPECT_LE(longest_erase(), reach + c.deciding_word)
                << c.name << (fast ? " (fast worker)" : " (busy worker)");
        }
    }
}

}  // namespace
}  // namespace hv::typer::testing
