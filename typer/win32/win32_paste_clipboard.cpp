#include "typer/win32/win32_paste_clipboard.h"

#include <chrono>
#include <optional>

#include "win32/clipboard_data.h"

namespace hv::typer {

namespace {

constexpr wchar_t owner_class[] = L"HalverinPasteOwner";

// Another program may hold the clipboard for a moment (the application still reading the text,
// a clipboard manager reading a change): try again for about a second.
constexpr int open_attempts = 20;
constexpr DWORD open_retry_ms = 50;

bool open_clipboard(HWND owner) {
    for (int attempt = 0; attempt < open_attempts; ++attempt) {
        if (OpenClipboard(owner)) {
            return true;
        }
        Sleep(open_retry_ms);
    }
    return false;
}

struct ClipboardOpen {
    ~ClipboardOpen() { CloseClipboard(); }
};

// Windows makes these again from a kept format (the bitmap and its palette from the DIB, the
// old metafile picture from the enhanced metafile): reading them would keep each picture twice.
bool made_from_another(UINT format) {
    return format == CF_BITMAP || format == CF_PALETTE || format == CF_METAFILEPICT;
}

// Handles that mean something only to the program that put them there.
bool owners_handle(UINT format) {
    return format == CF_OWNERDISPLAY || format == CF_DSPBITMAP || format == CF_DSPMETAFILEPICT ||
           format == CF_DSPENHMETAFILE || (format >= CF_PRIVATEFIRST && format <= CF_PRIVATELAST) ||
           (format >= CF_GDIOBJFIRST && format <= CF_GDIOBJLAST);
}

// The formats by which Windows' clipboard history, its cloud clipboard and clipboard managers
// leave a content alone: the first with any data, the other two with a DWORD 0.
bool put_exclusions() {
    const DWORD no = 0;
    bool put = true;
    for (const wchar_t* name : {L"ExcludeClipboardContentFromMonitorProcessing",
                                L"CanIncludeInClipboardHistory", L"CanUploadToCloudClipboard"}) {
        const UINT format = RegisterClipboardFormatW(name);
        put = format != 0 && put_clipboard_memory(format, &no, sizeof(no)) && put;
    }
    return put;
}

}  // namespace

Win32PasteClipboard::Win32PasteClipboard() {
    std::promise<HWND> made;
    std::future<HWND> window = made.get_future();
    thread_ = std::thread([this, made = std::move(made)]() mutable { run_window(made); });
    window_ = window.get();
}

Win32PasteClipboard::~Win32PasteClipboard() {
    if (window_ != nullptr) {
        PostMessageW(window_, WM_CLOSE, 0, 0);
    }
    thread_.join();
}

void Win32PasteClipboard::run_window(std::promise<HWND>& made) {
    WNDCLASSW window_class{};
    window_class.lpfnWndProc = window_procedure;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.lpszClassName = owner_class;
    RegisterClassW(&window_class);  // fails harmlessly when a pipeline before registered it
    const OwnedWindow window(CreateWindowExW(0, owner_class, L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                             nullptr, GetModuleHandleW(nullptr), nullptr));
    if (window) {
        SetWindowLongPtrW(window.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    made.set_value(window.get());
    if (!window) {
        return;
    }
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        DispatchMessageW(&message);
    }
}

LRESULT CALLBACK Win32PasteClipboard::window_procedure(HWND window, UINT message, WPARAM wparam,
                                                       LPARAM lparam) {
    auto* self = reinterpret_cast<Win32PasteClipboard*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
        case WM_RENDERFORMAT:
            if (self != nullptr && wparam == CF_UNICODETEXT) {
                self->render();
            }
            return 0;
        case WM_RENDERALLFORMATS:
            // The window goes while the text is on offer, which the worker's restore prevents;
            // should it happen all the same, the reader that comes later still finds the text.
            if (self != nullptr && OpenClipboard(window)) {
                if (GetClipboardOwner() == window) {
                    self->render();
                }
                CloseClipboard();
            }
            return 0;
        case WM_CLOSE:
            PostQuitMessage(0);  // the thread destroys the window as it ends
            return 0;
        default:
            return DefWindowProcW(window, message, wparam, lparam);
    }
}

void Win32PasteClipboard::render() {
    const std::lock_guard<std::mutex> guard(lock_);
    if (!offering_) {
        return;
    }
    put_clipboard_memory(CF_UNICODETEXT, offered_.c_str(),
                         (offered_.size() + 1) * sizeof(char16_t));
    offering_ = false;
    rendered_ = true;
    rendered_sequence_ = GetClipboardSequenceNumber();
    read_.notify_all();
}

void Win32PasteClipboard::read_open_clipboard() {
    kept_.clear();
    kept_sequence_ = GetClipboardSequenceNumber();
    for (UINT format = EnumClipboardFormats(0); format != 0;
         format = EnumClipboardFormats(format)) {
        if (made_from_another(format) || owners_handle(format)) {
            continue;
        }
        if (std::optional<std::string> bytes = read_clipboard_format(format)) {
            kept_.push_back({format, std::move(*bytes)});
        }
    }
}

bool Win32PasteClipboard::keep() {
    kept_.clear();
    if (!ready() || !open_clipboard(window_)) {
        return false;
    }
    const ClipboardOpen open;
    read_open_clipboard();
    return true;
}

bool Win32PasteClipboard::offer(std::u16string_view text) {
    if (!open_clipboard(window_)) {
        return false;
    }
    bool offered = false;
    {
        const ClipboardOpen open;
        // A copy made between keep() and now is the one to put back.
        if (GetClipboardSequenceNumber() != kept_sequence_) {
            read_open_clipboard();
        }
        if (EmptyClipboard()) {
            {
                const std::lock_guard<std::mutex> guard(lock_);
                offered_.assign(text);
                offering_ = true;
                rendered_ = false;
            }
            // The exclusions first: a clipboard listener that reads as the text appears finds
            // them beside it.
            offered = put_exclusions();
            if (offered) {
                // Offered by delayed rendering the call returns no handle: only the error tells.
                SetLastError(ERROR_SUCCESS);
                offered = SetClipboardData(CF_UNICODETEXT, nullptr) != nullptr ||
                          GetLastError() == ERROR_SUCCESS;
            }
        }
    }
    const std::lock_guard<std::mutex> guard(lock_);
    offer_sequence_ = GetClipboardSequenceNumber();
    rendered_sequence_ = offer_sequence_;
    return offered;
}

bool Win32PasteClipboard::wait_read(int limit_ms) {
    std::unique_lock<std::mutex> guard(lock_);
    read_.wait_for(guard, std::chrono::milliseconds(limit_ms), [this] { return rendered_; });
    return rendered_;
}

RestoreOutcome Win32PasteClipboard::restore_if_ours() {
    if (!open_clipboard(window_)) {
        return RestoreOutcome::Busy;
    }
    const ClipboardOpen open;
    {
        const std::lock_guard<std::mutex> guard(lock_);
        offering_ = false;
        // Another program that copied emptied the clipboard and owns it; one that only added a
        // format raised the sequence number. Our own rendering may raise it once more, as it
        // puts the text there or as the reader closes the clipboard after it.
        const DWORD sequence = GetClipboardSequenceNumber();
        const bool unchanged =
            sequence == offer_sequence_ || (rendered_ && sequence - rendered_sequence_ <= 1);
        if (GetClipboardOwner() != window_ || !unchanged) {
            kept_.clear();
            return RestoreOutcome::LeftTheirs;
        }
    }
    if (!EmptyClipboard()) {
        return RestoreOutcome::Busy;
    }
    for (const KeptFormat& kept : kept_) {
        put_clipboard_format(kept.format, kept.bytes);
    }
    kept_.clear();
    return RestoreOutcome::Restored;
}

}  // namespace hv::typer
