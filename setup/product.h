#pragma once

// What the installed program calls itself towards Windows. Portable constants.

#include <string_view>

namespace hv::setup {

// Also in the version resource of the executable; the three must agree.
inline constexpr std::u16string_view product_version = u"0.2.0";
inline constexpr std::u16string_view product_name = u"Halverin";
inline constexpr std::u16string_view publisher = u"Edrinvale";
inline constexpr std::u16string_view product_site_url = u"https://halverin.edrinvale.com";
inline constexpr std::u16string_view author_profile_url = u"https://github.com/edrinvale";
// The identifier that groups the program's windows and its Start-menu shortcut.
inline constexpr std::u16string_view app_user_model_id = u"Edrinvale.Halverin";

}  // namespace hv::setup
