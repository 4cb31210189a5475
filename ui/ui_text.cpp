/*
 * Holds every interface text in three languages and picks one column of the table by a single
 * process-wide language value. ui_text finds a row by its position, which equals its id, and
 * returns the column for the current language. ui_text_with and ui_label build their results on
 * ui_text. set_interface_language is the only writer of the language value, so the new language
 * applies only to texts read after it is called. Each returned pointer is a string literal that
 * lasts as long as the process.
 */
#include "ui/ui_text.h"

#include <array>

namespace hv {

namespace {

// Every text the resident program shows, by id, in English, Vietnamese and Japanese. Texts 7, 8,
// 9, 13, 16, 19, 20, 28, 29 and 34 are shown through ui_label. Text 32 holds one "%s" for the
// name of the application in front; text 36 is kept for its id although no screen shows it.
// Text 37 is the message box shown when the settings window cannot be drawn; the part of
// text 46 in brackets is shown as a secondary label. Texts 56 to 63 are heard, not seen: the
// names of the caption buttons and the default actions a screen reader announces. Text 64 holds
// one "%s" for the name of the application in front. Text 80 is text 41 for one line: English
// says "line", the other two have no plural.
constexpr std::array<UiTextEntry, ui_text_count> table{{
    {0, u"Vietnamese", u"Tiếng Việt", u"ベトナム語"},
    {1, u"English (Vietnamese typing off)", u"Tiếng Anh (tắt gõ tiếng Việt)",
     u"英語 (ベトナム語入力オフ)"},
    {2, u"Vietnamese typing", u"Gõ tiếng Việt", u"ベトナム語入力"},
    {3, u"Settings…", u"Cài đặt…", u"設定…"},
    {4, u"Exit", u"Thoát", u"終了"},
    {5, u"Halverin settings", u"Cài đặt Halverin", u"Halverin の設定"},
    {6, u"Typing", u"Kiểu gõ", u"入力"},
    {7, u"Vietnamese typing on", u"Bật gõ tiếng Việt", u"ベトナム語入力をオン"},
    {8, u"Input method:", u"Kiểu gõ:", u"入力方式:"},
    {9, u"Tone mark placement:", u"Vị trí đặt dấu:", u"声調記号の位置:"},
    {10, u"Classic", u"Kiểu cũ", u"従来型"},
    {11, u"Modern", u"Kiểu mới", u"新方式"},
    {12, u"Keep words that are not Vietnamese as typed (Windows, class)",
     u"Giữ nguyên từ không phải tiếng Việt (Windows, class)",
     u"ベトナム語でない単語は入力どおりに残す (Windows, class)"},
    {13, u"Interface language:", u"Ngôn ngữ giao diện:", u"表示言語:"},
    {14, u"Start Halverin when I sign in to Windows", u"Chạy Halverin khi đăng nhập Windows",
     u"Windows へのサインイン時に Halverin を起動"},
    {15, u"Close", u"Đóng", u"閉じる"},
    {16, u"Try typing here:", u"Gõ thử ở đây:", u"ここで入力を試す:"},
    {17,
     u"Halverin could not watch the keyboard, so Vietnamese typing does not work. Restart "
     u"Halverin.",
     u"Halverin không theo dõi được bàn phím nên chưa gõ tiếng Việt được. Hãy mở lại Halverin.",
     u"Halverin がキーボードを監視できないため、ベトナム語入力が使えません。Halverin "
     u"を再起動してください。"},
    {18,
     u"Halverin works in every app while it runs (tray icon: V = Vietnamese, E = English). Apps "
     u"run as administrator need Halverin run as administrator too.",
     u"Halverin gõ được trong mọi ứng dụng khi đang chạy (icon khay: V = tiếng Việt, E = tiếng "
     u"Anh). Ứng dụng chạy bằng quyền quản trị thì Halverin cũng phải chạy bằng quyền quản trị.",
     u"Halverin は起動中すべてのアプリで使えます (トレイのアイコン: V = ベトナム語、E = "
     u"英語)。管理者として実行中のアプリには、Halverin も管理者として実行する必要があります。"},
    {19, u"Switch key (on / off):", u"Phím bật / tắt:", u"切り替えキー (オン / オフ):"},
    {20, u"Custom:", u"Tự chọn:", u"カスタム:"},
    {21, u"Record…", u"Ghi phím…", u"キーを記録…"},
    {22, u"Press keys…", u"Bấm phím…", u"キーを押す…"},
    {23, u"(not set)", u"(chưa đặt)", u"(未設定)"},
    {24, u"Use Ctrl, Alt or Win together with a key, e.g. Ctrl+Alt+V.",
     u"Hãy dùng Ctrl, Alt hoặc Win cùng với một phím, ví dụ Ctrl+Alt+V.",
     u"Ctrl、Alt、Win のいずれかとキーを組み合わせてください (例: Ctrl+Alt+V)。"},
    {25,
     u"⚠ Unikey is running: exit it (or switch it to E), otherwise both programs change the same "
     u"words.",
     u"⚠ Unikey đang chạy: hãy thoát Unikey (hoặc chuyển sang E), nếu không cả hai chương trình "
     u"cùng sửa một từ.",
     u"⚠ Unikey が起動中です。終了するか E "
     u"に切り替えてください。両方が同じ単語を変換してしまいます。"},
    {26, u"Author:", u"Tác giả:", u"作者:"},
    {27, u"settings", u"cài đặt", u"設定"},
    {28, u"Tray icon", u"Icon khay", u"トレイアイコン"},
    {29, u"Switch", u"Bật / tắt", u"切り替え"},
    {30, u"English", u"Tiếng Anh", u"英語"},
    {31, u"Cancel", u"Hủy", u"キャンセル"},
    {32, u"Vietnamese typing off in %s", u"Tắt gõ tiếng Việt trong %s",
     u"%s ではベトナム語入力をオフ"},
    {33, u"Off in full-screen games and videos", u"Tắt khi chơi game / xem video toàn màn hình",
     u"全画面のゲーム・動画ではオフ"},
    {34, u"Off in these apps", u"Tắt trong các ứng dụng", u"オフにするアプリ"},
    {35, u"None. Right-click the tray icon while using an app to add it.",
     u"Chưa có. Đang dùng ứng dụng nào thì bấm phải vào icon khay để thêm.",
     u"なし。アプリの使用中にトレイアイコンを右クリックして追加します。"},
    {36, u"Click: switch Vietnamese / English. Right-click: menu.",
     u"Bấm: chuyển Việt / Anh. Bấm phải: menu.",
     u"クリック: ベトナム語 / 英語の切り替え。右クリック: メニュー。"},
    {37,
     u"Halverin cannot open its settings window: Direct2D, DirectWrite or the Desktop Window "
     u"Manager of Windows could not be loaded. Typing and the tray icon keep working.",
     u"Halverin không mở được cửa sổ cài đặt vì không nạp được Direct2D, DirectWrite hoặc "
     u"Desktop Window Manager của Windows. Gõ tiếng Việt và icon khay vẫn dùng được.",
     u"Windows の Direct2D、DirectWrite またはデスクトップ ウィンドウ マネージャーを"
     u"読み込めないため、Halverin の設定ウィンドウを開けません。"
     u"ベトナム語入力とトレイアイコンはそのまま使えます。"},
    {38, u"Expand shorthand", u"Gõ tắt", u"短縮入力を展開"},
    {39, u"Edit shorthand…", u"Sửa danh sách gõ tắt…", u"短縮入力を編集…"},
    {40, u"Keep English words as typed", u"Giữ nguyên từ tiếng Anh", u"英単語は入力どおりに残す"},
    {41,
     u"Shorthand file: %s lines skipped (each line needs a Tab or a colon after the "
     u"abbreviation, which is made of letters and digits).",
     u"Tệp gõ tắt: bỏ qua %s dòng (mỗi dòng cần một Tab hoặc dấu hai chấm sau từ viết tắt, "
     u"chỉ gồm chữ và số).",
     u"短縮入力ファイル: %s 行をスキップしました (各行は文字と数字の短縮語の後に Tab "
     u"かコロンが必要です)。"},
    {42, u"The shorthand file is larger than 1 MB and was not loaded; the previous list stays.",
     u"Tệp gõ tắt lớn hơn 1 MB nên không được nạp; danh sách cũ vẫn dùng.",
     u"短縮入力ファイルが 1 MB を超えるため読み込みませんでした。以前のリストを使います。"},
    {43, u"The shorthand file is not UTF-8 text and was not loaded; the previous list stays.",
     u"Tệp gõ tắt không phải văn bản UTF-8 nên không được nạp; danh sách cũ vẫn dùng.",
     u"短縮入力ファイルが UTF-8 テキストではないため読み込みませんでした。以前のリストを使い"
     u"ます。"},
    {44,
     u"Line %s of the shorthand file has an abbreviation longer than 32 characters; the file "
     u"was not loaded and the previous list stays.",
     u"Dòng %s của tệp gõ tắt có từ viết tắt dài hơn 32 ký tự; tệp không được nạp, danh sách cũ "
     u"vẫn dùng.",
     u"短縮入力ファイルの %s 行目の短縮語が 32 文字を超えています。ファイルは読み込まず、以前の"
     u"リストを使います。"},
    {45,
     u"Line %s of the shorthand file has an expansion longer than 1,000 characters; the file "
     u"was not loaded and the previous list stays.",
     u"Dòng %s của tệp gõ tắt có nội dung thay thế dài hơn 1.000 ký tự; tệp không được nạp, "
     u"danh sách cũ vẫn dùng.",
     u"短縮入力ファイルの %s 行目の展開後の文字列が 1,000 文字を超えています。ファイルは読み込"
     u"まず、以前のリストを使います。"},
    {46, u"Work with autocomplete (address bars)", u"Gõ đúng khi ô tự điền tiếp (thanh địa chỉ)",
     u"入力補完に対応 (アドレスバー)"},
    {47, u"Remember on / off for each app", u"Nhớ bật / tắt cho từng ứng dụng",
     u"アプリごとにオン / オフを記憶"},
    {48,
     u"Line %s of the shorthand file has a control character (such as NUL, Backspace or a lone "
     u"carriage return) in its expansion; the file was not loaded and the previous list stays.",
     u"Dòng %s của tệp gõ tắt có ký tự điều khiển (như NUL, Backspace hoặc một ký tự về đầu dòng "
     u"đứng riêng) trong nội dung thay thế; tệp không được nạp, danh sách cũ vẫn dùng.",
     u"短縮入力ファイルの %s 行目の展開後の文字列に制御文字 (NUL、バックスペース、単独の復帰など) "
     u"があります。ファイルは読み込まず、以前のリストを使います。"},
    {49, u"Convert clipboard to Unicode", u"Chuyển clipboard sang Unicode",
     u"クリップボードを Unicode に変換"},
    {50, u"The clipboard was converted to Unicode from %s.",
     u"Đã chuyển clipboard sang Unicode từ bảng mã %s.",
     u"クリップボードを %s から Unicode に変換しました。"},
    {51,
     u"The clipboard holds no text in an old Vietnamese code table (TCVN3, VNI, VISCII...); "
     u"nothing was changed.",
     u"Clipboard không có văn bản ở bảng mã tiếng Việt cũ (TCVN3, VNI, VISCII...); không có gì "
     u"được thay đổi.",
     u"クリップボードに旧ベトナム語コード (TCVN3、VNI、VISCII など) の文字列がありません。何も"
     u"変更していません。"},
    {52, u"The clipboard holds no text.", u"Clipboard không có văn bản.",
     u"クリップボードに文字列がありません。"},
    {53, u"The clipboard is in use by another program; try again.",
     u"Clipboard đang được chương trình khác dùng; hãy thử lại.",
     u"クリップボードが別のプログラムで使用中です。もう一度お試しください。"},
    {54, u"The clipboard's text could not be converted: %s. Nothing was changed.",
     u"Không chuyển được văn bản trong clipboard: %s. Không có gì được thay đổi.",
     u"クリップボードの文字列を変換できませんでした: %s。何も変更していません。"},
    {55, u"Code table", u"Bảng mã", u"文字コード"},
    {56, u"Minimise", u"Thu nhỏ", u"最小化"},
    {57, u"Maximise", u"Phóng to", u"最大化"},
    {58, u"Press", u"Nhấn", u"押す"},
    {59, u"Check", u"Bật", u"オンにする"},
    {60, u"Uncheck", u"Tắt", u"オフにする"},
    {61, u"Select", u"Chọn", u"選択"},
    {62, u"Open", u"Mở", u"開く"},
    {63, u"Remove", u"Xóa", u"削除"},
    {64, u"Removed from the clipboard, as they could not be converted: %s.",
     u"Đã bỏ khỏi clipboard vì không chuyển được: %s.",
     u"変換できないため、クリップボードから削除しました: %s。"},
    {65, u"The clipboard changed while it was being converted; nothing was written.",
     u"Clipboard đã thay đổi trong lúc chuyển; không có gì được ghi.",
     u"変換中にクリップボードが変更されたため、何も書き込んでいません。"},
    {66, u"Typing options", u"Tùy chọn gõ", u"入力オプション"},
    {67, u"Quick Telex (cc, gg, kk, nn, pp, qq, tt)", u"Gõ tắt Telex (cc, gg, kk, nn, pp, qq, tt)",
     u"クイック Telex (cc, gg, kk, nn, pp, qq, tt)"},
    {68, u"Quick start consonants (f, j, w: ph, gi, qu)", u"Phụ âm đầu nhanh (f, j, w: ph, gi, qu)",
     u"語頭の子音を短縮 (f, j, w: ph, gi, qu)"},
    {69, u"Quick end consonants (g, h, k: ng, nh, ch)", u"Phụ âm cuối nhanh (g, h, k: ng, nh, ch)",
     u"語末の子音を短縮 (g, h, k: ng, nh, ch)"},
    {70, u"Capital at the start of a sentence", u"Viết hoa đầu câu", u"文頭を大文字にする"},
    {71, u"Esc gives back the keys as typed", u"Esc trả lại phím đã gõ",
     u"Esc で入力したキーのままに戻す"},
    {72, u"Compose keys typed by other programs", u"Ghép dấu cho phím do chương trình khác gõ",
     u"他のプログラムが入力したキーも変換"},
    {73, u"Sending in %s", u"Cách gửi chữ trong %s", u"%s への送り方"},
    {74, u"Automatic", u"Tự động", u"自動"},
    {75, u"Standard", u"Chuẩn", u"標準"},
    {76, u"Fast (all at once)", u"Nhanh (gửi một lần)", u"高速 (一度に送る)"},
    {77, u"Paced (a pause after each character)", u"Chậm (nghỉ sau mỗi ký tự)",
     u"ゆっくり (一文字ごとに間を置く)"},
    {78, u"Select and type over", u"Chọn rồi gõ đè", u"選択して上書き"},
    {79, u"Paste (keeps the clipboard)", u"Dán (giữ nguyên bộ nhớ tạm)",
     u"貼り付け (クリップボードはそのまま)"},
    {80,
     u"Shorthand file: %s line skipped (each line needs a Tab or a colon after the "
     u"abbreviation, which is made of letters and digits).",
     u"Tệp gõ tắt: bỏ qua %s dòng (mỗi dòng cần một Tab hoặc dấu hai chấm sau từ viết tắt, "
     u"chỉ gồm chữ và số).",
     u"短縮入力ファイル: %s 行をスキップしました (各行は文字と数字の短縮語の後に Tab "
     u"かコロンが必要です)。"},
}};

// The choices follow the order of InterfaceLanguage's values: English 0, Vietnamese 1, Japanese 2.
// perform_control_action picks one by the language control's offset from LanguageEnglish, so
// reordering them changes which language each control sets.
constexpr std::array<InterfaceLanguageChoice, 3> languages{{
    {u"en", u"English"},
    {u"vi", u"Tiếng Việt"},
    {u"ja", u"日本語"},
}};

// The one language value of the process. ui_text reads it on every call, so a change applies to
// the next text fetched, while texts already copied keep the old language.
InterfaceLanguage current = InterfaceLanguage::English;

}  // namespace

// Position n of the table holds the row whose id is n, for ids 0 through 80, so the span can be
// indexed by a TextId's value.
std::span<const UiTextEntry, ui_text_count> ui_text_table() {
    return table;
}

const char16_t* ui_text(TextId id) {
    // TextId has an int32 base, so any cast value, including one outside the enum, arrives here
    // unchanged.
    const auto index = static_cast<std::int32_t>(id);
    // An id below 0, or at 81 or above, gets an empty literal rather than a read past the table.
    if (index < 0 || index >= ui_text_count) {
        return u"";
    }
    // The row is found by its position, not by its stored id, which the table keeps equal to it.
    const UiTextEntry& entry = table[static_cast<std::size_t>(index)];
    switch (current) {
        case InterfaceLanguage::Vietnamese:
            return entry.vietnamese;
        case InterfaceLanguage::Japanese:
            return entry.japanese;
        // English also answers any value of current other than the two named above.
        default:
            return entry.english;
    }
}

// Trims from the end only, one character per pass, until the last character is none of an ASCII
// colon, the full-width colon U+FF1A or a space. "Input method:" becomes "Input method" and
// "Custom: " becomes "Custom". A colon inside a text stays, and a text made only of these
// characters becomes empty.
std::u16string trim_label(std::u16string_view text) {
    while (!text.empty() &&
           (text.back() == u':' || text.back() == u'\uFF1A' || text.back() == u' ')) {
        text.remove_suffix(1);
    }
    return std::u16string(text);
}

// Splits at the last " (" in the text: the main part ends before the space, and the secondary part
// begins at the bracket. "Work with autocomplete (address bars)" gives "Work with autocomplete"
// and "(address bars)". A text without " (" is all main part, with an empty secondary part. Both
// parts are views into `text` and live only as long as it does.
LabelParts split_secondary(std::u16string_view text) {
    // rfind keeps an earlier bracket in the main part. Nothing checks that the text ends in ")",
    // so a text with " (" in its middle is split there too.
    const auto at = text.rfind(u" (");
    if (at == std::u16string_view::npos) {
        return {text, {}};
    }
    return {text.substr(0, at), text.substr(at + 1)};
}

// Copies the text, then replaces only its first "%s"; a second one would stay as typed. With value
// "5", text 41 reads "Shorthand file: 5 lines skipped …". A text without "%s" comes back
// unchanged, and an id outside the table gives an empty string.
std::u16string ui_text_with(TextId id, std::u16string_view value) {
    std::u16string text = ui_text(id);
    if (const std::size_t slot = text.find(u"%s"); slot != text.npos) {
        // Both characters of "%s" are replaced by `value`, whatever its length, including an empty
        // value.
        text.replace(slot, 2, value);
    }
    return text;
}

// Trimming happens on each call, so it follows the current language: text 8 loses its trailing
// colon in all three languages.
std::u16string ui_label(TextId id) {
    return trim_label(ui_text(id));
}

// Compares the whole code exactly, so "VI", "vi-VN" or an empty code all give English. The stored
// value is returned, so callers need not read it back.
InterfaceLanguage set_interface_language(std::u16string_view code) {
    if (code == u"vi") {
        current = InterfaceLanguage::Vietnamese;
    } else if (code == u"ja") {
        current = InterfaceLanguage::Japanese;
    } else {
        current = InterfaceLanguage::English;
    }
    return current;
}

// Gives the value set last, or English before any call of set_interface_language.
InterfaceLanguage interface_language() {
    return current;
}

// The span views a constexpr array with static lifetime, so its codes and names may be kept.
std::span<const InterfaceLanguageChoice, 3> interface_languages() {
    return languages;
}

}  // namespace hv
