#include "resources/app_icon_picture.h"

#include <algorithm>
#include <span>

#include "resources/tray_picture.h"

namespace hv::icons {

namespace {

struct Point {
    double x;
    double y;
};

// Fills a square canvas of samples: 255 where the sample's centre lies inside the polygon
// (even-odd rule), 0 elsewhere.
std::vector<std::uint8_t> fill_polygon(std::span<const Point> points, int canvas_size) {
    std::vector<std::uint8_t> canvas(static_cast<std::size_t>(canvas_size) * canvas_size);
    std::vector<double> crossings;
    for (int y = 0; y < canvas_size; ++y) {
        const double cy = y + 0.5;
        crossings.clear();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Point a = points[i];
            const Point b = points[(i + 1) % points.size()];
            if ((a.y <= cy) != (b.y <= cy)) {
                crossings.push_back(a.x + (cy - a.y) * (b.x - a.x) / (b.y - a.y));
            }
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            for (int x = 0; x < canvas_size; ++x) {
                const double cx = x + 0.5;
                if (cx >= crossings[i] && cx < crossings[i + 1]) {
                    canvas[static_cast<std::size_t>(y) * canvas_size + x] = 255;
                }
            }
        }
    }
    return canvas;
}

// A bold sans "V" about as large as the tray icon's letter: cap height half the side, strokes an
// eighth of the side wide, standing a little above the middle like a centred text line.
std::vector<Point> letter_v_outline(int canvas_size) {
    const double c = canvas_size;
    const double top = 0.24 * c;
    const double bottom = 0.74 * c;
    const double slope = 0.3;  // horizontal run of each stroke per unit of height
    const double stroke = 0.13 * c;
    const double outer_left = 0.29 * c;
    const double inner_left = outer_left + stroke;
    const double apex = top + (0.5 * c - inner_left) / slope;
    const double foot_left = outer_left + slope * (bottom - top);
    return {{outer_left, top},     {inner_left, top},     {0.5 * c, apex},
            {c - inner_left, top}, {c - outer_left, top}, {c - foot_left, bottom},
            {foot_left, bottom}};
}

}  // namespace

std::vector<std::uint8_t> draw_app_icon_picture(int icon_size) {
    const int canvas = samples_per_side * icon_size;
    std::vector<Point> tag;
    for (const SamplePoint p : tag_outline(icon_size)) {
        tag.push_back({double(p.x), double(p.y)});
    }
    const auto shape_samples = fill_polygon(tag, canvas);
    const auto letter_samples = fill_polygon(letter_v_outline(canvas), canvas);
    return compose_icon_pixels(reduce_coverage(shape_samples.data(), 1, icon_size),
                               reduce_coverage(letter_samples.data(), 1, icon_size),
                               vietnamese_background);
}

}  // namespace hv::icons
