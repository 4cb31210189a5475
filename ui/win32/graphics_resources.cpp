#include "ui/win32/graphics_resources.h"

#include <wrl/client.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "ui/font_choice.h"
#include "ui/win32/system_libraries.h"
#include "win32/wide_text.h"

namespace hv::ui {

using Microsoft::WRL::ComPtr;

namespace {

using FormatKey = std::tuple<std::u16string, float, int>;

struct Resources {
    ComPtr<ID2D1Factory> d2d;
    ComPtr<IDWriteFactory> dwrite;
    ComPtr<ID2D1StrokeStyle> dotted;
    std::map<FormatKey, ComPtr<IDWriteTextFormat>> formats;
    std::map<std::u16string, std::u16string, std::less<>> families;  // designed -> installed
};

Resources& resources() {
    static Resources r;
    return r;
}

}  // namespace

bool ensure_factories() {
    Resources& r = resources();
    const SystemLibraries& libraries = system_libraries();
    if (!libraries.complete()) {
        return false;
    }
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
    if (FAILED(names->FindLocaleName(L"en-us", &index, &exists)) || !exists) {
        index = 0;
    }
    UINT32 length = 0;
    if (FAILED(names->GetStringLength(index, &length))) {
        return {};
    }
    std::wstring name(length + 1, L'\0');
    if (FAILED(names->GetString(index, name.data(), length + 1))) {
        return {};
    }
    name.resize(length);
    return from_wide(name);
}

std::u16string installed_family(IDWriteFactory* dwrite, std::u16string_view designed) {
    ComPtr<IDWriteFontCollection> collection;
    if (FAILED(dwrite->GetSystemFontCollection(collection.GetAddressOf()))) {
        return std::u16string(designed);
    }
    UINT32 index = 0;
    BOOL exists = FALSE;
    const std::wstring name = wide(designed);
    if (SUCCEEDED(collection->FindFamilyName(name.c_str(), &index, &exists)) && exists) {
        return std::u16string(designed);
    }
    std::vector<std::u16string> present;
    const UINT32 count = collection->GetFontFamilyCount();
    for (UINT32 i = 0; i < count; ++i) {
        ComPtr<IDWriteFontFamily> family;
        if (SUCCEEDED(collection->GetFontFamily(i, family.GetAddressOf()))) {
            std::u16string found = family_name(family.Get());
            if (!found.empty()) {
                present.push_back(std::move(found));
            }
        }
    }
    return choose_font_family(present, designed, font_kind(designed));
}

}  // namespace

std::u16string_view font_family(std::u16string_view designed) {
    Resources& r = resources();
    auto it = r.families.find(designed);
    if (it == r.families.end()) {
        std::u16string chosen =
            r.dwrite ? installed_family(r.dwrite.Get(), designed) : std::u16string(designed);
        it = r.families.emplace(std::u16string(designed), std::move(chosen)).first;
    }
    return it->second;
}

IDWriteTextFormat* text_format(const FontSpec& font) {
    Resources& r = resources();
    if (!r.dwrite) {
        return nullptr;
    }
    FormatKey key{std::u16string(font.family), font.size, font.weight};
    auto it = r.formats.find(key);
    if (it != r.formats.end()) {
        return it->second.Get();
    }
    ComPtr<IDWriteTextFormat> format;
    const std::wstring family = wide(font_family(font.family));
    if (FAILED(r.dwrite->CreateTextFormat(family.c_str(), nullptr,
                                          static_cast<DWRITE_FONT_WEIGHT>(font.weight),
                                          DWRITE_FONT_STYLE_NORMAL, DWRITE_FONT_STRETCH_NORMAL,
                                          font.size, L"en-us", format.GetAddressOf()))) {
        return nullptr;
    }
    return r.formats.emplace(std::move(key), std::move(format)).first->second.Get();
}

float measure_text(std::u16string_view text, const FontSpec& font) {
    IDWriteTextFormat* format = text_format(font);
    if (!format) {
        return 0;
    }
    ComPtr<IDWriteTextLayout> layout;
    if (FAILED(dwrite_factory()->CreateTextLayout(as_wide(text), static_cast<UINT32>(text.size()),
                                                  format, 2000, 200, layout.GetAddressOf()))) {
        return 0;
    }
    layout->SetWordWrapping(DWRITE_WORD_WRAPPING_NO_WRAP);
    DWRITE_TEXT_METRICS metrics{};
    if (FAILED(layout->GetMetrics(&metrics))) {
        return 0;
    }
    return metrics.widthIncludingTrailingWhitespace;
}

}  // namespace hv::ui
