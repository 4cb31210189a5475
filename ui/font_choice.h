#pragma once

// Which installed font family draws a text: the designed family where the system has it, else a
// common family of the same kind, so the window never shows without text.

#include <string>
#include <string_view>
#include <vector>

namespace hv::ui {

enum class FontKind { Proportional, Monospaced };

// What the designed family is for: the monospaced family or any other.
FontKind font_kind(std::u16string_view designed_family);

// The designed family when `present` has it; else the first present of the fallbacks of its
// kind (Segoe UI Variable, Segoe UI, Tahoma, Arial; Consolas, Courier New); else the first
// family present; the designed family when none is present at all. Names compare without regard
// to case, and the result is spelt as `present` spells it.
std::u16string choose_font_family(const std::vector<std::u16string>& present,
                                  std::u16string_view wanted, FontKind kind);

}  // namespace hv::ui
