/*
 * Supplies key names from Windows, with scan codes from MapVirtualKeyW and names from
 * GetKeyNameTextW. The one-argument display functions pass this single shared instance to the
 * generic versions.
 */
#include <windows.h>

#include "settings/win32/key_names.h"

namespace hv {

namespace {

// Key names from the system, in the language of the current keyboard layout.
class SystemKeyNames final : public KeyNames {
  public:
    std::uint32_t scan_code(std::uint32_t vk) const override {
        return MapVirtualKeyW(vk, MAPVK_VK_TO_VSC);
    }

    std::u16string key_name(std::int32_t key_lparam) const override {
        wchar_t name[64] = {};
        // A longer name is cut to fit the 64-character buffer. A result of zero means Windows has
        // no name, and the result is empty.
        const int length = GetKeyNameTextW(key_lparam, name, 64);
        if (length <= 0) {
            return {};
        }
        return std::u16string(name, name + length);
    }
};

}  // namespace

const KeyNames& system_key_names() {
    static const SystemKeyNames names;
    return names;
}

std::u16string combo_display_name(std::uint32_t mods, std::uint32_t vk) {
    return combo_display_name(mods, vk, system_key_names());
}

std::u16string switch_key_display_name(const Settings& settings) {
    return switch_key_display_name(settings, system_key_names());
}

}  // namespace hv
