/*
 * Double-buffers the settings page in GDI DIB sections drawn through Direct2D DC render targets.
 * prepare sizes the page surface and makes two targets, one bound to the page bitmap and one for
 * the ring; draw_page paints the still page and copies the pixels under the ring area into
 * ring_square_; draw_ring_frames paints `count` frames side by side into a strip, each starting
 * from that copy; copy_to and show_ring_frame blit the page or one frame to a window's DC.
 * draw_page needs a successful prepare, and the frames need draw_page's copy. Any Direct2D
 * failure, a lost target included, calls release, which drops everything so the next prepare
 * rebuilds it.
 */
#include "ui/win32/page_canvas.h"

#include <algorithm>
#include <cmath>

#include "ui/win32/graphics_resources.h"

namespace hv::ui {

namespace {

constexpr int bytes_per_pixel = 4;

D2D1_PIXEL_FORMAT pixel_format() {
    // Alpha is ignored: the bitmaps' pixels are treated as opaque.
    return D2D1::PixelFormat(DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_IGNORE);
}

bool make_dc_target(Microsoft::WRL::ComPtr<ID2D1DCRenderTarget>& target, TargetBrushes& brushes,
                    float scale) {
    const D2D1_RENDER_TARGET_PROPERTIES props =
        D2D1::RenderTargetProperties(D2D1_RENDER_TARGET_TYPE_DEFAULT, pixel_format());
    if (FAILED(d2d_factory()->CreateDCRenderTarget(&props, target.GetAddressOf()))) {
        return false;
    }
    // 96 times the scale makes one device-independent unit one layout unit, so painters draw in
    // layout units; a scale of 1.5 sets 144 DPI.
    target->SetDpi(96 * scale, 96 * scale);
    target->SetTextAntialiasMode(D2D1_TEXT_ANTIALIAS_MODE_CLEARTYPE);
    return brushes.create(target.Get());
}

// True when the target is still usable.
bool end_draw(ID2D1RenderTarget* target) {
    // Only D2DERR_RECREATE_TARGET counts as a lost target; any other result returns true.
    return target->EndDraw() != static_cast<HRESULT>(D2DERR_RECREATE_TARGET);
}

// Left and top are floored and right and bottom ceiled so the pixel rectangle covers the whole
// area: at scale 1.25, 549 becomes 686 (from 686.25) and 659 becomes 824 (from 823.75).
LONG scaled_down(float v, float scale) {
    return static_cast<LONG>(std::floor(v * scale));
}
LONG scaled_up(float v, float scale) {
    return static_cast<LONG>(std::ceil(v * scale));
}

}  // namespace

bool DibSurface::create(int width, int height) {
    release();
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // With top-down rows, row 0 is the top of the page, which the offset in copy_ring_square
    // relies on.
    info.bmiHeader.biHeight = -height;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    dc_ = CreateCompatibleDC(nullptr);
    if (dc_) {
        // If the DC cannot be made, bitmap_ stays null and the failure path below releases the DC
        // state.
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
    }
    if (!bitmap_) {
        release();
        return false;
    }
    old_bitmap_ = SelectObject(dc_, bitmap_);
    width_ = width;
    height_ = height;
    return true;
}

void DibSurface::release() {
    // The DC's original bitmap is put back first so the DIB is no longer selected when it is
    // deleted.
    if (dc_ && old_bitmap_) {
        SelectObject(dc_, old_bitmap_);
    }
    if (dc_) {
        DeleteDC(dc_);
    }
    if (bitmap_) {
        DeleteObject(bitmap_);
    }
    dc_ = nullptr;
    bitmap_ = nullptr;
    old_bitmap_ = nullptr;
    bits_ = nullptr;
    width_ = height_ = 0;
}

bool PageCanvas::prepare(int width, int height, float scale) {
    if (width <= 0 || height <= 0) {
        return false;
    }
    // The surface is rebuilt only when size or scale changes; release also drops the targets,
    // which were bound to the old surface at the old DPI.
    if (width != page_surface_.width() || height != page_surface_.height() || scale != scale_) {
        release();
        scale_ = scale;
        if (!page_surface_.create(width, height)) {
            return false;
        }
    }
    // Targets are made on the first prepare and again after any release.
    if (!page_target_ && !make_targets()) {
        release();
        return false;
    }
    return true;
}

bool PageCanvas::make_targets() {
    const RECT all{0, 0, page_surface_.width(), page_surface_.height()};
    // The ring target is only created here; it is bound to its strip in make_ring_surface.
    return make_dc_target(page_target_, page_brushes_, scale_) &&
           SUCCEEDED(page_target_->BindDC(page_surface_.dc(), &all)) &&
           make_dc_target(ring_target_, ring_brushes_, scale_);
}

void PageCanvas::release() {
    // The ring bitmap, brushes and targets go before the surfaces they draw on; page_current_ is
    // cleared so the page must be painted again.
    ring_square_.Reset();
    ring_brushes_ = {};
    ring_target_.Reset();
    page_brushes_ = {};
    page_target_.Reset();
    ring_surface_.release();
    page_surface_.release();
    ring_pixels_ = {};
    ring_frame_count_ = 0;
    page_current_ = false;
}

bool PageCanvas::draw_page(const Palette& colours, const std::function<void(const Painter&)>& paint,
                           const Rect& ring_area) {
    page_target_->BeginDraw();
    paint(Painter(page_target_.Get(), page_brushes_, colours));
    if (!end_draw(page_target_.Get())) {
        release();
        return false;
    }
    // GDI may batch its work; flushing before the DIB's bits are read directly.
    GdiFlush();

    // The ring area in device pixels, clamped to the surface.
    ring_pixels_ = {
        std::max(0L, scaled_down(ring_area.left, scale_)),
        std::max(0L, scaled_down(ring_area.top, scale_)),
        std::min(static_cast<LONG>(page_surface_.width()), scaled_up(ring_area.right, scale_)),
        std::min(static_cast<LONG>(page_surface_.height()), scaled_up(ring_area.bottom, scale_))};
    if (!copy_ring_square()) {
        release();
        return false;
    }
    page_current_ = true;
    return true;
}

// The frames are drawn into a bitmap of their own, bound once for its size: binding the
// window's device context for every frame would make the render target's surface anew each time.
bool PageCanvas::make_ring_surface(int width, int height) {
    if (ring_surface_.width() == width && ring_surface_.height() == height) {
        return true;
    }
    const RECT all{0, 0, width, height};
    return ring_surface_.create(width, height) &&
           SUCCEEDED(ring_target_->BindDC(ring_surface_.dc(), &all));
}

bool PageCanvas::copy_ring_square() {
    ring_frame_count_ = 0;
    // w and h fix the size of ring_square_ only when it is first made after a release.
    const auto w = static_cast<UINT32>(ring_pixels_.right - ring_pixels_.left);
    const auto h = static_cast<UINT32>(ring_pixels_.bottom - ring_pixels_.top);
    if (!ring_square_) {
        const D2D1_BITMAP_PROPERTIES props =
            D2D1::BitmapProperties(pixel_format(), 96 * scale_, 96 * scale_);
        if (FAILED(ring_target_->CreateBitmap(D2D1::SizeU(w, h), props,
                                              ring_square_.GetAddressOf()))) {
            return false;
        }
    }
    // Rows of 32-bit pixels have no padding, so the pitch is the width times 4: 4800 bytes for a
    // width of 1200.
    const UINT32 pitch = static_cast<UINT32>(page_surface_.width()) * bytes_per_pixel;
    const BYTE* first = page_surface_.bits() + static_cast<std::size_t>(ring_pixels_.top) * pitch +
                        static_cast<std::size_t>(ring_pixels_.left) * bytes_per_pixel;
    return SUCCEEDED(ring_square_->CopyFromMemory(nullptr, first, pitch));
}

void PageCanvas::copy_to(HDC dc, const RECT& update) const {
    // Window and page surface share coordinates, so the same rectangle is copied from the page.
    BitBlt(dc, update.left, update.top, update.right - update.left, update.bottom - update.top,
           page_surface_.dc(), update.left, update.top, SRCCOPY);
}

bool PageCanvas::draw_ring_frames(const Palette& colours, int count,
                                  const std::function<void(const Painter&, int)>& paint) {
    const int w = ring_pixels_.right - ring_pixels_.left;
    const int h = ring_pixels_.bottom - ring_pixels_.top;
    // The strip is `count` frames wide; it is remade and rebound only when that size changes.
    if (!make_ring_surface(w * count, h)) {
        release();
        return false;
    }
    // One frame's width in layout units is the step between frames: w = 138 at scale 1.25 gives
    // 110.4.
    const float unit_width = static_cast<float>(w) / scale_;
    const D2D1_SIZE_F size = ring_square_->GetSize();
    ring_target_->BeginDraw();
    for (int i = 0; i < count; ++i) {
        const float x = unit_width * static_cast<float>(i);
        ring_target_->SetTransform(D2D1::Matrix3x2F::Translation(x, 0));
        // Each frame starts from the copied page pixels, drawn nearest-neighbour so they match the
        // page exactly, and the ring is painted over them.
        ring_target_->DrawBitmap(ring_square_.Get(), D2D1::RectF(0, 0, size.width, size.height), 1,
                                 D2D1_BITMAP_INTERPOLATION_MODE_NEAREST_NEIGHBOR);
        // The painter draws in layout units of the whole window.
        ring_target_->SetTransform(
            D2D1::Matrix3x2F::Translation(x - static_cast<float>(ring_pixels_.left) / scale_,
                                          -static_cast<float>(ring_pixels_.top) / scale_));
        paint(Painter(ring_target_.Get(), ring_brushes_, colours), i);
    }
    if (!end_draw(ring_target_.Get())) {
        release();
        return false;
    }
    GdiFlush();
    // show_ring_frame reads frame `frame` at x = w * frame in the strip, so the frame shown must
    // be below this count.
    ring_frame_count_ = count;
    return true;
}

void PageCanvas::show_ring_frame(HDC dc, int frame) const {
    const int w = ring_pixels_.right - ring_pixels_.left;
    BitBlt(dc, ring_pixels_.left, ring_pixels_.top, w, ring_pixels_.bottom - ring_pixels_.top,
           ring_surface_.dc(), w * frame, 0, SRCCOPY);
}

}  // namespace hv::ui
