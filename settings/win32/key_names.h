#pragma once

// Key names from the system, in the language of the current keyboard layout.

#include <cstdint>
#include <string>

#include "settings/settings.h"

namespace hv {

const KeyNames& system_key_names();
std::u16string combo_display_name(std::uint32_t mods, std::uint32_t vk);
std::u16string switch_key_display_name(const Settings& settings);

}  // namespace hv
