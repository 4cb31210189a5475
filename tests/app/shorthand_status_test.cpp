/*
 * Checks how the shorthand status follows successive parse results, and how its notice reads in
 * each interface language. status_after takes the previous status and a new parse. A refused file
 * keeps the entry count from before but takes the new refusal and its line, and an empty file
 * brings the status back to its default. shorthand_notice turns a status into text that starts
 * with a known prefix, is empty only when nothing was skipped or refused, and never keeps an
 * unfilled %s.
 */
#include <gtest/gtest.h>

#include "app/shorthand_status.h"
#include "ui/ui_text.h"

namespace hv::app {
namespace {

using engine::parse_shorthand;
using engine::ShorthandRefusal;

// Each test sets the process-wide interface language, so TearDown sets it back to keep one test's
// language from leaking into the next.
class ShorthandStatusTest : public testing::Test {
  protected:
    void TearDown() override { set_interface_language(u""); }
};

TEST_F(ShorthandStatusTest, ARefusedFileKeepsTheTableInUse) {
    // Two of the three lines give entries, one split by a tab and one by a colon, and the line
    // with no separator is counted as skipped.
    ShorthandStatus status = status_after({}, parse_shorthand("vn\tx\nko:y\nbad\n"));
    EXPECT_EQ(status.entries, 2u);
    EXPECT_EQ(status.skipped_lines, 1u);
    EXPECT_EQ(status.refusal, ShorthandRefusal::None);

    status = status_after(status, parse_shorthand("vn\t" + std::string(1001, 'x')));
    EXPECT_EQ(status.entries, 2u);
    EXPECT_EQ(status.skipped_lines, 0u);
    EXPECT_EQ(status.refusal, ShorthandRefusal::ExpansionTooLong);
    EXPECT_EQ(status.refused_line, 1u);

    status = status_after(status, parse_shorthand(""));
    EXPECT_EQ(status, ShorthandStatus{});
}

TEST_F(ShorthandStatusTest, NoticeTellsWhyOrHowManyLinesWereSkipped) {
    struct Case {
        ShorthandStatus status;
        const char16_t* language;
        std::u16string_view starts;
    };
    // Each case gives only the start of the expected notice. An empty start stands for no notice
    // at all, as for three entries with nothing skipped or refused. Refusals that carry a line put
    // its number where each language's word order wants it.
    const Case cases[] = {
        {{3, 0, ShorthandRefusal::None, 0}, u"en", u""},
        {{3, 12, ShorthandRefusal::None, 0}, u"en", u"Shorthand file: 12 lines skipped"},
        {{3, 1, ShorthandRefusal::None, 0}, u"en", u"Shorthand file: 1 line skipped ("},
        {{3, 1, ShorthandRefusal::None, 0}, u"vi", u"Tệp gõ tắt: bỏ qua 1 dòng ("},
        {{3, 1, ShorthandRefusal::None, 0}, u"ja", u"短縮入力ファイル: 1 行をスキップ"},
        {{3, 2, ShorthandRefusal::None, 0}, u"vi", u"Tệp gõ tắt: bỏ qua 2 dòng"},
        {{3, 2, ShorthandRefusal::None, 0}, u"ja", u"短縮入力ファイル: 2 行をスキップ"},
        {{0, 0, ShorthandRefusal::FileTooLarge, 0},
         u"en",
         u"The shorthand file is larger than 1 MB"},
        {{0, 0, ShorthandRefusal::NotUtf8, 0}, u"en", u"The shorthand file is not UTF-8"},
        {{0, 0, ShorthandRefusal::AbbreviationTooLong, 7}, u"en", u"Line 7 of the shorthand"},
        {{0, 0, ShorthandRefusal::ExpansionTooLong, 1205}, u"vi", u"Dòng 1205 của tệp gõ tắt"},
        {{0, 0, ShorthandRefusal::ExpansionTooLong, 3}, u"ja", u"短縮入力ファイルの 3 行目"},
        {{0, 0, ShorthandRefusal::ControlCharacter, 4}, u"en", u"Line 4 of the shorthand"},
        {{0, 0, ShorthandRefusal::ControlCharacter, 9}, u"vi", u"Dòng 9 của tệp gõ tắt"},
        {{0, 0, ShorthandRefusal::ControlCharacter, 2}, u"ja", u"短縮入力ファイルの 2 行目"},
    };
    for (const Case& c : cases) {
        set_interface_language(c.language);
        const std::u16string notice = shorthand_notice(c.status);
        // A prefix match keeps the cases short. The npos check catches a translation whose
        // placeholder was left unfilled.
        EXPECT_TRUE(notice.starts_with(c.starts)) << c.status.skipped_lines;
        EXPECT_EQ(notice.empty(), c.starts.empty());
        EXPECT_EQ(notice.find(u"%s"), notice.npos);
    }
}

}  // namespace
}  // namespace hv::app
