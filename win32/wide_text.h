#pragma once

// UTF-16 text crosses into Win32 here. char16_t and wchar_t are both 16-bit code units on
// Windows, so a view changes only its pointer type and a copy changes only its unit type.

#include <string>
#include <string_view>

namespace hv {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Win32 wide text is UTF-16");

// The same code units seen as Win32 text; NUL-terminated when the view's text is (a
// std::u16string or a string literal).
inline const wchar_t* as_wide(std::u16string_view text) {
    return reinterpret_cast<const wchar_t*>(text.data());
}

// A Win32 string of its own, for calls that need a NUL after a view that has none.
inline std::wstring wide(std::u16string_view text) {
    return {as_wide(text), text.size()};
}

inline std::u16string from_wide(std::wstring_view text) {
    return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}

}  // namespace hv
