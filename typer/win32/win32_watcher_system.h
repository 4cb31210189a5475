#pragma once

#include <windows.h>

#include <atomic>
#include <optional>

#include "typer/pipeline_notices.h"
#include "typer/win32/diagnostic_log.h"
#include "typer/watcher_system.h"

namespace hv::typer {

// The foreground watcher's view of Windows.
class Win32WatcherSystem : public WatcherSystem {
  public:
    // wake_event: the auto-reset event the hook signals (may be null: the watcher then only
    // polls). notices hears when the application in front changed. log: the pipeline's
    // diagnostic log.
    Win32WatcherSystem(HANDLE wake_event, PipelineNotices& notices, DiagnosticLog& log)
        : wake_event_(wake_event), notices_(notices), log_(log) {}

    // The thread that owns the hooks; set once it runs.
    void set_hook_thread(DWORD thread_id) { hook_thread_.store(thread_id); }

    bool wait_for_wake(int milliseconds) override;
    void sleep(int milliseconds) override;
    std::uint64_t tick_count() override;
    WindowId foreground_window() override;
    bool foreground_uses_east_asian_layout() override;
    WindowId input_method_window(WindowId foreground) override;
    std::optional<std::uintptr_t> input_method_control(WindowId ime_window,
                                                       unsigned command) override;
    std::optional<int> user_notification_state() override;
    std::u16string window_class_name(WindowId window) override;
    WindowId find_child_window(WindowId parent, WindowId after,
                               std::u16string_view class_name) override;
    bool is_maximized(WindowId window) override;
    std::optional<ScreenRect> window_rect(WindowId window) override;
    std::optional<ScreenRect> monitor_rect(WindowId window) override;
    std::uint32_t window_process_id(WindowId window) override;
    std::uint32_t own_process_id() override;
    std::u16string process_file_name(std::uint32_t process_id) override;
    std::uint32_t last_input_tick() override;
    void reinstall_hooks() override;
    std::u16string input_desktop_name() override;
    std::u16string own_desktop_name() override;
    bool elevated_above_us(std::uint32_t process_id) override;
    bool log_open() override { return log_.is_open(); }
    void write_log(std::string_view line) override { log_.write(line); }
    void app_changed() override;

  private:
    HANDLE wake_event_;
    PipelineNotices& notices_;
    DiagnosticLog& log_;
    std::atomic<DWORD> hook_thread_{0};
    std::optional<bool> program_elevated_;  // asked once, when first needed
};

}  // namespace hv::typer
