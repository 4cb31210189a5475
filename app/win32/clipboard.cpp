/*
 * Copies the clipboard out, converts its text formats and writes the result back, either for the
 * running program on a worker thread or once from the command line. read_clipboard sorts each
 * format by format_fate: Unicode text, RTF and HTML go into the contents to convert, kept formats
 * are copied as bytes, and dropped ones are only named. write_clipboard puts the kept formats back
 * first, then the converted ones, and only if the clipboard's sequence number still equals the one
 * read. ClipboardConverter needs start, then finish on its done message.
 */
#include "app/win32/clipboard.h"

#include <shellapi.h>

#include <vector>

#include "app/clipboard_conversion.h"
#include "settings/win32/settings_registry.h"
#include "setup/win32/setup.h"
#include "ui/ui_text.h"
#include "win32/clipboard_data.h"
#include "win32/wide_text.h"

namespace hv::app {

namespace {

// Process exit codes for the command line; the running program gets them too, inside
// ClipboardOutcome.
constexpr int converted_code = 0;
constexpr int nothing_code = 1;
constexpr int usage_code = 2;
constexpr int failed_code = 3;

// Another program may hold the clipboard for a moment (a clipboard manager reading what was
// copied): try again for about a second.
bool open_clipboard(HWND owner) {
    // Sleep blocks the calling thread between tries, which is the main thread when called from
    // ClipboardConverter::start.
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (OpenClipboard(owner)) {
            return true;
        }
        Sleep(50);
    }
    return false;
}

// Closes the clipboard on every return path; each instance is made only after open_clipboard
// succeeded.
struct ClipboardOpen {
    ~ClipboardOpen() { CloseClipboard(); }
};

// The bytes of a memory format up to its terminating NUL (or its whole size).
std::optional<std::string> read_text_bytes(UINT format) {
    const HANDLE data = GetClipboardData(format);
    if (data == nullptr) {
        return std::nullopt;
    }
    const auto* bytes = static_cast<const char*>(GlobalLock(data));
    if (bytes == nullptr) {
        return std::nullopt;
    }
    const std::size_t size = GlobalSize(data);
    // strnlen stops at the block's size, so data with no NUL is read only up to what GlobalSize
    // reports.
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
    // The block's size in bytes becomes a count of UTF-16 units; the scan stops at the first NUL
    // or at that count, so a 10-byte block holding "ab", a NUL and junk gives "ab".
    const std::size_t size = GlobalSize(data) / sizeof(char16_t);
    std::size_t length = 0;
    while (length < size && chars[length] != 0) {
        ++length;
    }
    std::u16string text(chars, length);
    GlobalUnlock(data);
    return text;
}

std::u16string format_name(UINT format) {
    // Predefined formats have no registered name, so they get an empty one.
    if (format < clipboard_format::first_registered) {
        return {};
    }
    wchar_t name[256];
    const int length = GetClipboardFormatNameW(format, name, 256);
    // A failed lookup returns 0, which gives an empty name rather than a negative length.
    return from_wide(std::wstring_view(name, length > 0 ? std::size_t(length) : 0));
}

// Windows makes these again from a kept format (the bitmap and its palette from the DIB, the
// old metafile from the enhanced one), so they are not read: reading them would copy each
// picture twice.
bool made_from_another(UINT format) {
    return format == CF_BITMAP || format == CF_PALETTE || format == CF_METAFILEPICT;
}

}  // namespace

std::optional<ClipboardSnapshot> read_clipboard(HWND owner) {
    // Registering a name that already exists returns the same id, so these compare equal to the
    // formats the clipboard lists.
    const UINT rtf_format = RegisterClipboardFormatW(L"Rich Text Format");
    const UINT html_format = RegisterClipboardFormatW(L"HTML Format");
    if (!open_clipboard(owner)) {
        return std::nullopt;
    }
    const ClipboardOpen open;
    ClipboardSnapshot snapshot;
    // Read while the clipboard is open, so the number belongs to the same contents as the formats
    // read below.
    snapshot.sequence = GetClipboardSequenceNumber();
    // EnumClipboardFormats(0) gives the first format and each later call the next, with 0 ending
    // the list, so kept follows the clipboard's order.
    for (UINT format = EnumClipboardFormats(0); format != 0;
         format = EnumClipboardFormats(format)) {
        const std::u16string name = format_name(format);
        switch (format_fate(format, name)) {
            case FormatFate::Convert:
                // Any other format sorted to Convert is not read at all.
                if (format == CF_UNICODETEXT) {
                    snapshot.contents.text = read_text();
                } else if (format == rtf_format) {
                    snapshot.contents.rtf = read_text_bytes(format);
                } else if (format == html_format) {
                    snapshot.contents.html = read_text_bytes(format);
                }
                break;
            case FormatFate::Keep:
                if (made_from_another(format)) {
                    break;
                }
                // A kept format that cannot be read is listed as dropped, so it is reported rather
                // than lost without a word.
                if (std::optional<std::string> bytes = read_clipboard_format(format)) {
                    snapshot.kept.push_back({format, std::move(*bytes)});
                } else {
                    snapshot.contents.dropped.push_back(format_display_name(format, name));
                }
                break;
            // Regenerated formats are neither copied nor listed as dropped.
            case FormatFate::Regenerated:
                break;
            case FormatFate::Drop:
                snapshot.contents.dropped.push_back(format_display_name(format, name));
                break;
        }
    }
    return snapshot;
}

ClipboardOutcome write_clipboard(HWND owner, const ClipboardSnapshot& snapshot,
                                 const ClipboardResult& result) {
    // Starts from the result's message with exit code 1; a failed conversion turns the code into
    // 3, and anything short of Converted returns here without touching the clipboard.
    ClipboardOutcome outcome{false, nothing_code, clipboard_message(result)};
    if (result.status == ClipboardStatus::Failed) {
        outcome.exit_code = failed_code;
    }
    if (result.status != ClipboardStatus::Converted) {
        return outcome;
    }
    if (!open_clipboard(owner)) {
        return {false, failed_code, ui_text(TextId::ClipboardBusy)};
    }
    const ClipboardOpen open;
    // A different number means something was copied after the snapshot; writing now would replace
    // that newer copy.
    if (GetClipboardSequenceNumber() != snapshot.sequence) {
        return {false, failed_code, ui_text(TextId::ClipboardChanged)};
    }
    if (!EmptyClipboard()) {
        return {false, failed_code, ui_text(TextId::ClipboardBusy)};
    }
    // The kept formats first: the locale must be there before the Unicode text, which Windows
    // turns into the ANSI and OEM text by it when asked.
    const ClipboardContents& out = result.contents;
    bool written = true;
    for (const KeptFormat& kept : snapshot.kept) {
        // written is placed second so every format is still tried after one fails; any failure
        // makes the whole write report the clipboard busy.
        written = put_clipboard_format(kept.format, kept.bytes) && written;
    }
    if (out.rtf) {
        const UINT rtf_format = RegisterClipboardFormatW(L"Rich Text Format");
        // The size includes the terminating NUL, so readers that stop at a NUL find one.
        written =
            put_clipboard_memory(rtf_format, out.rtf->c_str(), out.rtf->size() + 1) && written;
    }
    if (out.html) {
        const UINT html_format = RegisterClipboardFormatW(L"HTML Format");
        written =
            put_clipboard_memory(html_format, out.html->c_str(), out.html->size() + 1) && written;
    }
    if (out.text) {
        // Text is sized in bytes: 5 units plus the NUL make 12 bytes.
        written = put_clipboard_memory(CF_UNICODETEXT, out.text->c_str(),
                                       (out.text->size() + 1) * sizeof(char16_t)) &&
                  written;
    }
    if (!written) {
        return {false, failed_code, ui_text(TextId::ClipboardBusy)};
    }
    return {true, converted_code, outcome.message};
}

ClipboardConverter::ClipboardConverter(HWND window, UINT done_message)
    : window_(window), done_message_(done_message) {}

ClipboardConverter::~ClipboardConverter() {
    if (worker_.joinable()) {
        worker_.join();
    }
}

std::optional<std::u16string> ClipboardConverter::start() {
    // While a conversion is under way, or has finished but not yet been written, another request
    // does nothing.
    if (worker_.joinable()) {
        return std::nullopt;
    }
    std::optional<ClipboardSnapshot> snapshot = read_clipboard(window_);
    if (!snapshot) {
        return ui_text(TextId::ClipboardBusy);
    }
    snapshot_ = std::move(*snapshot);
    // The worker touches only snapshot_ and result_, which the main thread leaves alone until
    // finish joins the worker. The posted message is what leads to finish.
    worker_ = std::thread([this] {
        result_ = convert_clipboard_contents(snapshot_.contents, std::nullopt);
        PostMessageW(window_, done_message_, 0, 0);
    });
    return std::nullopt;
}

std::u16string ClipboardConverter::finish() {
    // A done message with no worker to join has nothing to write.
    if (!worker_.joinable()) {
        return {};
    }
    worker_.join();
    const ClipboardOutcome outcome = write_clipboard(window_, snapshot_, result_);
    // Both are reset after writing, freeing the copies; the joined worker is no longer joinable,
    // so start can run again.
    snapshot_ = {};
    result_ = {};
    return outcome.message;
}

int run_convert_clipboard() {
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::u16string> after;
    // Skips the first two arguments; the rest are passed to read_clipboard_command.
    for (int i = 2; arguments != nullptr && i < count; ++i) {
        after.push_back(from_wide(arguments[i]));
    }
    if (arguments != nullptr) {
        LocalFree(arguments);
    }
    // The interface language is set from the stored settings before anything is printed, so every
    // message below is in the user's language.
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
    // Without an owner window the clipboard cannot be written, so this is reported as the
    // clipboard being busy, with exit code 3.
    if (!owner) {
        setup::console_line(wide(ui_text(TextId::ClipboardBusy)));
        return failed_code;
    }
    const std::optional<ClipboardSnapshot> snapshot = read_clipboard(owner.get());
    if (!snapshot) {
        setup::console_line(wide(ui_text(TextId::ClipboardBusy)));
        return failed_code;
    }
    // Converted on this thread with the source table given by --from, where the running program
    // passes nullopt.
    const ClipboardResult result = convert_clipboard_contents(snapshot->contents, command.from);
    const ClipboardOutcome outcome = write_clipboard(owner.get(), *snapshot, result);
    setup::console_line(wide(outcome.message));
    return outcome.exit_code;
}

}  // namespace hv::app
