#pragma once

// What the installed program calls itself towards Windows. Portable constants.

#include <string_view>

#include "resources/version.h"

namespace hv::setup {

// The version the executable's version resource carries.
inline constexpr std::u16string_view product_version = u"" HV_VERSION_TEXT;
inline constexpr std::u16string_view product_name = u"Halverin";
inline constexpr std::u16string_view publisher = u"Edrinvale";
inline constexpr std::u16string_view product_site_url = u"https://halverin.edrinvale.com";
inline constexpr std::u16string_view author_profile_url = u"https://github.com/edrinvale";
// The identifier that groups the program's windows and its Start-menu shortcut.
inline constexpr std::u16string_view app_user_model_id = u"Edrinvale.Halverin";

}  // namespace hv::setup
