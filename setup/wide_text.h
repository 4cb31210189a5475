#pragma once

// Owning wrappers for the Win32 handles the setup code opens, and the conversion between the
// portable UTF-16 strings and Windows' wide strings (both 16-bit code units on Windows).

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include <windows.h>

namespace hv::setup {

struct KeyCloser {
    void operator()(HKEY key) const { RegCloseKey(key); }
};
using UniqueKey = std::unique_ptr<std::remove_pointer_t<HKEY>, KeyCloser>;

struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
// For handles whose failure value is null (processes, threads).
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<HANDLE>, HandleCloser>;

struct FindCloser {
    void operator()(HANDLE find) const { FindClose(find); }
};
using UniqueFind = std::unique_ptr<std::remove_pointer_t<HANDLE>, FindCloser>;

struct LibraryFreer {
    void operator()(HMODULE library) const { FreeLibrary(library); }
};
using UniqueLibrary = std::unique_ptr<std::remove_pointer_t<HMODULE>, LibraryFreer>;

static_assert(sizeof(wchar_t) == sizeof(char16_t));

inline std::wstring wide(std::u16string_view text) {
    return std::wstring(text.begin(), text.end());
}

inline std::u16string utf16(std::wstring_view text) {
    return std::u16string(text.begin(), text.end());
}

}  // namespace hv::setup
