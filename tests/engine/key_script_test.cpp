/*
 * Checks parse_key_script: plain characters become keys, braced names become named keys, a doubled
 * opening brace is one brace, and an unknown or unclosed name stops parsing at its offset.
 */
#include "engine/key_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hv::engine {
namespace {

// Builds the two kinds of ScriptKey the parser yields: a character with NamedKey::None, or a named
// key with character 0.
ScriptKey ch(char16_t c) {
    return {c, NamedKey::None};
}
ScriptKey named(NamedKey key) {
    return {0, key};
}

struct ScriptCase {
    const char* name;
    std::u16string script;
    std::vector<ScriptKey> keys;
};

// In "{{x}" the doubled brace reads as one '{' and the lone '}' is a plain character, giving three
// keys.
const ScriptCase script_cases[] = {
    {"PlainCharacters", u"vi e", {ch(u'v'), ch(u'i'), ch(u' '), ch(u'e')}},
    {"NamedKeysBetweenCharacters",
     u"a{Back}{Left}b{Enter}",
     {ch(u'a'), named(NamedKey::Back), named(NamedKey::Left), ch(u'b'), named(NamedKey::Enter)}},
    {"EveryName",
     u"{Back}{Enter}{Tab}{Esc}{Left}{Right}{Up}{Down}{Home}{End}{Delete}",
     {named(NamedKey::Back), named(NamedKey::Enter), named(NamedKey::Tab), named(NamedKey::Escape),
      named(NamedKey::Left), named(NamedKey::Right), named(NamedKey::Up), named(NamedKey::Down),
      named(NamedKey::Home), named(NamedKey::End), named(NamedKey::Delete)}},
    {"DoubledBraceIsABrace", u"{{x}", {ch(u'{'), ch(u'x'), ch(u'}')}},
    {"NonAsciiCharacter", u"\u0111", {ch(u'\u0111')}},
    {"Empty", u"", {}},
};

class KeyScriptTest : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(KeyScriptTest, ReadsEveryKey) {
    const KeyScript parsed = parse_key_script(GetParam().script);
    EXPECT_FALSE(parsed.error_at);
    EXPECT_EQ(parsed.keys, GetParam().keys);
}

INSTANTIATE_TEST_SUITE_P(Scripts, KeyScriptTest, ::testing::ValuesIn(script_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KeyScript, StopsWhereANameIsUnknownOrNeverClosed) {
    // error_at is the offset of the brace that opens the bad name, and keys_before counts the keys
    // read before it: "ab{Bak}c" gives 2 and 2. Names match case-sensitively, so "{back}" fails at
    // 0.
    const struct {
        std::u16string script;
        std::size_t error_at;
        std::size_t keys_before;
    } cases[] = {{u"ab{Bak}c", 2, 2}, {u"a{Back", 1, 1}, {u"{back}", 0, 0}, {u"{}", 0, 0}};
    for (const auto& c : cases) {
        const KeyScript parsed = parse_key_script(c.script);
        ASSERT_TRUE(parsed.error_at);
        EXPECT_EQ(*parsed.error_at, c.error_at);
        EXPECT_EQ(parsed.keys.size(), c.keys_before);
    }
}

TEST(KeyScript, NamesReadBackAsWritten) {
    // Casts each int from 1 up to Delete to a NamedKey and checks that key_name's spelling,
    // braced, parses back to that one key.
    for (int i = 1; i <= static_cast<int>(NamedKey::Delete); ++i) {
        const auto key = static_cast<NamedKey>(i);
        std::u16string script(1, u'{');
        script.append(key_name(key)).push_back(u'}');
        EXPECT_EQ(parse_key_script(script).keys, std::vector{named(key)}) << i;
    }
    EXPECT_TRUE(key_name(NamedKey::None).empty());
}

}  // namespace
}  // namespace hv::engine
