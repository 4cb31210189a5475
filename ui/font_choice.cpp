#include "ui/font_choice.h"

#include <algorithm>
#include <array>
#include <utility>

#include "ui/layout.h"

namespace hv::ui {

namespace {

constexpr std::array<std::u16string_view, 4> proportional_fallbacks = {
    u"Segoe UI Variable", u"Segoe UI", u"Tahoma", u"Arial"};
constexpr std::array<std::u16string_view, 2> monospaced_fallbacks = {u"Consolas", u"Courier New"};
// Windows' own interface families for Japanese, newest first.
constexpr std::array<std::u16string_view, 3> japanese_families = {u"Yu Gothic UI", u"Meiryo UI",
                                                                  u"MS UI Gothic"};
// Windows' families for signs such as "⚠" that interface families lack.
constexpr std::array<std::u16string_view, 2> symbol_families = {u"Segoe UI Symbol",
                                                                u"Segoe UI Emoji"};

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

// The character at `at` and the code units it takes.
std::pair<char32_t, std::size_t> character_at(std::u16string_view text, std::size_t at) {
    const char32_t c = text[at];
    if (c >= 0xD800 && c <= 0xDBFF && at + 1 < text.size() && text[at + 1] >= 0xDC00 &&
        text[at + 1] <= 0xDFFF) {
        return {0x10000 + ((c - 0xD800) << 10) + (text[at + 1] - 0xDC00), 2};
    }
    return {c, 1};
}

// Line breaks and other controls are never drawn, so no family needs them.
bool drawn(char32_t c) {
    return c >= 0x20;
}

// The characters a family must draw, each once.
std::vector<char32_t> drawn_characters(std::u16string_view text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto [c, units] = character_at(text, i);
        if (drawn(c) && std::find(out.begin(), out.end(), c) == out.end()) {
            out.push_back(c);
        }
        i += units;
    }
    return out;
}

bool is_japanese(char32_t c) {
    return (c >= 0x3000 && c <= 0x30FF) ||  // punctuation, hiragana, katakana
           (c >= 0x4E00 && c <= 0x9FFF) ||  // kanji
           (c >= 0xFF00 && c <= 0xFFEF);    // full-width forms
}

}  // namespace

FontKind font_kind(std::u16string_view designed_family) {
    return same_name(designed_family, mono_family) ? FontKind::Monospaced : FontKind::Proportional;
}

bool has_japanese(std::u16string_view text) {
    return std::any_of(text.begin(), text.end(), [](char16_t c) { return is_japanese(c); });
}

namespace {

// Tries families for a text in the window's order, remembering the one that draws the most of it.
class FamilySearch {
  public:
    FamilySearch(const InstalledFonts& fonts, std::u16string_view text)
        : fonts_(fonts), characters_(drawn_characters(text)), japanese_(has_japanese(text)) {}

    // The first family of the preferred ones that draws the whole text: the designed family, the
    // fallbacks of its kind, Windows' Japanese families for Japanese text, its symbol families.
    // These are few, so a text no family draws whole costs a handful of lookups, not one for
    // every family installed.
    const std::u16string* preferred(std::u16string_view wanted, FontKind kind) {
        if (const std::u16string* found = first_of(std::array{wanted})) {
            return found;
        }
        if (const std::u16string* found = kind == FontKind::Monospaced
                                              ? first_of(monospaced_fallbacks)
                                              : first_of(proportional_fallbacks)) {
            return found;
        }
        if (japanese_) {
            if (const std::u16string* found = first_of(japanese_families)) {
                return found;
            }
        }
        return first_of(symbol_families);
    }

    // The first installed family of the kind, then of any kind, that draws the whole text.
    const std::u16string* any_installed(FontKind kind) {
        const bool want_monospaced = kind == FontKind::Monospaced;
        for (const std::u16string& family : fonts_.families()) {
            if (fonts_.monospaced(family) == want_monospaced && draws_all(&family)) {
                return &family;
            }
        }
        for (const std::u16string& family : fonts_.families()) {
            if (draws_all(&family)) {
                return &family;
            }
        }
        return nullptr;
    }

    // A preferred family draws most of the text.
    bool mostly_drawn() const { return best_ && 2 * best_drawn_ > characters_.size(); }
    // The family found, else the one tried that draws the most, else (none installed) `wanted`.
    std::u16string found_or_best(const std::u16string* found, std::u16string_view wanted) const {
        if (found) {
            return *found;
        }
        return best_ ? *best_ : std::u16string(wanted);
    }

  private:
    bool draws_all(const std::u16string* family) {
        if (!family || std::find(tried_.begin(), tried_.end(), family) != tried_.end()) {
            return false;
        }
        tried_.push_back(family);
        const auto drawn = static_cast<std::size_t>(
            std::count_if(characters_.begin(), characters_.end(),
                          [&](char32_t c) { return fonts_.has_character(*family, c); }));
        if (!best_ || drawn > best_drawn_) {
            best_ = family;
            best_drawn_ = drawn;
        }
        return drawn == characters_.size();
    }

    template <typename Names>
    const std::u16string* first_of(const Names& names) {
        for (std::u16string_view name : names) {
            const std::u16string* family = find(fonts_.families(), name);
            if (draws_all(family)) {
                return family;
            }
        }
        return nullptr;
    }

    const InstalledFonts& fonts_;
    std::vector<char32_t> characters_;
    bool japanese_;
    const std::u16string* best_ = nullptr;
    std::size_t best_drawn_ = 0;
    std::vector<const std::u16string*> tried_;
};

}  // namespace

std::u16string choose_font_family(const InstalledFonts& fonts, std::u16string_view wanted,
                                  FontKind kind, std::u16string_view text) {
    FamilySearch search(fonts, text);
    const std::u16string* found = search.preferred(wanted, kind);
    return search.found_or_best(found ? found : search.any_installed(kind), wanted);
}

std::vector<FontRun> choose_font_runs(const InstalledFonts& fonts, std::u16string_view wanted,
                                      FontKind kind, std::u16string_view text) {
    const std::u16string whole = [&] {
        FamilySearch search(fonts, text);
        const std::u16string* found = search.preferred(wanted, kind);
        // A preferred family that draws most of the text carries it; the stretches it cannot
        // draw look further on their own, which keeps a search of every installed family to
        // the few characters that need it.
        if (!found && !search.mostly_drawn()) {
            found = search.any_installed(kind);
        }
        return search.found_or_best(found, wanted);
    }();
    std::vector<FontRun> runs;
    const auto add = [&](std::size_t start, std::size_t end, std::u16string family) {
        if (!runs.empty() && runs.back().family == family) {
            runs.back().length = end - runs.back().start;
        } else {
            runs.push_back({start, end - start, std::move(family)});
        }
    };
    // The end of the stretch from `at` whose characters the whole text's family draws, or not.
    const auto stretch_end = [&](std::size_t at, bool drawn_by_whole) {
        while (at < text.size()) {
            const auto [c, units] = character_at(text, at);
            if ((!drawn(c) || fonts.has_character(whole, c)) != drawn_by_whole) {
                break;
            }
            at += units;
        }
        return at;
    };
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t drawn_end = stretch_end(at, true);
        if (drawn_end > at) {
            add(at, drawn_end, whole);
        }
        const std::size_t missing_end = stretch_end(drawn_end, false);
        if (missing_end > drawn_end) {
            add(drawn_end, missing_end,
                choose_font_family(fonts, wanted, kind,
                                   text.substr(drawn_end, missing_end - drawn_end)));
        }
        at = missing_end;
    }
    if (runs.empty()) {
        runs.push_back({0, 0, whole});
    }
    return runs;
}

}  // namespace hv::ui
