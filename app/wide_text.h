#pragma once

#include <string>

// Text is UTF-16 everywhere; on Windows wchar_t is the same 16-bit unit, so the Win32 edge only
// changes the pointer type.
namespace hv::app {

static_assert(sizeof(wchar_t) == sizeof(char16_t));

inline const wchar_t* wide(const std::u16string& text) {
    return reinterpret_cast<const wchar_t*>(text.c_str());
}

inline const wchar_t* wide(const char16_t* text) {
    return reinterpret_cast<const wchar_t*>(text);
}

inline std::u16string from_wide(const wchar_t* text) {
    return std::u16string(reinterpret_cast<const char16_t*>(text));
}

}  // namespace hv::app
