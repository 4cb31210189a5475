#pragma once

#include <atomic>
#include <cstdint>

#include "typer/injection_sender.h"

namespace hv::typer {

// Sends with SendInput; every event carries injection_marker. Results are not checked: a lost
// event cannot be told from a delivered one, and a job is never retried.
class Win32InjectionSender : public InjectionSender {
  public:
    // `user_input_passed` is the hooks' count of the user's events they let pass.
    explicit Win32InjectionSender(const std::atomic<std::uint64_t>& user_input_passed)
        : user_input_passed_(user_input_passed) {}

    void send_backspace() override;
    void send_text(std::u16string_view text) override;
    void send_key(KeyStroke stroke) override;
    void pause(int milliseconds) override;
    ModifierSides held_sides() override;
    FieldSelection focused_selection() override;
    bool focused_field_settled() override;
    std::uint64_t user_input_passed() override;
    void send_text_erased(char16_t unit) override;

  private:
    const std::atomic<std::uint64_t>& user_input_passed_;
};

// The marked press and release of a key without meaning (0xE8), sent at once from the calling
// thread: after a swallowed key with Shift down, the system then does not see Shift pressed
// and released alone (which would switch the keyboard layout in some configurations).
void send_guard_key();

}  // namespace hv::typer
