/*
 * Implements the painter's drawing primitives and the per-target brushes on a Direct2D render
 * target, with text laid out by DirectWrite. Every primitive draws with one solid brush that is
 * recoloured just before the draw call. Glow brushes are cached by their colours and fade point.
 * Rectangles and level or upright lines are snapped to device pixels using the target's DPI and
 * the translation of its current transform. TargetBrushes::create must succeed before any Painter
 * built on it draws, since brush() and glow() use what it made.
 */
#include "ui/win32/painter.h"

#include <dwrite_1.h>

#include "ui/win32/graphics_resources.h"
#include "win32/wide_text.h"

namespace hv::ui {

using Microsoft::WRL::ComPtr;

namespace {

// Primitives that test this return before touching the brush or the target.
bool invisible(Colour c) {
    return c.opacity <= 0;
}

D2D1_RECT_F to_d2d(const Rect& r) {
    return D2D1::RectF(r.left, r.top, r.right, r.bottom);
}

// Reads points[0] unconditionally, so count must be at least one. A closed figure is filled and
// joined back to the first point; an open one is hollow. Any failure returns null, and callers
// then draw nothing.
ComPtr<ID2D1PathGeometry> make_polygon(const D2D1_POINT_2F* points, int count, bool closed) {
    ComPtr<ID2D1PathGeometry> path;
    if (FAILED(d2d_factory()->CreatePathGeometry(path.GetAddressOf()))) {
        return nullptr;
    }
    ComPtr<ID2D1GeometrySink> sink;
    if (FAILED(path->Open(sink.GetAddressOf()))) {
        return nullptr;
    }
    sink->BeginFigure(points[0], closed ? D2D1_FIGURE_BEGIN_FILLED : D2D1_FIGURE_BEGIN_HOLLOW);
    for (int i = 1; i < count; ++i) {
        sink->AddLine(points[i]);
    }
    sink->EndFigure(closed ? D2D1_FIGURE_END_CLOSED : D2D1_FIGURE_END_OPEN);
    if (FAILED(sink->Close())) {
        return nullptr;
    }
    return path;
}

}  // namespace

// The target is kept for the glows made later. Glows made with an earlier target are dropped,
// because they cannot be used with this one. The colour both brushes start in does not matter,
// since Painter recolours them before each use. If the first brush fails, the second is not
// attempted.
bool TargetBrushes::create(ID2D1RenderTarget* target) {
    target_ = target;
    glows_.clear();
    return SUCCEEDED(target->CreateSolidColorBrush(D2D1::ColorF(palette::text),
                                                   solid_.ReleaseAndGetAddressOf())) &&
           SUCCEEDED(target->CreateSolidColorBrush(D2D1::ColorF(palette::text),
                                                   secondary_.ReleaseAndGetAddressOf()));
}

ID2D1RadialGradientBrush* TargetBrushes::glow(Colour inner, Colour outer, float fade_at) {
    const auto same = [](Colour a, Colour b) { return a.rgb == b.rgb && a.opacity == b.opacity; };
    // Linear search on exact equality, floats included. A fade_at differing in the last bit makes
    // a new brush, and the list only shrinks when create runs again.
    for (const Glow& g : glows_) {
        if (same(g.inner, inner) && same(g.outer, outer) && g.fade_at == fade_at) {
            return g.brush.Get();
        }
    }
    // The outer colour sits at both fade_at and 1, so beyond fade_at the gradient is flat. For
    // example, with fade_at 0.6 the inner colour fades to the outer over the first 60% of the
    // radius.
    const D2D1_GRADIENT_STOP stops[] = {{0.0f, D2D1::ColorF(inner.rgb, inner.opacity)},
                                        {fade_at, D2D1::ColorF(outer.rgb, outer.opacity)},
                                        {1.0f, D2D1::ColorF(outer.rgb, outer.opacity)}};
    ComPtr<ID2D1GradientStopCollection> collection;
    ComPtr<ID2D1RadialGradientBrush> brush;
    // The centre at the origin and radius 1 are placeholders: one cached brush serves every
    // placement, so placed_glow sets the real centre and radii before each use.
    if (FAILED(target_->CreateGradientStopCollection(
            stops, 3, D2D1_GAMMA_2_2, D2D1_EXTEND_MODE_CLAMP, collection.GetAddressOf())) ||
        FAILED(target_->CreateRadialGradientBrush(
            D2D1::RadialGradientBrushProperties(D2D1::Point2F(0, 0), D2D1::Point2F(0, 0), 1, 1),
            collection.Get(), brush.GetAddressOf()))) {
        return nullptr;
    }
    glows_.push_back({inner, outer, fade_at, brush});
    return brush.Get();
}

// Every call returns the same brush object. A second call before the first draw is issued
// recolours the first one too, so a draw needing two colours at once takes the secondary brush for
// one of them.
ID2D1SolidColorBrush* Painter::brush(Colour c) const {
    ID2D1SolidColorBrush* b = brushes_->solid();
    b->SetColor(D2D1::ColorF(c.rgb, c.opacity));
    return b;
}

ID2D1SolidColorBrush* Painter::secondary_brush(Colour c) const {
    ID2D1SolidColorBrush* b = brushes_->secondary();
    b->SetColor(D2D1::ColorF(c.rgb, c.opacity));
    return b;
}

namespace {

// The pixel grid of the target in layout units: its scale, and the shift of the transform the
// painter draws under (a frame of the ring is drawn shifted). Not usable when the transform
// turns or stretches.
struct PixelGrid {
    float scale = 1;
    float dx = 0;
    float dy = 0;
    bool usable = false;
};

// The scale is DPI over 96, so 144 DPI gives 1.5. The grid is usable only when the DPI is the same
// on both axes and the transform is a pure translation; with a rotation or stretch, device pixels
// do not line up with layout axes.
PixelGrid pixel_grid(ID2D1RenderTarget* target) {
    PixelGrid g;
    FLOAT dpi_x = 96;
    FLOAT dpi_y = 96;
    target->GetDpi(&dpi_x, &dpi_y);
    D2D1_MATRIX_3X2_F m;
    target->GetTransform(&m);
    g.scale = dpi_x / 96;
    g.dx = m._31;
    g.dy = m._32;
    g.usable = dpi_x == dpi_y && dpi_x > 0 && m._11 == 1 && m._22 == 1 && m._12 == 0 && m._21 == 0;
    return g;
}

// The rectangle with its edges on the grid's pixel boundaries; as it is when the transform turns
// or stretches.
Rect on_pixels(const Rect& r, const PixelGrid& g) {
    if (!g.usable) {
        return r;
    }
    // The translation is added before snapping and taken off after, so the edges land on device
    // pixels once the target applies its transform. This matters because a ring frame is drawn
    // shifted.
    const Rect s =
        snapped_to_pixels({r.left + g.dx, r.top + g.dy, r.right + g.dx, r.bottom + g.dy}, g.scale);
    return {s.left - g.dx, s.top - g.dy, s.right - g.dx, s.bottom - g.dy};
}

// A stroke width made whole pixels, at least one.
float pixels_wide(float width, const PixelGrid& g) {
    return g.usable ? whole_pixel_width(width, g.scale) : width;
}

// A line's middle across its axis-aligned length, moved so its pixels are whole.
float line_on_pixels(float middle, float width, bool vertical, const PixelGrid& g) {
    if (!g.usable) {
        return middle;
    }
    // An upright line's position across its length is x, so it uses the horizontal shift, and a
    // level line uses the vertical one.
    const float shift = vertical ? g.dx : g.dy;
    return snapped_line_middle(middle + shift, width, g.scale) - shift;
}

}  // namespace

void Painter::fill_rect(const Rect& r, Colour c) const {
    if (invisible(c)) {
        return;
    }
    target_->FillRectangle(to_d2d(on_pixels(r, pixel_grid(target_))), brush(c));
}

void Painter::fill_rounded(const Rect& r, float radius, Colour c) const {
    if (invisible(c)) {
        return;
    }
    target_->FillRoundedRectangle(
        D2D1::RoundedRect(to_d2d(on_pixels(r, pixel_grid(target_))), radius, radius), brush(c));
}

void Painter::stroke_rounded(const Rect& r, float radius, Colour c, float width) const {
    if (invisible(c)) {
        return;
    }
    const PixelGrid grid = pixel_grid(target_);
    const float w = pixels_wide(width, grid);
    // A stroke is centred on its path. Insetting the snapped rectangle by half the snapped width
    // keeps the whole stroke inside it: a 2-wide stroke is inset 1 on each side.
    const Rect inner = on_pixels(r, grid).grown(-w / 2);
    target_->DrawRoundedRectangle(D2D1::RoundedRect(to_d2d(inner), radius, radius), brush(c), w);
}

void Painter::draw_line(float x1, float y1, float x2, float y2, Colour c, float width) const {
    if (invisible(c)) {
        return;
    }
    // Only level or upright lines are snapped; diagonal lines keep the given position and width.
    // The width is snapped first because placing the line's middle takes the final width.
    if (x1 == x2 || y1 == y2) {
        const PixelGrid grid = pixel_grid(target_);
        width = pixels_wide(width, grid);
        if (x1 == x2) {
            x1 = x2 = line_on_pixels(x1, width, true, grid);
        } else {
            y1 = y2 = line_on_pixels(y1, width, false, grid);
        }
    }
    target_->DrawLine(D2D1::Point2F(x1, y1), D2D1::Point2F(x2, y2), brush(c), width);
}

void Painter::fill_circle(float cx, float cy, float radius, Colour c) const {
    if (invisible(c)) {
        return;
    }
    // Circles are not snapped to pixels.
    target_->FillEllipse(D2D1::Ellipse(D2D1::Point2F(cx, cy), radius, radius), brush(c));
}

void Painter::stroke_circle(float cx, float cy, float radius, Colour c, float width,
                            ID2D1StrokeStyle* style) const {
    if (invisible(c)) {
        return;
    }
    target_->DrawEllipse(D2D1::Ellipse(D2D1::Point2F(cx, cy), radius, radius), brush(c), width,
                         style);
}

void Painter::fill_chamfered(const Rect& r, float cut, Colour c) const {
    if (invisible(c)) {
        return;
    }
    // Runs clockwise from the end of the top-left cut: along the top, down the right side to the
    // bottom-right cut, diagonally to the bottom edge, on to the bottom-left corner, up to the
    // top-left cut, then closes diagonally. A cut of 0 gives a plain rectangle.
    const D2D1_POINT_2F points[] = {
        {r.left + cut, r.top},     {r.right, r.top},   {r.right, r.bottom - cut},
        {r.right - cut, r.bottom}, {r.left, r.bottom}, {r.left, r.top + cut},
    };
    if (auto path = make_polygon(points, 6, true)) {
        target_->FillGeometry(path.Get(), brush(c));
    }
}

void Painter::draw_diamond(float cx, float cy, Colour c, bool filled) const {
    constexpr float d = 5.66f;
    const D2D1_POINT_2F points[] = {{cx, cy - d}, {cx + d, cy}, {cx, cy + d}, {cx - d, cy}};
    auto path = make_polygon(points, 4, true);
    if (!path) {
        return;
    }
    if (filled) {
        target_->FillGeometry(path.Get(), brush(c));
    }
    // The outline is drawn even when the diamond is filled, always 1 wide in the same colour.
    target_->DrawGeometry(path.Get(), brush(c), 1);
}

void Painter::draw_corner_bracket(float x, float y, float dx, float dy, Colour c) const {
    ComPtr<ID2D1PathGeometry> path;
    if (FAILED(d2d_factory()->CreatePathGeometry(path.GetAddressOf()))) {
        return;
    }
    ComPtr<ID2D1GeometrySink> sink;
    if (FAILED(path->Open(sink.GetAddressOf()))) {
        return;
    }
    // The signs of dx and dy pick the corner. With dx = dy = 1: a leg from 16 below (x, y) up to 6
    // below it, a clockwise arc to 5 right and 1 below, then a leg right to 16. The arc's fixed
    // radius of 5 matches these offsets only when dx and dy are ±1.
    sink->BeginFigure(D2D1::Point2F(x, y + 16 * dy), D2D1_FIGURE_BEGIN_HOLLOW);
    sink->AddLine(D2D1::Point2F(x, y + 6 * dy));
    sink->AddArc(D2D1::ArcSegment(D2D1::Point2F(x + 5 * dx, y + dy), D2D1::SizeF(5, 5), 0,
                                  D2D1_SWEEP_DIRECTION_CLOCKWISE, D2D1_ARC_SIZE_SMALL));
    sink->AddLine(D2D1::Point2F(x + 16 * dx, y + dy));
    sink->EndFigure(D2D1_FIGURE_END_OPEN);
    if (SUCCEEDED(sink->Close())) {
        target_->DrawGeometry(path.Get(), brush(c), 2);
    }
}

ID2D1RadialGradientBrush* Painter::placed_glow(D2D1_POINT_2F centre, float radius_x, float radius_y,
                                               Colour inner, Colour outer, float fade_at) const {
    ID2D1RadialGradientBrush* glow = brushes_->glow(inner, outer, fade_at);
    // A glow that could not be made stays null, and fill_glow then draws nothing.
    if (glow) {
        glow->SetCenter(centre);
        glow->SetRadiusX(radius_x);
        glow->SetRadiusY(radius_y);
    }
    return glow;
}

void Painter::fill_glow(const Rect& r, D2D1_POINT_2F centre, float radius_x, float radius_y,
                        Colour inner, Colour outer, float fade_at) const {
    if (auto* glow = placed_glow(centre, radius_x, radius_y, inner, outer, fade_at)) {
        // Unlike the other fills, this rectangle is neither snapped nor checked for an invisible
        // colour.
        target_->FillRectangle(to_d2d(r), glow);
    }
}

ComPtr<IDWriteTextLayout> Painter::make_text_layout(std::u16string_view text, const FontSpec& font,
                                                    float max_width, float max_height,
                                                    const TextStyle& style) const {
    IDWriteTextFormat* format = text_format(font, text);
    if (!format) {
        return nullptr;
    }
    ComPtr<IDWriteTextLayout> layout;
    // DirectWrite takes a UTF-16 length, so the u16string size is passed as the character count.
    if (FAILED(dwrite_factory()->CreateTextLayout(as_wide(text), static_cast<UINT32>(text.size()),
                                                  format, max_width, max_height,
                                                  layout.GetAddressOf()))) {
        return nullptr;
    }
    set_font_runs(layout.Get(), font.family, text);
    layout->SetWordWrapping(style.wrap ? DWRITE_WORD_WRAPPING_WRAP : DWRITE_WORD_WRAPPING_NO_WRAP);
    // Character spacing needs IDWriteTextLayout1. Where that interface is unavailable, the spacing
    // is skipped without an error. The value is trailing spacing over the whole text, with no
    // leading spacing and no minimum advance.
    if (style.letter_spacing != 0) {
        ComPtr<IDWriteTextLayout1> layout1;
        if (SUCCEEDED(layout.As(&layout1))) {
            layout1->SetCharacterSpacing(0, style.letter_spacing, 0,
                                         {0, static_cast<UINT32>(text.size())});
        }
    }
    // With uniform spacing the baseline sits at 80% of the line height: a line spacing of 20 puts
    // the baseline at 16.
    if (style.line_spacing > 0) {
        layout->SetLineSpacing(DWRITE_LINE_SPACING_METHOD_UNIFORM, style.line_spacing,
                               style.line_spacing * 0.8f);
    }
    layout->SetTextAlignment(style.align);
    layout->SetParagraphAlignment(style.paragraph);
    return layout;
}

void Painter::draw_text(std::u16string_view text, const FontSpec& font, const Rect& r, Colour c,
                        const TextStyle& style) const {
    // The layout box is r's size, so paragraph alignment places the text vertically within r's
    // height.
    if (auto layout = make_text_layout(text, font, r.width(), r.height(), style)) {
        draw_layout(layout.Get(), r, c);
    }
}

void Painter::draw_layout(IDWriteTextLayout* layout, const Rect& r, Colour c) const {
    // Colour fonts keep their own glyph colours; the brush colours all other glyphs.
    target_->DrawTextLayout(D2D1::Point2F(r.left, r.top), layout, brush(c),
                            D2D1_DRAW_TEXT_OPTIONS_ENABLE_COLOR_FONT);
}

}  // namespace hv::ui
