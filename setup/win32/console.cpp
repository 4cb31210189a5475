#include <string>

#include "setup/win32/setup.h"

namespace hv::setup {

void console_line(std::wstring_view text) {
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    if (output == nullptr || output == INVALID_HANDLE_VALUE) {
        return;
    }
    std::wstring line(text);
    line.append(L"\r\n");
    DWORD written = 0;
    if (WriteConsoleW(output, line.data(), static_cast<DWORD>(line.size()), &written, nullptr)) {
        return;
    }
    // Not a console: output goes to a file or pipe, which gets UTF-8.
    const int size = static_cast<int>(line.size());
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, line.data(), size, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) {
        return;
    }
    std::string utf8(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, line.data(), size, utf8.data(), bytes, nullptr, nullptr);
    WriteFile(output, utf8.data(), static_cast<DWORD>(utf8.size()), &written, nullptr);
}

}  // namespace hv::setup
