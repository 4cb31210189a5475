#include "setup/setup_page_content.h"

#include <gtest/gtest.h>

namespace hv::setup {
namespace {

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
    EXPECT_EQ(page.footer, setup_footer.in(SetupLanguage::English));
    EXPECT_EQ(page.flags, 0x110Bu);
    EXPECT_EQ(page.default_radio, 200);
}

TEST(SetupPage, UpdateInVietnameseWithTheCheckBoxCleared) {
    const SetupPageContent page =
        setup_page_content(SetupLanguage::Vietnamese, true, false, u"D:\\Apps\\Halverin");
    EXPECT_EQ(page.title, u"Cài đặt Halverin 0.2.0");
    EXPECT_EQ(page.heading, u"Cập nhật Halverin");
    EXPECT_NE(page.content.find(u"chép Halverin vào D:\\Apps\\Halverin, thêm"),
              std::u16string::npos);
    EXPECT_EQ(page.button, u"Cập nhật");
    EXPECT_EQ(page.flags, 0x100Bu);
    EXPECT_EQ(page.default_radio, 201);
}

// Every language and both modes pick their own texts and radio button.
TEST(SetupPage, EveryLanguageAndMode) {
    for (int i = 0; i < setup_language_count; ++i) {
        const auto language = static_cast<SetupLanguage>(i);
        for (bool update : {false, true}) {
            SCOPED_TRACE(i * 2 + update);
            const SetupPageContent page = setup_page_content(language, update, true, folder);
            EXPECT_EQ(page.title, title_text(language));
            EXPECT_EQ(page.heading, (update ? update_heading : install_heading).in(language));
            EXPECT_EQ(page.button, (update ? update_button : install_button).in(language));
            EXPECT_EQ(page.content, replace_all(setup_description.in(language), u"{dir}", folder));
            EXPECT_EQ(page.check_box, start_at_sign_in_label.in(language));
            EXPECT_EQ(page.footer, setup_footer.in(language));
            EXPECT_EQ(page.default_radio, 200 + i);
        }
    }
}

}  // namespace
}  // namespace hv::setup
