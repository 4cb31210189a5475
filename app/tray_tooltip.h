#pragma once

#include <string>

#include "settings/settings.h"

namespace hv::app {

// The tray icon's tooltip, e.g. "Halverin — Vietnamese · Telex", in the current interface
// language; at most max_tooltip_length code units (the notification area keeps no more).
std::u16string tray_tooltip(const Settings& settings);

inline constexpr std::size_t max_tooltip_length = 127;

}  // namespace hv::app
