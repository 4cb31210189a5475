#pragma once

// The settings window's own colours: one dark scheme with a cyan accent, whatever Windows' light
// or dark setting. High contrast replaces them with the system's (ui/palette.h).

#include <cmath>
#include <cstdint>

namespace hv::ui {

// An RGB colour (0xRRGGBB) with its opacity.
struct Colour {
    std::uint32_t rgb;
    float opacity = 1.0f;

    bool operator==(const Colour&) const = default;
};

namespace palette {
inline constexpr std::uint32_t white = 0xFFFFFF;
inline constexpr std::uint32_t background = 0x05080F;
inline constexpr std::uint32_t accent = 0x3DE0F5;
inline constexpr std::uint32_t accent_off = 0xB7A8FF;
inline constexpr std::uint32_t text = 0xE8F1FF;
inline constexpr std::uint32_t option_text = 0xB4C4DA;
inline constexpr std::uint32_t dim_text = 0x9DB0CA;
inline constexpr std::uint32_t line = 0x8CC8FF;
inline constexpr std::uint32_t border = 0xA0D2FF;
inline constexpr std::uint32_t card = 0x78BEFF;
inline constexpr float card_opacity = 0.035f;
inline constexpr std::uint32_t field = 0x050911;
inline constexpr std::uint32_t on_accent = 0x03131A;
inline constexpr std::uint32_t warning = 0xFFB84D;
inline constexpr std::uint32_t removal = 0xFF6464;
inline constexpr std::uint32_t close_hover = 0x6BE8F8;
inline constexpr std::uint32_t inactive = 0x4A5A70;
}  // namespace palette

// `over` painted at `opacity` on `under`, as the render target blends it, rounded to 8 bits.
inline std::uint32_t blend(std::uint32_t under, std::uint32_t over, float opacity) {
    std::uint32_t out = 0;
    for (int shift = 16; shift >= 0; shift -= 8) {
        const float u = static_cast<float>((under >> shift) & 0xFF);
        const float o = static_cast<float>((over >> shift) & 0xFF);
        const auto c = static_cast<std::uint32_t>(std::lround(u + (o - u) * opacity));
        out |= c << shift;
    }
    return out;
}

}  // namespace hv::ui
