// The clipboard's documents: plain text as a legacy document shows it, Rich Text Format and
// HTML, converted run by run by their fonts.

#include <gtest/gtest.h>

#include <string>

#include "charset/byte_tables.h"
#include "charset/html.h"
#include "charset/rtf.h"
#include "charset/shown_text.h"
#include "charset_test_support.h"

namespace hv::charset {
namespace {

using test::from_utf8;
using test::to_utf8;

// Mixes capitals, marks, tones and đ in one text, so detection and conversion are tested on a
// varied run of letters rather than a single word.
const std::u16string sentence = u"Tiếng Việt của chúng tôi đẹp lắm. Người ta nói rằng nó rất khó.";

// What an application that shows `text` in a font of `table` holds: each byte as its
// Windows-1252 character.
std::u16string shown(Charset table, std::u16string_view text) {
    const test::Encoded encoded = test::encode(table, text);
    // EXPECT rather than ASSERT, because ASSERT_* cannot be used in a function that returns a
    // value; on failure the test goes on with whatever bytes came back.
    EXPECT_TRUE(encoded.ok) << encoded.error;
    std::u16string out;
    for (const char byte : encoded.bytes) {
        // The cast to unsigned char keeps bytes 0x80 and above from indexing the table with a
        // negative value.
        out += byte_tables::cp1252[static_cast<unsigned char>(byte)];
    }
    return out;
}

// The same bytes as RTF writes them: ASCII as itself, the rest as \'hh.
std::string rtf_bytes(Charset table, std::u16string_view text) {
    const test::Encoded encoded = test::encode(table, text);
    std::string out;
    for (const char byte : encoded.bytes) {
        const auto b = static_cast<unsigned char>(byte);
        // Bytes below 0x80 are written literally; the callers pass only letters, spaces and full
        // stops, so no backslash or brace needs escaping.
        if (b < 0x80) {
            out += byte;
        } else {
            char hex[8];
            // For byte 0xe4 this writes the four characters \'e4; the buffer of 8 holds them and
            // the terminator.
            std::snprintf(hex, sizeof hex, "\\'%02x", b);
            out += hex;
        }
    }
    return out;
}

// RTF's text read back: what a reader shows of a document's runs, the escapes resolved.
std::u16string rtf_text(std::string_view rtf) {
    std::u16string out;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        if (rtf.substr(i, 2) == "\\u" && i + 2 < rtf.size() &&
            (std::isdigit(static_cast<unsigned char>(rtf[i + 2])) || rtf[i + 2] == '-')) {
            std::size_t end = i + 2;
            // stol reads from the digits onward, at most 8 characters, and overwrites end with the
            // count it consumed. A negative value is RTF's signed 16-bit form, so -1 becomes
            // 65535.
            const long value = std::stol(std::string(rtf.substr(end, 8)), &end);
            out += static_cast<char16_t>(value < 0 ? value + 65536 : value);
            i += 2 + end;  // and the one fallback character
        } else if (rtf[i] != '\\' && rtf[i] != '{' && rtf[i] != '}') {
            out += rtf[i];
        }
    }
    return out;
}

TEST(ShownTextTest, LegacyFontsNameTheirTableAndTheirUnicodeFamily) {
    struct Case {
        std::u16string family;
        Charset charset;
        std::u16string unicode;
        bool capitals;
    };
    // A trailing H marks the capitals-only variant of a TCVN3 family, and variants of the same
    // design map to the same Unicode family.
    const Case cases[] = {
        {u".VnTime", Charset::Tcvn3, u"Times New Roman", false},
        {u".VnTimeH", Charset::Tcvn3, u"Times New Roman", true},
        {u".VnArial", Charset::Tcvn3, u"Arial", false},
        {u".VnArialH", Charset::Tcvn3, u"Arial", true},
        {u".VnArial Narrow", Charset::Tcvn3, u"Arial Narrow", false},
        {u".vncourier", Charset::Tcvn3, u"Courier New", false},
        {u"VNI-Times", Charset::Vni, u"Times New Roman", false},
        {u"VNI-Helve", Charset::Vni, u"Arial", false},
        {u"VNI-Helve-Condense", Charset::Vni, u"Arial Narrow", false},
        {u"VISCII Times", Charset::Viscii, u"Times New Roman", false},
    };
    for (const Case& c : cases) {
        const std::optional<LegacyFont> font = legacy_font(c.family);
        ASSERT_TRUE(font) << to_utf8(c.family);
        EXPECT_EQ(font->charset, c.charset) << to_utf8(c.family);
        EXPECT_EQ(to_utf8(font->unicode_family), to_utf8(c.unicode)) << to_utf8(c.family);
        EXPECT_EQ(font->all_capitals, c.capitals) << to_utf8(c.family);
    }
    // Lacking the leading dot or the exact prefix rejects a family, while .vncourier above shows
    // that lower case alone does not.
    for (std::u16string_view family : {u"Times New Roman", u"Arial", u"Vnarial", u"VN Times"}) {
        EXPECT_FALSE(legacy_font(family)) << to_utf8(family);
    }
}

TEST(ShownTextTest, PlainTextIsDetectedInEveryFontTableAndLeftAloneInUnicode) {
    for (Charset table : {Charset::Tcvn3, Charset::Vni, Charset::Viscii}) {
        // Each encoded byte is shown as its Windows-1252 character, which is the form detect_shown
        // has to recognise as a font table.
        const std::optional<ShownTable> found = detect_shown(shown(table, sentence));
        ASSERT_TRUE(found) << charset_name(table);
        EXPECT_EQ(found->charset, table);
        const ShownConversion converted = convert_shown(shown(table, sentence), *found);
        EXPECT_TRUE(converted.ok) << converted.error;
        EXPECT_EQ(to_utf8(converted.text), to_utf8(sentence)) << charset_name(table);
    }
    // Vietnamese already in Unicode and plain English must both give no table.
    EXPECT_FALSE(detect_shown(sentence)) << "Unicode needs nothing";
    EXPECT_FALSE(detect_shown(u"The quick brown fox jumps over the lazy dog."));
}

TEST(ShownTextTest, NamedTableConvertsWhatDetectionWouldNotDare) {
    // A single word whose table is given by name rather than detected.
    const ShownConversion converted =
        convert_shown(shown(Charset::Vni, u"Việt"), named_table(Charset::Vni));
    EXPECT_TRUE(converted.ok) << converted.error;
    EXPECT_EQ(to_utf8(converted.text), "Việt");
    // With Cp1258 named, e followed by combining circumflex U+0302 and dot below U+0323 is
    // expected to become the one precomposed ệ.
    const ShownConversion nfd = convert_shown(u"Vie\u0302\u0323t", named_table(Charset::Cp1258));
    EXPECT_EQ(to_utf8(nfd.text), "Việt");
}

std::string rtf_document(std::string_view fonts, std::string_view body) {
    // Wraps the font table and body in a minimal RTF document; its \pard marker lets a test cut
    // off the header before reading the text back.
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl" + std::string(fonts) +
           "}{\\colortbl;\\red0\\green0\\blue0;}\n\\pard\\plain " + std::string(body) + "\\par}";
}

TEST(RtfTest, ConvertsEachRunByItsFontAndRenamesLegacyFamilies) {
    const std::string fonts =
        "{\\f0\\froman\\fcharset0 Times New Roman;}{\\f1\\fnil\\fcharset0 .VnTime;}"
        "{\\f2\\fnil\\fcharset0{\\*\\panose 00000000000000000000}VNI-Helve;}"
        "{\\f3\\fnil .VnTimeH;}";
    // Runs alternate between a Unicode font and legacy fonts. f3 is the capitals-only .VnTimeH, so
    // its lower-case letters are expected back as capitals.
    const std::string body = "{\\f0 Hello }{\\f1\\b " + rtf_bytes(Charset::Tcvn3, u"Tiếng Việt") +
                             "}{\\f0  and }{\\f2\\i " + rtf_bytes(Charset::Vni, u"người ta") +
                             "}{\\f3  " + rtf_bytes(Charset::Tcvn3, u"tiếng") + "}";
    // std::nullopt names no table, so runs are converted only by their legacy font or by
    // detection.
    const DocumentConversion converted = convert_rtf(rtf_document(fonts, body), std::nullopt);
    ASSERT_TRUE(converted.ok) << converted.error;
    EXPECT_TRUE(converted.changed);
    const std::string& out = converted.document;
    EXPECT_EQ(to_utf8(rtf_text(out.substr(out.find("\\pard")))),
              "pardplain f0 Hello f1b Tiếng Việtf0  and f2i người taf3  TIẾNGpar");
    // The families are renamed in place, everything else of the font table kept.
    EXPECT_NE(out.find("{\\f1\\fnil\\fcharset0 Times New Roman;}"), std::string::npos) << out;
    // The panose group before VNI-Helve's name must survive, with only the name replaced by Arial.
    EXPECT_NE(out.find("{\\*\\panose 00000000000000000000}Arial;}"), std::string::npos) << out;
    EXPECT_NE(out.find("{\\f3\\fnil Times New Roman;}"), std::string::npos) << out;
    EXPECT_NE(out.find("{\\f0\\froman\\fcharset0 Times New Roman;}"), std::string::npos) << out;
    EXPECT_EQ(out.find(".VnTime"), std::string::npos) << out;
    EXPECT_NE(out.find("{\\colortbl;\\red0\\green0\\blue0;}"), std::string::npos) << out;
    // ế is U+1EBF, 7871 in decimal, written with a ? fallback.
    EXPECT_NE(out.find("\\u7871?"), std::string::npos) << "ế as RTF's signed 16-bit escape";
}

TEST(RtfTest, UnicodeEscapesAndTheirFallbackAreReadAsOneCharacter) {
    // A writer that escapes every byte above ASCII as \uN with its own \'hh fallback: the
    // fallback is not text and must not be read twice.
    std::string body = "{\\f1\\uc1 ";
    for (char16_t ch : shown(Charset::Tcvn3, u"Việt")) {
        if (ch < 0x80) {
            body += static_cast<char>(ch);
        } else {
            body += "\\u" + std::to_string(int(ch)) + "\\'3f";
        }
    }
    body += "}";
    const DocumentConversion converted =
        convert_rtf(rtf_document("{\\f1 .VnArial;}", body), std::nullopt);
    ASSERT_TRUE(converted.ok) << converted.error;
    // The \'3f fallbacks must not survive as text; the run is expected as Vi, the escaped ệ, then
    // t.
    EXPECT_NE(converted.document.find("{\\f1\\uc1 Vi\\u7879?t}"), std::string::npos)
        << converted.document;
}

TEST(RtfTest, OtherFontsAreConvertedOnlyWhenDetectionFindsALegacyTable) {
    // A run in Arial holding TCVN3 as Windows-1252 shows it (pasted from a program without the
    // font), nested in groups, with an escaped brace kept as text.
    const std::string tcvn3_in_arial =
        "{\\f0{\\b " + rtf_bytes(Charset::Tcvn3, sentence) + "} \\{x\\}}";
    const DocumentConversion detected =
        convert_rtf(rtf_document("{\\f0 Arial;}", tcvn3_in_arial), std::nullopt);
    ASSERT_TRUE(detected.ok) << detected.error;
    EXPECT_TRUE(detected.changed);
    EXPECT_NE(to_utf8(rtf_text(detected.document)).find(to_utf8(sentence)), std::string::npos)
        << detected.document;
    EXPECT_NE(detected.document.find("\\{x\\}"), std::string::npos) << detected.document;

    // Windows-1252 text with accented Latin letters must not be taken for a legacy table; it comes
    // back byte for byte with changed false.
    const std::string english =
        rtf_document("{\\f0 Arial;}", "{\\f0 The caf\\'e9 is open, na\\'efve as it sounds.}");
    const DocumentConversion kept = convert_rtf(english, std::nullopt);
    ASSERT_TRUE(kept.ok);
    EXPECT_FALSE(kept.changed);
    EXPECT_EQ(kept.document, english);

    // Named, the table applies to every run not in a legacy font.
    const std::string vni =
        rtf_document("{\\f0 Arial;}", "{\\f0 " + rtf_bytes(Charset::Vni, u"Việt") + "}");
    // Naming Charset::Vni converts the Arial run without relying on detection.
    const DocumentConversion named = convert_rtf(vni, Charset::Vni);
    ASSERT_TRUE(named.ok) << named.error;
    EXPECT_NE(named.document.find("{\\f0 Vi\\u7879?t}"), std::string::npos) << named.document;
}

TEST(RtfTest, ALineBreakInsideARunDoesNotSplitALetter) {
    // VNI writes ệ as "e" and a mark byte; writers wrap long RTF lines anywhere.
    const std::string body = "{\\f1 Vie\r\n\\'e4t}";
    const DocumentConversion converted =
        convert_rtf(rtf_document("{\\f1 VNI-Times;}", body), std::nullopt);
    ASSERT_TRUE(converted.ok) << converted.error;
    EXPECT_NE(converted.document.find("{\\f1 Vi\\u7879?t}"), std::string::npos)
        << converted.document;
}

TEST(HtmlTest, ConvertsTextByFontFamilyAndFontFaceAndRenamesThem) {
    // Fonts appear in three forms: a stylesheet rule, an inline style with a &quot;-quoted family
    // and a font face attribute. Each legacy name must become its Unicode family, leaving quoting
    // and neighbouring properties untouched.
    const std::string html =
        "<html><head><style>p.x { font-family: \".VnTime\", serif; }</style></head><body>"
        "<p>Hello &amp; <span style=\"font-weight:bold; font-family: &quot;.VnArial&quot;, "
        "sans-serif\">" +
        to_utf8(shown(Charset::Tcvn3, u"Tiếng Việt")) +
        "</span> <font face='VNI-Times' color=red>" + to_utf8(shown(Charset::Vni, u"người")) +
        " &lt;b&gt;</font> end</p></body></html>";
    const DocumentConversion converted = convert_html(html, std::nullopt);
    ASSERT_TRUE(converted.ok) << converted.error;
    EXPECT_TRUE(converted.changed);
    // &amp; and &lt;b&gt; must stay as written, not be decoded into markup.
    EXPECT_EQ(converted.document,
              "<html><head><style>p.x { font-family: \"Times New Roman\", serif; }</style></head>"
              "<body><p>Hello &amp; <span style=\"font-weight:bold; font-family: "
              "&quot;Arial&quot;, sans-serif\">Tiếng Việt</span> <font face='Times New Roman' "
              "color=red>người &lt;b&gt;</font> end</p></body></html>");
}

TEST(HtmlTest, EntitiesAreReadBeforeDetection) {
    // A TCVN3 byte shown as a character written as a numeric entity, the rest as UTF-8.
    std::string text;
    for (char16_t ch : shown(Charset::Tcvn3, sentence)) {
        // Only this one shown character is written as a numeric entity (213 is 0xD5), so detection
        // has to read entities before judging the text.
        if (ch == u'\u00D5') {
            text += "&#213;";
        } else {
            text += to_utf8(std::u16string(1, ch));
        }
    }
    const DocumentConversion converted = convert_html("<div>" + text + "</div>", std::nullopt);
    ASSERT_TRUE(converted.ok) << converted.error;
    // The entity is gone from the output: the converted text is written out as UTF-8.
    EXPECT_EQ(converted.document, "<div>" + to_utf8(sentence) + "</div>");

    // Named and numeric entities for Latin accents must not trigger detection, and the string must
    // come back unchanged.
    const std::string english = "<p>Caf&eacute; &#233; na&iuml;ve, as they say.</p>";
    EXPECT_EQ(convert_html(english, std::nullopt).document, english);
}

std::string clipboard_html(const std::string& fragment) {
    const std::string before = "<html><body>\r\n<!--StartFragment-->";
    const std::string after = "<!--EndFragment-->\r\n</body></html>";
    // The header is built twice. The first pass uses zero offsets to learn its length, which the
    // %010zu fields keep at ten digits each, so the length stays the same when the real offsets go
    // in.
    char header[256];
    const char* format =
        "Version:0.9\r\nStartHTML:%010zu\r\nEndHTML:%010zu\r\nStartFragment:%010zu\r\n"
        "EndFragment:%010zu\r\nSourceURL:about:blank\r\n";
    const std::size_t header_size =
        std::snprintf(header, sizeof header, format, 0ul, 0ul, 0ul, 0ul);
    const std::size_t start_fragment = header_size + before.size();
    const std::size_t end_fragment = start_fragment + fragment.size();
    // EndHTML counts through the closing tags, to the end of the whole string.
    std::snprintf(header, sizeof header, format, header_size, end_fragment + after.size(),
                  start_fragment, end_fragment);
    return header + before + fragment + after;
}

std::size_t header_offset(const std::string& data, const std::string& name) {
    const std::size_t at = data.find(name + ":");
    // Expects the name to be present and followed by exactly ten digits, as clipboard_html writes
    // them.
    return std::stoul(data.substr(at + name.size() + 1, 10));
}

// Another program's HTML may end inside a tag: what is there is kept, and nothing throws.
TEST(HtmlTest, ATagCutShortInsideAnUnquotedValueIsKept) {
    // Each input stops inside an unquoted attribute value; the check asks only that its first
    // three characters survive the conversion.
    for (const std::string html :
         {"<p style=color:red", "<p class=x face=y", "<font face=.VnTime"}) {
        const DocumentConversion converted = convert_html(html, std::nullopt);
        EXPECT_NE(converted.document.find(html.substr(0, 3)), std::string::npos) << html;
    }
}

TEST(HtmlTest, ClipboardHeaderOffsetsFollowTheNewLengths) {
    const std::string fragment = "<span style='font-family:VNI-Times'>" +
                                 to_utf8(shown(Charset::Vni, u"Tiếng Việt của người")) + "</span>";
    const DocumentConversion converted =
        convert_clipboard_html(clipboard_html(fragment), std::nullopt);
    ASSERT_TRUE(converted.ok) << converted.error;
    ASSERT_TRUE(converted.changed);
    const std::string& data = converted.document;
    // Conversion shortens the fragment, so the output must equal a header freshly built for the
    // new fragment, with every offset recomputed.
    EXPECT_EQ(data, clipboard_html("<span style='font-family:Times New Roman'>Tiếng Việt của "
                                   "người</span>"));
    const std::size_t start = header_offset(data, "StartFragment");
    const std::size_t end = header_offset(data, "EndFragment");
    EXPECT_EQ(data.substr(start, end - start),
              "<span style='font-family:Times New Roman'>Tiếng Việt của người</span>");
    // EndHTML must equal the data's full length and StartHTML must land on the opening html tag.
    EXPECT_EQ(header_offset(data, "EndHTML"), data.size());
    EXPECT_EQ(data.substr(header_offset(data, "StartHTML"), 6), "<html>");
}

}  // namespace
}  // namespace hv::charset
