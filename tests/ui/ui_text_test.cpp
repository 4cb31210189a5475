/*
 * Checks the interface text table and the language switch behind ui_text. A UTF-8 copy of every
 * row is decoded at run time and compared cell by cell with the table's UTF-16 texts. Further
 * cases pin down particular code units, which codes choose a language, what out-of-range ids give,
 * how labels lose trailing colons, where the app name's placeholder sits, and the offered language
 * list. The fixture resets the language with an empty code, which falls back to English, before
 * and after every case, so no case depends on another's language.
 */
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/utf8.h"
#include "ui/ui_text.h"

namespace hv {
namespace {

// The texts once more, as UTF-8 rows "id|English|Vietnamese|Japanese", decoded at run time so
// that a slip in the table's UTF-16 literals (or in how they were compiled) shows up here.
constexpr std::string_view expected_rows = R"(
0|Vietnamese|Tiếng Việt|ベトナム語
1|English (Vietnamese typing off)|Tiếng Anh (tắt gõ tiếng Việt)|英語 (ベトナム語入力オフ)
2|Vietnamese typing|Gõ tiếng Việt|ベトナム語入力
3|Settings…|Cài đặt…|設定…
4|Exit|Thoát|終了
5|Halverin settings|Cài đặt Halverin|Halverin の設定
6|Typing|Kiểu gõ|入力
7|Vietnamese typing on|Bật gõ tiếng Việt|ベトナム語入力をオン
8|Input method:|Kiểu gõ:|入力方式:
9|Tone mark placement:|Vị trí đặt dấu:|声調記号の位置:
10|Classic|Kiểu cũ|従来型
11|Modern|Kiểu mới|新方式
12|Keep words that are not Vietnamese as typed (Windows, class)|Giữ nguyên từ không phải tiếng Việt (Windows, class)|ベトナム語でない単語は入力どおりに残す (Windows, class)
13|Interface language:|Ngôn ngữ giao diện:|表示言語:
14|Start Halverin when I sign in to Windows|Chạy Halverin khi đăng nhập Windows|Windows へのサインイン時に Halverin を起動
15|Close|Đóng|閉じる
16|Try typing here:|Gõ thử ở đây:|ここで入力を試す:
17|Halverin could not watch the keyboard, so Vietnamese typing does not work. Restart Halverin.|Halverin không theo dõi được bàn phím nên chưa gõ tiếng Việt được. Hãy mở lại Halverin.|Halverin がキーボードを監視できないため、ベトナム語入力が使えません。Halverin を再起動してください。
18|Halverin works in every app while it runs (tray icon: V = Vietnamese, E = English). Apps run as administrator need Halverin run as administrator too.|Halverin gõ được trong mọi ứng dụng khi đang chạy (icon khay: V = tiếng Việt, E = tiếng Anh). Ứng dụng chạy bằng quyền quản trị thì Halverin cũng phải chạy bằng quyền quản trị.|Halverin は起動中すべてのアプリで使えます (トレイのアイコン: V = ベトナム語、E = 英語)。管理者として実行中のアプリには、Halverin も管理者として実行する必要があります。
19|Switch key (on / off):|Phím bật / tắt:|切り替えキー (オン / オフ):
20|Custom:|Tự chọn:|カスタム:
21|Record…|Ghi phím…|キーを記録…
22|Press keys…|Bấm phím…|キーを押す…
23|(not set)|(chưa đặt)|(未設定)
24|Use Ctrl, Alt or Win together with a key, e.g. Ctrl+Alt+V.|Hãy dùng Ctrl, Alt hoặc Win cùng với một phím, ví dụ Ctrl+Alt+V.|Ctrl、Alt、Win のいずれかとキーを組み合わせてください (例: Ctrl+Alt+V)。
25|⚠ Unikey is running: exit it (or switch it to E), otherwise both programs change the same words.|⚠ Unikey đang chạy: hãy thoát Unikey (hoặc chuyển sang E), nếu không cả hai chương trình cùng sửa một từ.|⚠ Unikey が起動中です。終了するか E に切り替えてください。両方が同じ単語を変換してしまいます。
26|Author:|Tác giả:|作者:
27|settings|cài đặt|設定
28|Tray icon|Icon khay|トレイアイコン
29|Switch|Bật / tắt|切り替え
30|English|Tiếng Anh|英語
31|Cancel|Hủy|キャンセル
32|Vietnamese typing off in %s|Tắt gõ tiếng Việt trong %s|%s ではベトナム語入力をオフ
33|Off in full-screen games and videos|Tắt khi chơi game / xem video toàn màn hình|全画面のゲーム・動画ではオフ
34|Off in these apps|Tắt trong các ứng dụng|オフにするアプリ
35|None. Right-click the tray icon while using an app to add it.|Chưa có. Đang dùng ứng dụng nào thì bấm phải vào icon khay để thêm.|なし。アプリの使用中にトレイアイコンを右クリックして追加します。
36|Click: switch Vietnamese / English. Right-click: menu.|Bấm: chuyển Việt / Anh. Bấm phải: menu.|クリック: ベトナム語 / 英語の切り替え。右クリック: メニュー。
37|Halverin cannot open its settings window: Direct2D, DirectWrite or the Desktop Window Manager of Windows could not be loaded. Typing and the tray icon keep working.|Halverin không mở được cửa sổ cài đặt vì không nạp được Direct2D, DirectWrite hoặc Desktop Window Manager của Windows. Gõ tiếng Việt và icon khay vẫn dùng được.|Windows の Direct2D、DirectWrite またはデスクトップ ウィンドウ マネージャーを読み込めないため、Halverin の設定ウィンドウを開けません。ベトナム語入力とトレイアイコンはそのまま使えます。
38|Expand shorthand|Gõ tắt|短縮入力を展開
39|Edit shorthand…|Sửa danh sách gõ tắt…|短縮入力を編集…
40|Keep English words as typed|Giữ nguyên từ tiếng Anh|英単語は入力どおりに残す
41|Shorthand file: %s lines skipped (each line needs a Tab or a colon after the abbreviation, which is made of letters and digits).|Tệp gõ tắt: bỏ qua %s dòng (mỗi dòng cần một Tab hoặc dấu hai chấm sau từ viết tắt, chỉ gồm chữ và số).|短縮入力ファイル: %s 行をスキップしました (各行は文字と数字の短縮語の後に Tab かコロンが必要です)。
42|The shorthand file is larger than 1 MB and was not loaded; the previous list stays.|Tệp gõ tắt lớn hơn 1 MB nên không được nạp; danh sách cũ vẫn dùng.|短縮入力ファイルが 1 MB を超えるため読み込みませんでした。以前のリストを使います。
43|The shorthand file is not UTF-8 text and was not loaded; the previous list stays.|Tệp gõ tắt không phải văn bản UTF-8 nên không được nạp; danh sách cũ vẫn dùng.|短縮入力ファイルが UTF-8 テキストではないため読み込みませんでした。以前のリストを使います。
44|Line %s of the shorthand file has an abbreviation longer than 32 characters; the file was not loaded and the previous list stays.|Dòng %s của tệp gõ tắt có từ viết tắt dài hơn 32 ký tự; tệp không được nạp, danh sách cũ vẫn dùng.|短縮入力ファイルの %s 行目の短縮語が 32 文字を超えています。ファイルは読み込まず、以前のリストを使います。
45|Line %s of the shorthand file has an expansion longer than 1,000 characters; the file was not loaded and the previous list stays.|Dòng %s của tệp gõ tắt có nội dung thay thế dài hơn 1.000 ký tự; tệp không được nạp, danh sách cũ vẫn dùng.|短縮入力ファイルの %s 行目の展開後の文字列が 1,000 文字を超えています。ファイルは読み込まず、以前のリストを使います。
46|Work with autocomplete (address bars)|Gõ đúng khi ô tự điền tiếp (thanh địa chỉ)|入力補完に対応 (アドレスバー)
47|Remember on / off for each app|Nhớ bật / tắt cho từng ứng dụng|アプリごとにオン / オフを記憶
48|Line %s of the shorthand file has a control character (such as NUL, Backspace or a lone carriage return) in its expansion; the file was not loaded and the previous list stays.|Dòng %s của tệp gõ tắt có ký tự điều khiển (như NUL, Backspace hoặc một ký tự về đầu dòng đứng riêng) trong nội dung thay thế; tệp không được nạp, danh sách cũ vẫn dùng.|短縮入力ファイルの %s 行目の展開後の文字列に制御文字 (NUL、バックスペース、単独の復帰など) があります。ファイルは読み込まず、以前のリストを使います。
49|Convert clipboard to Unicode|Chuyển clipboard sang Unicode|クリップボードを Unicode に変換
50|The clipboard was converted to Unicode from %s.|Đã chuyển clipboard sang Unicode từ bảng mã %s.|クリップボードを %s から Unicode に変換しました。
51|The clipboard holds no text in an old Vietnamese code table (TCVN3, VNI, VISCII...); nothing was changed.|Clipboard không có văn bản ở bảng mã tiếng Việt cũ (TCVN3, VNI, VISCII...); không có gì được thay đổi.|クリップボードに旧ベトナム語コード (TCVN3、VNI、VISCII など) の文字列がありません。何も変更していません。
52|The clipboard holds no text.|Clipboard không có văn bản.|クリップボードに文字列がありません。
53|The clipboard is in use by another program; try again.|Clipboard đang được chương trình khác dùng; hãy thử lại.|クリップボードが別のプログラムで使用中です。もう一度お試しください。
54|The clipboard's text could not be converted: %s. Nothing was changed.|Không chuyển được văn bản trong clipboard: %s. Không có gì được thay đổi.|クリップボードの文字列を変換できませんでした: %s。何も変更していません。
55|Code table|Bảng mã|文字コード
56|Minimise|Thu nhỏ|最小化
57|Maximise|Phóng to|最大化
58|Press|Nhấn|押す
59|Check|Bật|オンにする
60|Uncheck|Tắt|オフにする
61|Select|Chọn|選択
62|Open|Mở|開く
63|Remove|Xóa|削除
64|Removed from the clipboard, as they could not be converted: %s.|Đã bỏ khỏi clipboard vì không chuyển được: %s.|変換できないため、クリップボードから削除しました: %s。
65|The clipboard changed while it was being converted; nothing was written.|Clipboard đã thay đổi trong lúc chuyển; không có gì được ghi.|変換中にクリップボードが変更されたため、何も書き込んでいません。
66|Typing options|Tùy chọn gõ|入力オプション
67|Quick Telex (cc, gg, kk, nn, pp, qq, tt)|Gõ tắt Telex (cc, gg, kk, nn, pp, qq, tt)|クイック Telex (cc, gg, kk, nn, pp, qq, tt)
68|Quick start consonants (f, j, w: ph, gi, qu)|Phụ âm đầu nhanh (f, j, w: ph, gi, qu)|語頭の子音を短縮 (f, j, w: ph, gi, qu)
69|Quick end consonants (g, h, k: ng, nh, ch)|Phụ âm cuối nhanh (g, h, k: ng, nh, ch)|語末の子音を短縮 (g, h, k: ng, nh, ch)
70|Capital at the start of a sentence|Viết hoa đầu câu|文頭を大文字にする
71|Esc gives back the keys as typed|Esc trả lại phím đã gõ|Esc で入力したキーのままに戻す
72|Compose keys typed by other programs|Ghép dấu cho phím do chương trình khác gõ|他のプログラムが入力したキーも変換
73|Sending in %s|Cách gửi chữ trong %s|%s への送り方
74|Automatic|Tự động|自動
75|Standard|Chuẩn|標準
76|Fast (all at once)|Nhanh (gửi một lần)|高速 (一度に送る)
77|Paced (a pause after each character)|Chậm (nghỉ sau mỗi ký tự)|ゆっくり (一文字ごとに間を置く)
78|Select and type over|Chọn rồi gõ đè|選択して上書き
79|Paste (keeps the clipboard)|Dán (giữ nguyên bộ nhớ tạm)|貼り付け (クリップボードはそのまま)
80|Shorthand file: %s line skipped (each line needs a Tab or a colon after the abbreviation, which is made of letters and digits).|Tệp gõ tắt: bỏ qua %s dòng (mỗi dòng cần một Tab hoặc dấu hai chấm sau từ viết tắt, chỉ gồm chữ và số).|短縮入力ファイル: %s 行をスキップしました (各行は文字と数字の短縮語の後に Tab かコロンが必要です)。
)";

std::u16string utf16_from_utf8(std::string_view text) {
    // A row that is not valid UTF-8 yields a marker that matches no table text, so the comparison
    // fails rather than the test stopping.
    return engine::decode_utf8(text).value_or(u"(not UTF-8)");
}

// Each separator ends one part, so n separators give n+1 parts and empty parts are kept. For
// example, "a|b|" gives "a", "b" and "".
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos;) {
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // Whatever follows the last separator, possibly empty, is the final part; text with no
    // separator comes back whole as one part.
    parts.push_back(text);
    return parts;
}

// Every case starts and ends in the process's initial language.
class UiText : public testing::Test {
  protected:
    void SetUp() override { set_interface_language(u""); }
    void TearDown() override { set_interface_language(u""); }
};

TEST_F(UiText, TableHoldsEveryTextInIdOrder) {
    // substr(1) drops the line break right after the raw string's opening, so row 0 is the first
    // line of texts.
    std::vector<std::string_view> rows = split(expected_rows.substr(1), '\n');
    // The closing line break leaves one empty part after the last row, and only that part is
    // dropped.
    rows.pop_back();  // after the last line break
    // The table must hold as many texts as there are rows, so a text added to only one of the two
    // fails here first.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(ui_text_count));
    const auto table = ui_text_table();
    for (std::size_t id = 0; id < rows.size(); ++id) {
        const std::vector<std::string_view> cells = split(rows[id], '|');
        ASSERT_EQ(cells.size(), 4u) << rows[id];
        // The first cell must equal the row's position, and the table's id must equal the index,
        // so both lists stay in id order with no gaps.
        ASSERT_EQ(cells[0], std::to_string(id));
        EXPECT_EQ(table[id].id, static_cast<std::int32_t>(id));
        EXPECT_EQ(std::u16string_view(table[id].english), utf16_from_utf8(cells[1])) << id;
        EXPECT_EQ(std::u16string_view(table[id].vietnamese), utf16_from_utf8(cells[2])) << id;
        EXPECT_EQ(std::u16string_view(table[id].japanese), utf16_from_utf8(cells[3])) << id;
    }
}

TEST_F(UiText, SpecificCodeUnitsAreThePrecomposedAndSymbolCharacters) {
    const auto table = ui_text_table();
    // Vietnamese letters are single precomposed code units, never base letter plus mark.
    EXPECT_EQ(std::u16string_view(table[0].vietnamese), u"Ti\u1EBFng Vi\u1EC7t");
    EXPECT_EQ(std::u16string_view(table[31].vietnamese), u"H\u1EE7y");
    EXPECT_EQ(std::u16string_view(table[15].vietnamese), u"\u0110\u00F3ng");
    // The ellipsis is one character.
    for (int id : {3, 21, 22}) {
        for (const char16_t* text : {table[id].english, table[id].vietnamese, table[id].japanese}) {
            EXPECT_EQ(std::u16string_view(text).back(), u'\u2026') << id;
        }
    }
    // The warning sign stands alone, without a variation selector, before a blank.
    for (const char16_t* text : {table[25].english, table[25].vietnamese, table[25].japanese}) {
        // The first two units must be the sign followed by a space, so a variation selector
        // between them would fail the check.
        EXPECT_EQ(std::u16string_view(text).substr(0, 2), u"\u26A0 ");
    }
    // Japanese texts keep ASCII blanks, brackets and colons where the table has them, and the
    // ideographic comma and full stop where it has those.
    EXPECT_EQ(std::u16string_view(table[1].japanese),
              u"\u82F1\u8A9E (\u30D9\u30C8\u30CA\u30E0\u8A9E\u5165\u529B\u30AA\u30D5)");
    EXPECT_EQ(std::u16string_view(table[13].japanese), u"\u8868\u793A\u8A00\u8A9E:");
    // "Ctrl、Alt、Win" is 4 + 1 + 3 + 1 + 3 = 12 units, so the prefix holds both ideographic commas
    // and no blanks around them.
    EXPECT_EQ(std::u16string_view(table[24].japanese).substr(0, 12), u"Ctrl\u3001Alt\u3001Win");
    EXPECT_EQ(std::u16string_view(table[36].japanese).back(), u'\u3002');
}

TEST_F(UiText, FollowsTheCurrentLanguage) {
    // The fixture's empty code has already run, so English here is the fallback for a code that
    // names no language.
    EXPECT_EQ(interface_language(), InterfaceLanguage::English);
    EXPECT_EQ(std::u16string_view(ui_text(TextId::MenuExit)), u"Exit");
    EXPECT_EQ(set_interface_language(u"vi"), InterfaceLanguage::Vietnamese);
    EXPECT_EQ(std::u16string_view(ui_text(TextId::MenuExit)), u"Tho\u00E1t");
    EXPECT_EQ(set_interface_language(u"ja"), InterfaceLanguage::Japanese);
    EXPECT_EQ(std::u16string_view(ui_text(TextId::MenuExit)), u"\u7D42\u4E86");
    // Both sides are pointers, so EXPECT_EQ compares addresses: ui_text must hand out the table's
    // own storage, which stays valid after the call.
    EXPECT_EQ(ui_text(TextId::MenuExit), ui_text_table()[4].japanese)
        << "the static text itself, not a copy";
    EXPECT_EQ(set_interface_language(u"en"), InterfaceLanguage::English);
    EXPECT_EQ(std::u16string_view(ui_text(TextId::MenuExit)), u"Exit");
}

TEST_F(UiText, OnlyExactCodesChooseALanguage) {
    // Upper case, leading or trailing blanks, other abbreviations, a prefix, a longer code and
    // "vi" followed by a NUL unit (size 3) all differ from an exact code.
    const std::u16string others[] = {u"",   u"VI", u"JA", u"vi ", u" ja",
                                     u"jp", u"vn", u"v",  u"vie", std::u16string(u"vi\0", 3)};
    for (const std::u16string& code : others) {
        // Japanese is set first on every pass, so the fall back to English is seen as a change and
        // not as a leftover from the previous pass.
        set_interface_language(u"ja");
        EXPECT_EQ(set_interface_language(code), InterfaceLanguage::English)
            << "code of " << code.size() << " units";
        EXPECT_EQ(interface_language(), InterfaceLanguage::English);
    }
}

TEST_F(UiText, AnIdOutsideTheTableGivesAnEmptyText) {
    // Below zero, exactly one past the last id, and far past it: none of these may read outside
    // the table.
    for (const auto id :
         {static_cast<TextId>(-1), static_cast<TextId>(ui_text_count), static_cast<TextId>(1000)}) {
        // An unknown id still gives a usable pointer to an empty text, so callers can build a
        // string_view from it without checking for null.
        ASSERT_NE(ui_text(id), nullptr);
        EXPECT_EQ(std::u16string_view(ui_text(id)), u"");
        EXPECT_EQ(ui_label(id), u"");
    }
}

TEST_F(UiText, LabelsDropTrailingColonsAndBlanks) {
    EXPECT_EQ(ui_label(TextId::InputMethodHeading), u"Input method");
    EXPECT_EQ(ui_label(TextId::Vietnamese), u"Vietnamese");
    set_interface_language(u"ja");
    EXPECT_EQ(ui_label(TextId::LanguageHeading), u"\u8868\u793A\u8A00\u8A9E");
    set_interface_language(u"vi");
    EXPECT_EQ(ui_label(TextId::SwitchKeyHeading), u"Ph\u00EDm b\u1EADt / t\u1EAFt");

    // Trailing colons, whether ASCII or full-width, and trailing blanks are removed as one run
    // from the end, however they are mixed.
    EXPECT_EQ(trim_label(u"\u8868\u793A\u8A00\u8A9E\uFF1A"), u"\u8868\u793A\u8A00\u8A9E");
    // Working back from the end, " : ：: " is all blanks and colons, so everything after "Key"
    // goes.
    EXPECT_EQ(trim_label(u"Key : \uFF1A: "), u"Key");
    // A colon inside the text is kept, since trimming stops at the first character from the end
    // that is neither a colon nor a blank.
    EXPECT_EQ(trim_label(u"a:b"), u"a:b");
    // Text made only of blanks and colons trims to empty, and so does empty input.
    EXPECT_EQ(trim_label(u" :\uFF1A "), u"");
    EXPECT_EQ(trim_label(u""), u"");
    // The tab stops the trim: only the colon after it goes, so a tab is not treated as a blank.
    EXPECT_EQ(trim_label(u"tab\t:"), u"tab\t");
}

TEST_F(UiText, LabelledTextsEndWithoutColonInEveryLanguage) {
    for (const char16_t* code : {u"en", u"vi", u"ja"}) {
        set_interface_language(code);
        for (const TextId id :
             {TextId::TypingToggle, TextId::InputMethodHeading, TextId::TonePlacementHeading,
              TextId::LanguageHeading, TextId::TestBoxHeading, TextId::SwitchKeyHeading,
              TextId::CustomKeyChoice, TextId::TrayCardHeading, TextId::TrayCardSwitch,
              TextId::OffInAppsHeading}) {
            // Each label must be non-empty, must not end in a colon, and must be a prefix of its
            // full text, which holds only if labels come from trimming the end of the texts.
            const std::u16string label = ui_label(id);
            const int number = static_cast<int>(id);
            ASSERT_FALSE(label.empty()) << number;
            EXPECT_NE(label.back(), u':') << number;
            EXPECT_EQ(std::u16string_view(ui_text(id)).substr(0, label.size()), label) << number;
        }
    }
}

TEST_F(UiText, TheAppNameGoesWhereEachLanguagePutsIt) {
    const auto table = ui_text_table();
    const std::u16string_view texts[] = {table[32].english, table[32].vietnamese,
                                         table[32].japanese};
    for (std::u16string_view text : texts) {
        // Each language must carry exactly one placeholder, as the text is formatted with one app
        // name.
        const std::size_t at = text.find(u"%s");
        ASSERT_NE(at, std::u16string_view::npos) << "every language names the app";
        // The search starts after the found "%", so any later percent sign fails, whether it is a
        // second placeholder or a stray sign.
        EXPECT_EQ(text.find(u'%', at + 1), std::u16string_view::npos) << "and only once";
    }
    // English and Vietnamese end with the app name, so the placeholder starts two units before the
    // end; Japanese puts it first, at offset 0.
    EXPECT_EQ(texts[0].find(u"%s"), texts[0].size() - 2);
    EXPECT_EQ(texts[1].find(u"%s"), texts[1].size() - 2);
    EXPECT_EQ(texts[2].find(u"%s"), 0u);
    EXPECT_EQ(texts[2],
              u"%s \u3067\u306F\u30D9\u30C8\u30CA\u30E0\u8A9E\u5165\u529B\u3092"
              u"\u30AA\u30D5");
}

TEST_F(UiText, LanguagesAreOfferedInTheirOwnNames) {
    // The list order is English, Vietnamese, Japanese, and each language is shown under its own
    // name.
    const auto languages = interface_languages();
    EXPECT_EQ(std::u16string_view(languages[0].code), u"en");
    EXPECT_EQ(std::u16string_view(languages[0].name), u"English");
    EXPECT_EQ(std::u16string_view(languages[1].code), u"vi");
    EXPECT_EQ(std::u16string_view(languages[1].name), u"Ti\u1EBFng Vi\u1EC7t");
    EXPECT_EQ(std::u16string_view(languages[2].code), u"ja");
    EXPECT_EQ(std::u16string_view(languages[2].name), u"\u65E5\u672C\u8A9E");
    for (const InterfaceLanguageChoice& language : languages) {
        EXPECT_EQ(set_interface_language(language.code),
                  static_cast<InterfaceLanguage>(&language - languages.data()));
    }
}

}  // namespace
}  // namespace hv
