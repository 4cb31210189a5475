/*
 * Declares the Windows implementation of DecisionSystem that the hook thread calls. Each override
 * either answers one question (key and Caps Lock state, ticks, windows and their processes,
 * elevation, layout, the caret) or performs one act (the guard key, waking the watcher, writing
 * the log). The object keeps the watcher's wake event, an elevation answer and the pipeline's log.
 */
#pragma once

#include <windows.h>

#include <optional>

#include "typer/decision_system.h"
#include "typer/win32/diagnostic_log.h"

namespace hv::typer {

// The hook thread's view of Windows.
class Win32DecisionSystem : public DecisionSystem {
  public:
    // wake_event: the foreground watcher's auto-reset event (may be null); log: the pipeline's
    // diagnostic log.
    Win32DecisionSystem(HANDLE wake_event, DiagnosticLog& log)
        : wake_event_(wake_event), log_(log) {}

    bool async_key_down(std::uint8_t vk) override;
    bool caps_lock_on() override;
    std::uint64_t tick_count() override;
    WindowId foreground_window() override;
    WindowId window_at(ScreenPoint point) override;
    std::u16string window_class_name(WindowId window) override;
    std::uint32_t window_process_id(WindowId window) override;
    WindowId find_child_window(WindowId parent, WindowId after,
                               std::u16string_view class_name) override;
    std::uint32_t own_process_id() override;
    bool program_elevated() override;
    bool is_process_elevated(std::uint32_t process_id) override;
    std::u16string process_file_name(std::uint32_t process_id) override;
    bool foreground_uses_east_asian_layout() override;
    bool caret_at_field_start() override;
    LayoutCharacter layout_character(std::uint8_t vk, bool shift, bool caps_lock) override;
    void send_guard_key() override;
    void wake_watcher() override;
    bool log_open() override { return log_.is_open(); }
    void write_log(std::string_view line) override;

  private:
    HANDLE wake_event_;
    // An optional, so "not yet known" stays distinct from a known false.
    std::optional<bool> program_elevated_;
    // Held by reference: the log must outlive this object.
    DiagnosticLog& log_;
};

}  // namespace hv::typer
