#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace hv {

// Which column of the text table is read. One process-wide value, English until set.
enum class InterfaceLanguage : std::int32_t { English = 0, Vietnamese = 1, Japanese = 2 };

// One row of the text table: static, null-terminated texts, never copied or freed.
struct UiTextEntry {
    std::int32_t id;
    const char16_t* english;
    const char16_t* vietnamese;
    const char16_t* japanese;
};

// A language the user can pick, named in its own language.
struct InterfaceLanguageChoice {
    const char16_t* code;  // "en", "vi", "ja"
    const char16_t* name;  // "English", "Tiếng Việt", "日本語"
};

// Every text of the interface table, named by what it says or where it is shown.
enum class TextId : std::int32_t {
    Vietnamese = 0,
    TrayTipEnglishOff = 1,
    MenuVietnameseTyping = 2,
    MenuSettings = 3,
    MenuExit = 4,
    WindowTitle = 5,
    TypingHeading = 6,
    TypingToggle = 7,
    InputMethodHeading = 8,
    TonePlacementHeading = 9,
    ToneClassic = 10,
    ToneModern = 11,
    KeepNonVietnameseToggle = 12,
    LanguageHeading = 13,
    StartAtSignInToggle = 14,
    CloseButton = 15,
    TestBoxHeading = 16,
    KeyboardHookFailed = 17,
    WorksEverywhereNotice = 18,
    SwitchKeyHeading = 19,
    CustomKeyChoice = 20,
    RecordButton = 21,
    PressKeysPrompt = 22,
    KeyNotSet = 23,
    RecordedKeyRefused = 24,
    UnikeyRunningNotice = 25,
    AuthorLabel = 26,
    TitleBarSettings = 27,
    TrayCardHeading = 28,
    TrayCardSwitch = 29,
    English = 30,
    CancelButton = 31,
    MenuOffInApp = 32,
    OffInFullscreenToggle = 33,
    OffInAppsHeading = 34,
    NoExcludedApps = 35,
    TrayIconHint = 36,
    GraphicsUnavailable = 37,
    ExpandShorthandItem = 38,
    EditShorthandItem = 39,
    KeepEnglishItem = 40,
    ShorthandLinesSkipped = 41,
    ShorthandTooLarge = 42,
    ShorthandNotUtf8 = 43,
    ShorthandAbbreviationTooLong = 44,
    ShorthandExpansionTooLong = 45,
    AutocompleteToggle = 46,
    MenuRememberPerApp = 47,
    ShorthandControlCharacter = 48,
    ConvertClipboardItem = 49,
    ClipboardConverted = 50,
    ClipboardNothingLegacy = 51,
    ClipboardNoText = 52,
    ClipboardBusy = 53,
    ClipboardConversionFailed = 54,
    MenuCodeTable = 55,
    MinimiseButton = 56,
    MaximiseButton = 57,
    PressAction = 58,
    CheckAction = 59,
    UncheckAction = 60,
    SelectAction = 61,
    OpenAction = 62,
    RemoveAction = 63,
    ClipboardFormatsRemoved = 64,
    ClipboardChanged = 65,
    TypingOptionsMenu = 66,
    QuickTelexItem = 67,
    QuickStartItem = 68,
    QuickEndItem = 69,
    SentenceCapitalItem = 70,
    EscRestoresItem = 71,
    ComposeInjectedItem = 72,
    MenuSendingInApp = 73,
    SendAutomatic = 74,
    SendStandard = 75,
    SendFast = 76,
    SendPaced = 77,
    SendSelect = 78,
    SendClipboard = 79,
    ShorthandLineSkipped = 80,
};

inline constexpr int ui_text_count = 81;

// All 81 texts in id order: entry n has id n.
std::span<const UiTextEntry, ui_text_count> ui_text_table();

// The text of entry id in the current language; valid for the life of the process. An id
// outside the table gives an empty text.
const char16_t* ui_text(TextId id);
// ui_text with its "%s" replaced by `value` (the text as it stands when it has none).
std::u16string ui_text_with(TextId id, std::u16string_view value);
// ui_text without trailing ":", "：" and blanks, for headings and captions.
std::u16string ui_label(TextId id);
// What ui_label does to a text: drops every trailing ":", "：" and blank.
std::u16string trim_label(std::u16string_view text);

// A text with a part in brackets at its end ("Keep words … as typed (Windows, class)"), which the
// page shows as a secondary label: the main part, and the bracketed part or empty.
struct LabelParts {
    std::u16string_view main;
    std::u16string_view secondary;
};
LabelParts split_secondary(std::u16string_view text);

// "vi" gives Vietnamese, "ja" Japanese, anything else English; returns the new current value.
InterfaceLanguage set_interface_language(std::u16string_view code);
InterfaceLanguage interface_language();

// English, Vietnamese, Japanese, in this order.
std::span<const InterfaceLanguageChoice, 3> interface_languages();

}  // namespace hv
