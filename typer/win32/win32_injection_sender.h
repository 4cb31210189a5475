#pragma once

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <memory>

#include "typer/injection_sender.h"
#include "typer/pipeline_shared.h"
#include "typer/win32/win32_paste_clipboard.h"

namespace hv::typer {

// Sends with SendInput; every event carries injection_marker. Results are not checked: a lost
// event cannot be told from a delivered one, and a job is never retried.
class Win32InjectionSender : public InjectionSender {
  public:
    // `chosen` holds the user's ways of sending per application; `user_input_passed` is the
    // hooks' count of the user's events they let pass.
    Win32InjectionSender(const SendModesSlot& chosen,
                         const std::atomic<std::uint64_t>& user_input_passed)
        : chosen_(chosen), user_input_passed_(user_input_passed) {}

    void send_backspace() override;
    void send_text(std::u16string_view text) override;
    void send_key(KeyStroke stroke) override;
    void send_mouse(MouseStroke stroke) override;
    void pause(int milliseconds) override;
    ModifierSides held_sides() override;
    FieldSelection focused_selection() override;
    bool focused_field_settled() override;
    std::uint64_t user_input_passed() override;
    void send_text_erased(char16_t unit) override;
    // Decided once per focused control: a new control, or new choices of the user, decide again.
    // The class name and the process are asked only then.
    SendWay focused_send_way() override;
    void send_erase_and_text(std::int32_t backspaces, std::u16string_view text) override;
    void send_select_left(std::int32_t characters) override;
    // Through the clipboard, kept and put back around it; typed as Unicode input when the
    // clipboard cannot be used.
    void send_paste(std::u16string_view text) override;

  private:
    const SendModesSlot& chosen_;
    const std::atomic<std::uint64_t>& user_input_passed_;
    HWND decided_for_ = nullptr;      // the focused control the way was decided for
    std::uint64_t decided_with_ = 0;  // the version of the user's choices it was decided with
    SendWay way_;
    std::unique_ptr<Win32PasteClipboard> paste_clipboard_;  // made at the first paste
};

// The marked press and release of a key without meaning (0xE8), sent at once from the calling
// thread: after a swallowed key with Shift down, the system then does not see Shift pressed
// and released alone (which would switch the keyboard layout in some configurations).
void send_guard_key();

}  // namespace hv::typer
