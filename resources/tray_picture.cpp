/*
 * Computes the tray icon's picture from drawings made at samples_per_side times the icon's size.
 * tag_outline gives the polygon to fill at that scale and letter_font_height the font for the
 * letter. reduce_coverage averages each block of samples into one coverage byte per icon pixel.
 * compose_icon_pixels takes the shape's and the letter's coverage: the letter's coverage picks the
 * colour and the shape's becomes the alpha. mask_row_bytes sizes the rows of the icon's monochrome
 * mask.
 */
#include "resources/tray_picture.h"

namespace hv::icons {

std::array<SamplePoint, 6> tag_outline(int icon_size) {
    const int s = icon_size;
    const int big = samples_per_side * s;
    // For icon_size 16, big is 64 and the corners are (16,0), (64,0), (64,48), (48,64), (0,64),
    // (0,16), so each cut runs 16 samples, a quarter of the side.
    return {{{s, 0}, {big, 0}, {big, 3 * s}, {3 * s, big}, {0, big}, {0, s}}};
}

int letter_font_height(int icon_size) {
    // MulDiv(S, 72, 100): rounded to the nearest, halves away from zero (S is never negative).
    const long long scaled = static_cast<long long>(samples_per_side) * icon_size * 72;
    // Adding 50 before dividing rounds to the nearest: for a 16-pixel icon 4*16*72 = 4608 gives
    // (4608+50)/100 = 46, returned as -46.
    return -static_cast<int>((scaled + 50) / 100);
}

int mask_row_bytes(int icon_size) {
    // Rounds the width up to whole 16-bit words and counts their bytes: 16 pixels give 2 bytes, 20
    // pixels give 4.
    return (icon_size + 15) / 16 * 2;
}

std::vector<std::uint8_t> reduce_coverage(const std::uint8_t* samples, std::size_t sample_step,
                                          int icon_size) {
    const std::size_t s = static_cast<std::size_t>(icon_size);
    const std::size_t row = samples_per_side * s;
    std::vector<std::uint8_t> coverage(s * s);
    for (std::size_t y = 0; y < s; ++y) {
        for (std::size_t x = 0; x < s; ++x) {
            unsigned sum = 0;
            for (std::size_t dy = 0; dy < samples_per_side; ++dy) {
                for (std::size_t dx = 0; dx < samples_per_side; ++dx) {
                    const std::size_t sx = x * samples_per_side + dx;
                    const std::size_t sy = y * samples_per_side + dy;
                    // sample_step skips the bytes between samples, so with step 4 the same index
                    // walks one channel of 4-byte pixels.
                    sum += samples[(sy * row + sx) * sample_step];
                }
            }
            // The sum of 16 samples is divided and rounded down: all 255 gives 255, and a single
            // 255 among zeros gives 15.
            coverage[y * s + x] =
                static_cast<std::uint8_t>(sum / (samples_per_side * samples_per_side));
        }
    }
    return coverage;
}

namespace {

std::uint8_t blend(std::uint8_t letter_coverage, std::uint8_t letter, std::uint8_t background) {
    const unsigned m = letter_coverage;
    // A weighted mean in integer arithmetic: coverage 255 gives exactly the letter colour and
    // coverage 0 exactly the background.
    return static_cast<std::uint8_t>((m * letter + (255 - m) * background) / 255);
}

}  // namespace

std::vector<std::uint8_t> compose_icon_pixels(std::span<const std::uint8_t> shape,
                                              std::span<const std::uint8_t> letter,
                                              Rgb background) {
    std::vector<std::uint8_t> pixels(shape.size() * 4);
    for (std::size_t i = 0; i < shape.size(); ++i) {
        // Where the letter span is shorter than the shape, the missing pixels count as uncovered
        // and show the background.
        const std::uint8_t m = i < letter.size() ? letter[i] : 0;
        pixels[4 * i + 0] = blend(m, letter_colour.blue, background.blue);
        pixels[4 * i + 1] = blend(m, letter_colour.green, background.green);
        pixels[4 * i + 2] = blend(m, letter_colour.red, background.red);
        // The colour bytes are not scaled by this alpha, so they keep full colour even where the
        // shape is transparent.
        pixels[4 * i + 3] = shape[i];
    }
    return pixels;
}

}  // namespace hv::icons
