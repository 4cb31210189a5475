#pragma once

// The window's colours (0xRRGGBB) as GDI and the system colours take and give them (COLORREF,
// 0x00BBGGRR).

#include <windows.h>

#include <cstdint>

namespace hv::ui {

inline COLORREF to_colour_ref(std::uint32_t rgb) {
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

inline std::uint32_t from_colour_ref(COLORREF c) {
    return (static_cast<std::uint32_t>(GetRValue(c)) << 16) |
           (static_cast<std::uint32_t>(GetGValue(c)) << 8) | GetBValue(c);
}

}  // namespace hv::ui
