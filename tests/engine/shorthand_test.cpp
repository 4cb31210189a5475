#include <gtest/gtest.h>

#include <string>

#include "engine/shorthand.h"
#include "engine_test_support.h"
#include "screen_session.h"

namespace hv::engine {
namespace {

using testing::ascii;

std::shared_ptr<const ShorthandTable> table_of(std::string_view file) {
    const ShorthandParse parse = parse_shorthand(file);
    EXPECT_EQ(parse.refusal, ShorthandRefusal::None);
    return parse.table;
}

TEST(ShorthandFile, ReadsEntriesCommentsAndSkippedLines) {
    struct Case {
        const char* name;
        std::string_view file;
        std::size_t entries;
        std::size_t skipped;
    };
    const Case cases[] = {
        {"tab", "vn\tVi\xE1\xBB\x87t Nam\n", 1, 0},
        {"colon", "vn:Vi\xE1\xBB\x87t Nam", 1, 0},
        {"crlf and blanks", "vn \t Vi\xE1\xBB\x87t Nam \r\nko: kh\xC3\xB4ng\r\n", 2, 0},
        {"byte-order mark", "\xEF\xBB\xBFvn\tx\n", 1, 0},
        {"comments and blank lines", "# vn\tx\n   # ko:y\n\n \t \nko\tz\n", 1, 0},
        {"no separator", "vn Viet Nam\nko\tkhong\n", 1, 1},
        {"empty sides", "\tx\nvn\t\n:y\nko:z\n", 1, 3},
        {"not typable", "c/o\tcare of\nv n\tx\nab12\tok\n\xC2\xB5m\tmicron\n", 1, 3},
        // Every Vietnamese letter can be typed: đi, ĐC, gõ.
        {"Vietnamese letters",
         "\xC4\x91i\tgo\n\xC4\x90\x43:\xC4\x91\xC6\xB0\xE1\xBB\xA3\x63\ng\xC3\xB5\tx\n", 3, 0},
        {"later line wins", "vn\tone\nVN\ttwo\n", 1, 0},
        {"empty file", "", 0, 0},
    };
    for (const Case& c : cases) {
        const ShorthandParse parse = parse_shorthand(c.file);
        ASSERT_EQ(parse.refusal, ShorthandRefusal::None) << c.name;
        ASSERT_TRUE(parse.table) << c.name;
        EXPECT_EQ(parse.table->size(), c.entries) << c.name;
        EXPECT_EQ(parse.skipped_lines, c.skipped) << c.name;
    }
    EXPECT_EQ(table_of("vn\tone\nVN\ttwo\n")->expand(u"vn"), u"two");
    EXPECT_EQ(table_of("vn \t Vi\xE1\xBB\x87t Nam \r\n")->expand(u"vn"), u"Việt Nam");
    // A Tab comes before a colon: the colon then belongs to the expansion.
    EXPECT_EQ(table_of("tg\tth\xE1\xBB\x9Di gian: 3\n")->expand(u"tg"), u"thời gian: 3");
}

TEST(ShorthandFile, RefusesWholeFilesPastTheLimits) {
    const std::string long_abbreviation(max_abbreviation_length + 1, 'a');
    const std::string long_expansion(max_expansion_length + 1, 'x');
    // 1,000 characters of three bytes each is still within the limit.
    std::string longest_expansion;
    for (std::size_t i = 0; i < max_expansion_length; ++i) {
        longest_expansion += "\xE1\xBB\x87";
    }
    struct Case {
        const char* name;
        std::string file;
        ShorthandRefusal refusal;
        std::size_t line;
    };
    const Case cases[] = {
        {"too large", std::string(max_shorthand_file_bytes + 1, '#'),
         ShorthandRefusal::FileTooLarge, 0},
        {"long abbreviation", "vn\tx\n\n" + long_abbreviation + "\tx\n",
         ShorthandRefusal::AbbreviationTooLong, 3},
        {"long expansion", "vn:" + long_expansion, ShorthandRefusal::ExpansionTooLong, 1},
        {"not UTF-8", "vn\tVi\xE1\xBBt\n", ShorthandRefusal::NotUtf8, 0},
        {"cut sequence", "vn\tx\xC3", ShorthandRefusal::NotUtf8, 0},
        {"overlong", "vn\t\xC0\xAF", ShorthandRefusal::NotUtf8, 0},
        {"surrogate", "vn\t\xED\xA0\x80", ShorthandRefusal::NotUtf8, 0},
        // A control character in an expansion would be typed as a key: refused at its line.
        {"NUL", std::string("vn\tx\n\nko\tkh\0ng\n", 15), ShorthandRefusal::ControlCharacter, 3},
        {"Backspace", "# \b in a comment\nvn\tVi\bt\n", ShorthandRefusal::ControlCharacter, 2},
        {"lone CR", "vn\tViet\rNam\r\n", ShorthandRefusal::ControlCharacter, 1},
        {"CR before CR LF", "vn\tx\r\r\n", ShorthandRefusal::ControlCharacter, 1},
        {"escape", "ko:x\nvn:\x1B[2J\n", ShorthandRefusal::ControlCharacter, 2},
        {"C1 control", "vn\t\xC2\x85\n", ShorthandRefusal::ControlCharacter, 1},
        {"Tab within", "vn\tViet\tNam\r\n", ShorthandRefusal::None, 0},
        {"at the limits", std::string(max_abbreviation_length, 'a') + "\t" + longest_expansion,
         ShorthandRefusal::None, 0},
        {"one megabyte", std::string(max_shorthand_file_bytes, '#'), ShorthandRefusal::None, 0},
    };
    for (const Case& c : cases) {
        const ShorthandParse parse = parse_shorthand(c.file);
        EXPECT_EQ(parse.refusal, c.refusal) << c.name;
        EXPECT_EQ(parse.refused_line, c.line) << c.name;
        EXPECT_EQ(parse.table == nullptr, c.refusal != ShorthandRefusal::None) << c.name;
    }
}

TEST(ShorthandTable, CaseOfTheKeysSteersTheExpansion) {
    const auto table = table_of(
        "vn\tVi\xE1\xBB\x87t Nam\n"
        "ko\tkh\xC3\xB4ng\n"
        "dc\t\xC4\x91\xC6\xB0\xE1\xBB\xA3\x63\n"  // được
        "k\tkh\xC3\xB4ng\n"
        "Hn\th\xC3\xA0 N\xE1\xBB\x99i\n"  // Hà Nội, abbreviation stored with a capital
        "2k\thai ngh\xC3\xACn\n");
    struct Case {
        std::u16string_view keys;
        std::optional<std::u16string> expansion;
    };
    const Case cases[] = {
        {u"vn", u"Việt Nam"},   {u"Vn", u"Việt Nam"},
        {u"VN", u"VIỆT NAM"},   {u"vN", u"Việt Nam"},
        {u"ko", u"không"},      {u"Ko", u"Không"},
        {u"KO", u"KHÔNG"},      {u"dc", u"được"},
        {u"Dc", u"Được"},       {u"DC", u"ĐƯỢC"},
        {u"k", u"không"},       {u"K", u"Không"},  // one capital letter is a capital first
        {u"hn", u"hà Nội"},     {u"HN", u"HÀ NỘI"},
        {u"2k", u"hai nghìn"},  {u"2K", u"hai nghìn"},
        {u"vnx", std::nullopt}, {u"v", std::nullopt},
        {u"", std::nullopt},    {u"vieetj", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(table->expand(c.keys), c.expansion) << ascii(c.keys);
    }
}

// An abbreviation with letters beyond ASCII is matched on the letters the keys compose, stored
// in small letters whatever case the file writes it in.
TEST(ShorthandTable, VietnameseLettersSteerTheCaseAsKeysDo) {
    const auto table = table_of(
        "\xC4\x90\x43\t\xC4\x91\xC6\xB0\xE1\xBB\xA3\x63\n"  // ĐC được
        "\xC4\x91\x32\t\xC4\x91\xE1\xBB\x93ng hai\n");      // đ2 đồng hai
    EXPECT_TRUE(table->spelled_in_letters());
    EXPECT_FALSE(table_of("vn\tx\n")->spelled_in_letters());
    struct Case {
        std::u16string_view word;
        std::optional<std::u16string> expansion;
    };
    const Case cases[] = {
        {u"đc", u"được"},     {u"Đc", u"Được"},     {u"ĐC", u"ĐƯỢC"},      {u"đC", u"được"},
        {u"đ2", u"đồng hai"}, {u"Đ2", u"Đồng hai"}, {u"dc", std::nullopt}, {u"ddc", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(table->expand(c.word), c.expansion) << ascii(c.word);
    }
    EXPECT_TRUE(table->begins_abbreviation(u"Đ"));
    EXPECT_FALSE(table->begins_abbreviation(u"d"));
}

TEST(ShorthandTable, TellsTheKeysThatBeginAnAbbreviation) {
    const auto table = table_of("k2\thai\nko\tkh\xC3\xB4ng\n2k\thai ngh\xC3\xACn\n");
    for (std::u16string_view keys : {u"k", u"K", u"k2", u"K2", u"ko", u"2", u"2K", u""}) {
        EXPECT_TRUE(table->begins_abbreviation(keys)) << ascii(keys);
    }
    for (std::u16string_view keys : {u"k3", u"k2x", u"kox", u"3", u"a"}) {
        EXPECT_FALSE(table->begins_abbreviation(keys)) << ascii(keys);
    }
}

TEST(ShorthandTable, ExampleFileHasTwoEntries) {
    const ShorthandParse parse = parse_shorthand(shorthand_example_file());
    ASSERT_TRUE(parse.table);
    EXPECT_EQ(parse.table->size(), 2u);
    EXPECT_EQ(parse.skipped_lines, 0u);
    EXPECT_EQ(parse.table->expand(u"vn"), u"Việt Nam");
}

TEST(ShorthandSlot, ReadersKeepTheTableTheyTook) {
    ShorthandSlot slot;
    EXPECT_EQ(slot.load(), nullptr);
    slot.store(table_of("vn\tone\n"));
    const std::shared_ptr<const ShorthandTable> taken = slot.load();
    slot.store(table_of("vn\ttwo\n"));
    EXPECT_EQ(taken->expand(u"vn"), u"one");
    EXPECT_EQ(slot.load()->expand(u"vn"), u"two");
}

// Typing through the word end as the keyboard hook does, with shorthand on.
std::u16string typed(std::u16string_view keys, InputMethod method = InputMethod::Telex,
                     bool english = false) {
    compose::ScreenSession session(method, false, true);
    session.use_shorthand(
        table_of("vn\tVi\xE1\xBB\x87t Nam\nko\tkh\xC3\xB4ng\nhn\tH\xC3\xA0 N\xE1\xBB\x99i\n"));
    session.keep_english_words(english);
    for (char16_t key : keys) {
        session.type(key);
    }
    session.finish();
    return session.screen();
}

TEST(ShorthandTyping, ExpandsAtWordEndsAndTakesBack) {
    struct Case {
        std::u16string_view keys;
        std::u16string_view screen;
    };
    const Case cases[] = {
        {u"vn ", u"Việt Nam "},
        {u"Vn, VN.", u"Việt Nam, VIỆT NAM."},
        {u"vn\r\nko\t", u"Việt Nam\r\nkhông\t"},
        {u"vn", u"Việt Nam"},          // the end of the text ends the word too
        {u"vnn ko", u"vnn không"},     // only the whole word
        {u"vn \b", u"vn"},             // Backspace takes the expansion back
        {u"Vn \b ", u"Vn "},           // and the word taken back is not expanded again
        {u"vn \bx ", u"vnx "},         // it goes on as the word being typed
        {u"vn \b\b\bko ", u"không "},  // further Backspaces delete the abbreviation
        {u"vn  \b\b", u"vn"},          // the Backspace that re-opens the word
        {u"vn  \b", u"Việt Nam "},     // one Backspace of two only deletes a separator
        {u"vn x\b\b", u"Việt Nam"},    // a word typed since: nothing to take back
        {u"vn \b \b", u"vn"},          // taken back, ended plain, re-opened plain
        {u"vn \b x vn ", u"vn x Việt Nam "},
        {u"khoong \b ", u"không "},  // a word typed out is never taken back
        // After a line end or a Tab the Backspace may be in another field: only a Backspace.
        {u"vn\n\b", u"Việt Nam"},
        {u"vn\t\b", u"Việt Nam"},
        {u"vn\r\n\b\b", u"Việt Nam"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(typed(c.keys), c.screen) << ascii(c.keys);
    }
}

// An abbreviation is a word of its own: joined to other words with no blank between, it is part
// of an address, a path or a file name and stays as typed, with every word composed as well.
TEST(ShorthandTyping, ExpandsOnlyAsAWordOfItsOwn) {
    struct Case {
        std::u16string_view keys;
        std::u16string_view screen;
    };
    const Case cases[] = {
        {u"Xem tuoitre.vn nhes ", u"Xem tuoitre.vn nhé "},
        {u"an@fpt.com.vn.", u"an@fpt.com.vn."},
        {u"thanhnien.vn/thoi-su", u"thanhnien.vn/thoi-su"},
        {u"file ko.txt ", u"file ko.txt "},  // given back once the extension shows
        {u"C:\\ko ", u"C:\\ko "},
        {u"ko@gmail.com", u"ko@gmail.com"},
        {u"/etc/vn ", u"/etc/vn "},
        {u".ko ", u".ko "},
        {u"hn-ko ", u"hn-ko "},
        // A word of its own, before a blank or a sign that ends it, expands as ever.
        {u"vn ", u"Việt Nam "},
        {u"ko ", u"không "},
        {u"ddi vn. Ko: ", u"đi Việt Nam. Không: "},
        {u"(vn) \"ko\"", u"(Việt Nam) \"không\""},
        {u"Tooi ko, vn!", u"Tôi không, Việt Nam!"},
        // Among Vietnamese words it is the Vietnamese the user meant.
        {u"vaang/ko ", u"vâng/không "},
    };
    for (bool restore : {true, false}) {
        for (const Case& c : cases) {
            compose::ScreenSession session(InputMethod::Telex, false, restore);
            session.use_shorthand(table_of(
                "vn\tVi\xE1\xBB\x87t Nam\nko\tkh\xC3\xB4ng\nhn\tH\xC3\xA0 N\xE1\xBB\x99i\n"));
            for (char16_t key : c.keys) {
                session.type(key);
            }
            session.finish();
            EXPECT_EQ(session.screen(), c.screen)
                << ascii(c.keys) << (restore ? "" : " with every word composed");
        }
    }
}

TEST(ShorthandTyping, TakesBackWhatOneSecondOfBackspacesErases) {
    // Each Backspace costs the worker 12 ms: an expansion that needs more than about a second of
    // them stays, and the Backspace only deletes the separator.
    struct Case {
        const char* name;
        std::size_t characters;  // of the expansion
        const char* expansion_unit;
        bool taken_back;
    };
    const Case cases[] = {
        {"short enough", max_taken_back_characters - 1, "x", true},
        {"one too many", max_taken_back_characters, "x", false},
        // A surrogate pair is one Backspace: as many emoji as letters are taken back.
        {"emoji", max_taken_back_characters - 1, "\xF0\x9F\x98\x80", true},
    };
    for (const Case& c : cases) {
        std::string file = "dl\t";
        for (std::size_t i = 0; i < c.characters; ++i) {
            file += c.expansion_unit;
        }
        compose::ScreenSession session(InputMethod::Telex, false, true);
        const std::shared_ptr<const ShorthandTable> table = table_of(file);
        const std::u16string expansion = *table->expand(u"dl");
        session.use_shorthand(table);
        for (char16_t key : std::u16string_view(u"dl \b")) {
            session.type(key);
        }
        EXPECT_EQ(session.screen(), c.taken_back ? u"dl" : expansion) << c.name;
    }
}

TEST(ShorthandTyping, SameKeysInVni) {
    EXPECT_EQ(typed(u"vn ko Vie6t5", InputMethod::VNI), u"Việt Nam không Việt");
}

// An abbreviation written with Vietnamese letters is typed as the keys of those letters, in
// either method and either tone placement, and taken back to those keys.
TEST(ShorthandTyping, VietnameseLettersTypedAsTheirKeys) {
    const std::shared_ptr<const ShorthandTable> table = table_of(
        "\xC4\x91\x63\t\xC4\x91\xC6\xB0\xE1\xBB\xA3\x63\n"  // đc được
        "\xC4\x91\x32\t\xC4\x91\xE1\xBB\x93ng\n"            // đ2 đồng
        "ho\xC3\xA0\tho\xC3\xA0 b\xC3\xACnh\n"              // hoà hoà bình
        "ko\tkh\xC3\xB4ng\n");
    struct Case {
        InputMethod method;
        std::u16string_view keys;
        std::u16string_view screen;
    };
    const Case cases[] = {
        {InputMethod::Telex, u"ddc ", u"được "},
        {InputMethod::Telex, u"Ddc, DDC.", u"Được, ĐƯỢC."},
        {InputMethod::Telex, u"ddc \b", u"ddc"},         // taken back to the keys, as any other
        {InputMethod::Telex, u"dc ddcc ", u"dc ddcc "},  // only the letters written
        {InputMethod::Telex, u"dd2 ", u"đồng "},         // a Telex digit stays in the word
        {InputMethod::Telex, u"hoaf ", u"hoà bình "},    // the classic placement writes hòa
        {InputMethod::Telex, u"ko ", u"không "},
        {InputMethod::VNI, u"d9c ", u"được "},
        {InputMethod::VNI, u"D9C ", u"ĐƯỢC "},
        {InputMethod::VNI, u"d92 ", u"đồng "},
        {InputMethod::VNI, u"hoa2 ", u"hoà bình "},
    };
    for (const Case& c : cases) {
        compose::ScreenSession session(c.method, false, true);
        session.use_shorthand(table);
        for (char16_t key : c.keys) {
            session.type(key);
        }
        session.finish();
        EXPECT_EQ(session.screen(), c.screen)
            << ascii(c.keys) << (c.method == InputMethod::VNI ? " in VNI" : " in Telex");
    }
}

// Abbreviations are letters and digits in both methods, though a Telex digit is no key of the
// word's composition: the digits of an abbreviation stay in its word.
TEST(ShorthandTyping, DigitsInAbbreviations) {
    const std::shared_ptr<const ShorthandTable> table =
        table_of("k2\tkh\xC3\xB4ng hai\nko\tkh\xC3\xB4ng\n2k\thai ngh\xC3\xACn\n");
    struct Case {
        std::u16string_view keys;
        std::u16string_view screen;
        bool in_vni;  // the same in VNI, where some of these digits are mark keys
    };
    const Case cases[] = {
        {u"k2 ", u"không hai ", true}, {u"K2.", u"Không hai.", true},
        {u"2k ", u"hai nghìn ", true}, {u"k2 \b", u"k2", true},  // taken back like any other
        {u"k23 ", u"k23 ", true},                                // only the whole word
        {u"k2x ", u"k2x ", true},      {u"k2 ko ", u"không hai không ", true},
        {u"ko2 ", u"ko2 ", false},  // a digit is no word end: nothing expands before it
        {u"as1 ", u"á1 ", false},   // a digit no abbreviation goes on with ends the word as ever
        {u"2 as ", u"2 á ", false},
    };
    for (InputMethod method : {InputMethod::Telex, InputMethod::VNI}) {
        for (const Case& c : cases) {
            if (method == InputMethod::VNI && !c.in_vni) {
                continue;
            }
            compose::ScreenSession session(method, false, true);
            session.use_shorthand(table);
            for (char16_t key : c.keys) {
                session.type(key);
            }
            session.finish();
            EXPECT_EQ(session.screen(), c.screen)
                << ascii(c.keys) << (method == InputMethod::VNI ? " in VNI" : " in Telex");
        }
    }
}

}  // namespace
}  // namespace hv::engine
