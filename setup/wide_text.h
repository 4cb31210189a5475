#pragma once

// The conversion between the portable UTF-16 strings and Windows' wide strings (both 16-bit code
// units on Windows).

#include <string>
#include <string_view>

namespace hv::setup {

static_assert(sizeof(wchar_t) == sizeof(char16_t));

inline std::wstring wide(std::u16string_view text) {
    return std::wstring(text.begin(), text.end());
}

inline std::u16string utf16(std::wstring_view text) {
    return std::u16string(text.begin(), text.end());
}

}  // namespace hv::setup
