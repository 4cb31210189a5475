#include "ui/font_choice.h"

#include <algorithm>
#include <array>

#include "ui/layout.h"

namespace hv::ui {

namespace {

constexpr std::array<std::u16string_view, 4> proportional_fallbacks = {
    u"Segoe UI Variable", u"Segoe UI", u"Tahoma", u"Arial"};
constexpr std::array<std::u16string_view, 2> monospaced_fallbacks = {u"Consolas", u"Courier New"};

char16_t fold(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

bool same_name(std::u16string_view a, std::u16string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](char16_t x, char16_t y) { return fold(x) == fold(y); });
}

const std::u16string* find(const std::vector<std::u16string>& present, std::u16string_view name) {
    const auto it = std::find_if(present.begin(), present.end(),
                                 [&](const std::u16string& p) { return same_name(p, name); });
    return it == present.end() ? nullptr : &*it;
}

}  // namespace

FontKind font_kind(std::u16string_view designed_family) {
    return same_name(designed_family, mono_family) ? FontKind::Monospaced : FontKind::Proportional;
}

std::u16string choose_font_family(const std::vector<std::u16string>& present,
                                  std::u16string_view wanted, FontKind kind) {
    if (const std::u16string* found = find(present, wanted)) {
        return *found;
    }
    const auto try_all = [&](const auto& fallbacks) -> const std::u16string* {
        for (std::u16string_view name : fallbacks) {
            if (const std::u16string* found = find(present, name)) {
                return found;
            }
        }
        return nullptr;
    };
    const std::u16string* fallback = kind == FontKind::Monospaced ? try_all(monospaced_fallbacks)
                                                                  : try_all(proportional_fallbacks);
    if (fallback) {
        return *fallback;
    }
    return present.empty() ? std::u16string(wanted) : present.front();
}

}  // namespace hv::ui
