#pragma once

// Where the settings window is drawn. The still page lives in a device-independent bitmap of the
// window's size, drawn by Direct2D through a DC render target whenever something on it changes;
// a paint copies from it only what the update needs. The emblem's turning ring is drawn by a
// second, small DC render target over a copy of its square of the page, a second's frames at a
// time, so a frame of the animation costs a copy of that square alone: a window-sized render
// target would present the whole window for every frame.

#include <windows.h>
#include <d2d1.h>
#include <wrl/client.h>

#include <functional>

#include "ui/win32/painter.h"

namespace hv::ui {

// A memory device context holding a 32-bit top-down bitmap.
class DibSurface {
  public:
    DibSurface() = default;
    DibSurface(const DibSurface&) = delete;
    DibSurface& operator=(const DibSurface&) = delete;
    ~DibSurface() { release(); }

    bool create(int width, int height);
    void release();
    HDC dc() const { return dc_; }
    const BYTE* bits() const { return static_cast<const BYTE*>(bits_); }
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_bitmap_ = nullptr;
    void* bits_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

class PageCanvas {
  public:
    PageCanvas() = default;
    PageCanvas(const PageCanvas&) = delete;
    PageCanvas& operator=(const PageCanvas&) = delete;
    ~PageCanvas() { release(); }

    // Makes the bitmap and the render targets for a client area of this size at this scale
    // (device pixels per layout unit), keeping what already fits. False when that fails.
    bool prepare(int width, int height, float scale);
    // Releases the bitmap, the render targets and everything made with them.
    void release();

    bool page_current() const { return page_current_; }
    void mark_stale() { page_current_ = false; }

    // Draws the page into the bitmap in `colours`; `ring_area` (layout units) is where the ring
    // frames go. False when the render target is lost, which releases everything.
    bool draw_page(const Palette& colours, const std::function<void(const Painter&)>& paint,
                   const Rect& ring_area);
    // Copies the update rectangle (client pixels) of the page to the device context.
    void copy_to(HDC dc, const RECT& update) const;
    // Draws `count` frames of the ring area at once, each its square of the page with `paint`
    // over it (layout units, in `colours`; the frame's number given): a frame drawn on its own
    // costs a round trip through the renderer. False when the render target is lost, which releases
    // everything.
    bool draw_ring_frames(const Palette& colours, int count,
                          const std::function<void(const Painter&, int)>& paint);
    // How many frames are ready; none after the page was drawn again.
    int ring_frame_count() const { return ring_frame_count_; }
    // Copies a ready frame to its place on the device context.
    void show_ring_frame(HDC dc, int frame) const;
    // The ring area in client pixels.
    RECT ring_pixels() const { return ring_pixels_; }

  private:
    bool make_ring_surface(int width, int height);
    bool make_targets();
    bool copy_ring_square();

    float scale_ = 1;
    DibSurface page_surface_;
    DibSurface ring_surface_;  // the ring's frames side by side, copied to the window from here

    Microsoft::WRL::ComPtr<ID2D1DCRenderTarget> page_target_;
    TargetBrushes page_brushes_;
    Microsoft::WRL::ComPtr<ID2D1DCRenderTarget> ring_target_;
    TargetBrushes ring_brushes_;
    Microsoft::WRL::ComPtr<ID2D1Bitmap> ring_square_;  // the page under the ring
    RECT ring_pixels_{};
    int ring_frame_count_ = 0;
    bool page_current_ = false;
};

}  // namespace hv::ui
