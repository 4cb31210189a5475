#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace hv::app {

// The applications the switch key was pressed in, handed from the hook thread to the main
// thread beside the SwitchToggled message, which has room for a number only: its lParam names
// the entry. A message posted by another program carries a number never given out.
class SwitchedApps {
  public:
    // Keeps the name; returns the number the message carries, never 0.
    std::uint32_t put(std::u16string_view app);
    // The name kept under the number, forgotten now; nothing for a number not given out.
    std::optional<std::u16string> take(std::uint64_t number);

    // Messages lost on the way leave their entries behind: beyond this many, the oldest go.
    static constexpr std::size_t kept = 64;

  private:
    std::mutex lock_;
    std::uint32_t last_ = 0;
    std::deque<std::pair<std::uint32_t, std::u16string>> waiting_;
};

}  // namespace hv::app
