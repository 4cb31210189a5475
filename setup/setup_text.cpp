/*
 * Holds every setup text as four strings indexed by SetupLanguage, maps a language code or the
 * user's interface language to a SetupLanguage, and fills placeholders. replace_all is the one
 * substitution step: title_text, failed_body_text and installed_body_text each pick a text with
 * SetupText::in and pass it through replace_all with their own values. Each table's rows, like
 * codes and names, must follow the enum order, from English at index 0 to Chinese at index 3,
 * because the enum value is used directly as the index.
 */
#include "setup/setup_text.h"

#include <string>

#include "setup/product.h"

namespace hv::setup {

// Columns: English, Vietnamese, Japanese, Chinese. "\n" is one line feed.
const SetupText setup_title{{
    u"Halverin {ver} Setup",
    u"Cài đặt Halverin {ver}",
    u"Halverin {ver} セットアップ",
    u"Halverin {ver} 安装程序",
}};
const SetupText install_heading{{
    u"Install Halverin",
    u"Cài đặt Halverin",
    u"Halverin をインストール",
    u"安装 Halverin",
}};
const SetupText update_heading{{
    u"Update Halverin",
    u"Cập nhật Halverin",
    u"Halverin を更新",
    u"更新 Halverin",
}};
// Holds {dir}, which setup_page_content fills with the install folder.
const SetupText setup_description{{
    u"Vietnamese typing (Telex, VNI) in every app on Windows 10 and 11.\n\nSetup copies Halverin "
    u"to {dir}, adds it to the Start menu and Installed apps, and starts it. Windows asks for "
    u"administrator rights once.",
    u"Gõ tiếng Việt (Telex, VNI) trong mọi ứng dụng trên Windows 10 và 11.\n\nTrình cài đặt chép "
    u"Halverin vào {dir}, thêm vào menu Start và Installed apps, rồi chạy Halverin. Windows sẽ hỏi "
    u"quyền quản trị một lần.",
    u"Windows 10 / 11 のすべてのアプリでベトナム語を入力できます (Telex、VNI)。\n\nHalverin を "
    u"{dir} にコピーし、スタート "
    u"メニューと「インストールされているアプリ」に追加して起動します。管理者権限の確認が 1 "
    u"回表示されます。",
    u"在 Windows 10 和 11 的所有应用中输入越南语（Telex、VNI）。\n\n安装程序会将 Halverin 复制到 "
    u"{dir}，添加到“开始”菜单和“已安装的应用”，然后启动它。Windows 会请求一次管理员权限。",
}};
const SetupText start_at_sign_in_label{{
    u"Start Halverin when I sign in to Windows",
    u"Chạy Halverin khi đăng nhập Windows",
    u"Windows へのサインイン時に Halverin を起動",
    u"登录 Windows 时启动 Halverin",
}};
const SetupText install_button{{
    u"Install",
    u"Cài đặt",
    u"インストール",
    u"安装",
}};
const SetupText update_button{{
    u"Update",
    u"Cập nhật",
    u"更新",
    u"更新",
}};
const SetupText installed_heading{{
    u"Halverin is installed",
    u"Đã cài đặt Halverin",
    u"Halverin をインストールしました",
    u"Halverin 已安装",
}};
// Holds {key}, which installed_body_text fills.
const SetupText installed_body{{
    u"Vietnamese typing is on in every app. Press {key} to switch it on and off; the tray icon "
    u"shows V (Vietnamese) or E (English).\n\nUninstall: Settings › Apps › Installed apps › "
    u"Halverin.",
    u"Đã bật gõ tiếng Việt trong mọi ứng dụng. Nhấn {key} để bật / tắt; icon ở khay hệ thống hiện "
    u"V (tiếng Việt) hoặc E (tiếng Anh).\n\nGỡ cài đặt: Settings › Apps › Installed apps › "
    u"Halverin.",
    u"すべてのアプリでベトナム語入力がオンになりました。{key} でオン / "
    u"オフを切り替えます。トレイのアイコンは V (ベトナム語) か E (英語) "
    u"です。\n\nアンインストール: 設定 › アプリ › インストールされているアプリ › Halverin",
    u"已在所有应用中开启越南语输入。按 {key} 开启或关闭；托盘图标显示 V（越南语）或 "
    u"E（英语）。\n\n卸载：设置 › 应用 › 已安装的应用 › Halverin",
}};
const SetupText open_settings_button{{
    u"Open settings",
    u"Mở cài đặt",
    u"設定を開く",
    u"打开设置",
}};
const SetupText failed_heading{{
    u"Setup did not finish",
    u"Chưa cài đặt xong",
    u"セットアップが完了しませんでした",
    u"安装未完成",
}};
// Holds both {code} and {dir}; failed_body_text fills them in that order.
const SetupText failed_body{{
    u"Halverin could not be copied to {dir} (code {code}). If your antivirus blocked it, allow "
    u"Halverin and run Setup again.",
    u"Không chép được Halverin vào {dir} (mã {code}). Nếu phần mềm diệt virus chặn, hãy cho phép "
    u"Halverin rồi chạy lại trình cài đặt.",
    u"Halverin を {dir} にコピーできませんでした (コード "
    u"{code})。ウイルス対策ソフトがブロックした場合は Halverin "
    u"を許可して、もう一度セットアップを実行してください。",
    u"无法将 Halverin 复制到 {dir}（代码 {code}）。如果被杀毒软件拦截，请允许 Halverin "
    u"后重新运行安装程序。",
}};
const SetupText removed_heading{{
    u"Halverin is removed",
    u"Đã gỡ Halverin",
    u"Halverin を削除しました",
    u"Halverin 已卸载",
}};
const SetupText removed_body{{
    u"Thank you for using Halverin. Files still in use are deleted at the next restart.",
    u"Cảm ơn bạn đã dùng Halverin. File còn đang được dùng sẽ được xóa khi khởi động lại máy.",
    u"Halverin "
    u"をご利用いただきありがとうございました。使用中のファイルは次回の再起動時に削除されます。",
    u"感谢使用 Halverin。仍在使用中的文件会在下次重启时删除。",
}};

// A lead text, then a link to the product's web site named by its domain.
const SetupText setup_footer{{
    u"By Edrinvale · <a href=\"https://halverin.edrinvale.com\">halverin.edrinvale.com</a>",
    u"Tác giả: Edrinvale · <a href=\"https://halverin.edrinvale.com\">halverin.edrinvale.com</a>",
    u"作者: Edrinvale · <a href=\"https://halverin.edrinvale.com\">halverin.edrinvale.com</a>",
    u"作者：Edrinvale · <a href=\"https://halverin.edrinvale.com\">halverin.edrinvale.com</a>",
}};

namespace {

// Both arrays follow the SetupLanguage order, so a language's enum value indexes its code and name
// directly, and setup_language turns a code's position back into the enum.
constexpr std::array<std::u16string_view, setup_language_count> codes{u"en", u"vi", u"ja", u"zh"};
constexpr std::array<std::u16string_view, setup_language_count> names{u"English", u"Tiếng Việt",
                                                                      u"日本語", u"中文"};

// Primary language ids (the low 10 bits of a LANGID).
constexpr std::uint16_t lang_chinese = 0x04;
constexpr std::uint16_t lang_japanese = 0x11;
constexpr std::uint16_t lang_vietnamese = 0x2A;

constexpr std::u16string_view default_switch_key_name = u"Ctrl+Shift";

}  // namespace

// Expects one of the four enum values, since the value is used as an index with no check.
std::u16string_view language_code(SetupLanguage language) {
    return codes[static_cast<std::size_t>(language)];
}

std::u16string_view language_name(SetupLanguage language) {
    return names[static_cast<std::size_t>(language)];
}

// An exact, case-sensitive match on the code wins, so "vi" picks Vietnamese whatever Windows uses.
// "VI" or an empty code matches nothing and falls through to the interface language.
SetupLanguage setup_language(std::u16string_view code, std::uint16_t user_default_ui_language) {
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (code == codes[i]) {
            return static_cast<SetupLanguage>(i);
        }
    }
    // Keeps only the primary language id: 0x0411 & 0x3FF = 0x11, which selects Japanese. Any
    // LANGID whose low bits are 0x04 gives Chinese, and every other id gives English.
    switch (user_default_ui_language & 0x3FF) {
        case lang_japanese:
            return SetupLanguage::Japanese;
        case lang_vietnamese:
            return SetupLanguage::Vietnamese;
        case lang_chinese:
            return SetupLanguage::Chinese;
        default:
            return SetupLanguage::English;
    }
}

std::u16string replace_all(std::u16string_view text, std::u16string_view placeholder,
                           std::u16string_view value) {
    // Without this guard, find would match the empty placeholder at the same position each time,
    // and from would never advance.
    if (placeholder.empty()) {
        return std::u16string(text);
    }
    std::u16string result;
    std::size_t from = 0;
    // Each search resumes in the source text after the previous match, so inserted values are
    // copied but never searched. Example: "a{x}b{x}" with placeholder "{x}" and value "1" appends
    // "a", "1", "b", "1" and then the empty tail, giving "a1b1".
    for (std::size_t at = text.find(placeholder); at != std::u16string_view::npos;
         at = text.find(placeholder, from)) {
        result.append(text.substr(from, at - from));
        result.append(value);
        from = at + placeholder.size();
    }
    // Copies what follows the last match, or the whole text when nothing matched.
    result.append(text.substr(from));
    return result;
}

std::u16string title_text(SetupLanguage language) {
    return replace_all(setup_title.in(language), u"{ver}", product_version);
}

std::u16string failed_body_text(SetupLanguage language, std::u16string_view install_folder,
                                std::uint32_t result_code) {
    // The signed cast makes a code with the top bit set print as negative; for example, 0xFFFFFFFF
    // prints as -1.
    const std::string number = std::to_string(static_cast<std::int32_t>(result_code));
    // Widening each char is exact here because to_string yields only ASCII digits and a minus
    // sign.
    const std::u16string code(number.begin(), number.end());
    // The code first: it is only digits, while a folder could hold a placeholder-like text.
    return replace_all(replace_all(failed_body.in(language), u"{code}", code), u"{dir}",
                       install_folder);
}

// An empty name falls back to the default key name, so the sentence never has a blank.
std::u16string installed_body_text(SetupLanguage language, std::u16string_view switch_key_name) {
    return replace_all(installed_body.in(language), u"{key}",
                       switch_key_name.empty() ? default_switch_key_name : switch_key_name);
}

}  // namespace hv::setup
