#pragma once

#include <cstdint>
#include <optional>

namespace hv::typer {

// Windows removes a low-level hook that keeps input waiting too long (heavy load, resume from
// sleep, a paused process), and says nothing. The only sign is input that the hooks never see:
// the system's last-input time moves on while the time of the last event either hook saw stays
// behind. Asking that way sends nothing, so no idle timer of the system is reset.
//
// Input the hooks miss is no sign while the session is locked, another desktop has the input (a
// UAC prompt, Ctrl+Alt+Del) or an elevated window is in front (Windows keeps the input to a
// window of higher rights from the hooks of lower ones): it never was theirs to see. Nor are the
// hooks reinstalled more than once for one stretch of missed input: a program whose own hook
// swallows keys (a remote desktop window, a remapper) keeps them from ours whatever we do, and
// every reinstall would put our hook ahead of its hook again. The stretch ends only when the hooks
// see new input; installing them again is no input.
//
// All times are the system's 32-bit millisecond tick counts, which wrap after 49.7 days.
class HookWatchdog {
  public:
    // Input the hooks did not see for this long means they are gone.
    static constexpr std::uint32_t unseen_limit_ms = 1000;
    // The two clocks are read at different moments and in different ways; input this little
    // newer than the hooks' last event counts as seen.
    static constexpr std::uint32_t clock_slack_ms = 100;

    enum class Finding {
        Seen,         // the hooks saw the last input made where they can see it
        Unseen,       // input they missed, for less than unseen_limit_ms so far
        Lost,         // install them again now
        Reinstalled,  // installed again in this stretch; no input since
        StillUnseen,  // installed again in this stretch, and they miss input still
        Elsewhere,    // the session is locked, another desktop has the input, or the window in
                      // front is elevated above us
    };

    // last_input: the system's last input; last_seen: the last event either hook saw;
    // installed: when the hooks were last installed; now: the time of this look;
    // input_elsewhere: the session is locked, another desktop than ours has the input, or the
    // window in front runs elevated while this program does not.
    Finding look(std::uint32_t last_input, std::uint32_t last_seen, std::uint32_t installed,
                 std::uint32_t now, bool input_elsewhere);
    // How long the current stretch of missed input has been noticed; 0 outside one.
    std::uint32_t unseen_for(std::uint32_t now) const;

  private:
    std::optional<std::uint32_t> unseen_since_;  // when this stretch was first noticed
    bool reinstalled_ = false;                   // in this stretch
    // The input came back to our desktop at this time: input made before was not the hooks'.
    std::optional<std::uint32_t> back_since_;
    bool elsewhere_ = false;
};

}  // namespace hv::typer
