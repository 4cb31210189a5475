#pragma once

#include <cstdint>
#include <string_view>

#include "typer/key_stroke.h"
#include "typer/modifier_sides.h"
#include "typer/send_way.h"

namespace hv::typer {

// What the focused control tells of its selection when asked.
enum class FieldSelection : std::uint8_t {
    Unknown,   // no answer: not an edit control, or none within a short limit
    Caret,     // no selection, only the caret
    Selected,  // a selection, which the next Backspace erases alone
};

// What the injection worker asks of the system. Every event sent carries injection_marker.
class InjectionSender {
  public:
    virtual ~InjectionSender() = default;
    // One Backspace pressed and released.
    virtual void send_backspace() = 0;
    // Each code unit as Unicode input, pressed and released, in one batch.
    virtual void send_text(std::u16string_view text) = 0;
    // A virtual key pressed, released or both, as the keyboard would send it.
    virtual void send_key(KeyStroke stroke) = 0;
    // A mouse button pressed or released at the point, the pointer moved there with it.
    virtual void send_mouse(MouseStroke stroke) = 0;
    // Gives the application time to process a Backspace before the next event.
    virtual void pause(int milliseconds) = 0;
    // The modifier keys the system holds down now.
    virtual ModifierSides held_sides() = 0;
    // The selection of the focused control of the foreground window, asked on the worker
    // thread. Unknown when there is no such control, when it does not answer the question of
    // an edit control, or when it does not answer within a short limit. The question is answered
    // ahead of input still queued for the control: the answer tells of the control as it has
    // handled its input so far.
    virtual FieldSelection focused_selection() = 0;
    // Whether the focused control of the foreground window has handled all input that reached
    // it before the call, the worker's own and the user's: waits a short limit for it. False
    // when that cannot be told, or not within the limit.
    virtual bool focused_field_settled() = 0;
    // How many of the user's key and mouse events the hooks have let pass to applications so
    // far.
    virtual std::uint64_t user_input_passed() = 0;
    // The code unit typed and then erased by one Backspace, in one batch: no other input, the
    // user's keys and clicks included, comes between the two.
    virtual void send_text_erased(char16_t unit) = 0;

    // The way of sending for the focused control of the foreground window, asked on the worker
    // thread before each edit; the standard way when there is no such control.
    virtual SendWay focused_send_way() = 0;
    // Backspaces, then each code unit of the text as Unicode input, all in one batch.
    virtual void send_erase_and_text(std::int32_t backspaces, std::u16string_view text) = 0;
    // Selects `characters` characters left of the caret, in one batch: Shift pressed, Left
    // pressed and released each time, Shift released.
    virtual void send_select_left(std::int32_t characters) = 0;
    // Pastes the text at the caret through the clipboard, which afterwards holds what it held
    // before; Ctrl+V goes with no other modifier held.
    virtual void send_paste(std::u16string_view text) = 0;
};

}  // namespace hv::typer
