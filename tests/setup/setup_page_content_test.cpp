/*
 * Tests setup_page_content, which turns a language, an install-or-update mode, the check box state
 * and an install folder into the page's texts, flags and default radio id. Two plain tests
 * spot-check English and Vietnamese. A parameterized suite compares every field against texts
 * written out in full rather than read from the text table, so a wrong lookup cannot match itself.
 * The folder is put in place of {dir} once and is not scanned again, and the flags and default
 * radio id follow the check box and the language.
 */
#include "setup/setup_page_content.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace hv::setup {
namespace {

// The folder used by most cases; the escaped backslashes leave single ones in the text, as in the
// expected descriptions.
constexpr std::u16string_view folder = u"C:\\Program Files\\Halverin";

TEST(SetupPage, FirstInstallInEnglish) {
    const SetupPageContent page = setup_page_content(SetupLanguage::English, false, true, folder);
    EXPECT_EQ(page.title, u"Halverin 0.2.0 Setup");
    EXPECT_EQ(page.heading, u"Install Halverin");
    EXPECT_EQ(page.content,
              u"Vietnamese typing (Telex, VNI) in every app on Windows 10 and 11.\n\nSetup copies "
              u"Halverin to C:\\Program Files\\Halverin, adds it to the Start menu and Installed "
              u"apps, and starts it. Windows asks for administrator rights once.");
    EXPECT_EQ(page.check_box, u"Start Halverin when I sign in to Windows");
    EXPECT_EQ(page.button, u"Install");
    // Only the footer is read back from the table; its exact form is checked in the text tests.
    EXPECT_EQ(page.footer, setup_footer.in(SetupLanguage::English));
    // A checked box gives 0x110B; with it cleared the flags are 0x100B, as the next test shows.
    EXPECT_EQ(page.flags, 0x110Bu);
    // English is radio 200; Vietnamese in the next test is 201.
    EXPECT_EQ(page.default_radio, 200);
}

TEST(SetupPage, UpdateInVietnameseWithTheCheckBoxCleared) {
    const SetupPageContent page =
        setup_page_content(SetupLanguage::Vietnamese, true, false, u"D:\\Apps\\Halverin");
    EXPECT_EQ(page.title, u"Cài đặt Halverin 0.2.0");
    EXPECT_EQ(page.heading, u"Cập nhật Halverin");
    // Only the part around the folder is checked, showing that a custom folder lands where {dir}
    // was.
    EXPECT_NE(page.content.find(u"chép Halverin vào D:\\Apps\\Halverin, thêm"),
              std::u16string::npos);
    EXPECT_EQ(page.button, u"Cập nhật");
    EXPECT_EQ(page.flags, 0x100Bu);
    EXPECT_EQ(page.default_radio, 201);
}

// Each language and mode shows its own texts, written out here rather than looked up.
struct PageCase {
    // Used as the test name suffix and in failure output.
    const char* name;
    SetupLanguage language;
    bool update;
    bool start_at_sign_in;
    std::u16string_view folder;
    // Every field the test compares; flags and default_radio spell out the check box and the
    // language as numbers.
    SetupPageContent expected;
};

// Makes googletest print only the case name, not the raw bytes of the struct, when a case fails.
void PrintTo(const PageCase& c, std::ostream* os) {
    *os << c.name;
}

class SetupPageTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(SetupPageTest, ShowsTheLanguagesTextsForTheMode) {
    const PageCase& c = GetParam();
    const SetupPageContent page =
        setup_page_content(c.language, c.update, c.start_at_sign_in, c.folder);
    // Fields are compared one at a time, so a failure names the field that differs.
    EXPECT_EQ(page.title, c.expected.title);
    EXPECT_EQ(page.heading, c.expected.heading);
    EXPECT_EQ(page.content, c.expected.content);
    EXPECT_EQ(page.check_box, c.expected.check_box);
    EXPECT_EQ(page.button, c.expected.button);
    EXPECT_EQ(page.footer, c.expected.footer);
    EXPECT_EQ(page.flags, c.expected.flags);
    EXPECT_EQ(page.default_radio, c.expected.default_radio);
}

// Covers each language once, both modes and both check box states; English appears here only in
// the case with the placeholder-named folder.
const PageCase page_cases[] = {
    {"JapaneseInstall",
     SetupLanguage::Japanese,
     false,
     true,
     folder,
     {u"Halverin 0.2.0 セットアップ", u"Halverin をインストール",
      u"Windows 10 / 11 のすべてのアプリでベトナム語を入力できます (Telex、VNI)。\n\nHalverin を "
      u"C:\\Program Files\\Halverin にコピーし、スタート "
      u"メニューと「インストールされているアプリ」に追加して起動します。管理者権限の確認が 1 "
      u"回表示されます。",
      u"Windows へのサインイン時に Halverin を起動", u"インストール",
      u"作者: Edrinvale · <a href=\"https://halverin.edrinvale.com\">halverin.edrinvale.com</a>",
      0x110B, 202}},
    {"ChineseUpdateCheckBoxCleared",
     SetupLanguage::Chinese,
     true,
     false,
     folder,
     {u"Halverin 0.2.0 安装程序", u"更新 Halverin",
      u"在 Windows 10 和 11 的所有应用中输入越南语（Telex、VNI）。\n\n安装程序会将 Halverin 复制到 "
      u"C:\\Program Files\\Halverin，添加到“开始”菜单和“已安装的应用”，然后启动它。Windows "
      u"会请求一次管理员权限。",
      u"登录 Windows 时启动 Halverin", u"更新",
      u"作者：Edrinvale · <a href=\"https://halverin.edrinvale.com\">halverin.edrinvale.com</a>",
      0x100B, 203}},
    // A folder that holds the placeholder is shown as it is, not filled in again.
    {"EnglishUpdateInAFolderNamedLikeThePlaceholder",
     SetupLanguage::English,
     true,
     true,
     u"D:\\{dir}",
     {u"Halverin 0.2.0 Setup", u"Update Halverin",
      u"Vietnamese typing (Telex, VNI) in every app on Windows 10 and 11.\n\nSetup copies "
      u"Halverin to D:\\{dir}, adds it to the Start menu and Installed apps, and starts it. "
      u"Windows asks for administrator rights once.",
      u"Start Halverin when I sign in to Windows", u"Update",
      u"By Edrinvale · <a href=\"https://halverin.edrinvale.com\">halverin.edrinvale.com</a>",
      0x110B, 200}},
    {"VietnameseInstall",
     SetupLanguage::Vietnamese,
     false,
     true,
     folder,
     {u"Cài đặt Halverin 0.2.0", u"Cài đặt Halverin",
      u"Gõ tiếng Việt (Telex, VNI) trong mọi ứng dụng trên Windows 10 và 11.\n\nTrình cài đặt "
      u"chép Halverin vào C:\\Program Files\\Halverin, thêm vào menu Start và Installed apps, "
      u"rồi chạy Halverin. Windows sẽ hỏi quyền quản trị một lần.",
      u"Chạy Halverin khi đăng nhập Windows", u"Cài đặt",
      u"Tác giả: Edrinvale · <a href=\"https://halverin.edrinvale.com\">halverin.edrinvale.com</a>",
      0x110B, 201}},
};

// The lambda turns each name into the test suffix, e.g.
// Pages/SetupPageTest.ShowsTheLanguagesTextsForTheMode/JapaneseInstall.
INSTANTIATE_TEST_SUITE_P(Pages, SetupPageTest, ::testing::ValuesIn(page_cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hv::setup
