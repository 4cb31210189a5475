#include "typer/win32/session_watch.h"

#include <wtsapi32.h>

#include <string>

namespace hv::typer {

namespace {

constexpr wchar_t window_class[] = L"HalverinSessionWatch";

using RegisterFn = BOOL(WINAPI*)(HWND, DWORD);

template <typename Function>
Function bind(HMODULE library, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

}  // namespace

SessionWatch::SessionWatch(PipelineShared& shared, DiagnosticLog& log)
    : shared_(shared),
      log_(log),
      wtsapi_(LoadLibraryExW(L"wtsapi32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
    if (!wtsapi_) {
        return;
    }
    const auto register_notification =
        bind<RegisterFn>(wtsapi_.get(), "WTSRegisterSessionNotification");
    const auto unregister = bind<UnregisterFn>(wtsapi_.get(), "WTSUnRegisterSessionNotification");
    if (register_notification == nullptr || unregister == nullptr) {
        return;
    }
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW window_class_info{};
    window_class_info.lpfnWndProc = window_proc;
    window_class_info.hInstance = instance;
    window_class_info.lpszClassName = window_class;
    RegisterClassW(&window_class_info);  // already there when the pipeline started before
    window_.reset(CreateWindowExW(0, window_class, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  instance, this));
    if (window_ && register_notification(window_.get(), NOTIFY_FOR_THIS_SESSION)) {
        unregister_ = unregister;
    }
}

SessionWatch::~SessionWatch() {
    if (unregister_ != nullptr) {
        unregister_(window_.get());
    }
    window_.reset();
}

LRESULT CALLBACK SessionWatch::window_proc(HWND window, UINT message, WPARAM wparam,
                                           LPARAM lparam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    } else if (message == WM_WTSSESSION_CHANGE) {
        if (auto* watch =
                reinterpret_cast<SessionWatch*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
            watch->session_changed(wparam);
        }
        return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

void SessionWatch::session_changed(WPARAM change) {
    const char* what = nullptr;
    switch (change) {
        case WTS_SESSION_LOCK:
            shared_.session_locked.store(true);
            what = "SESSION locked";
            break;
        case WTS_SESSION_UNLOCK:
            shared_.session_locked.store(false);
            shared_.forget_held_keys.store(true);
            what = "SESSION unlocked: held keys forgotten";
            break;
        case WTS_CONSOLE_CONNECT:
        case WTS_REMOTE_CONNECT:
            // Keys were let go of while the session had no keyboard of ours.
            shared_.forget_held_keys.store(true);
            what = "SESSION connected: held keys forgotten";
            break;
        default:
            return;
    }
    if (log_.is_open()) {
        log_.write(std::to_string(GetTickCount64()) + " " + what + "\n");
    }
}

}  // namespace hv::typer
