#include <gtest/gtest.h>

#include "engine_test_support.h"
#include "screen_session.h"

namespace hv::compose {
namespace {

std::u16string typed(std::u16string_view keys, InputMethod method = InputMethod::Telex,
                     bool modern = false, bool restore = true) {
    ScreenSession session(method, modern, restore);
    for (char16_t key : keys) {
        session.type(key);
    }
    session.finish();
    return session.screen();
}

TEST(ScreenSession, TypesSentences) {
    struct Case {
        InputMethod method;
        std::u16string_view keys;
        std::u16string_view screen;
    };
    const Case cases[] = {
        {InputMethod::Telex, u"vieetj ", u"việt "},
        {InputMethod::VNI, u"Vie6t5 ", u"Việt "},
        {InputMethod::Telex, u"tesst ", u"test "},
        {InputMethod::Telex, u"Tieengs Vieetj laf ngoon nguwx cuar nguwowif Vieetj Nam.",
         u"Tiếng Việt là ngôn ngữ của người Việt Nam."},
        {InputMethod::VNI, u"Tie6ng1 Vie6t5 la2 ngo6n ngu74 cu3a ngu7o7i2 Vie6t5 Nam.",
         u"Tiếng Việt là ngôn ngữ của người Việt Nam."},
        {InputMethod::Telex, u"thuowr\r\nxuaan", u"thuở\r\nxuân"},
        {InputMethod::Telex, u"đi", u"đi"},  // not a word key: typed as is
    };
    for (const Case& c : cases) {
        EXPECT_EQ(typed(c.keys, c.method), c.screen);
    }
}

TEST(ScreenSession, BackspaceAfterOneSeparatorReopensTheWord) {
    struct Case {
        std::u16string_view keys;
        std::u16string_view screen;
    };
    const Case cases[] = {
        {u"vieet \bj", u"việt"},      // Space, Backspace: the tone key edits the word again
        {u"vieet  \b\bj", u"việt"},   // two separators: re-opened at the second Backspace
        {u"vieet  \bj", u"viêt j"},   // one Backspace of two: the word stays closed
        {u"vieet.\bs", u"viết"},      // any separator
        {u"vieet@\bs", u"viết"},      // @ is a separator too
        {u"vieetj\b", u"việ"},        // Backspace inside the word takes the whole letter
        {u"ab\b\b\b\bc", u"c"},       // Backspace on an empty screen deletes nothing
        {u"vieet\xE9\bs", u"viêts"},  // é is not a separator: the word is forgotten
        {u"thuowr \bs", u"thuởs"},    // re-opened raw: keys are shown as typed
        {u"vieet\t\bj", u"viêtj"},    // Tab may have moved to another field: not re-opened
        {u"vieet\n\bj", u"viêtj"},    // so may a line end (a chat message sent)
        // Re-opened from the keys it was typed with, not from keys made up from the screen.
        {u"nguowif \bf", u"nguowif"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(typed(c.keys), c.screen) << hv::engine::testing::ascii(c.keys);
    }
}

// The screen model goes on from the letters on screen after a Backspace, as the keyboard hook
// does: the same cases as the key decision's.
TEST(ScreenSession, BackspaceGoesOnFromTheLettersOnScreen) {
    struct Case {
        InputMethod method;
        std::u16string_view keys;
        std::u16string_view screen;  // before the word ends
    };
    const Case cases[] = {
        {InputMethod::Telex, u"nguoiw\bf", u"ngườ"},
        {InputMethod::Telex, u"nguoiw\bi", u"ngươi"},
        {InputMethod::Telex, u"muoiw\bf", u"mườ"},
        {InputMethod::Telex, u"huouw\bf", u"hườ"},
        {InputMethod::Telex, u"nguowif\bf", u"nguowf"},
        {InputMethod::Telex, u"tuoiws\bs", u"tuows"},
        {InputMethod::Telex, u"vieetj\btj", u"vieetj"},
        {InputMethod::Telex, u"tieengs\b\bngs", u"tieengs"},
        {InputMethod::Telex, u"vieetj\bs", u"viế"},
        {InputMethod::Telex, u"ddieeuf\buf", u"ddieeuf"},
        {InputMethod::Telex, u"NGUOWIF\bF", u"NGUOWF"},
        {InputMethod::Telex, u"xin tieengs\b\bngs", u"xin tieengs"},
        {InputMethod::VNI, u"nguoi72\b2", u"nguo72"},
        {InputMethod::VNI, u"Vie6t5\bt5", u"Vie6t5"},
    };
    for (const Case& c : cases) {
        ScreenSession session(c.method, false, true);
        for (char16_t key : c.keys) {
            session.type(key);
        }
        EXPECT_EQ(session.screen(), c.screen) << hv::engine::testing::ascii(c.keys);
    }
    // Ending the word keeps the ươ the Backspace left; typed straight, it ends as uơ.
    EXPECT_EQ(typed(u"nguoiw\bf "), u"ngườ ");
    EXPECT_EQ(typed(u"nguowf "), u"nguờ ");
}

TEST(ScreenSession, AddressesPathsAndCodeStayAsTyped) {
    struct Case {
        std::u16string_view keys;
        std::u16string_view screen;
    };
    const Case cases[] = {
        {u"user@gmail.com", u"user@gmail.com"},
        {u"www.vnexpress.net", u"www.vnexpress.net"},
        {u"and/or", u"and/or"},
        {u"test_case", u"test_case"},
        {u"my_var", u"my_var"},
        {u"C:\\Users", u"C:\\Users"},
        {u"var2x x86_64", u"var2x x86_64"},
        {u"https://www.google.com/search", u"https://www.google.com/search"},
        {u"user", u"user"},
        // Vietnamese with ordinary punctuation, joined or not, is composed as always.
        {u"Haf Nooij.", u"Hà Nội."},
        {u"vaang/khoong", u"vâng/không"},
        {u"Haf Nooij, ngayf 5.", u"Hà Nội, ngày 5."},
        {u"Nooij.Tieeps", u"Nội.Tiếp"},
        {u"TUYF_CHONJ teen_taapj_tin", u"TÙY_CHỌN tên_tập_tin"},  // placeholders
        // One syllable in use with a tone, whose keys spell no English word, is no chance among
        // syllables; a tone on English keys or abbreviations (max, conf, AF) is, and so is one
        // beside a word that cannot be a syllable (buf, bù; src).
        {u"<danh_sachs> DANH_SACHS", u"<danh_sách> DANH_SÁCH"},
        {u"<mb_cur_max> --max-procs apt.conf AF-D src_buf K_ASC0",
         u"<mb_cur_max> --max-procs apt.conf AF-D src_buf K_ASC0"},
        // One word that reads Vietnamese (DW is DƯ) does not outweigh four that cannot.
        {u"DW_MACRO_GNU_start_file DW_AT", u"DW_MACRO_GNU_start_file DƯ_AT"},
        // An underscore before a blank or a comma closes an emphasis; before a bracket, code's.
        {u"Hieenr thij _trowj giups_, _phieen banr_ FIRST_[LAST_]",
         u"Hiển thị _trợ giúp_, _phiên bản_ FIRST_[LAST_]"},
        {u"as1 as1x", u"á1 as1x"},                     // a digit joins only once a word follows it
        {u"--list -w ls-tree", u"--list -w ls-tree"},  // options and commands
        // A dot that opens a token begins an extension, but for a capitalized word (a dot typed
        // before its blank) and an ellipsis.
        {u"taapj tin .def, *.rej, \u201C.tar\u201D .DEF",
         u"tập tin .def, *.rej, \u201C.tar\u201D .DEF"},
        {u"kys tuwj .Chus ys ...vaf", u"ký tự .Chú ý ...và"},
        // Keys no Telex writer types a syllable with make no syllable of an extension.
        {u"taapj tin .exe khoong, .EXE", u"tập tin .exe không, .EXE"},
        {u"see-ri ddi - ddaau", u"sê-ri đi - đâu"},
        {u"as. as", u"á. á"},
        // Capital consonants alone are letters, which a hyphen joins to code; small ones shorten
        // a Vietnamese word, and Đ is Vietnamese.
        {u"Keets nooi D-Bus vaf D-BUS", u"Kết nôi D-Bus và D-BUS"},
        {u"t.mucj m.chur DD/c U-x-becs", u"t.mục m.chủ Đ/c U-x-béc"},
        // Before a digit they name a model or a version, though a W alone is an ư.
        {u"W95 FAT32 aanr, DW2 UW5", u"W95 FAT32 ẩn, DW2 Ư5"},
        // A syllable far more common than the English word its keys spell (teen, tên) is
        // Vietnamese; a word more often English is not (test, tét).
        {u"<teen_bfd> cow_banr test_x", u"<tên_bfd> cơ_bản test_x"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(typed(c.keys), c.screen) << hv::engine::testing::ascii(c.keys);
    }
    EXPECT_EQ(typed(u"my_var", InputMethod::Telex, false, false), u"my_vả")
        << "every word composed when nothing is kept as typed";
}

// A doubled tone key types its letter (buss: bus), and a tripled one the doubled letter: a
// blank, a line end, punctuation, a quote or a bracket after the word ends it alike, and so do
// the dot and the colon that may join the words of an address.
TEST(ScreenSession, ADoubledToneKeyShowsTheSameWordBeforeEverySeparator) {
    struct Case {
        std::u16string_view keys;
        std::u16string_view shown;
        std::u16string_view shown_keeping_english;  // pass is an English word, pas none
    };
    // Keeping English, keys that spell a word as common as the one their escape makes stay that
    // word (off, of; ass, as), and a far rarer one's are the escape (buss, bus; hiss, his).
    const Case cases[] = {
        {u"buss", u"bus", u"bus"},     {u"offf", u"off", u"off"},
        {u"tesst", u"test", u"test"},  {u"Rosss", u"Ross", u"Ross"},
        {u"pass", u"pas", u"pass"},    {u"Tooi ddi xe buss", u"Tôi đi xe bus", u"Tôi đi xe bus"},
        {u"vieetj", u"việt", u"việt"}, {u"off", u"of", u"off"},
        {u"Off", u"Of", u"Off"},       {u"ass", u"as", u"ass"},
        {u"less", u"les", u"less"},    {u"hiss", u"his", u"his"},
    };
    struct Separator {
        std::u16string_view text;
        const char* name;
    };
    const Separator separators[] = {
        {u" ", "a blank"}, {u"\r\n", "Enter"}, {u"\t", "Tab"}, {u".", "."}, {u",", ","},
        {u";", ";"},       {u":", ":"},        {u"!", "!"},    {u"?", "?"}, {u"'", "'"},
        {u"\"", "\""},     {u"(", "("},        {u")", ")"},    {u"[", "["}, {u"]", "]"},
        {u"{", "{"},       {u"}", "}"},
    };
    for (const bool english : {false, true}) {
        for (const Case& c : cases) {
            for (const Separator& separator : separators) {
                ScreenSession session(InputMethod::Telex, false, true);
                session.keep_english_words(english);
                for (const char16_t key : std::u16string(c.keys) + std::u16string(separator.text)) {
                    session.type(key);
                }
                session.finish();
                EXPECT_EQ(session.screen(),
                          std::u16string(english ? c.shown_keeping_english : c.shown) +
                              std::u16string(separator.text))
                    << hv::engine::testing::ascii(c.keys) << " before " << separator.name
                    << (english ? " keeping English" : "");
            }
        }
    }
}

// A word between quotes is a quoted term, a name or a key, whose token decides it as a word
// joined to others is decided: the closing quote does not make it what a blank would.
TEST(ScreenSession, AQuotedWordIsDecidedByItsToken) {
    struct Case {
        std::u16string_view keys;
        std::u16string_view shown;
    };
    const Case cases[] = {
        {u"'tree'", u"'tree'"}, {u"'W'", u"'W'"},    {u"`dirs'", u"`dirs'"},
        {u"'off'", u"'off'"},   {u"'ddi'", u"'đi'"}, {u"noi 'tree' ddi", u"noi 'tree' đi"},
    };
    for (const bool english : {false, true}) {
        for (const Case& c : cases) {
            ScreenSession session(InputMethod::Telex, false, true);
            session.keep_english_words(english);
            for (const char16_t key : std::u16string(c.keys) + u" ") {
                session.type(key);
            }
            session.finish();
            EXPECT_EQ(session.screen(), std::u16string(c.shown) + u" ")
                << hv::engine::testing::ascii(c.keys) << (english ? " keeping English" : "");
        }
    }
}

TEST(ScreenSession, KeepsEnglishByItsSentence) {
    struct Case {
        std::u16string_view keys;
        std::u16string_view screen;
    };
    const Case cases[] = {
        {u"This is a test of what was there.", u"This is a test of what was there."},
        {u"If it has to be, this list must be here too.",
         u"If it has to be, this list must be here too."},
        {u"This file", u"This file"},  // Thí until file settles the sentence
        {u"This nghieemj", u"Thí nghiệm"},
        {u"Thuw mucj dir vaf aux.", u"Thư mục dir và aux."},  // no syllable: ãu, dỉ
        // Keys that only a rare English word or an abbreviation spells (bor, max) are the
        // common syllable, which says the sentence is Vietnamese.
        {u"Bor qua test", u"Bỏ qua test"},
        // A capital after a small letter is a name's spelling, unless the syllable is in use.
        {u"Taif lieeuj TeX, LyX vaf GhostScript", u"Tài liệu TeX, LyX và GhostScript"},
        {u"TieengS", u"Tiếng"},
        {u"Nos sex ddi.", u"Nó sẽ đi."},
        // Capitals abbreviations stay as typed in either language and say neither; capitals
        // that type a syllable in use stay Vietnamese.
        {u"The GIF file", u"The GIF file"},
        {u"Teen taapj POSIX vaf EF ES", u"Tên tập POSIX và EF ES"},
        {u"POSIX this nghieemj", u"POSIX thí nghiệm"},
        {u"COS BAOR CAR", u"CÓ BẢO CẢ"},
        // In small letters they are the syllable, but for keys that type none in use as no
        // Telex writer types one (posix: pó, then põ).
        {u"gif posix", u"gì posix"},
        // A word kept as English in a token that proves Vietnamese is composed again.
        {u"tics-tawcs", u"tíc-tắc"},
        // Keys no Telex writer types for the syllable are the English word, in any sentence:
        // the tone changed once set, a mark after the tone. Typed as writers do, the syllable.
        {u"Nhaans reset ddeer khowir ddoongj laij.", u"Nhấn reset để khởi động lại."},
        {u"Ddocj DWARF vaf dwarf", u"Đọc DWARF và dwarf"},
        {u"reset dwarf", u"reset dwarf"},
        {u"dwarf", u"dừa"},  // alone, as every ambiguous word
        {u"Con reets, quar duwaf", u"Con rết, quả dừa"},
        // So are keys that spell nothing, typed so for a syllable no one uses: a loanword, a
        // name; a syllable in use is composed however it is typed.
        {u"Theem keenh anfa, ddor voronoi", u"Thêm kênh anfa, đỏ voronoi"},
        {u"Chuyeenr sang ddaay, asf", u"Chuyển sang đây, à"},
        // Capitals as short as an abbreviation that make no syllable in use are one.
        {u"Giair max AAC vaf RIST, DDI HOCJ TOANS", u"Giải mã AAC và RIST, ĐI HỌC TOÁN"},
        // So in capitals, which abbreviations take by chance; capitals typed as writers do stay.
        {u"binhf luaanj ASF. Teepj EXE, ORF", u"bình luận ASF. Tệp EXE, ORF"},
        {u"TOANS HOWN", u"TOÁN HƠN"},
        // Capitals that begin with a vowel and take a tone alone are an abbreviation, but among
        // Vietnamese capitals or typed alone; so are the listed ones (GIF) but among capitals.
        {u"Lieen keets URI vaf ESC", u"Liên kết URI và ESC"},
        {u"URI khoong hopwj leej.", u"URI không hợp lệ."},  // ỦI until khoong
        {u"URI", u"ỦI"},
        {u"ARNH DDEPJ", u"ẢNH ĐẸP"},
        {u"KHOONG COS BAOR HAFNH GIF CAR", u"KHÔNG CÓ BẢO HÀNH GÌ CẢ"},
        {u"nuwowcs YS", u"nước Ý"},  // one letter: a capitalized word
        // A doubled tone or mark letter in a word that is no Vietnamese is spelled so, but where
        // one letter makes an English word or three of them are typed: the escape.
        {u"Duwx lieeuj diffstat, passwd vaf verneed", u"Dữ liệu diffstat, passwd và verneed"},
        {u"tesst Rosss WWMF", u"test Ross WMF"},
        // Syllables joined by hyphens in a Vietnamese sentence are one loanword's, but for
        // capitals.
        {u"Soos see-ri vaf nuwowcs An-gee-ri, AF-D", u"Số sê-ri và nước An-gê-ri, AF-D"},
    };
    for (const Case& c : cases) {
        ScreenSession session(InputMethod::Telex, false, true);
        session.keep_english_words(true);
        for (char16_t key : c.keys) {
            session.type(key);
        }
        session.finish();
        EXPECT_EQ(session.screen(), c.screen) << hv::engine::testing::ascii(c.keys);
    }
    EXPECT_EQ(typed(u"This is of"), u"Thí í ò") << "nothing kept without the option";

    // A correction reaches back over a sentence's opening words only: past that, what was shown
    // stays, and nothing between is lost.
    std::u16string far_keys = u"This";
    std::u16string far_shown = u"Thí";
    for (int i = 0; i < 100; ++i) {
        far_keys += u" a";
        far_shown += u" a";
    }
    ScreenSession far(InputMethod::Telex, false, true);
    far.keep_english_words(true);
    for (char16_t key : far_keys + u" file") {
        far.type(key);
    }
    far.finish();
    EXPECT_EQ(far.screen(), far_shown + u" file");
}

std::u16string typed_keeping_english(std::u16string_view keys) {
    ScreenSession session(InputMethod::Telex, false, true);
    session.keep_english_words(true);
    for (char16_t key : keys) {
        session.type(key);
    }
    session.finish();
    return session.screen();
}

// Keys are left as typed only when they spell an English word, an abbreviation or code: beside
// abbreviations in capitals, joined to a capital or an English term, a syllable is composed.
TEST(ScreenSession, KeepsCommonVietnameseWordsBesideEnglishTerms) {
    struct Case {
        std::u16string_view keys;
        std::u16string_view screen;
    };
    const Case cases[] = {
        // Keys that spell nothing compose, joined to a capital, a unit or an English term.
        {u"khung hinhf-B", u"khung hình-B"},
        {u"Mili-mets", u"Mili-mét"},
        {u"Cawts crop/loaij bor", u"Cắt crop/loại bỏ"},
        {u"bieeur dieexn TV/podcast/booj", u"biểu diễn TV/podcast/bộ"},
        // In a Vietnamese sentence they compose in any token, code beside them keeping its keys.
        {u"tinhs xanh duwowng-cb470f", u"tính xanh dương-cb470f"},
        {u"Casch dungf: [booj_locj | danh_sachs_CPU]", u"Cách dùng: [bộ_lọc | danh_sách_CPU]"},
        {u"trowj giups-verbose", u"trợ giúp-verbose"},
        // Not keys of English words, nor code's short words, nor in a token opening the line.
        {u"ddocj src_buf key-uri K_ASC0", u"đọc src_buf key-uri K_ASC0"},
        {u"duwowng-cb470f", u"duwowng-cb470f"},
        // But beside small letters that cannot be a syllable, they are code's.
        {u"key-uri ts-mux", u"key-uri ts-mux"},
        {u"ddinhj dangj key-uri", u"định dạng key-uri"},  // an abbreviation in small letters
        // Abbreviations in capitals do not make a short Vietnamese line English.
        {u"PCR PID sex tuwj ddoongj", u"PCR PID sẽ tự động"},
        {u"Moo tar URL", u"Mô tả URL"},
        {u"Boor sung PMT", u"Bổ sung PMT"},
        // They settle the words before them by those words' own frequency, and a word far more
        // often English after them reads English as two such words do.
        {u"lost my CLS", u"lost my CLS"},
        {u"If a FILE is missing", u"If a FILE is missing"},
        {u"RSA bits", u"RSA bits"},
        {u"If FALSE, stop", u"If FALSE, stop"},  // longer capitals are English words
        // The most common syllables stay syllables after abbreviations and English terms.
        {u"PCR PID six nhes. sfdisk vans nhes. Leenhj URL been nhes.",
         u"PCR PID sĩ nhé. sfdisk ván nhé. Lệnh URL bên nhé."},
        {u"PCR bus, nets, bans vaf cow", u"PCR bú, nét, bán và cơ"},
        // Only an English sentence takes them for English words.
        {u"The file was sent with six vans", u"The file was sent with six vans"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(typed_keeping_english(c.keys), c.screen) << hv::engine::testing::ascii(c.keys);
    }
}

TEST(ScreenSession, OptionsReachTheEngine) {
    EXPECT_EQ(typed(u"hoaf khoer", InputMethod::Telex, true), u"hoà khoẻ");
    EXPECT_EQ(typed(u"windows", InputMethod::Telex, false, false), u"ưindows");
}

TEST(ScreenSession, Separators) {
    for (char16_t key : std::u16string_view(u" !09@[`{~")) {
        EXPECT_TRUE(is_separator(key)) << int(key);
    }
    // Tab and a line end may have left the field: no Backspace re-opens a word after them.
    for (char16_t key : std::u16string_view(u"aZ\x7F\x08\u00E9\u0103\t\n\r")) {
        EXPECT_FALSE(is_separator(key)) << int(key);
    }
}

}  // namespace
}  // namespace hv::compose
