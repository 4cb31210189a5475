// Shorthand and English words through the real decision: what the text box shows, and that the
// settings and the shared table steer them.
#include "decision_harness.h"

namespace hv::typer::testing {
namespace {

class WordEndTest : public DecisionTest {
  protected:
    void SetUp() override {
        shared.shorthand.store(
            engine::parse_shorthand("vn\tVi\xE1\xBB\x87t Nam\nko\tkh\xC3\xB4ng\n").table);
        start(Settings{});
    }

    // Each case starts from an empty text box.
    void clear_field() {
        app.text.clear();
        app.caret = 0;
    }
};

TEST_F(WordEndTest, ExpandsAndTakesBack) {
    struct Case {
        std::u16string_view keys;
        std::u16string_view shown;
    };
    const Case cases[] = {
        {u"vn ", u"Việt Nam "},         {u"Vn.", u"Việt Nam."}, {u"VN{Enter}", u"VIỆT NAM\n"},
        {u"vn {Back}", u"vn"},           // Backspace right after takes it back
        {u"vn {Back} ", u"vn "},         // and the word taken back is not expanded again
        {u"vn {Back}j ", u"vnj "},       // it is the word being typed
        {u"ko vn", u"không vn"},         // a word not yet ended is not expanded
        {u"khoong {Back} ", u"không "},  // a word typed out is not taken back
    };
    for (const Case& c : cases) {
        for (bool fast : {true, false}) {
            clear_field();
            start(Settings{});
            fast_worker = fast;
            type(c.keys);
            run_worker();
            EXPECT_EQ(screen, c.shown)
                << (fast ? "fast " : "slow ") << std::string(c.keys.begin(), c.keys.end());
        }
    }
}

TEST_F(WordEndTest, SettingsAndTheTableInUseDecide) {
    Settings off;
    off.shorthand = false;
    start(off);
    type(u"vn ");
    EXPECT_EQ(screen, u"vn ");

    // A table swapped in later is used from the next word end on.
    start(Settings{});
    clear_field();
    type(u"v");
    shared.shorthand.store(engine::parse_shorthand("vn\tnew\n").table);
    type(u"n ");
    EXPECT_EQ(screen, u"new ");

    // Turned off through the settings handed over, as the registry watch does.
    clear_field();
    apply(off);
    type(u"vn ");
    EXPECT_EQ(screen, u"vn ");

    // With Vietnamese typing off nothing is expanded.
    Settings disabled;
    disabled.enabled = false;
    start(disabled);
    clear_field();
    type(u"ko ");
    EXPECT_EQ(screen, u"ko ");
}

TEST_F(WordEndTest, EnglishWordsKeptOnlyWhenAsked) {
    type(u"coffeepot thus ");
    EXPECT_EQ(screen, u"cofeepot thú ");
    Settings english;
    english.keep_english = true;
    start(english);
    clear_field();
    type(u"coffeepot thus Pessimism ");
    EXPECT_EQ(screen, u"coffeepot thú Pessimism ");
}

}  // namespace
}  // namespace hv::typer::testing
