#pragma once

#include <atomic>
#include <cstdint>

namespace hv::typer {

// The left and right Shift, Ctrl, Alt and Win keys the user holds, one bit each, as the hook saw
// their events. The hook sees a key before the system applies it, so this is ahead of the
// system's own key state; the injection worker uses it to learn that a modifier changed while
// it was sending. Written by the hook thread only.
class HeldModifierSides {
  public:
    // The bit of a left or right modifier key; 0 for any other key, generic codes included.
    static constexpr std::uint8_t bit(std::uint8_t vk) {
        if (vk >= 160 && vk <= 165) {  // left and right Shift, Ctrl, Alt
            return static_cast<std::uint8_t>(1u << (vk - 160));
        }
        if (vk == 91 || vk == 92) {  // left and right Win
            return static_cast<std::uint8_t>(1u << (vk - 91 + 6));
        }
        return 0;
    }

    void record(std::uint8_t vk, bool down) {
        const std::uint8_t held = bits_.load(std::memory_order_relaxed);
        bits_.store(static_cast<std::uint8_t>(down ? held | bit(vk) : held & ~bit(vk)),
                    std::memory_order_release);
    }
    std::uint8_t load() const { return bits_.load(std::memory_order_acquire); }

  private:
    std::atomic<std::uint8_t> bits_{0};
};

}  // namespace hv::typer
