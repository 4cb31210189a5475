#include "app/win32/clipboard.h"

#include <shellapi.h>

#include <cstring>
#include <vector>

#include "app/clipboard_conversion.h"
#include "settings/win32/settings_registry.h"
#include "setup/win32/setup.h"
#include "ui/ui_text.h"
#include "win32/owned_handles.h"
#include "win32/wide_text.h"

namespace hv::app {

namespace {

constexpr int converted_code = 0;
constexpr int nothing_code = 1;
constexpr int usage_code = 2;
constexpr int failed_code = 3;

// Another program may hold the clipboard for a moment (a clipboard manager reading what was
// copied): try again for about a second.
bool open_clipboard(HWND owner) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (OpenClipboard(owner)) {
            return true;
        }
        Sleep(50);
    }
    return false;
}

struct ClipboardOpen {
    ~ClipboardOpen() { CloseClipboard(); }
};

// The bytes of a memory format up to its terminating NUL (or its whole size).
std::optional<std::string> read_bytes(UINT format) {
    const HANDLE data = GetClipboardData(format);
    if (data == nullptr) {
        return std::nullopt;
    }
    const auto* bytes = static_cast<const char*>(GlobalLock(data));
    if (bytes == nullptr) {
        return std::nullopt;
    }
    const std::size_t size = GlobalSize(data);
    std::string text(bytes, strnlen(bytes, size));
    GlobalUnlock(data);
    return text;
}

std::optional<std::u16string> read_text() {
    const HANDLE data = GetClipboardData(CF_UNICODETEXT);
    if (data == nullptr) {
        return std::nullopt;
    }
    const auto* chars = static_cast<const char16_t*>(GlobalLock(data));
    if (chars == nullptr) {
        return std::nullopt;
    }
    const std::size_t size = GlobalSize(data) / sizeof(char16_t);
    std::size_t length = 0;
    while (length < size && chars[length] != 0) {
        ++length;
    }
    std::u16string text(chars, length);
    GlobalUnlock(data);
    return text;
}

bool put(UINT format, const void* bytes, std::size_t size) {
    OwnedGlobal memory(GlobalAlloc(GMEM_MOVEABLE, size));
    if (!memory) {
        return false;
    }
    void* target = GlobalLock(memory.get());
    if (target == nullptr) {
        return false;
    }
    std::memcpy(target, bytes, size);
    GlobalUnlock(memory.get());
    if (SetClipboardData(format, memory.get()) == nullptr) {
        return false;
    }
    memory.release();  // the clipboard owns it now
    return true;
}

}  // namespace

ClipboardOutcome convert_clipboard(HWND owner, std::optional<charset::Charset> from) {
    const UINT rtf_format = RegisterClipboardFormatW(L"Rich Text Format");
    const UINT html_format = RegisterClipboardFormatW(L"HTML Format");
    if (!open_clipboard(owner)) {
        return {false, failed_code, ui_text(TextId::ClipboardBusy)};
    }
    const ClipboardOpen open;
    ClipboardContents contents;
    contents.text = read_text();
    if (rtf_format != 0) {
        contents.rtf = read_bytes(rtf_format);
    }
    if (html_format != 0) {
        contents.html = read_bytes(html_format);
    }
    const ClipboardResult result = convert_clipboard_contents(contents, from);
    ClipboardOutcome outcome{false, nothing_code, clipboard_message(result)};
    if (result.status == ClipboardStatus::Failed) {
        outcome.exit_code = failed_code;
    }
    if (result.status != ClipboardStatus::Converted) {
        return outcome;
    }
    // Only the converted formats go back: any other (a picture of the text, the ANSI text, an
    // application's private format) would still paste the old characters. Windows makes the
    // ANSI and OEM text again from the Unicode text when asked.
    if (!EmptyClipboard()) {
        return {false, failed_code, ui_text(TextId::ClipboardBusy)};
    }
    const ClipboardContents& out = result.contents;
    bool written = true;
    if (out.text) {
        written = put(CF_UNICODETEXT, out.text->c_str(), (out.text->size() + 1) * sizeof(char16_t));
    }
    if (out.rtf && rtf_format != 0) {
        written = put(rtf_format, out.rtf->c_str(), out.rtf->size() + 1) && written;
    }
    if (out.html && html_format != 0) {
        written = put(html_format, out.html->c_str(), out.html->size() + 1) && written;
    }
    if (!written) {
        return {false, failed_code, ui_text(TextId::ClipboardBusy)};
    }
    return {true, converted_code, outcome.message};
}

int run_convert_clipboard() {
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::u16string> after;
    for (int i = 2; arguments != nullptr && i < count; ++i) {
        after.push_back(from_wide(arguments[i]));
    }
    if (arguments != nullptr) {
        LocalFree(arguments);
    }
    set_interface_language(effective_ui_language(load_stored_settings()));
    const ClipboardCommand command = read_clipboard_command(after);
    if (!command.ok) {
        setup::console_line(wide(command.error));
        setup::console_line(
            L"usage: Halverin.exe --convert-clipboard [--from auto|unicode|unicode-nfd|cp1258|"
            L"tcvn3|vni|viscii|viqr]");
        return usage_code;
    }
    // The clipboard needs an owner window to take the new data: a message-only one does.
    const OwnedWindow owner(CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                            GetModuleHandleW(nullptr), nullptr));
    if (!owner) {
        setup::console_line(wide(ui_text(TextId::ClipboardBusy)));
        return failed_code;
    }
    const ClipboardOutcome outcome = convert_clipboard(owner.get(), command.from);
    setup::console_line(wide(outcome.message));
    return outcome.exit_code;
}

}  // namespace hv::app
