#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "typer/application_windows.h"
#include "typer/pipeline_shared.h"

namespace hv::typer {

struct ScreenRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};

// What the foreground watcher asks of the system, on its own thread.
class WatcherSystem : public ApplicationWindows {
  public:
    virtual ~WatcherSystem() = default;

    // Waits until woken or until the time is up; true when woken.
    virtual bool wait_for_wake(int milliseconds) = 0;
    virtual void sleep(int milliseconds) = 0;
    virtual std::uint64_t tick_count() = 0;

    virtual WindowId foreground_window() = 0;
    virtual bool foreground_uses_east_asian_layout() = 0;
    // The default input-method window of the window with the keyboard focus in the foreground
    // thread (the foreground window itself when none has the focus); 0 when there is none.
    virtual WindowId input_method_window(WindowId foreground) = 0;
    // Sends an input-method control command with a short time limit; nothing when the window
    // did not answer in time.
    virtual std::optional<std::uintptr_t> input_method_control(WindowId ime_window,
                                                               unsigned command) = 0;
    // SHQueryUserNotificationState; nothing when the query fails.
    virtual std::optional<int> user_notification_state() = 0;

    virtual bool is_maximized(WindowId window) = 0;
    virtual std::optional<ScreenRect> window_rect(WindowId window) = 0;
    // The rectangle of the monitor nearest to the window.
    virtual std::optional<ScreenRect> monitor_rect(WindowId window) = 0;

    // The 32-bit tick of the system's last keyboard or mouse input (GetLastInputInfo).
    virtual std::uint32_t last_input_tick() = 0;
    // Asks the hook thread to install both hooks again.
    virtual void reinstall_hooks() = 0;
    // The name of the desktop that receives the user's input; empty when it cannot be opened,
    // as while the secure desktop has it.
    virtual std::u16string input_desktop_name() = 0;
    // The name of the desktop of the program's threads and hooks.
    virtual std::u16string own_desktop_name() = 0;
    // Whether the process runs elevated while this program does not, so that Windows keeps the
    // input to its windows from our hooks; a process that cannot be asked counts as elevated,
    // and process 0 (no window) as not.
    virtual bool elevated_above_us(std::uint32_t process_id) = 0;
    // The diagnostic log: whether it is open, and one line to append and flush.
    virtual bool log_open() = 0;
    virtual void write_log(std::string_view line) = 0;
    // Tells the program that the application the user works in changed.
    virtual void app_changed() = 0;
};

}  // namespace hv::typer
