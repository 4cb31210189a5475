/*
 * Keeps one process-wide set of drawing resources in a function-local static and hands out its
 * parts on demand. ensure_factories must succeed for the rest to be useful: dotted_stroke,
 * font_runs and text_format each check for a missing factory and fall back (null, one run in the
 * designed family, null) instead of failing. Text goes through font_runs, which asks
 * choose_font_runs once per designed family and text and caches the answer; text_format keys its
 * formats by the first run's installed family, size, weight and locale, and set_font_runs gives
 * every run of a layout its own family. DirectWriteFonts answers the font choice's questions from
 * the system collection and caches each family's regular face.
 */
#include "ui/win32/graphics_resources.h"

#include <dwrite_1.h>
#include <wrl/client.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ui/font_choice.h"
#include "ui/win32/system_libraries.h"
#include "win32/wide_text.h"

namespace hv::ui {

using Microsoft::WRL::ComPtr;

namespace {

// The installed family, size, weight and locale.
using FormatKey = std::tuple<std::u16string, float, int, std::wstring_view>;
// The designed family and the text.
using FamilyKey = std::pair<std::u16string, std::u16string>;

// Nothing in the maps is ever removed, and std::map keeps its nodes in place on insert, so the
// pointers from text_format and the references from font_runs stay valid for the process.
struct Resources {
    ComPtr<ID2D1Factory> d2d;
    ComPtr<IDWriteFactory> dwrite;
    ComPtr<ID2D1StrokeStyle> dotted;
    std::map<FormatKey, ComPtr<IDWriteTextFormat>> formats;
    std::unique_ptr<InstalledFonts> fonts;           // asked once a text needs its families
    std::map<FamilyKey, std::vector<FontRun>> runs;  // designed family and text -> installed
};

Resources& resources() {
    // Built on the first call and destroyed at exit.
    static Resources r;
    return r;
}

}  // namespace

bool ensure_factories() {
    Resources& r = resources();
    const SystemLibraries& libraries = system_libraries();
    // Without the system libraries, neither factory is attempted.
    if (!libraries.complete()) {
        return false;
    }
    // Each factory is made only while missing: once both exist a call costs nothing, and if the
    // Direct2D factory was made but DirectWrite failed, the next call retries only DirectWrite.
    if (!r.d2d && FAILED(libraries.create_d2d_factory(
                      D2D1_FACTORY_TYPE_SINGLE_THREADED, __uuidof(ID2D1Factory), nullptr,
                      reinterpret_cast<void**>(r.d2d.GetAddressOf())))) {
        return false;
    }
    if (!r.dwrite && FAILED(libraries.create_dwrite_factory(
                         DWRITE_FACTORY_TYPE_SHARED, __uuidof(IDWriteFactory),
                         reinterpret_cast<IUnknown**>(r.dwrite.GetAddressOf())))) {
        return false;
    }
    return true;
}

ID2D1Factory* d2d_factory() {
    return resources().d2d.Get();
}
IDWriteFactory* dwrite_factory() {
    return resources().dwrite.Get();
}

ID2D1StrokeStyle* dotted_stroke() {
    Resources& r = resources();
    // Made on the first call after the Direct2D factory exists; if creation fails it stays null
    // and the next call tries again.
    if (!r.dotted && r.d2d) {
        const D2D1_STROKE_STYLE_PROPERTIES props = D2D1::StrokeStyleProperties(
            D2D1_CAP_STYLE_ROUND, D2D1_CAP_STYLE_ROUND, D2D1_CAP_STYLE_ROUND, D2D1_LINE_JOIN_ROUND,
            10.0f, D2D1_DASH_STYLE_CUSTOM, 0.0f);
        const float dashes[] = {1.0f, 4.67f};
        r.d2d->CreateStrokeStyle(props, dashes, 2, r.dotted.GetAddressOf());
    }
    return r.dotted.Get();
}

namespace {

// The family's English name, or its first when it has none.
std::u16string family_name(IDWriteFontFamily* family) {
    ComPtr<IDWriteLocalizedStrings> names;
    if (FAILED(family->GetFamilyNames(names.GetAddressOf()))) {
        return {};
    }
    UINT32 index = 0;
    BOOL exists = FALSE;
    // A failed lookup or a missing English name falls back to the first name.
    if (FAILED(names->FindLocaleName(L"en-us", &index, &exists)) || !exists) {
        index = 0;
    }
    UINT32 length = 0;
    if (FAILED(names->GetStringLength(index, &length))) {
        return {};
    }
    // One extra character for the terminating null that GetString writes; the string is then
    // trimmed to the name's length.
    std::wstring name(length + 1, L'\0');
    if (FAILED(names->GetString(index, name.data(), length + 1))) {
        return {};
    }
    name.resize(length);
    return from_wide(name);
}

// The system's fonts as the choice asks about them: families enumerated once, and the regular
// face of each family asked kept for its later questions.
class DirectWriteFonts : public InstalledFonts {
  public:
    // If the system collection cannot be had, collection_ stays null and families_ empty, so every
    // family lookup finds nothing and each question answers false.
    explicit DirectWriteFonts(IDWriteFactory* dwrite) {
        if (FAILED(dwrite->GetSystemFontCollection(collection_.GetAddressOf()))) {
            return;
        }
        const UINT32 count = collection_->GetFontFamilyCount();
        for (UINT32 i = 0; i < count; ++i) {
            ComPtr<IDWriteFontFamily> family;
            if (SUCCEEDED(collection_->GetFontFamily(i, family.GetAddressOf()))) {
                std::u16string found = family_name(family.Get());
                // Families whose name cannot be read are left out.
                if (!found.empty()) {
                    families_.push_back(std::move(found));
                }
            }
        }
    }

    const std::vector<std::u16string>& families() const override { return families_; }

    bool has_character(std::u16string_view family, char32_t character) const override {
        IDWriteFont* font = regular_face(family);
        BOOL exists = FALSE;
        // False when the family has no regular face or the query fails.
        return font && SUCCEEDED(font->HasCharacter(character, &exists)) && exists;
    }

    bool monospaced(std::u16string_view family) const override {
        IDWriteFont* font = regular_face(family);
        ComPtr<IDWriteFont1> font1;
        // Needs IDWriteFont1; where it is not available the family counts as not monospaced.
        return font &&
               SUCCEEDED(font->QueryInterface(__uuidof(IDWriteFont1),
                                              reinterpret_cast<void**>(font1.GetAddressOf()))) &&
               font1->IsMonospacedFont();
    }

  private:
    // Misses are cached too: a family not found, or with no matching face, is stored with a null
    // font so later questions skip FindFamilyName. The std::less<> comparator lets find take a
    // string_view without building a string.
    IDWriteFont* regular_face(std::u16string_view family) const {
        auto it = faces_.find(family);
        if (it == faces_.end()) {
            ComPtr<IDWriteFont> font;
            UINT32 index = 0;
            BOOL exists = FALSE;
            ComPtr<IDWriteFontFamily> found;
            const std::wstring name = wide(family);
            if (collection_ &&
                SUCCEEDED(collection_->FindFamilyName(name.c_str(), &index, &exists)) && exists &&
                SUCCEEDED(collection_->GetFontFamily(index, found.GetAddressOf()))) {
                found->GetFirstMatchingFont(DWRITE_FONT_WEIGHT_NORMAL, DWRITE_FONT_STRETCH_NORMAL,
                                            DWRITE_FONT_STYLE_NORMAL, font.GetAddressOf());
            }
            it = faces_.emplace(std::u16string(family), std::move(font)).first;
        }
        return it->second.Get();
    }

    ComPtr<IDWriteFontCollection> collection_;
    std::vector<std::u16string> families_;
    mutable std::map<std::u16string, ComPtr<IDWriteFont>, std::less<>> faces_;
};

// Made on first need; font_runs calls it only once the DirectWrite factory exists.
const InstalledFonts& installed_fonts(Resources& r) {
    if (!r.fonts) {
        r.fonts = std::make_unique<DirectWriteFonts>(r.dwrite.Get());
    }
    return *r.fonts;
}

}  // namespace

// Cached per designed family and text. Without DirectWrite the answer is one run over the whole
// text in the designed family, so for "abc" it is {0, 3, designed}.
const std::vector<FontRun>& font_runs(std::u16string_view designed, std::u16string_view text) {
    Resources& r = resources();
    FamilyKey key{std::u16string(designed), std::u16string(text)};
    auto it = r.runs.find(key);
    if (it == r.runs.end()) {
        std::vector<FontRun> runs =
            r.dwrite ? choose_font_runs(installed_fonts(r), designed, font_kind(designed), text)
                     : std::vector<FontRun>{{0, text.size(), std::u16string(designed)}};
        it = r.runs.emplace(std::move(key), std::move(runs)).first;
    }
    return it->second;
}

void set_font_runs(IDWriteTextLayout* layout, std::u16string_view designed,
                   std::u16string_view text, UINT32 at) {
    // Run starts are offsets in `text`; `at` moves them to the layout's positions. With at = 5, a
    // run starting at 2 covers layout position 7 on.
    for (const FontRun& run : font_runs(designed, text)) {
        const std::wstring family = wide(run.family);
        layout->SetFontFamilyName(
            family.c_str(), {at + static_cast<UINT32>(run.start), static_cast<UINT32>(run.length)});
    }
}

IDWriteTextFormat* text_format(const FontSpec& font, std::u16string_view text) {
    Resources& r = resources();
    if (!r.dwrite) {
        return nullptr;
    }
    // Japanese text is laid out as Japanese: in a family that also serves Chinese, the locale
    // picks the Japanese forms of the characters both share.
    const wchar_t* locale = has_japanese(text) ? L"ja-jp" : L"en-us";
    // Keyed by the first run's installed family rather than the designed one, so texts whose first
    // runs agree share one format.
    FormatKey key{font_runs(font.family, text).front().family, font.size, font.weight, locale};
    auto it = r.formats.find(key);
    if (it != r.formats.end()) {
        return it->second.Get();
    }
    ComPtr<IDWriteTextFormat> format;
    const std::wstring family = wide(std::get<0>(key));
    if (FAILED(r.dwrite->CreateTextFormat(family.c_str(), nullptr,
                                          static_cast<DWRITE_FONT_WEIGHT>(font.weight),
                                          DWRITE_FONT_STYLE_NORMAL, DWRITE_FONT_STRETCH_NORMAL,
                                          font.size, locale, format.GetAddressOf()))) {
        return nullptr;
    }
    // The format is returned from its map entry, which keeps it alive.
    return r.formats.emplace(std::move(key), std::move(format)).first->second.Get();
}

float measure_text(std::u16string_view text, const FontSpec& font) {
    IDWriteTextFormat* format = text_format(font, text);
    if (!format) {
        return 0;
    }
    ComPtr<IDWriteTextLayout> layout;
    // The 2000 by 200 box only bounds the layout; with wrapping turned off below, the width
    // measured is the line's own.
    if (FAILED(dwrite_factory()->CreateTextLayout(as_wide(text), static_cast<UINT32>(text.size()),
                                                  format, 2000, 200, layout.GetAddressOf()))) {
        return 0;
    }
    set_font_runs(layout.Get(), font.family, text);
    layout->SetWordWrapping(DWRITE_WORD_WRAPPING_NO_WRAP);
    DWRITE_TEXT_METRICS metrics{};
    if (FAILED(layout->GetMetrics(&metrics))) {
        return 0;
    }
    return metrics.widthIncludingTrailingWhitespace;
}

}  // namespace hv::ui
