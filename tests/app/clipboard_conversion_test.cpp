// What "Convert clipboard to Unicode" does with what the clipboard holds, and the command's
// arguments; the clipboard itself is the Windows side's.

#include "app/clipboard_conversion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/ui_text.h"

namespace hv::app {
namespace {

// "Tiếng Việt của chúng tôi rất đẹp" in TCVN3, as Windows-1252 shows its bytes (what a
// .VnTime document pasted into a program without the font holds).
const std::u16string tcvn3_shown =
    u"Ti\u00D5ng Vi\u00D6t c\u00F1a ch\u00F3ng t\u00ABi r\u00CAt \u00AE\u00D1p";
// What tcvn3_shown reads in Unicode; the tests also use it as input that is already Unicode.
const std::u16string unicode = u"Tiếng Việt của chúng tôi rất đẹp";

// An empty list and "--from auto" both leave the table to detection; a missing value, an unknown
// table name or any other option fails, and ok is true exactly when error is empty.
TEST(ClipboardCommand, ReadsAnOptionalTableName) {
    struct Case {
        std::vector<std::u16string> arguments;
        bool ok;
        std::optional<charset::Charset> from;
    };
    const Case cases[] = {
        {{}, true, std::nullopt},
        {{u"--from", u"auto"}, true, std::nullopt},
        {{u"--from", u"tcvn3"}, true, charset::Charset::Tcvn3},
        {{u"--from", u"vni"}, true, charset::Charset::Vni},
        {{u"--from"}, false, std::nullopt},
        {{u"--from", u"abc"}, false, std::nullopt},
        {{u"--to", u"vni"}, false, std::nullopt},
    };
    for (const Case& c : cases) {
        const ClipboardCommand command = read_clipboard_command(c.arguments);
        // Labels each case by its last argument, narrowed char by char, which is enough for these
        // ASCII arguments.
        SCOPED_TRACE(c.arguments.empty()
                         ? std::string("no arguments")
                         : std::string(c.arguments.back().begin(), c.arguments.back().end()));
        EXPECT_EQ(command.ok, c.ok);
        EXPECT_EQ(command.from, c.from);
        EXPECT_EQ(command.error.empty(), c.ok);
    }
}

// Messages are compared with English texts; setting English before and after each test keeps
// another test's language out.
class ClipboardConversion : public ::testing::Test {
  protected:
    void SetUp() override { set_interface_language(u"en"); }
    void TearDown() override { set_interface_language(u"en"); }
};

TEST_F(ClipboardConversion, ConvertsLegacyTextAndNamesTheTable) {
    // Contents are positional: plain text, RTF, HTML, then the names of the other formats on the
    // clipboard; giving no table means the table is detected.
    const ClipboardResult result =
        convert_clipboard_contents({tcvn3_shown, {}, {}, {}}, std::nullopt);
    ASSERT_EQ(result.status, ClipboardStatus::Converted)
        << std::string(result.error.begin(), result.error.end());
    EXPECT_EQ(result.contents.text, unicode);
    // No RTF came in, so none goes back.
    EXPECT_FALSE(result.contents.rtf);
    EXPECT_EQ(clipboard_message(result), u"The clipboard was converted to Unicode from tcvn3.");
}

TEST_F(ClipboardConversion, RefusesWhatHoldsNoLegacyText) {
    struct Case {
        const char* name;
        ClipboardContents contents;
        ClipboardStatus status;
        TextId message;
    };
    // With detection, text that is empty, already Unicode or plain English never reaches Converted
    // and puts no text back.
    const Case cases[] = {
        {"empty clipboard", {}, ClipboardStatus::NoText, TextId::ClipboardNoText},
        {"Unicode already",
         {unicode, {}, {}, {}},
         ClipboardStatus::NothingLegacy,
         TextId::ClipboardNothingLegacy},
        {"English",
         {u"Nothing to see here, move along.", {}, {}, {}},
         ClipboardStatus::NothingLegacy,
         TextId::ClipboardNothingLegacy},
    };
    for (const Case& c : cases) {
        const ClipboardResult result = convert_clipboard_contents(c.contents, std::nullopt);
        EXPECT_EQ(result.status, c.status) << c.name;
        EXPECT_EQ(clipboard_message(result), ui_text(c.message)) << c.name;
        EXPECT_FALSE(result.contents.text) << c.name << ": nothing goes back";
    }
}

TEST_F(ClipboardConversion, ABadByteForTheNamedTableFailsEverythingWithItsPlace) {
    // A character Windows-1252 lacks cannot stand for a byte of a font table.
    ClipboardContents contents{u"abc \u4E00", "{\\rtf1 x}", {}, {}};
    const ClipboardResult result = convert_clipboard_contents(contents, charset::Charset::Tcvn3);
    EXPECT_EQ(result.status, ClipboardStatus::Failed);
    EXPECT_NE(result.error.find(u"U+4E00"), std::u16string::npos);
    EXPECT_FALSE(result.contents.rtf) << "nothing goes back when one format fails";
    // rfind with position 0 tests for a prefix: the message must begin with the failure text.
    EXPECT_EQ(clipboard_message(result).rfind(u"The clipboard's text could not be converted: ", 0),
              0u);
}

TEST_F(ClipboardConversion, RichTextAloneIsConvertedByItsFonts) {
    // Plain text that reads as nothing legacy, next to RTF whose run is in .VnTime.
    const std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 .VnTime;}}\\f0 Vi\\'d6t}";
    const ClipboardResult result =
        convert_clipboard_contents({u"Vi\u00D6t", rtf, {}, {}}, std::nullopt);
    ASSERT_EQ(result.status, ClipboardStatus::Converted);
    EXPECT_EQ(result.contents.rtf,
              "{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}}\\f0 Vi\\u7879?t}");
    EXPECT_EQ(clipboard_message(result), u"The clipboard was converted to Unicode from tcvn3.");
}

TEST_F(ClipboardConversion, TheTextPutBackIsTheConvertedDocumentsText) {
    // A selection "Rá" in VNI-Times: the RTF names the font, the plain text is its bytes as
    // Windows-1252 shows them, too short for detection to name a table.
    const std::string vni_rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 VNI-Times;}}\\f0 Ra\\'f9}";
    // After its CF_HTML header, the HTML holds the same shown character as the plain text, in
    // UTF-8.
    const std::string vni_html =
        "Version:0.9\r\nStartHTML:0000000035\r\n"
        "<p style=\"font-family:'VNI-Times'\">Ra\xC3\xB9</p>";
    struct Case {
        const char* name;
        ClipboardContents contents;
        std::u16string text;
    };
    // The expected text is the same whichever format names the font, and an RTF \par comes back as
    // CR LF in the text.
    const Case cases[] = {
        {"RTF", {u"Ra\u00F9", vni_rtf, {}, {}}, u"R\u00E1"},
        {"HTML", {u"Ra\u00F9", {}, vni_html, {}}, u"R\u00E1"},
        {"RTF and HTML", {u"Ra\u00F9", vni_rtf, vni_html, {}}, u"R\u00E1"},
        {"RTF of two paragraphs",
         {u"Ra\u00F9\r\nRa\u00F9",
          "{\\rtf1{\\fonttbl{\\f0 VNI-Times;}}\\f0 Ra\\'f9\\par Ra\\'f9}",
          {},
          {}},
         u"R\u00E1\r\nR\u00E1"},
    };
    for (const Case& c : cases) {
        // No table is given, so the font named in the RTF or HTML has to decide.
        const ClipboardResult result = convert_clipboard_contents(c.contents, std::nullopt);
        ASSERT_EQ(result.status, ClipboardStatus::Converted) << c.name;
        EXPECT_EQ(result.contents.text, c.text) << c.name;
    }
}

// Lines in VNI-Times, .VnTime and .VnTimeH as Windows-1252 shows their bytes (from recode's VNI
// and iconv's TCVN5712-1), and what they read in Unicode.
const std::u16string vni_line = u"Tie\u00E1ng Vie\u00E4t ra\u00E1t \u00F1e\u00EFp";
const std::u16string vni_unicode = u"Tiếng Việt rất đẹp";
const std::u16string tcvn3_line = u"Ng\u00AD\u00EAi ta n\u00E3i r\u00BBng kh\u00E3";
const std::u16string tcvn3_unicode = u"Người ta nói rằng khó";
// Has no Unicode constant of its own; its reading appears in capitals in the cases below.
const std::u16string capitals_line = u"ch\u00F7 hoa \u00AE\u00D1p";

// Text copied from documents in different fonts reads as no one table: each line is read by
// its own, and what Notepad pastes (the text) has the words WordPad pastes (the RTF).
TEST_F(ClipboardConversion, MixedTablesAreConvertedLineByLine) {
    // One paragraph per font, the first in bold, so each run's table comes from its own font.
    const std::string mixed_rtf =
        "{\\rtf1\\ansi{\\fonttbl{\\f0 VNI-Times;}{\\f1 .VnTime;}{\\f2 .VnTimeH;}}"
        "{\\f0\\b Tie\\'e1ng Vie\\'e4t ra\\'e1t \\'f1e\\'efp}\\par"
        "{\\f1 Ng\\'ad\\'eai ta n\\'e3i r\\'bbng kh\\'e3}\\par"
        "{\\f2 ch\\'f7 hoa \\'ae\\'d1p}}";
    struct Case {
        const char* name;
        ClipboardContents contents;
        std::u16string text;
        std::u16string_view tables;
    };
    // tables lists each table once, in the order it is first met, and every line keeps its own
    // ending, CR LF or LF. Lines already in Unicode or plain English stay as they are and add no
    // table; the .VnTimeH line counts under tcvn3 and comes back in capitals.
    const Case cases[] = {
        {"two tables as text alone",
         {vni_line + u"\r\n" + tcvn3_line, {}, {}, {}},
         vni_unicode + u"\r\n" + tcvn3_unicode,
         u"vni, tcvn3"},
        {"a VNI line among TCVN3 lines",
         {tcvn3_shown + u"\r\n" + tcvn3_line + u"\n" + vni_line, {}, {}, {}},
         unicode + u"\r\n" + tcvn3_unicode + u"\n" + vni_unicode,
         u"tcvn3, vni"},
        {"a Unicode line stays",
         {u"Xin chào các bạn\r\n" + tcvn3_line, {}, {}, {}},
         u"Xin chào các bạn\r\n" + tcvn3_unicode,
         u"tcvn3"},
        // A line whose only reading is VIQR's is taken as typed (me? is no mẻ).
        {"an English line stays",
         {vni_line + u"\r\nCall me?\r\n" + tcvn3_line, {}, {}, {}},
         vni_unicode + u"\r\nCall me?\r\n" + tcvn3_unicode,
         u"vni, tcvn3"},
        {"document with a capitals font",
         {vni_line + u"\r\n" + tcvn3_line + u"\r\n" + capitals_line, mixed_rtf, {}, {}},
         vni_unicode + u"\r\n" + tcvn3_unicode + u"\r\nCHỮ HOA ĐẸP",
         u"vni, tcvn3"},
    };
    for (const Case& c : cases) {
        const ClipboardResult result = convert_clipboard_contents(c.contents, std::nullopt);
        EXPECT_EQ(result.status, ClipboardStatus::Converted) << c.name;
        EXPECT_EQ(result.contents.text, c.text) << c.name;
        EXPECT_EQ(result.tables, c.tables) << c.name;
    }
    // WordPad's words: bold kept, every run in Unicode, the capitals font's in capitals.
    const ClipboardResult document =
        convert_clipboard_contents({{}, mixed_rtf, {}, {}}, std::nullopt);
    EXPECT_EQ(document.contents.rtf,
              "{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}{\\f1 Times New Roman;}"
              "{\\f2 Times New Roman;}}"
              "{\\f0\\b Ti\\u7871?ng Vi\\u7879?t r\\u7845?t \\u273?\\u7865?p}\\par"
              "{\\f1 Ng\\u432?\\u7901?i ta n\\u243?i r\\u7857?ng kh\\u243?}\\par"
              "{\\f2 CH\\u7918? HOA \\u272?\\u7864?P}}");
}

TEST(ClipboardFormats, WhatHoldsNoTextStaysAndWhatMayHoldOldCharactersGoes) {
    namespace format = clipboard_format;
    // For formats numbered from first_registered on, the fate follows the registered name, so one
    // number serves every named case.
    constexpr unsigned registered = format::first_registered + 7;
    struct Case {
        unsigned format;
        std::u16string_view name;
        FormatFate fate;
    };
    // Text formats are converted; pictures, file lists and the locale are kept; the derived text
    // forms and the OLE data are regenerated; the rest are dropped.
    const Case cases[] = {
        {format::unicode_text, u"", FormatFate::Convert},
        {registered, u"Rich Text Format", FormatFate::Convert},
        {registered, u"HTML Format", FormatFate::Convert},
        {format::dib, u"", FormatFate::Keep},
        {format::dib_v5, u"", FormatFate::Keep},
        {format::bitmap, u"", FormatFate::Keep},
        {format::enhanced_metafile, u"", FormatFate::Keep},
        {format::file_list, u"", FormatFate::Keep},
        {format::locale, u"", FormatFate::Keep},
        {registered, u"PNG", FormatFate::Keep},
        {registered, u"FileNameW", FormatFate::Keep},
        {format::text, u"", FormatFate::Regenerated},
        {format::oem_text, u"", FormatFate::Regenerated},
        {registered, u"Ole Private Data", FormatFate::Regenerated},
        {format::sylk, u"", FormatFate::Drop},
        {format::dif, u"", FormatFate::Drop},
        {registered, u"Biff12", FormatFate::Drop},
        {registered, u"XML Spreadsheet", FormatFate::Drop},
        {registered, u"Rich Text Format Without Objects", FormatFate::Drop},
        {0x200, u"", FormatFate::Drop},  // an application's private number
    };
    // On failure both the name and the number are printed, because several cases share one number.
    for (const Case& c : cases) {
        EXPECT_EQ(format_fate(c.format, c.name), c.fate)
            << std::string(c.name.begin(), c.name.end()) << " #" << c.format;
    }
    // A standard format gets a built-in display name, a registered one keeps its own name.
    EXPECT_EQ(format_display_name(format::sylk, u""), u"SYLK");
    EXPECT_EQ(format_display_name(registered, u"Biff12"), u"Biff12");
}

TEST_F(ClipboardConversion, TheMessageNamesTheFormatsDropped) {
    const ClipboardResult result = convert_clipboard_contents(
        {tcvn3_shown, {}, {}, {u"Biff12", u"XML Spreadsheet"}}, std::nullopt);
    ASSERT_EQ(result.status, ClipboardStatus::Converted);
    // The dropped format names follow the conversion sentence, in the order they were given.
    EXPECT_EQ(clipboard_message(result),
              u"The clipboard was converted to Unicode from tcvn3. Removed from the clipboard, as "
              u"they could not be converted: Biff12, XML Spreadsheet.");
    const ClipboardResult unchanged =
        convert_clipboard_contents({unicode, {}, {}, {u"Biff12"}}, std::nullopt);
    // When nothing converts, the clipboard is left whole and no format is reported as dropped.
    EXPECT_TRUE(unchanged.dropped.empty()) << "nothing is dropped when nothing converts";
}

}  // namespace
}  // namespace hv::app
