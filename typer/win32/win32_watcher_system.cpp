/*
 * Implements the foreground watcher's window onto Windows. It covers waiting on the wake event,
 * the foreground and input method windows, window and monitor rectangles, process identity and
 * elevation, desktop names and the last input time. It also posts a reinstall request to the hook
 * thread. Window handles travel as WindowId by plain casts, so the watcher's logic never holds
 * Windows types. Several queries forward to the shared helpers of process_queries. Failed queries
 * mostly come back as std::nullopt or an empty string.
 */
#include "typer/win32/win32_watcher_system.h"

#include <imm.h>
#include <shellapi.h>

#include <iterator>
#include <string_view>

#include "typer/win32/hook_thread_messages.h"
#include "typer/win32/process_queries.h"
#include "win32/owned_handles.h"

namespace hv::typer {

namespace {

// The two casts are inverse: an id made by to_id comes back as the same HWND.
HWND to_hwnd(WindowId window) {
    return reinterpret_cast<HWND>(window);
}
WindowId to_id(HWND window) {
    return reinterpret_cast<WindowId>(window);
}

// The right and bottom edges stay exclusive, as in RECT.
ScreenRect to_screen_rect(const RECT& rect) {
    return {static_cast<std::int32_t>(rect.left), static_cast<std::int32_t>(rect.top),
            static_cast<std::int32_t>(rect.right), static_cast<std::int32_t>(rect.bottom)};
}

// The name of a window station or desktop; empty when it cannot be read.
std::u16string object_name(HANDLE object) {
    // The size passed is in bytes, as the call expects. A name longer than the buffer makes the
    // call fail, and that gives the empty name.
    wchar_t name[256];
    DWORD needed = 0;
    if (object == nullptr ||
        !GetUserObjectInformationW(object, UOI_NAME, name, sizeof name, &needed)) {
        return {};
    }
    // The last slot is forced to a terminator, so the view stops inside the buffer even when the
    // name filled it.
    name[std::size(name) - 1] = L'\0';
    const std::wstring_view view(name);
    return std::u16string(view.begin(), view.end());
}

}  // namespace

// True only when the event was signalled in time. Waiting on an auto-reset event also resets it,
// so one signal wakes one wait. Without an event the full time is slept and no wake is reported.
bool Win32WatcherSystem::wait_for_wake(int milliseconds) {
    if (wake_event_ == nullptr) {
        Sleep(static_cast<DWORD>(milliseconds));
        return false;
    }
    return WaitForSingleObject(wake_event_, static_cast<DWORD>(milliseconds)) == WAIT_OBJECT_0;
}

void Win32WatcherSystem::sleep(int milliseconds) {
    Sleep(static_cast<DWORD>(milliseconds));
}

std::uint64_t Win32WatcherSystem::tick_count() {
    return GetTickCount64();
}

WindowId Win32WatcherSystem::foreground_window() {
    return to_id(GetForegroundWindow());
}

bool Win32WatcherSystem::foreground_uses_east_asian_layout() {
    return typer::foreground_uses_east_asian_layout();
}

WindowId Win32WatcherSystem::input_method_window(WindowId foreground) {
    HWND focus = to_hwnd(foreground);
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    // A null or vanished window gives thread 0; the foreground window itself is then used.
    const DWORD thread = GetWindowThreadProcessId(focus, nullptr);
    if (thread != 0 && GetGUIThreadInfo(thread, &info) && info.hwndFocus != nullptr) {
        focus = info.hwndFocus;
    }
    return to_id(ImmGetDefaultIMEWnd(focus));
}

std::optional<std::uintptr_t> Win32WatcherSystem::input_method_control(WindowId ime_window,
                                                                       unsigned command) {
    DWORD_PTR result = 0;
    // Waits at most 50 ms, and returns at once if the window's thread is hung. A timeout gives
    // std::nullopt, so it is never mistaken for an answer of 0.
    if (!SendMessageTimeoutW(to_hwnd(ime_window), WM_IME_CONTROL, command, 0,
                             SMTO_BLOCK | SMTO_ABORTIFHUNG, 50, &result)) {
        return std::nullopt;
    }
    return result;
}

std::optional<int> Win32WatcherSystem::user_notification_state() {
    QUERY_USER_NOTIFICATION_STATE state{};
    // Any result other than S_OK counts as no answer.
    if (SHQueryUserNotificationState(&state) != S_OK) {
        return std::nullopt;
    }
    return static_cast<int>(state);
}

std::u16string Win32WatcherSystem::window_class_name(WindowId window) {
    return typer::window_class_name(to_hwnd(window));
}

WindowId Win32WatcherSystem::find_child_window(WindowId parent, WindowId after,
                                               std::u16string_view class_name) {
    return to_id(typer::find_child_window(to_hwnd(parent), to_hwnd(after), class_name));
}

bool Win32WatcherSystem::is_maximized(WindowId window) {
    return IsZoomed(to_hwnd(window)) != 0;
}

std::optional<ScreenRect> Win32WatcherSystem::window_rect(WindowId window) {
    RECT rect{};
    if (!GetWindowRect(to_hwnd(window), &rect)) {
        return std::nullopt;
    }
    return to_screen_rect(rect);
}

std::optional<ScreenRect> Win32WatcherSystem::monitor_rect(WindowId window) {
    // A window off every screen still gets the nearest monitor. The full monitor rectangle is
    // taken, taskbar included, not the work area.
    const HMONITOR monitor = MonitorFromWindow(to_hwnd(window), MONITOR_DEFAULTTONEAREST);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (monitor == nullptr || !GetMonitorInfoW(monitor, &info)) {
        return std::nullopt;
    }
    return to_screen_rect(info.rcMonitor);
}

std::uint32_t Win32WatcherSystem::window_process_id(WindowId window) {
    return typer::window_process_id(to_hwnd(window));
}

std::uint32_t Win32WatcherSystem::own_process_id() {
    return GetCurrentProcessId();
}

std::u16string Win32WatcherSystem::process_file_name(std::uint32_t process_id) {
    return typer::process_file_name(process_id);
}

std::uint32_t Win32WatcherSystem::last_input_tick() {
    LASTINPUTINFO info{};
    info.cbSize = sizeof info;
    // Without an answer the input counts as seen: nothing is reinstalled on a guess.
    return GetLastInputInfo(&info) ? info.dwTime : GetTickCount() - 1;
}

void Win32WatcherSystem::reinstall_hooks() {
    // Thread 0 means the hook thread is not known, and nothing is posted.
    if (const DWORD thread = hook_thread_.load(); thread != 0) {
        PostThreadMessageW(thread, hook_thread_messages::reinstall_hooks, 0, 0);
    }
}

std::u16string Win32WatcherSystem::input_desktop_name() {
    // Opening the secure desktop (the lock screen's sign-in, a UAC prompt, Ctrl+Alt+Del) is
    // refused: that is the empty name.
    const OwnedDesktop desktop(OpenInputDesktop(0, FALSE, DESKTOP_READOBJECTS));
    return desktop ? object_name(desktop.get()) : std::u16string();
}

std::u16string Win32WatcherSystem::own_desktop_name() {
    // The handle from GetThreadDesktop is not owned, so it is not closed.
    return object_name(GetThreadDesktop(GetCurrentThreadId()));
}

// Process 0 is never above us. Our own elevation is asked once and cached in program_elevated_.
// The answer is true only when we are not elevated and the other process is.
bool Win32WatcherSystem::elevated_above_us(std::uint32_t process_id) {
    if (process_id == 0) {
        return false;
    }
    if (!program_elevated_) {
        program_elevated_ = typer::is_process_elevated(GetCurrentProcessId());
    }
    return !*program_elevated_ && typer::is_process_elevated(process_id);
}

void Win32WatcherSystem::app_changed() {
    notices_.app_changed();
}

}  // namespace hv::typer
