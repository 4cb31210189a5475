#pragma once

// The keyboard text service that version 0.1 installed, which every install and uninstall
// removes.

#include <string_view>

namespace hv::setup {

inline constexpr std::u16string_view old_keyboard_library_name = u"HalverinTip.dll";
// Vietnamese (0x042A), then the text service's class id, then its language profile id.
inline constexpr std::u16string_view old_keyboard_profile =
    u"042A:{6F1D3B82-A4E7-4C59-8B2D-E07C9A5F3164}{A2C84E17-5B3F-4D96-9E0A-71D6B8F2C045}";
// Under HKEY_LOCAL_MACHINE, 64-bit view.
inline constexpr std::u16string_view old_keyboard_registration_key =
    u"SOFTWARE\\Microsoft\\CTF\\TIP\\{6F1D3B82-A4E7-4C59-8B2D-E07C9A5F3164}";
inline constexpr std::u16string_view old_keyboard_class_key =
    u"Software\\Classes\\CLSID\\{6F1D3B82-A4E7-4C59-8B2D-E07C9A5F3164}";

}  // namespace hv::setup
