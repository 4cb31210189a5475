#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/shorthand.h"
#include "settings/settings.h"
#include "typer/injection_queue.h"

namespace hv::typer {

// A window as the portable code sees it: an opaque handle value, 0 for none.
using WindowId = std::uintptr_t;

// The settings handed from the main thread to the hook thread, which takes them over at its
// next key-down. Only the last record handed over counts.
class PendingSettings {
  public:
    void put(const Settings& settings);
    // The record handed over since the last take, if any.
    std::optional<Settings> take();

  private:
    std::mutex lock_;
    Settings settings_;
    bool pending_ = false;
};

// The name of the application the user worked in last, written by the foreground watcher and
// read by the tray menu.
class AppNameSlot {
  public:
    void set(std::u16string name);
    std::u16string get() const;

  private:
    mutable std::mutex lock_;
    std::u16string name_;
};

// The user's modes of sending per application, put by the main thread at every settings change,
// read by the worker when the focused control is new to it. Each put brings a new version, so
// that a way decided before it is decided again.
class SendModesSlot {
  public:
    void set(std::vector<AppSendMode> modes);
    std::vector<AppSendMode> get() const;
    std::uint64_t version() const { return version_.load(std::memory_order_acquire); }

  private:
    mutable std::mutex lock_;
    std::vector<AppSendMode> modes_;
    std::atomic<std::uint64_t> version_{0};
};

// Everything the pipeline's threads share. The four locks inside are never nested.
struct PipelineShared {
    InjectionQueue queue;
    PendingSettings pending_settings;
    AppNameSlot app_name;
    SendModesSlot send_modes;
    std::atomic<std::uint64_t> last_keydown_tick{0};
    std::atomic<bool> fullscreen_active{false};
    std::atomic<bool> ime_native_active{false};
    std::atomic<bool> capture_armed{false};
    // The program is ending: keys are no longer corrected, only kept in order behind the jobs.
    std::atomic<bool> stopping{false};
    // The user's shorthand, loaded by the main thread, read by the hook thread at word ends.
    engine::ShorthandSlot shorthand;
    // The 32-bit tick at which either hook last saw an event: the foreground watcher compares
    // it with the system's last input to notice lost hooks.
    std::atomic<std::uint32_t> last_hook_event_tick{0};
    // The 32-bit tick at which the hooks were last installed: input made before was not theirs
    // to see. An install is no event seen: were it one, the watcher would take every reinstall
    // for input the hooks saw, and install them again at each next key they miss.
    std::atomic<std::uint32_t> hooks_installed_tick{0};

    // What the hook thread does once it has installed the hooks, at the start or again.
    void hooks_installed(std::uint32_t tick);
    // Keys may have been released where no hook of ours could see it (the session was locked,
    // another desktop had the input, the hooks were reinstalled): set by whoever notices, taken
    // by the hook thread at its next key event, which then forgets what it recorded as held.
    std::atomic<bool> forget_held_keys{false};
    // The session is locked or disconnected: input goes to the secure desktop or nowhere, never
    // to our hooks. Written by the hook thread's session notifications.
    std::atomic<bool> session_locked{false};
    // How many of the user's key and mouse events the hooks have let pass to applications: the
    // worker trusts what the focused field tells of its selection only when none came while it
    // made sure the field had handled its input and asked it (see clear_autocomplete).
    std::atomic<std::uint64_t> user_input_passed{0};
};

}  // namespace hv::typer
