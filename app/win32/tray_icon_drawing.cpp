/*
 * Draws the two tray pictures in software. The tag outline and the letter are each painted white
 * on black into a bitmap icons::samples_per_side times the icon's side, then reduced to one
 * coverage byte per icon pixel. icons::compose_icon_pixels combines the two coverages with the
 * state's background colour, and draw_tray_icon copies the result into a 32-bit colour bitmap,
 * pairs it with an all-zero mask and builds an icon. Every context, bitmap, font and selection is
 * held by an owner, so each early return releases what was made.
 */
#include <windows.h>

#include <cstring>
#include <vector>

#include "app/win32/tray_icon.h"
#include "resources/tray_picture.h"
#include "win32/owned_handles.h"

namespace hv::app {

namespace {

// A 32-bit top-down bitmap of side x side pixels whose bits the caller may read and write.
OwnedBitmap make_pixels(HDC dc, int side, std::uint8_t*& bits) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = side;
    // A negative height makes the rows top-down, so memory starts at the top row, the order the
    // coverage reduction and the copy below read.
    info.bmiHeader.biHeight = -side;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* raw = nullptr;
    OwnedBitmap bitmap(CreateDIBSection(dc, &info, DIB_RGB_COLORS, &raw, nullptr, 0));
    // The bits belong to the section and stay valid only while the returned owner lives; on
    // failure the caller gets null bits and an empty owner.
    bits = bitmap ? static_cast<std::uint8_t*>(raw) : nullptr;
    return bitmap;
}

// Draws with `paint` in white on black at four times the size and returns how much of each
// icon pixel is white; all zero when the bitmap cannot be made.
template <typename Paint>
std::vector<std::uint8_t> supersampled_coverage(HDC dc, int size, Paint paint) {
    const int side = icons::samples_per_side * size;
    std::uint8_t* bits = nullptr;
    const OwnedBitmap bitmap = make_pixels(dc, side, bits);
    if (!bitmap) {
        // Keeps the size*size length, so composition still gets inputs of the expected shape, with
        // no coverage anywhere.
        return std::vector<std::uint8_t>(std::size_t(size) * size, 0);
    }
    {
        // The scope puts the previous bitmap back before the flush and the read; the black fill
        // makes every pixel the painter leaves untouched count as zero coverage.
        const Selection selected(dc, bitmap.get());
        const RECT all{0, 0, side, side};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        paint(dc, side);
    }
    // Drawing may be batched; flushing makes sure it has reached the section's bits before they
    // are read directly.
    GdiFlush();
    return icons::reduce_coverage(bits + 1, 4, size);  // the green channel of blue, green, red, x
}

void paint_tag(HDC dc, int size) {
    POINT points[6];
    const auto outline = icons::tag_outline(size);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        points[i] = {outline[i].x, outline[i].y};
    }
    const Selection brush(dc, GetStockObject(WHITE_BRUSH));
    const Selection pen(dc, GetStockObject(NULL_PEN));
    // Fills with white and the null pen, so only the fill sets coverage and no outline stroke is
    // added.
    Polygon(dc, points, 6);
}

void paint_letter(HDC dc, int size, int side, bool vietnamese) {
    // The font height comes from the icon size while the box spans the whole sample bitmap;
    // transparent mode leaves black wherever no glyph lands.
    const OwnedFont font(CreateFontW(icons::letter_font_height(size), 0, 0, 0, FW_BOLD, FALSE,
                                     FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                     CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                                     DEFAULT_PITCH | FF_DONTCARE, L"Cascadia Mono"));
    const Selection selected(dc, font.get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 255, 255));
    RECT box{0, 0, side, side};
    DrawTextW(dc, vietnamese ? L"V" : L"E", 1, &box, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
}

}  // namespace

HICON draw_tray_icon(bool vietnamese, int size) {
    const ScreenDc screen;
    const OwnedDc dc(CreateCompatibleDC(screen.get()));
    if (!dc) {
        return nullptr;
    }
    const auto shape =
        supersampled_coverage(dc.get(), size, [size](HDC target, int) { paint_tag(target, size); });
    const auto letter = supersampled_coverage(
        dc.get(), size,
        [size, vietnamese](HDC target, int side) { paint_letter(target, size, side, vietnamese); });
    const auto pixels = icons::compose_icon_pixels(
        shape, letter, vietnamese ? icons::vietnamese_background : icons::english_background);

    std::uint8_t* bits = nullptr;
    const OwnedBitmap colour = make_pixels(dc.get(), size, bits);
    if (!colour) {
        return nullptr;
    }
    // The copy writes pixels.size() bytes, so the composed buffer must not exceed the section's
    // size*size*4 bytes.
    std::memcpy(bits, pixels.data(), pixels.size());
    GdiFlush();
    const std::vector<std::uint8_t> mask_bits(std::size_t(icons::mask_row_bytes(size)) * size, 0);
    const OwnedBitmap mask(CreateBitmap(size, size, 1, 1, mask_bits.data()));

    ICONINFO info{};
    info.fIcon = TRUE;
    info.hbmMask = mask.get();
    info.hbmColor = colour.get();
    // The icon keeps its own copies of both bitmaps, so the owners may delete theirs on return;
    // the caller owns the result, which is null on failure.
    return CreateIconIndirect(&info);
}

}  // namespace hv::app
