#include "settings/settings.h"

namespace hv {

bool is_valid_switch_combo(std::uint32_t mods, std::uint32_t vk) {
    (void)mods;
    (void)vk;
    return false;
}

std::u16string combo_display_name(std::uint32_t mods, std::uint32_t vk, const KeyNames& keys) {
    (void)mods;
    (void)vk;
    (void)keys;
    return {};
}

std::u16string switch_key_display_name(const Settings& settings, const KeyNames& keys) {
    (void)settings;
    (void)keys;
    return {};
}

}  // namespace hv
