/*
 * Turns the current user's Run value for the program on and off and reports whether it exists;
 * turning it on writes run_value_text of the executable path, turning it off deletes the value,
 * and both hand back raw Windows error codes.
 */
#include "win32/owned_handles.h"
#include "setup/install_layout.h"
#include "setup/win32/setup.h"
#include "win32/wide_text.h"

namespace hv::setup {

bool start_at_sign_in_enabled() {
    // Only existence matters: a REG_SZ of up to 1040 bytes (520 wide characters) reads as enabled,
    // while a longer one fails with ERROR_MORE_DATA and so reads as off.
    wchar_t value[520];
    DWORD size = sizeof(value);
    return RegGetValueW(HKEY_CURRENT_USER, wide(run_key_path).c_str(), wide(run_value_name).c_str(),
                        RRF_RT_REG_SZ, nullptr, value, &size) == ERROR_SUCCESS;
}

std::uint32_t set_start_at_sign_in(bool on, const std::wstring& executable_path) {
    const std::wstring key_path = wide(run_key_path);
    const std::wstring name = wide(run_value_name);
    HKEY opened = nullptr;
    // Turning off only opens the key and never creates it; a missing key or a missing value both
    // count as success.
    if (!on) {
        LSTATUS status =
            RegOpenKeyExW(HKEY_CURRENT_USER, key_path.c_str(), 0, KEY_SET_VALUE, &opened);
        if (status == ERROR_FILE_NOT_FOUND) {
            return ERROR_SUCCESS;  // no Run key, so no Run value: already off
        }
        if (status != ERROR_SUCCESS) {
            return static_cast<std::uint32_t>(status);
        }
        const OwnedKey key(opened);
        status = RegDeleteValueW(key.get(), name.c_str());
        return status == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : static_cast<std::uint32_t>(status);
    }
    // Created when missing: a fresh profile may not have a Run key yet.
    LSTATUS status =
        RegCreateKeyExW(HKEY_CURRENT_USER, key_path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_SET_VALUE, nullptr, &opened, nullptr);
    if (status != ERROR_SUCCESS) {
        return static_cast<std::uint32_t>(status);
    }
    const OwnedKey key(opened);
    const std::wstring value = wide(run_value_text(from_wide(executable_path)));
    // The byte count includes the terminating null: a 40-character value is written as 82 bytes.
    status = RegSetValueExW(key.get(), name.c_str(), 0, REG_SZ,
                            reinterpret_cast<const BYTE*>(value.c_str()),
                            static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    return static_cast<std::uint32_t>(status);
}

}  // namespace hv::setup
