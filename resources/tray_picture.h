#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The arithmetic of the tray icon's picture: a tag (a square with two opposite corners cut off)
// in the state's colour with a dark letter on it. The shape and the letter are drawn at four
// times the icon's size and reduced, so their edges are smooth at every size.
namespace hv::icons {

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

inline constexpr Rgb vietnamese_background{61, 224, 245};
inline constexpr Rgb english_background{183, 168, 255};
inline constexpr Rgb letter_colour{3, 19, 26};

// Each icon pixel is a block of samples_per_side x samples_per_side samples.
inline constexpr int samples_per_side = 4;

struct SamplePoint {
    int x;
    int y;
};

// The tag's corners in sample coordinates: the whole square with the top-left and bottom-right
// corners cut off at 45 degrees along a quarter of the side.
std::array<SamplePoint, 6> tag_outline(int icon_size);

// Character height of the letter's font (negative: a character height, not a cell height),
// 72 % of the supersampled side, rounded like MulDiv.
int letter_font_height(int icon_size);

// Bytes of one row of the icon's monochrome mask (rows are padded to 16 bits).
int mask_row_bytes(int icon_size);

// Coverage 0..255 of every icon pixel, row by row: the mean (rounded down) of its block of
// samples. The samples are bytes, one every sample_step bytes, in rows of
// samples_per_side * icon_size samples; a 32-bit bitmap's green channel is read with step 4.
std::vector<std::uint8_t> reduce_coverage(const std::uint8_t* samples, std::size_t sample_step,
                                          int icon_size);

// The icon's pixels as blue, green, red, alpha bytes, row by row: the letter colour blended over
// the background by the letter's coverage, and the shape's coverage as alpha (not premultiplied).
std::vector<std::uint8_t> compose_icon_pixels(std::span<const std::uint8_t> shape,
                                              std::span<const std::uint8_t> letter, Rgb background);

}  // namespace hv::icons
