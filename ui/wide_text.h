#pragma once

// UTF-16 text crosses into Win32 here: char16_t and wchar_t share their representation on
// Windows, so views convert without copying.

#include <string>
#include <string_view>

namespace hv::ui {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Win32 wide text is UTF-16");

inline const wchar_t* as_wide(std::u16string_view text) {
    return reinterpret_cast<const wchar_t*>(text.data());
}

inline std::wstring wide(std::u16string_view text) {
    return {as_wide(text), text.size()};
}

inline std::u16string from_wide(std::wstring_view text) {
    return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}

}  // namespace hv::ui
