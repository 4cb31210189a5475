/*
 * Writes lines to standard output, as wide text when the output is a console or as UTF-8 when it
 * is redirected, and prints the word-list notices through that path.
 */
#include <string>

#include "engine/data_notices.h"
#include "setup/win32/setup.h"
#include "win32/wide_text.h"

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
    const std::string bytes = utf8(line);
    WriteFile(output, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

std::string utf8(std::wstring_view text) {
    const int size = static_cast<int>(text.size());
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    // Zero covers both an empty input and a failed conversion; each gives an empty string.
    if (bytes <= 0) {
        return {};
    }
    // The first call only measured the size. This buffer holds exactly that many bytes and no
    // terminator, because the length was passed explicitly.
    std::string converted(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, converted.data(), bytes, nullptr, nullptr);
    return converted;
}

int print_notices() {
    console_line(wide(engine::data_notices()));
    return 0;
}

}  // namespace hv::setup
