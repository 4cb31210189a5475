/*
 * Tests the localized setup text table and the helpers built on it: every entry in all four
 * languages, the footer link, language names and codes, placeholder replacement, language choice
 * and the formatted title, failure and success messages. Placeholder tests count occurrences with
 * a local search that does not count overlapping matches. The replace_all cases fix left-to-right,
 * single-pass replacement, including empty and overlapping input. The setup_language cases show
 * that only an exact stored code overrides the Windows language, whatever its case, spacing or
 * trailing characters.
 */
#include "setup/setup_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "setup/product.h"

namespace hv::setup {
namespace {

// Listed in enum order; tests index per-language arrays with static_cast<int>(language), so those
// arrays must keep this order.
constexpr SetupLanguage all_languages[] = {SetupLanguage::English, SetupLanguage::Vietnamese,
                                           SetupLanguage::Japanese, SetupLanguage::Chinese};

// Counts matches that do not overlap: after each hit the search restarts past it, e.g. "aa" in
// "aaaa" counts 2. Callers pass only non-empty parts.
std::size_t count(std::u16string_view text, std::u16string_view part) {
    std::size_t found = 0;
    for (std::size_t at = text.find(part); at != std::u16string_view::npos;
         at = text.find(part, at + part.size())) {
        ++found;
    }
    return found;
}

// Every language carries exactly the placeholders its text is filled with, and no other braces:
// a lost or misspelt placeholder would show up as raw text in a dialog.
TEST(SetupTextTable, EachLanguageHasExactlyTheTextsPlaceholders) {
    struct Row {
        const char* name;
        // Bound by reference to the table entry.
        const SetupText& text;
        std::vector<std::u16string_view> placeholders;
    };
    const Row rows[] = {
        {"setup_title", setup_title, {u"{ver}"}},
        {"install_heading", install_heading, {}},
        {"update_heading", update_heading, {}},
        {"setup_description", setup_description, {u"{dir}"}},
        {"start_at_sign_in_label", start_at_sign_in_label, {}},
        {"install_button", install_button, {}},
        {"update_button", update_button, {}},
        {"installed_heading", installed_heading, {}},
        {"installed_body", installed_body, {u"{key}"}},
        {"open_settings_button", open_settings_button, {}},
        {"failed_heading", failed_heading, {}},
        {"failed_body", failed_body, {u"{dir}", u"{code}"}},
        {"removed_heading", removed_heading, {}},
        {"removed_body", removed_body, {}},
    };
    for (const Row& row : rows) {
        for (SetupLanguage language : all_languages) {
            const std::u16string_view text = row.text.in(language);
            SCOPED_TRACE(std::string(row.name) + " in language " +
                         std::to_string(static_cast<int>(language)));
            EXPECT_FALSE(text.empty());
            for (std::u16string_view placeholder : row.placeholders) {
                // Exactly once each: a missing placeholder would leave its value out, and a second
                // one would repeat it.
                EXPECT_EQ(count(text, placeholder), 1u);
            }
            // Counting every '{' catches a misspelt placeholder or a stray brace, e.g. failed_body
            // must have exactly 2.
            EXPECT_EQ(count(text, u"{"), row.placeholders.size());
        }
    }
}

TEST(SetupTextTable, FooterIsALeadTextAndOneLinkToTheProductSite) {
    // The URL with everything up to and including "//" dropped; this becomes the link text.
    const std::u16string domain(product_site_url.substr(product_site_url.find(u"//") + 2));
    const std::u16string link =
        u"<a href=\"" + std::u16string(product_site_url) + u"\">" + domain + u"</a>";
    // Indexed by language; Japanese uses an ASCII colon and Chinese a full-width one.
    const std::u16string_view leads[] = {u"By Edrinvale · ", u"Tác giả: Edrinvale · ",
                                         u"作者: Edrinvale · ", u"作者：Edrinvale · "};
    for (SetupLanguage language : all_languages) {
        EXPECT_EQ(setup_footer.in(language),
                  std::u16string(leads[static_cast<int>(language)]) + link);
    }
}

TEST(SetupTextTable, LanguagesAreNamedInTheirOwnScriptWithTheirCodes) {
    const std::u16string_view names[] = {u"English", u"Tiếng Việt", u"日本語", u"中文"};
    // The exact strings setup_language accepts as stored codes, as the language choice test shows.
    const std::u16string_view codes[] = {u"en", u"vi", u"ja", u"zh"};
    for (SetupLanguage language : all_languages) {
        EXPECT_EQ(language_name(language), names[static_cast<int>(language)]);
        EXPECT_EQ(language_code(language), codes[static_cast<int>(language)]);
    }
}

TEST(ReplaceAll, ReplacesEveryOccurrenceOnceFromLeftToRight) {
    struct Case {
        std::u16string_view text, placeholder, value, expected;
    };
    // For "aaa", the match at 0 becomes "b" and the search resumes at index 2, where one "a"
    // remains, giving "ba".
    const Case cases[] = {
        {u"a {x} b", u"{x}", u"1", u"a 1 b"},
        {u"{x}{x}", u"{x}", u"12", u"1212"},
        {u"{x} and {x}", u"{x}", u"", u" and "},
        {u"no placeholder", u"{x}", u"1", u"no placeholder"},
        {u"", u"{x}", u"1", u""},
        // A value holding the placeholder is not replaced again.
        {u"[{x}]", u"{x}", u"<{x}>", u"[<{x}>]"},
        // Overlapping matches: the search resumes after the replaced part.
        {u"aaa", u"aa", u"b", u"ba"},
        // An empty placeholder matches nothing rather than looping forever.
        {u"abc", u"", u"-", u"abc"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(replace_all(c.text, c.placeholder, c.value), c.expected);
    }
}

TEST(SetupLanguageChoice, StoredCodeWinsWhenExactElseWindowsLanguage) {
    struct Case {
        std::u16string_view code;
        std::uint16_t windows_language;
        SetupLanguage expected;
    };
    // An exact code wins even against another Windows language, e.g. "en" with 0x0411 gives
    // English while an empty code with 0x0411 gives Japanese. A different case, a trailing space,
    // an unknown code and a trailing NUL inside the view all miss the exact match and fall back to
    // Windows.
    const Case cases[] = {
        {u"en", 0x0411, SetupLanguage::English},
        {u"vi", 0x0409, SetupLanguage::Vietnamese},
        {u"ja", 0x0409, SetupLanguage::Japanese},
        {u"zh", 0x0409, SetupLanguage::Chinese},
        // Anything but an exact code follows Windows.
        {u"", 0x0409, SetupLanguage::English},
        {u"", 0x0411, SetupLanguage::Japanese},
        {u"", 0x042A, SetupLanguage::Vietnamese},
        {u"", 0x0804, SetupLanguage::Chinese},  // simplified, China
        {u"", 0x0404, SetupLanguage::Chinese},  // traditional, Taiwan
        {u"", 0x0C04, SetupLanguage::Chinese},  // Hong Kong
        {u"", 0x040C, SetupLanguage::English},  // French has no dialog of its own
        {u"EN", 0x0411, SetupLanguage::Japanese},
        {u"vi ", 0x0409, SetupLanguage::English},
        {u"fr", 0x042A, SetupLanguage::Vietnamese},
        {std::u16string_view(u"en\0", 3), 0x0411, SetupLanguage::Japanese},
    };
    for (const Case& c : cases) {
        // The message prints the code's length, since a view with an embedded NUL would otherwise
        // look like a shorter one.
        EXPECT_EQ(setup_language(c.code, c.windows_language), c.expected)
            << "code of length " << c.code.size() << ", Windows language " << c.windows_language;
    }
}

TEST(SetupMessages, TitleCarriesTheVersion) {
    // {ver} is filled in, so every language's title carries the same version.
    EXPECT_EQ(title_text(SetupLanguage::English), u"Halverin 0.2.0 Setup");
    EXPECT_EQ(title_text(SetupLanguage::Vietnamese), u"Cài đặt Halverin 0.2.0");
    EXPECT_EQ(title_text(SetupLanguage::Japanese), u"Halverin 0.2.0 セットアップ");
    EXPECT_EQ(title_text(SetupLanguage::Chinese), u"Halverin 0.2.0 安装程序");
}

TEST(SetupMessages, FailureNamesTheFolderAndTheCodeAsASignedNumber) {
    EXPECT_EQ(failed_body_text(SetupLanguage::English, u"C:\\Program Files\\Halverin", 2),
              u"Halverin could not be copied to C:\\Program Files\\Halverin (code 2). If your "
              u"antivirus blocked it, allow Halverin and run Setup again.");
    // The code is passed as unsigned but shown as a signed 32-bit value: 0x80070005 - 2^32 =
    // -2147024891.
    EXPECT_EQ(failed_body_text(SetupLanguage::Vietnamese, u"D:\\Apps\\Halverin", 0x80070005u),
              u"Không chép được Halverin vào D:\\Apps\\Halverin (mã -2147024891). Nếu phần mềm "
              u"diệt virus chặn, hãy cho phép Halverin rồi chạy lại trình cài đặt.");
    // A folder that looks like a placeholder is shown as it is.
    const std::u16string odd = failed_body_text(SetupLanguage::Chinese, u"C:\\{code}", 1);
    // The folder goes in as it is: the "{code}" inside it is not replaced, so inserted text is not
    // scanned again.
    EXPECT_NE(odd.find(u"C:\\{code}（代码 1）"), std::u16string::npos);
}

TEST(SetupMessages, SuccessNamesTheSwitchKeyOrCtrlShift) {
    EXPECT_EQ(installed_body_text(SetupLanguage::English, u"Alt+Z"),
              u"Vietnamese typing is on in every app. Press Alt+Z to switch it on and off; the "
              u"tray icon shows V (Vietnamese) or E (English).\n\nUninstall: Settings › Apps › "
              u"Installed apps › Halverin.");
    // With an empty key name the text offers Ctrl+Shift instead.
    const std::u16string japanese = installed_body_text(SetupLanguage::Japanese, u"");
    EXPECT_NE(japanese.find(u"。Ctrl+Shift でオン / オフ"), std::u16string::npos);
}

}  // namespace
}  // namespace hv::setup
