#pragma once

#include <cstdint>
#include <optional>

namespace hv::typer {

// Windows removes a low-level hook that keeps input waiting too long (heavy load, resume from
// sleep, a paused process), and says nothing. The only sign is input that the hooks never see:
// the system's last-input time moves on while the time of the last event either hook saw stays
// behind. Asking that way sends nothing, so no idle timer of the system is reset.
//
// All times are the system's 32-bit millisecond tick counts, which wrap after 49.7 days.
class HookWatchdog {
  public:
    // Input the hooks did not see for this long means they are gone.
    static constexpr std::uint32_t unseen_limit_ms = 1000;
    // The two clocks are read at different moments and in different ways; input this little
    // newer than the hooks' last event counts as seen.
    static constexpr std::uint32_t clock_slack_ms = 100;

    // last_input: the system's last input; last_seen: the last event either hook saw; now: the
    // time of this look. True when the hooks should be installed again: input newer than
    // anything they saw has been there for unseen_limit_ms. Only once in each episode: the
    // next time is after the hooks have seen input again.
    bool hooks_lost(std::uint32_t last_input, std::uint32_t last_seen, std::uint32_t now);

  private:
    std::optional<std::uint32_t> unseen_since_;  // when this episode was first noticed
    bool reinstalled_ = false;
};

}  // namespace hv::typer
