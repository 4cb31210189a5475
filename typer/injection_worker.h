#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "typer/injection_queue.h"
#include "typer/injection_sender.h"

namespace hv::typer {

// Sends the queued jobs in order. The decision queues the user's modifier presses and releases
// among the other keys while jobs are pending, so every job meets the modifiers the user held
// when it was queued and nothing is sent around it. Only when the system holds other modifiers
// than the hook saw (a key whose events the hook missed) are they set as the job needs and put
// back after it.
class InjectionWorker {
  public:
    explicit InjectionWorker(InjectionSender& sender) : sender_(sender) {}

    // Sends one job: a replayed modifier press or release, a replayed mouse button, or its edit
    // (after clearing the field's selection when the job asks) the way the focused control takes
    // it, then its key. `after_idle` for the first job after none was pending: the user's own keys
    // reached the system directly meanwhile, so the system is asked which modifiers it holds.
    void send(const InjectionJob& job, bool after_idle);
    // At the stop: every key whose press reached the system and whose release was among the
    // dropped jobs, or was never queued after a replayed press, is released now, and so is every
    // mouse button a replay pressed and none released. Once the hook is gone the user's own
    // releases reach the system directly; a release dropped here never would, and the key would
    // stay down after the program ended.
    void finish(const std::vector<InjectionJob>& dropped);
    // The worker thread's body: sends the queued jobs until the queue is stopped. A job already
    // taken is finished; jobs still waiting at the stop are dropped, and finish() releases what
    // their loss would leave down.
    void run(InjectionQueue& queue);

  private:
    // The way's pause, if it makes one.
    void settle(const SendWay& way);
    // Each Backspace alone, with the way's pause after it.
    void send_backspaces(std::int32_t count, const SendWay& way);
    // The text in pieces of at most max_piece_units, with the way's pause between them.
    void send_pieces(std::u16string_view text, const SendWay& way);
    // The Backspaces with the first piece of the text in one batch, the rest in pieces, with
    // no pause: for controls that handle their input queue in order.
    void send_fast(std::int32_t backspaces, std::u16string_view text);
    // Every Backspace and character alone, each followed by the way's pause.
    void send_paced(std::int32_t backspaces, std::u16string_view text, const SendWay& way);
    // The characters to replace selected and typed over: no Backspace unless nothing is typed.
    void send_over_selection(std::int32_t backspaces, std::u16string_view text, ModifierSides held,
                             const SendWay& way);
    // The text pasted with the user's modifiers `held` lifted for Ctrl+V and put back.
    void send_pasted(std::u16string_view text, ModifierSides held);

    InjectionSender& sender_;
    ModifierSides system_holds_ = 0;   // the system's modifiers, as last asked plus what was sent
    ModifierSides replayed_down_ = 0;  // pressed by a replay, not released by one yet
    // The mouse buttons pressed by a replay and not released by one yet, each with its place.
    std::array<std::optional<ScreenPoint>, mouse_button_count> buttons_down_{};
    bool unsettled_input_ = false;  // text or a key sent since the last pause
};

}  // namespace hv::typer
