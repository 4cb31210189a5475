#pragma once

#include <cstdint>
#include <vector>

namespace hv::icons {

// The program's own icon (the tag for Vietnamese typing with a bold "V"), drawn without the
// system's graphics so that the build can make the executable's icon images on any machine.
// Returns icon_size x icon_size pixels as blue, green, red, alpha bytes, row by row.
std::vector<std::uint8_t> draw_app_icon_picture(int icon_size);

}  // namespace hv::icons
