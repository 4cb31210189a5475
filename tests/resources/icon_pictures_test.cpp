/*
 * Checks the drawing of the tray and application icons. It covers the tag outline, and the font
 * height and mask row width derived from an icon's size. It checks the reduction of a finely
 * sampled letter bitmap to one coverage byte per pixel, and the blending of that coverage over a
 * background with the tag shape as alpha. The application icon is checked at several sizes for its
 * cut corners, its background and the strokes of its letter. Pixels are four bytes each, in the
 * order blue, green, red, alpha, in rows from the top left.
 */
#include "resources/tray_picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "resources/app_icon_picture.h"

namespace hv::icons {
namespace {

TEST(TrayPicture, TagOutlineCutsAQuarterOfTheSideAtTwoCorners) {
    // At 16 the outline spans 64, four times the size, and the top left and bottom right corners
    // are each cut by 16, a quarter of that side.
    const auto outline = tag_outline(16);
    const std::vector<std::pair<int, int>> expected{{16, 0},  {64, 0}, {64, 48},
                                                    {48, 64}, {0, 64}, {0, 16}};
    ASSERT_EQ(outline.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(outline[i].x, expected[i].first) << i;
        EXPECT_EQ(outline[i].y, expected[i].second) << i;
    }
}

TEST(TrayPicture, FontHeightAndMaskRowsFollowTheIconSize) {
    struct Case {
        int size;
        int font_height;
        int mask_row;
    };
    // Heights are the size times 23/8, made negative and rounded to the nearest: 17 gives 48.875,
    // so -49, and 20 gives 57.5, which goes to -58. Mask rows hold one bit per pixel padded to an
    // even byte count: 17, 20 or 24 bits need three bytes and get four, while 48 bits get six.
    for (const Case c : {Case{16, -46, 2}, Case{24, -69, 4}, Case{20, -58, 4}, Case{32, -92, 4},
                         Case{17, -49, 4}, Case{48, -138, 6}}) {
        EXPECT_EQ(letter_font_height(c.size), c.font_height) << c.size;
        EXPECT_EQ(mask_row_bytes(c.size), c.mask_row) << c.size;
    }
}

TEST(TrayPicture, ReductionAveragesEachBlockOfTheGreenChannelRoundingDown) {
    // Two by two icon pixels from an 8 x 8 bitmap of blue, green, red, alpha samples: each block
    // gets its own green values; the other channels hold noise that must not count.
    const int size = 2;
    const int side = samples_per_side * size;
    // Every byte starts as 0xEE, so a reduction that read blue, red or alpha instead of green
    // would change the result.
    std::vector<std::uint8_t> bgra(side * side * 4, 0xEE);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const int block = (y / 4) * 2 + (x / 4);
            // Block 2 alternates 0 and 255 by column, so 8 of its 16 samples are 255: 8 x 255 / 16
            // = 127.5, kept as 127.
            const std::uint8_t values[4] = {255, 0, std::uint8_t(x % 2 ? 255 : 0), 10};
            bgra[(y * side + x) * 4 + 1] = values[block];
        }
    }
    // The only non-zero sample in an otherwise zero block: 15 / 16 rounds down to 0.
    bgra[(0 * side + 4) * 4 + 1] = 15;  // one sample of the second block
    // The pointer starts at the first green byte, and the stride of 4 steps it to the next
    // sample's green.
    const auto coverage = reduce_coverage(bgra.data() + 1, 4, size);
    EXPECT_EQ(coverage, (std::vector<std::uint8_t>{255, 0, 127, 10}));
}

TEST(TrayPicture, ComposeBlendsTheLetterOverTheBackgroundAndKeepsTheShapeAsAlpha) {
    const std::vector<std::uint8_t> shape{255, 200, 0};
    const std::vector<std::uint8_t> letter{0, 255, 128};
    const auto pixels = compose_icon_pixels(shape, letter, english_background);
    ASSERT_EQ(pixels.size(), 12u);
    // No letter: the background, blue first.
    EXPECT_EQ(pixels[0], 255);
    EXPECT_EQ(pixels[1], 168);
    EXPECT_EQ(pixels[2], 183);
    EXPECT_EQ(pixels[3], 255);
    // Full letter: the letter colour, whatever the shape's alpha.
    EXPECT_EQ(pixels[4], 26);
    EXPECT_EQ(pixels[5], 19);
    EXPECT_EQ(pixels[6], 3);
    EXPECT_EQ(pixels[7], 200);
    // Half: (128 * L + 127 * B) / 255, rounded down, not premultiplied by alpha 0.
    EXPECT_EQ(pixels[8], (128 * 26 + 127 * 255) / 255);
    EXPECT_EQ(pixels[9], (128 * 19 + 127 * 168) / 255);
    EXPECT_EQ(pixels[10], (128 * 3 + 127 * 183) / 255);
    EXPECT_EQ(pixels[11], 0);
}

struct Pixel {
    int x;
    int y;
};

class AppIconPicture : public ::testing::TestWithParam<int> {
  protected:
    int size() const { return GetParam(); }
    // Pixel p sits in rows of size() pixels, four bytes each.
    const std::uint8_t* at(Pixel p) const { return &pixels_[(p.y * size() + p.x) * 4]; }
    std::vector<std::uint8_t> pixels_ = draw_app_icon_picture(GetParam());
};

TEST_P(AppIconPicture, CornersAreCutAtFortyFiveDegreesWithSmoothEdges) {
    const int s = size();
    const int cut = s / 4;
    ASSERT_EQ(pixels_.size(), std::size_t(s * s * 4));
    for (int y = 0; y < s; ++y) {
        for (int x = 0; x < s; ++x) {
            // Distance, in whole pixels, of the pixel from the nearer cut corner.
            const int from_corner = std::min(x + y, (s - 1 - x) + (s - 1 - y));
            const int alpha = at({x, y})[3];
            // For s = 16, cut = 4: sums of 0 to 2 lie outside the tag, a sum of 3 is the smoothed
            // edge, and 4 and up are fully inside.
            if (from_corner <= cut - 2) {
                EXPECT_EQ(alpha, 0) << x << "," << y;
            } else if (from_corner == cut - 1) {
                EXPECT_GT(alpha, 0) << x << "," << y;
                EXPECT_LT(alpha, 255) << x << "," << y;
            } else {
                EXPECT_EQ(alpha, 255) << x << "," << y;
            }
        }
    }
}

TEST_P(AppIconPicture, TagShowsTheVietnameseBackgroundAroundTheLetter) {
    const int s = size();
    // These are the two uncut corners and points one pixel in from the middle of each edge, all
    // away from the letter.
    for (const Pixel p : {Pixel{s - 1, 0}, Pixel{0, s - 1}, Pixel{s / 2, 1}, Pixel{1, s / 2},
                          Pixel{s - 2, s / 2}, Pixel{s / 2, s - 2}}) {
        EXPECT_EQ(at(p)[0], vietnamese_background.blue) << p.x << "," << p.y;
        EXPECT_EQ(at(p)[1], vietnamese_background.green) << p.x << "," << p.y;
        EXPECT_EQ(at(p)[2], vietnamese_background.red) << p.x << "," << p.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, AppIconPicture, ::testing::Values(16, 24, 256));

TEST(AppIconPicture, TheVsStrokesAndPointAreInTheLetterColour) {
    struct Case {
        int size;
        Pixel pixel;
    };
    // Upper left stroke, upper right stroke and the point of the V, at 100 % and 150 %.
    for (const Case c : {Case{16, {5, 4}}, Case{16, {10, 4}}, Case{16, {7, 10}}, Case{24, {8, 7}},
                         Case{24, {15, 8}}, Case{24, {11, 16}}}) {
        const auto pixels = draw_app_icon_picture(c.size);
        const std::uint8_t* p = &pixels[(c.pixel.y * c.size + c.pixel.x) * 4];
        EXPECT_EQ(p[0], letter_colour.blue) << c.size << ": " << c.pixel.x << "," << c.pixel.y;
        EXPECT_EQ(p[1], letter_colour.green) << c.size << ": " << c.pixel.x << "," << c.pixel.y;
        EXPECT_EQ(p[2], letter_colour.red) << c.size << ": " << c.pixel.x << "," << c.pixel.y;
        EXPECT_EQ(p[3], 255);
    }
}

}  // namespace
}  // namespace hv::icons
