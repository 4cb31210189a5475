// The code tables' rules that no outside tool checks: the streaming, bad input, VIQR's escapes,
// TCVN3's capitals, the forms letters take when typed, and telling the table of a text.
#include <gtest/gtest.h>

#include "charset/byte_tables.h"
#include "charset/detect.h"
#include "charset_test_support.h"

namespace hv::charset::test {
namespace {

// Checks the rules of the code tables that the oracle test cannot check: that names read back, how
// each letter is written and how it shows once typed, that streaming in chunks matches converting
// the whole, how UTF-8 marks compose, errors with their offsets or their replacement, VIQR
// escapes, TCVN3 capitals, and detection. Every case goes through encode and decode from the test
// support, and these take an OnBad choice and a chunk size. TCVN3 has no capitals with a tone, so
// its expected text first passes through tcvn3_read_back, which gives the lower-case letters the
// bytes read back as.
std::string name(Charset charset) {
    return std::string(charset_name(charset));
}

// Only the exact spellings that charset_name gives are accepted: "auto" is no table here, and the
// upper-case "TCVN3" is refused, although the table's messages call it tcvn3.
TEST(CharsetNames, EveryNameReadsBackAndOthersDoNot) {
    for (Charset charset : all_charsets) {
        EXPECT_EQ(charset_named(charset_name(charset)), charset) << name(charset);
    }
    EXPECT_EQ(charset_named("auto"), std::nullopt);
    EXPECT_EQ(charset_named("TCVN3"), std::nullopt);
}

// How one letter is written and how it shows once typed; typing counts its edits in the shown
// form.
struct LetterForm {
    Charset charset;
    char16_t letter;
    // What encoded_letter must return for the letter in this table.
    std::string bytes;
    // The characters the letter becomes once typed; its size is what shown_length must return, so
    // typing counts this many edits.
    std::u16string shown;
};

TEST(CharsetLetterForms, EachTableWritesAndShowsALetterItsOwnWay) {
    // VNI writes a base letter and then a mark byte, and its shown form is each byte as its
    // Windows-1252 character (0xE1 shows as á). Cp1258 writes a base letter and a combining tone.
    // TCVN3's ấ and Ấ share byte 0xCA.
    const LetterForm forms[] = {
        {Charset::Unicode, u'ậ', "\xE1\xBA\xAD", u"ậ"},
        {Charset::UnicodeNfd, u'ậ', "a\xCC\xA3\xCC\x82", u"a\u0323\u0302"},
        {Charset::UnicodeNfd, u'Ớ', "O\xCC\x9B\xCC\x81", u"O\u031B\u0301"},
        {Charset::UnicodeNfd, u'đ', "\xC4\x91", u"đ"},
        {Charset::Cp1258, u'ậ', "\xE2\xF2", u"â\u0323"},
        {Charset::Cp1258, u'à', "\xE0", u"à"},
        {Charset::Cp1258, u'Ự', "\xDD\xF2", u"Ư\u0323"},
        {Charset::Tcvn3, u'ấ', "\xCA", u"Ê"},
        {Charset::Tcvn3, u'Ấ', "\xCA", u"Ê"},  // no capital with a tone: the lower-case code
        {Charset::Tcvn3, u'Ă', "\xA1", u"¡"},
        {Charset::Vni, u'ấ', "a\xE1", u"aá"},
        {Charset::Vni, u'Ấ', "A\xC1", u"AÁ"},
        {Charset::Vni, u'ă', "a\xEA", u"aê"},
        {Charset::Vni, u'ắ', "a\xE9", u"aé"},
        {Charset::Vni, u'Ắ', "A\xC8", u"AÈ"},  // VNI's capitals of ắ and ằ swap their bytes
        {Charset::Vni, u'Ằ', "A\xC9", u"AÉ"},
        {Charset::Vni, u'ơ', "\xF4", u"ô"},
        {Charset::Vni, u'ờ', "\xF4\xF8", u"ôø"},
        {Charset::Vni, u'Ữ', "\xD6\xD5", u"ÖÕ"},
        {Charset::Vni, u'ị', "\xF2", u"ò"},
        {Charset::Vni, u'ỵ', "\xEE", u"î"},
        {Charset::Vni, u'ý', "y\xF9", u"yù"},
        {Charset::Vni, u'Đ', "\xD1", u"Ñ"},
        {Charset::Viscii, u'Ẳ', "\x02", u"\u0002"},
        {Charset::Viscii, u'ư', "\xDF", u"ß"},
        {Charset::Viqr, u'ậ', "a^.", u"a^."},
        {Charset::Viqr, u'Ữ', "U+~", u"U+~"},
        {Charset::Viqr, u'đ', "dd", u"dd"},
    };
    for (const LetterForm& form : forms) {
        SCOPED_TRACE(name(form.charset) + " " + to_utf8(std::u16string(1, form.letter)));
        EXPECT_EQ(encoded_letter(form.charset, form.letter), form.bytes);
        EXPECT_EQ(shown_letter(form.charset, form.letter), form.shown);
        // For example, VNI's ờ is the bytes F4 F8 and shows as ôø, so typing it takes 2 edits.
        EXPECT_EQ(shown_length(form.charset, form.letter), form.shown.size());
    }
    // A character the table cannot write gives no bytes and a shown length of zero, not an error.
    EXPECT_EQ(encoded_letter(Charset::Tcvn3, u'中'), "");
    EXPECT_EQ(shown_length(Charset::Vni, u'中'), 0u);
}

TEST(CharsetLetterForms, EveryLetterHasAFormInEveryTableThatReadsBack) {
    // For every marked letter, the bytes of one letter equal what encoding a whole text gives, and
    // they decode back to the letter. The shown form takes 1 to 3 characters: NFD's ậ, for one, is
    // a, a dot below and a circumflex.
    for (Charset charset : all_charsets) {
        for (char16_t letter : marked_letters()) {
            const std::u16string one(1, letter);
            SCOPED_TRACE(name(charset) + " " + to_utf8(one));
            const std::string bytes = encoded_letter(charset, letter);
            EXPECT_EQ(encode(charset, one).bytes, bytes);
            EXPECT_EQ(decode(charset, bytes).text,
                      charset == Charset::Tcvn3 ? tcvn3_read_back(one) : one);
            EXPECT_GE(shown_length(charset, letter), 1u);
            EXPECT_LE(shown_length(charset, letter), 3u);
        }
    }
}

// Text with letters of every kind, punctuation after vowels and lines, in every table's reach.
const std::u16string sample = u"Tiếng Việt: NGƯỜI ĐẸP, ươn ướt. Thôi? Vậy!\nQuả ấy ạ.\r\nỪ Ỵ Ặ Ẩ à";

TEST(CharsetStreaming, ChunksOfAnySizeGiveWhatTheWholeGives) {
    for (Charset charset : all_charsets) {
        SCOPED_TRACE(name(charset));
        const Encoded whole = encode(charset, sample);
        ASSERT_TRUE(whole.ok) << whole.error;
        const std::u16string expected =
            charset == Charset::Tcvn3 ? tcvn3_read_back(sample) : sample;
        // Small chunks make a feed end between a letter's bytes, such as a VNI base and its mark,
        // or inside the three UTF-8 bytes of ậ. Each chunk size must give the same bytes and text
        // as the whole.
        for (std::size_t chunk = 0; chunk <= 7; ++chunk) {
            SCOPED_TRACE("chunk " + std::to_string(chunk));
            EXPECT_EQ(encode(charset, sample, OnBad::Stop, chunk).bytes, whole.bytes);
            const Decoded back = decode(charset, whole.bytes, OnBad::Stop, chunk);
            EXPECT_TRUE(back.ok) << back.error;
            // Compared as UTF-8 so that a mismatch prints as readable text.
            EXPECT_EQ(to_utf8(back.text), to_utf8(expected));
        }
    }
}

// A base letter followed by combining marks becomes the one precomposed letter, in either order of
// the dot below and the circumflex. Marks stay as they are when no Vietnamese letter results or
// when a second tone would be added. A leading byte order mark is dropped, and a character above
// U+FFFF passes through as its surrogate pair.
TEST(CharsetDecoding, UnicodeComposesCombiningMarksInEitherOrder) {
    const struct {
        std::string utf8;
        std::u16string text;
    } cases[] = {
        {"a\xCC\xA3\xCC\x82", u"ậ"},  // dot below, then circumflex: canonical order
        {"a\xCC\x82\xCC\xA3", u"ậ"},  // as typed by some programs
        {"U\xCC\x9B\xCC\x80", u"Ừ"},
        {"\xC3\xA2\xCC\x81", u"ấ"},        // precomposed base, combining tone
        {"b\xCC\x81", u"b\u0301"},         // no Vietnamese letter: left as it is
        {"\xC3\xA1\xCC\x81", u"á\u0301"},  // one tone a letter
        {"\xEF\xBB\xBFz", u"z"},           // the byte order mark is not text
        {"\xF0\x9F\x98\x80", u"\U0001F600"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(to_utf8(decode(Charset::Unicode, c.utf8).text), to_utf8(c.text)) << c.utf8;
    }
}

struct BadInput {
    const char* what;
    Charset charset;
    std::string bytes;
    // The byte offset at which decoding with OnBad::Stop reports the error.
    std::size_t offset;
    // Text the error message must contain.
    std::string message;
    // The text that OnBad::Replace gives. In "cut short", the lead byte E1 is followed by 0x41,
    // which cannot continue it, so only the E1 becomes U+FFFD and 0x41 stays an A.
    std::u16string replaced;
};

TEST(CharsetDecoding, BadInputStopsAtItsOffsetOrIsReplacedWhenChosen) {
    const BadInput cases[] = {
        {"vni mark after a consonant", Charset::Vni, "b\xF9z", 1, "vni mark", u"b\uFFFDz"},
        {"vni mark opening the text", Charset::Vni, "\xEF", 0, "vni mark", u"\uFFFD"},
        {"vni second tone", Charset::Vni, "a\xF9\xF8", 2, "vni mark", u"á\uFFFD"},
        {"byte vni lacks", Charset::Vni, "ab\x81", 2, "no character in vni", u"ab\uFFFD"},
        {"tcvn3 capital of VN1 only", Charset::Tcvn3, "ab\x80", 2, "no character in tcvn3",
         u"ab\uFFFD"},
        {"tcvn3 combining tone of VN1 only", Charset::Tcvn3, "a\xB3", 1, "no character in tcvn3",
         u"a\uFFFD"},
        {"cp1258 hole", Charset::Cp1258, "x\x8A", 1, "no character in cp1258", u"x\uFFFD"},
        {"viqr is ASCII", Charset::Viqr, "a\xC3", 1, "not ASCII", u"a\uFFFD"},
        {"not UTF-8", Charset::Unicode, "ab\xFF", 2, "not UTF-8", u"ab\uFFFD"},
        {"cut short", Charset::Unicode, "\xE1\x41", 1, "cut short", u"\uFFFDA"},
        {"overlong", Charset::Unicode, "\xE0\x80\xAF", 0, "does not allow", u"\uFFFD"},
        {"surrogate", Charset::UnicodeNfd, "x\xED\xA0\x80", 1, "does not allow", u"x\uFFFD"},
        {"ends inside", Charset::Unicode, "ab\xE1\xBA", 2, "ends inside", u"ab\uFFFD"},
        {"not Windows-1252", Charset::Tcvn3, "a\xE1\xBA\xAD", 1, "not one of Windows-1252",
         u"a\uFFFD"},
    };
    for (const BadInput& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the last case passes the fifth argument, which reads the input as UTF-8 text whose
        // characters stand for Windows-1252 bytes. Its ậ is no Windows-1252 character, so decoding
        // stops at offset 1.
        const bool shown = std::string_view(c.what) == "not Windows-1252";
        // Chunk sizes 1 and 2 split the bad sequences, yet the offset and the replacement must be
        // the same as without chunks.
        for (std::size_t chunk : {0, 1, 2}) {
            const Decoded stopped = decode(c.charset, c.bytes, OnBad::Stop, chunk, shown);
            EXPECT_FALSE(stopped.ok);
            EXPECT_EQ(stopped.error_offset, c.offset);
            EXPECT_NE(stopped.error.find(c.message), std::string::npos) << stopped.error;
            const Decoded replaced = decode(c.charset, c.bytes, OnBad::Replace, chunk, shown);
            EXPECT_TRUE(replaced.ok);
            EXPECT_EQ(to_utf8(replaced.text), to_utf8(c.replaced));
        }
    }
}

TEST(CharsetEncoding, ACharacterTheTableLacksIsNamedWithItsPlaceOrReplaced) {
    const struct {
        Charset charset;
        std::u16string text;
        std::size_t line, column;
        std::string message;
        std::string replaced;
    } cases[] = {
        {Charset::Tcvn3, u"ab\nc中", 2, 2, "U+4E2D (中) cannot be written in tcvn3", "ab\nc?"},
        {Charset::Vni, u"€", 1, 1, "U+20AC (€) cannot be written in vni", "?"},
        {Charset::Cp1258, u"x\U0001F600y", 1, 2, "U+1F600 (😀) cannot be written in cp1258", "x?y"},
        {Charset::Viscii, u"\u0002", 1, 1, "U+0002 cannot be written in viscii", "?"},
        // VIQR's replacement after a vowel is escaped, or it would read as the hook tone.
        {Charset::Viqr, u"a中", 1, 2, "cannot be written in viqr", "a\\?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        for (std::size_t chunk : {0, 1}) {
            const Encoded stopped = encode(c.charset, c.text, OnBad::Stop, chunk);
            EXPECT_FALSE(stopped.ok);
            EXPECT_NE(stopped.error.find(c.message), std::string::npos) << stopped.error;
            EXPECT_EQ(stopped.line, c.line);
            EXPECT_EQ(stopped.column, c.column);
            EXPECT_EQ(encode(c.charset, c.text, OnBad::Replace, chunk).bytes, c.replaced);
        }
    }
    // Unicode writes everything; a surrogate a Backspace left alone becomes U+FFFD.
    EXPECT_EQ(encode(Charset::Unicode, u"a\xD83D").bytes, "a\xEF\xBF\xBD");
}

// After a vowel, a character that would read as a mark (. ? ' ^) is escaped with a backslash;
// after a consonant it is left alone. A mark the letter cannot take again, such as ă's second
// breve or á's second tone, is written plain. A d that would pair with a d next to it into đ is
// escaped, and a backslash is doubled only where it comes before something it would escape.
TEST(CharsetViqr, MnemonicCharactersAfterALetterAreEscapedAndReadBack) {
    const struct {
        std::u16string text;
        std::string viqr;
    } cases[] = {
        {u"Thôi.", "Tho^i\\."},
        {u"Vậy?", "Va^.y\\?"},
        {u"I'm", "I\\'m"},
        {u"it's", "it's"},  // after a consonant nothing is a mark
        {u"a^", "a\\^"},
        {u"ă(", "a(("},  // ă takes no second breve
        {u"á'", "a''"},  // nor a second tone
        {u"add", "a\\dd"},
        {u"dđ", "\\ddd"},
        {u"Dddd", "\\D\\d\\dd"},
        {u"đd", "ddd"},
        {u"ĐI", "DDI"},
        {u"C:\\dir", "C:\\\\dir"},  // a backslash before what it would escape
        {u"a\\b", "a\\b"},
        {u"\\Đ", "\\\\DD"},
        {u"end\\", "end\\"},
        {u"\\\\", "\\\\\\"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.viqr);
        EXPECT_EQ(encode(Charset::Viqr, c.text).bytes, c.viqr);
        EXPECT_EQ(to_utf8(decode(Charset::Viqr, c.viqr).text), to_utf8(c.text));
    }
    // RFC 1456 writes Đ as DD; Dd is read the same way.
    EXPECT_EQ(decode(Charset::Viqr, "Dd dd").text, u"Đ đ");
}

// Ệ has no capital code, so it takes ệ's code 0xD6 and reads back as ệ. Đ and Ơ carry no tone, so
// they keep their capital codes A7 and A5.
TEST(CharsetTcvn3, CapitalsWithAToneTakeLowerCaseCodesAndReadBackInLowerCase) {
    const Encoded written = encode(Charset::Tcvn3, u"VIỆT NAM ĐƠN");
    ASSERT_TRUE(written.ok);
    EXPECT_EQ(written.bytes, "VI\xD6T NAM \xA7\xA5N");
    EXPECT_EQ(decode(Charset::Tcvn3, written.bytes).text, u"VIệT NAM ĐƠN");
}

// Three sentences, as the converter's users meet them.
const std::u16string paragraph =
    u"Hôm nay trời đẹp, chúng tôi đi dạo quanh hồ Gươm và ghé thăm đền Ngọc Sơn. "
    u"Những người bạn cũ gặp lại nhau, kể chuyện học hành và công việc ở thành phố. "
    u"Buổi tối, cả nhà quây quần bên mâm cơm có cá kho, rau muống luộc và canh chua.";

// The text a program shows for a document in a font table: each byte becomes its Windows-1252
// character, and the whole is given as UTF-8.
std::string as_cp1252_text(std::string_view bytes) {
    std::u16string shown;
    for (char byte : bytes) {
        shown.push_back(byte_tables::cp1252[static_cast<unsigned char>(byte)]);
    }
    return to_utf8(shown);
}

TEST(CharsetDetection, FindsTheTableOfAParagraphInEachEncoding) {
    for (Charset charset : all_charsets) {
        SCOPED_TRACE(name(charset));
        const Encoded written = encode(charset, paragraph);
        ASSERT_TRUE(written.ok);
        const std::optional<Detection> found = detect(written.bytes, true);
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(name(found->charset), name(charset));
        EXPECT_FALSE(found->shown_as_cp1252);
        // A font table's text must also be found when it arrives as its Windows-1252 reading, and
        // the detection must then say that it was shown that way.
        if (is_font_table(charset)) {
            const std::optional<Detection> shown = detect(as_cp1252_text(written.bytes), true);
            ASSERT_TRUE(shown.has_value());
            EXPECT_EQ(name(shown->charset), name(charset));
            EXPECT_TRUE(shown->shown_as_cp1252);
        }
    }
}

TEST(CharsetDetection, RefusesTextThatIsVietnameseInNoReading) {
    // None of these may be taken for Vietnamese: English with ? and ' after vowels, which VIQR
    // could read as marks, Vietnamese without marks, empty text, punctuation, and German with
    // umlauts.
    const char* texts[] = {
        "The quick brown fox jumps over the lazy dog. What? It's here, I'm sure. Add it.",
        "Hom nay troi dep, chung toi di dao quanh ho Guom.",  // Vietnamese without marks
        "",
        "12345 -- ... !!!",
        "Der Bär läuft über die Straße, während Öl fließt.",
    };
    for (const char* text : texts) {
        EXPECT_EQ(detect(text, true), std::nullopt) << text;
    }
}

TEST(CharsetDetection, CountsMarkedWordsThatAreSyllables) {
    // Six words: the curly quotes and the comma are no part of a word. "ok" has no marks, so it
    // counts only as a word. "tiếbg" is not a syllable, and "Ngừới" carries two tones, so both are
    // marked words that are not syllables.
    const WordCounts counts = count_words(u"Tiếng Việt, tiếbg ok “đi” Ngừới");
    EXPECT_EQ(counts.words, 6u);
    EXPECT_EQ(counts.marked_syllables, 3u);  // Tiếng Việt đi
    EXPECT_EQ(counts.marked_other, 2u);      // tiếbg, and Ngừới with two tones
}

}  // namespace
}  // namespace hv::charset::test
