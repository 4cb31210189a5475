#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "typer/application_windows.h"
#include "typer/key_stroke.h"
#include "typer/pipeline_shared.h"

namespace hv::typer {

// What a key types on a keyboard layout.
struct LayoutCharacter {
    // The one character the key types; 0 when it types none, a control character or several.
    char16_t character = 0;
    // The key types nothing itself but changes the next key's character (^ on a German keyboard).
    bool dead_key = false;
};

// What the key decision asks of the system, on the hook thread. The Windows build answers from
// Win32; tests answer from a script. The application in front is named through
// ApplicationWindows, asked only when the foreground window changed.
class DecisionSystem : public ApplicationWindows {
  public:
    virtual ~DecisionSystem() = default;

    // The system's own view of a key (GetAsyncKeyState): every event that passed the hooks, and
    // every one injected, whether our hook saw it or not. Not yet the event being decided.
    virtual bool async_key_down(std::uint8_t vk) = 0;
    // Caps Lock is toggled on.
    virtual bool caps_lock_on() = 0;
    // Milliseconds since the system started.
    virtual std::uint64_t tick_count() = 0;

    virtual WindowId foreground_window() = 0;
    // The window at a point of the screen; 0 when there is none.
    virtual WindowId window_at(ScreenPoint point) = 0;
    // Whether this program runs elevated; asked once, when first needed.
    virtual bool program_elevated() = 0;
    virtual bool is_process_elevated(std::uint32_t process_id) = 0;
    // The keyboard layout of the window in front is Japanese, Korean or Chinese.
    virtual bool foreground_uses_east_asian_layout() = 0;
    // What the key types on the keyboard layout of the window in front, with Shift and Caps Lock
    // as given and no other modifier, read without changing any keyboard state (a dead key
    // waiting in the application still waits); nothing, as a key that types no character, when
    // no window is in front.
    virtual LayoutCharacter layout_character(std::uint8_t vk, bool shift, bool caps_lock) = 0;
    // The focused control of the window in front is a text field (an edit or rich edit control)
    // with its caret at the very start and nothing selected. Asked once after a click, before
    // the first letter typed; a field that does not answer at once is not at its start.
    virtual bool caret_at_field_start() = 0;

    // Sends the marked press and release of a key without meaning at once, so that the system
    // does not take a swallowed key's Shift for a Shift pressed alone.
    virtual void send_guard_key() = 0;
    // Makes the foreground watcher look again now.
    virtual void wake_watcher() = 0;

    // The diagnostic log: whether it is open, and one line to append and flush.
    virtual bool log_open() = 0;
    virtual void write_log(std::string_view line) = 0;
};

}  // namespace hv::typer
