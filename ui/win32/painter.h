#pragma once

// The basic drawing primitives of the settings window. Everything is drawn in layout units with
// the window's one solid brush, recoloured before each use, in the colours of the palette the
// painter carries. A colour at opacity 0 draws nothing.

#include <d2d1.h>
#include <dwrite.h>
#include <wrl/client.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "ui/colour.h"
#include "ui/layout.h"
#include "ui/palette.h"

namespace hv::ui {

struct TextStyle {
    DWRITE_TEXT_ALIGNMENT align = DWRITE_TEXT_ALIGNMENT_LEADING;
    DWRITE_PARAGRAPH_ALIGNMENT paragraph = DWRITE_PARAGRAPH_ALIGNMENT_CENTER;
    bool wrap = false;
    float letter_spacing = 0;
    float line_spacing = 0;
};

inline constexpr TextStyle centred_text{DWRITE_TEXT_ALIGNMENT_CENTER,
                                        DWRITE_PARAGRAPH_ALIGNMENT_CENTER};

// The brushes of one render target: device resources, made once with the target and released
// with it (a target rebuilt after its device was lost gets new ones).
class TargetBrushes {
  public:
    // False when the target refuses them; nothing can be drawn then.
    bool create(ID2D1RenderTarget* target);

    // Recoloured for every primitive.
    ID2D1SolidColorBrush* solid() const { return solid_.Get(); }
    // For a range of a text layout drawn in a colour of its own.
    ID2D1SolidColorBrush* secondary() const { return secondary_.Get(); }
    // A radial gradient from `inner` at the centre to `outer` at `fade_at` of the radius and
    // beyond (gamma 2.2, clamped); made at its first use. Null when it cannot be made.
    ID2D1RadialGradientBrush* glow(Colour inner, Colour outer, float fade_at);

  private:
    struct Glow {
        Colour inner;
        Colour outer;
        float fade_at;
        Microsoft::WRL::ComPtr<ID2D1RadialGradientBrush> brush;
    };
    ID2D1RenderTarget* target_ = nullptr;
    Microsoft::WRL::ComPtr<ID2D1SolidColorBrush> solid_;
    Microsoft::WRL::ComPtr<ID2D1SolidColorBrush> secondary_;
    std::vector<Glow> glows_;
};

class Painter {
  public:
    Painter(ID2D1RenderTarget* target, TargetBrushes& brushes, const Palette& colours)
        : target_(target), brushes_(&brushes), colours_(&colours) {}

    ID2D1RenderTarget* target() const { return target_; }
    // What each part of the window is drawn in.
    const Palette& colours() const { return *colours_; }
    ID2D1SolidColorBrush* brush(Colour c) const;
    ID2D1SolidColorBrush* secondary_brush(Colour c) const;

    // Rectangles and level or upright lines fall on whole pixels, so that no edge or thin line
    // lies between pixel centres at a fractional scale.
    void fill_rect(const Rect& r, Colour c) const;
    void fill_rounded(const Rect& r, float radius, Colour c) const;
    // The outline stays inside r: it is inset by half the width on every side.
    void stroke_rounded(const Rect& r, float radius, Colour c, float width) const;
    void draw_line(float x1, float y1, float x2, float y2, Colour c, float width = 1) const;
    void fill_circle(float cx, float cy, float radius, Colour c) const;
    void stroke_circle(float cx, float cy, float radius, Colour c, float width,
                       ID2D1StrokeStyle* style = nullptr) const;
    // Top-left and bottom-right corners cut at 45 degrees.
    void fill_chamfered(const Rect& r, float cut, Colour c) const;
    // Filled and outlined in c, or only outlined.
    void draw_diamond(float cx, float cy, Colour c, bool filled) const;
    // An open corner mark: a short leg, a quarter arc of radius 5, another leg.
    void draw_corner_bracket(float x, float y, float dx, float dy, Colour c) const;
    // Fills a rectangle with an elliptic glow about `centre`.
    void fill_glow(const Rect& r, D2D1_POINT_2F centre, float radius_x, float radius_y,
                   Colour inner, Colour outer, float fade_at) const;

    Microsoft::WRL::ComPtr<IDWriteTextLayout> make_text_layout(std::u16string_view text,
                                                               const FontSpec& font,
                                                               float max_width, float max_height,
                                                               const TextStyle& style) const;
    void draw_text(std::u16string_view text, const FontSpec& font, const Rect& r, Colour c,
                   const TextStyle& style = {}) const;
    // Draws a prepared layout at the rectangle's top-left corner.
    void draw_layout(IDWriteTextLayout* layout, const Rect& r, Colour c) const;

  private:
    ID2D1RadialGradientBrush* placed_glow(D2D1_POINT_2F centre, float radius_x, float radius_y,
                                          Colour inner, Colour outer, float fade_at) const;

    ID2D1RenderTarget* target_;
    TargetBrushes* brushes_;
    const Palette* colours_;
};

}  // namespace hv::ui
