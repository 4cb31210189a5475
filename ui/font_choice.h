#pragma once

// Which installed font family draws a text: the designed family where the system has it and it
// draws every character of the text, else a family that does, so the window never shows a text
// as empty boxes. The choice is made here from answers the system gives (InstalledFonts), so it
// can be tried against any set of installed fonts without the system.

#include <string>
#include <string_view>
#include <vector>

namespace hv::ui {

enum class FontKind { Proportional, Monospaced };

// What the designed family is for: the monospaced family or any other.
FontKind font_kind(std::u16string_view designed_family);

// What the system knows of its installed fonts. The Win32 side answers from DirectWrite.
class InstalledFonts {
  public:
    virtual ~InstalledFonts() = default;
    // The installed families in the system's order, spelt as the system spells them.
    virtual const std::vector<std::u16string>& families() const = 0;
    // Whether the family's regular face has a glyph of its own for the character; false for a
    // family that is not installed.
    virtual bool has_character(std::u16string_view family, char32_t character) const = 0;
    // Whether every glyph of the family's regular face has the same advance.
    virtual bool monospaced(std::u16string_view family) const = 0;
};

// Whether the text holds kana, kanji or the Japanese punctuation: the interface's only texts in
// those scripts are Japanese, so such a text is drawn as Japanese.
bool has_japanese(std::u16string_view text);

// The first installed family, in this order, that draws every character of `text`: the
// designed family; the fallbacks of its kind (Segoe UI Variable, Segoe UI, Tahoma, Arial;
// Consolas, Courier New); for a Japanese text Yu Gothic UI, Meiryo UI, MS UI Gothic; any family
// of its kind; any family. When none draws them all, the one in that order that draws the most;
// the designed family when nothing is installed. Names compare without regard to case, and the
// result is spelt as the system spells it.
std::u16string choose_font_family(const InstalledFonts& fonts, std::u16string_view wanted,
                                  FontKind kind, std::u16string_view text);

// A stretch of a text drawn in one family; start and length count UTF-16 code units.
struct FontRun {
    std::size_t start = 0;
    std::size_t length = 0;
    std::u16string family;
    bool operator==(const FontRun&) const = default;
};

// The text in the family choose_font_family gives it, but each stretch that family cannot draw
// in the family chosen for that stretch alone, as Windows' own font fallback would: where no
// installed family draws a whole text (Japanese with Latin letters where the only Japanese family
// has no Latin), each part still finds one that draws it. Adjacent runs of one family are one
// run; an empty text is one empty run.
std::vector<FontRun> choose_font_runs(const InstalledFonts& fonts, std::u16string_view wanted,
                                      FontKind kind, std::u16string_view text);

}  // namespace hv::ui
