#include "app/captured_key.h"

namespace hv::app {

CaptureOutcome take_captured_key(Settings& settings, std::uint64_t mods, std::uint64_t vk) {
    const auto mods32 = static_cast<std::uint32_t>(mods);
    const auto vk32 = static_cast<std::uint32_t>(vk);
    if (mods32 == 0 && vk32 == 0) {
        return CaptureOutcome::Cancelled;
    }
    // The check refuses also a mask or key beyond what the settings can hold, which would be cut
    // on the next load, so that the stored key would silently differ from the recorded one.
    if (!is_valid_switch_combo(mods32, vk32)) {
        return CaptureOutcome::Refused;
    }
    settings.switch_key = SwitchKeyChoice::Custom;
    settings.custom_key_mods = mods32;
    settings.custom_key_vk = vk32;
    return CaptureOutcome::Stored;
}

}  // namespace hv::app
