// The one UTF-8 reader: each way bytes can fail to be UTF-8, where the decoder places the fault,
// and that a chunk boundary inside a character changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/utf8.h"

namespace hv::engine {
namespace {

struct Utf8Case {
    const char* name;
    std::string_view bytes;
    bool valid;
    std::size_t error_offset;  // when not valid
    std::u16string_view text;  // when valid
};

const Utf8Case utf8_cases[] = {
    {"Ascii", "viet", true, 0, u"viet"},
    {"TwoBytes", "\xC3\xB4", true, 0, u"\u00F4"},
    {"ThreeBytes", "vi\xE1\xBB\x87t", true, 0, u"vi\u1EC7t"},
    {"FourBytesMakeASurrogatePair", "\xF0\x9F\x98\x80", true, 0, u"\U0001F600"},
    {"LoneContinuationByte", "ab\x80", false, 2, u""},
    {"LeadByteC0", "\xC0\x80", false, 0, u""},
    {"LeadByteF5", "a\xF5\x80\x80\x80", false, 1, u""},
    {"CutShortAtTheByteThatDoesNotContinue",
     "a\xE1\xBB"
     "b",
     false, 3, u""},
    {"OverlongAtItsLeadByte", "ab\xE0\x80\x80", false, 2, u""},
    {"SurrogateAtItsLeadByte", "\xED\xA0\x80", false, 0, u""},
    {"AboveTheLastCharacter", "x\xF4\x90\x80\x80", false, 1, u""},
    {"EndsInsideASequence", "ab\xE1\xBB", false, 2, u""},
};

class Utf8Test : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Test, WholeAndByteByByteAgree) {
    const Utf8Case& c = GetParam();
    Utf8Decoder whole;
    std::u16string whole_text;
    const bool whole_ok = whole.feed(c.bytes, whole_text) && whole.finish();
    Utf8Decoder bytewise;
    std::u16string bytewise_text;
    bool bytewise_ok = true;
    for (std::size_t at = 0; at < c.bytes.size() && bytewise_ok; ++at) {
        bytewise_ok = bytewise.feed(c.bytes.substr(at, 1), bytewise_text);
    }
    bytewise_ok = bytewise_ok && bytewise.finish();

    EXPECT_EQ(whole_ok, c.valid);
    EXPECT_EQ(bytewise_ok, c.valid);
    EXPECT_EQ(decode_utf8(c.bytes).has_value(), c.valid);
    if (c.valid) {
        EXPECT_EQ(whole_text, c.text);
        EXPECT_EQ(bytewise_text, c.text);
        EXPECT_EQ(to_utf8(c.text), c.bytes);
    } else {
        EXPECT_EQ(whole.error_offset(), c.error_offset);
        EXPECT_EQ(bytewise.error_offset(), c.error_offset);
    }
}

INSTANTIATE_TEST_SUITE_P(Bytes, Utf8Test, ::testing::ValuesIn(utf8_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// A Backspace may split a surrogate pair: what is left still writes as UTF-8.
TEST(Utf8, AnUnpairedSurrogateWritesAsTheReplacementCharacter) {
    EXPECT_EQ(to_utf8(std::u16string(1, u'\xD83D') + u"a"),
              "\xEF\xBF\xBD"
              "a");
    EXPECT_EQ(to_utf8(std::u16string(1, u'\xDE00')), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace hv::engine
