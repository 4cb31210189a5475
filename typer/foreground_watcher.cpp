#include "typer/foreground_watcher.h"

#include <string>
#include <string_view>

#include "typer/application_windows.h"

namespace hv::typer {

namespace {

constexpr unsigned imc_get_conversion_mode = 1;
constexpr unsigned imc_get_open_status = 5;
constexpr std::uintptr_t ime_cmode_native = 1;

// Windows of the shell itself: the desktop, the taskbar and the notification area.
bool is_desktop_class(std::u16string_view name) {
    return name == u"Progman" || name == u"WorkerW" || name == u"Shell_TrayWnd";
}

// A desktop's name for the log; "(none)" for a desktop that cannot be opened.
std::string narrow(std::u16string_view name) {
    if (name.empty()) {
        return "(none)";
    }
    std::string out;
    for (char16_t c : name) {
        out += c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?';
    }
    return out;
}

}  // namespace

ForegroundWatcher::ForegroundWatcher(WatcherSystem& system, PipelineShared& shared)
    : system_(system), shared_(shared) {}

void ForegroundWatcher::run(const std::atomic<bool>& stop) {
    while (!stop.load()) {
        const bool woken = system_.wait_for_wake(pass_interval_ms);
        if (stop.load()) {
            return;
        }
        if (woken) {
            system_.sleep(settle_after_wake_ms);
            if (stop.load()) {
                return;
            }
        }
        pass(woken);
    }
}

void ForegroundWatcher::pass(bool woken) {
    const WindowId foreground = system_.foreground_window();
    const std::uint64_t now = system_.tick_count();

    bool test_input_method = true;
    if (!woken && last_ime_window_ == foreground) {
        const std::uint64_t last_key = shared_.last_keydown_tick.load();
        const bool typing = now < last_key || now - last_key < quiet_ms;
        const bool tested_lately = now - last_ime_tick_ <= quiet_ms;
        test_input_method = !(typing || tested_lately);
    }
    if (test_input_method) {
        shared_.ime_native_active.exchange(input_method_native(foreground));
        last_ime_window_ = foreground;
        last_ime_tick_ = now;
    }

    shared_.fullscreen_active.exchange(full_screen(foreground));

    if (foreground != previous_window_ || content_pending_) {
        remember_application(foreground);
        // A window keeps its process and its rights: asked once per window in front.
        elevated_in_front_ = system_.elevated_above_us(content_process(system_, foreground));
        previous_window_ = foreground;
    }

    watch_hooks(now);
}

void ForegroundWatcher::watch_hooks(std::uint64_t now) {
    if (!own_desktop_) {
        own_desktop_ = system_.own_desktop_name();
    }
    const std::u16string desktop = system_.input_desktop_name();
    if (input_desktop_ && desktop != *input_desktop_) {
        // Keys let go of on the other desktop were never seen by our hooks.
        shared_.forget_held_keys.store(true);
        log(now, "DESKTOP input on " + narrow(desktop) + ": held keys forgotten");
    }
    input_desktop_ = desktop;
    if (elevated_before_ && !elevated_in_front_) {
        // Keys let go of in the elevated window never reached our hooks either.
        shared_.forget_held_keys.store(true);
        log(now, "ELEVATED window left the front: held keys forgotten");
    }
    elevated_before_ = elevated_in_front_;
    const bool locked = shared_.session_locked.load();
    // Windows keeps the input to an elevated window from our hooks, as it keeps the input to
    // another desktop: the system's last input moves on there, and that is no sign of lost hooks.
    const bool elsewhere = locked || desktop != *own_desktop_ || elevated_in_front_;

    const auto tick = static_cast<std::uint32_t>(now);
    const HookWatchdog::Finding finding =
        hook_watchdog_.look(system_.last_input_tick(), shared_.last_hook_event_tick.load(),
                            shared_.hooks_installed_tick.load(), tick, elsewhere);
    using Finding = HookWatchdog::Finding;
    if (finding == Finding::Lost) {
        log(now, "HOOKS lost: input unseen for " + std::to_string(hook_watchdog_.unseen_for(tick)) +
                     " ms, installing them again");
        system_.reinstall_hooks();
    } else if (finding == Finding::Elsewhere &&
               (last_finding_ != Finding::Elsewhere || locked != locked_)) {
        log(now, locked ? std::string("HOOKS not watched while the session is locked")
                 : desktop != *own_desktop_
                     ? "HOOKS not watched while desktop " + narrow(desktop) + " has the input"
                     : std::string("HOOKS not watched while an elevated window is in front"));
    } else if (finding == Finding::StillUnseen && last_finding_ != Finding::StillUnseen) {
        log(now, "HOOKS still miss input: installed again once, not again until they see some");
    } else if (finding == Finding::Seen &&
               (last_finding_ == Finding::Reinstalled || last_finding_ == Finding::StillUnseen)) {
        log(now, "HOOKS see input again");
    }
    last_finding_ = finding;
    locked_ = locked;
}

void ForegroundWatcher::log(std::uint64_t now, const std::string& what) {
    if (!system_.log_open()) {
        return;
    }
    system_.write_log(std::to_string(now) + " " + what + "\n");
}

bool ForegroundWatcher::input_method_native(WindowId foreground) {
    if (!system_.foreground_uses_east_asian_layout()) {
        return false;
    }
    const WindowId ime = system_.input_method_window(foreground);
    if (ime == 0) {
        return false;
    }
    const std::optional<std::uintptr_t> open =
        system_.input_method_control(ime, imc_get_open_status);
    if (!open || *open == 0) {
        return false;
    }
    // An open input method that does not tell its mode is taken to compose.
    const std::optional<std::uintptr_t> mode =
        system_.input_method_control(ime, imc_get_conversion_mode);
    return !mode || (*mode & ime_cmode_native) != 0;
}

bool ForegroundWatcher::full_screen(WindowId foreground) {
    if (const std::optional<int> state = system_.user_notification_state();
        state && (*state == 2 || *state == 3 || *state == 4)) {
        return true;  // busy, Direct3D full screen, presentation mode
    }
    if (foreground == 0 || is_desktop_class(system_.window_class_name(foreground)) ||
        system_.is_maximized(foreground)) {
        return false;
    }
    const std::optional<ScreenRect> window = system_.window_rect(foreground);
    const std::optional<ScreenRect> monitor =
        window ? system_.monitor_rect(foreground) : std::nullopt;
    if (!window || !monitor) {
        return false;
    }
    return window->left <= monitor->left && window->top <= monitor->top &&
           window->right >= monitor->right && window->bottom >= monitor->bottom;
}

void ForegroundWatcher::remember_application(WindowId foreground) {
    const WindowApplication app = window_application(system_, foreground);
    content_pending_ = app.content_pending;
    if (!app.user_works_in) {
        return;
    }
    const bool changed = shared_.app_name.get() != app.name;
    shared_.app_name.set(app.name);
    if (changed) {
        system_.app_changed();
    }
}

}  // namespace hv::typer
