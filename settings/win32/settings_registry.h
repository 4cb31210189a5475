#pragma once

// The settings record in HKCU\Software\Halverin, and what Windows says about the user's language.

#include <string>

#include "settings/settings.h"

namespace hv {

// Reads the stored record; whatever cannot be read takes its default. Never fails.
Settings load_stored_settings();
// Writes all values of the record; failures are absorbed.
void store_settings(const Settings& settings);

// effective_ui_language with Windows' own GetUserDefaultUILanguage.
std::u16string effective_ui_language(const Settings& settings);

}  // namespace hv
