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

inline constexpr int ui_text_count = 39;

// All texts in id order: entry n has id n.
std::span<const UiTextEntry, ui_text_count> ui_text_table();

// The text of entry id (0..ui_text_count - 1) in the current language; valid for the life of the
// process. An id outside the table gives an empty text.
const char16_t* ui_text(int id);
// ui_text without trailing ":", "：" and blanks, for headings and captions.
std::u16string ui_label(int id);
// What ui_label does to a text: drops every trailing ":", "：" and blank.
std::u16string trim_label(std::u16string_view text);

// "vi" gives Vietnamese, "ja" Japanese, anything else English; returns the new current value.
InterfaceLanguage set_interface_language(std::u16string_view code);
InterfaceLanguage interface_language();

// English, Vietnamese, Japanese, in this order.
std::span<const InterfaceLanguageChoice, 3> interface_languages();

}  // namespace hv
