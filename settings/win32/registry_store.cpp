#include "settings/win32/registry_store.h"

#include <algorithm>

namespace hv {

namespace {

std::wstring wide(std::u16string_view text) {
    return std::wstring(text.begin(), text.end());
}

const std::wstring& key_path() {
    static const std::wstring path = wide(settings_key_path);
    return path;
}

// A value can change between asking for its size and reading it; a few retries with the new
// size are enough for any real writer.
constexpr int read_attempts = 4;

}  // namespace

std::optional<std::uint32_t> RegistrySource::read_number(std::u16string_view name) const {
    DWORD value = 0;
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_CURRENT_USER, key_path().c_str(), wide(name).c_str(), RRF_RT_REG_DWORD,
                     nullptr, &value, &size) != ERROR_SUCCESS ||
        size != sizeof value) {
        // A REG_DWORD of fewer than four bytes holds no number.
        return std::nullopt;
    }
    return value;
}

std::optional<std::u16string> RegistrySource::read_text(std::u16string_view name) const {
    const std::wstring value_name = wide(name);
    DWORD size = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, key_path().c_str(), value_name.c_str(), RRF_RT_REG_SZ,
                     nullptr, nullptr, &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    for (int attempt = 0; attempt < read_attempts; ++attempt) {
        if (size < sizeof(char16_t)) {
            return std::u16string();
        }
        // Rounded up: an odd byte count must not let the read run past the buffer.
        std::u16string text((size + 1) / sizeof(char16_t), u'\0');
        DWORD read = static_cast<DWORD>(text.size() * sizeof(char16_t));
        const LSTATUS status =
            RegGetValueW(HKEY_CURRENT_USER, key_path().c_str(), value_name.c_str(), RRF_RT_REG_SZ,
                         nullptr, text.data(), &read);
        if (status == ERROR_SUCCESS) {
            text.resize(std::min<std::size_t>(text.size(), read / sizeof(char16_t)));
            return text;
        }
        if (status != ERROR_MORE_DATA) {
            return std::nullopt;
        }
        size = read;
    }
    return std::nullopt;
}

void RegistrySink::write_number(std::u16string_view name, std::uint32_t value) {
    const DWORD data = value;
    RegSetValueExW(key_, wide(name).c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data),
                   sizeof data);
}

void RegistrySink::write_text(std::u16string_view name, std::u16string_view text) {
    const std::wstring data = wide(text);
    const std::size_t bytes = (data.size() + 1) * sizeof(wchar_t);
    if (bytes > MAXDWORD) {
        return;
    }
    RegSetValueExW(key_, wide(name).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                   static_cast<DWORD>(bytes));
}

}  // namespace hv
