/*
 * Reads and writes values under the program's key in HKEY_CURRENT_USER with the Win32 registry
 * calls, so tests can plant values of any type and length and check the exact bytes stored. put
 * and its typed wrappers create the key when needed. get and value_count open it read-only and
 * treat a missing key as empty. RawValue compares a registry type together with its bytes.
 */
#pragma once

// The program's registry key read and written byte for byte, with any value type, as another
// program could; for tests that check what is really stored.

#include <windows.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "win32/owned_handles.h"
#include "settings/win32/registry_store.h"

namespace hv::raw_registry {

using Bytes = std::vector<BYTE>;

inline constexpr const wchar_t* key_path = L"Software\\Halverin";

// Copies in host byte order, which on Windows is the little-endian layout REG_DWORD uses: 1
// becomes {1, 0, 0, 0}.
inline Bytes dword_bytes(DWORD value) {
    Bytes bytes(sizeof value);
    std::memcpy(bytes.data(), &value, sizeof value);
    return bytes;
}

// The code units of a text as raw bytes, exactly as many as given: no NUL is added.
inline Bytes text_bytes(std::u16string_view text) {
    Bytes bytes(text.size() * sizeof(char16_t));
    std::memcpy(bytes.data(), text.data(), bytes.size());
    return bytes;
}

// Adds the terminator a REG_SZ normally carries: u"ja" becomes three units, which text_bytes turns
// into six bytes.
inline std::u16string with_nul(std::u16string_view text) {
    std::u16string stored(text);
    stored.push_back(u'\0');
    return stored;
}

struct RawValue {
    DWORD type = REG_NONE;
    Bytes data;
    bool operator==(const RawValue&) const = default;
};

// gtest finds this through argument-dependent lookup, so a failed comparison prints the type
// number and each byte in decimal.
inline void PrintTo(const RawValue& value, std::ostream* out) {
    *out << "type " << value.type << ", " << value.data.size() << " bytes:";
    for (BYTE b : value.data) {
        *out << ' ' << static_cast<int>(b);
    }
}

inline RawValue dword_value(DWORD value) {
    return {REG_DWORD, dword_bytes(value)};
}
inline RawValue text_value(std::u16string_view text) {
    return {REG_SZ, text_bytes(with_nul(text))};
}

inline void remove_key() {
    // The result is ignored, so this may be called when the key does not exist.
    RegDeleteTreeW(HKEY_CURRENT_USER, key_path);
}

inline void put(const wchar_t* name, DWORD type, const Bytes& data) {
    HKEY opened = nullptr;
    // A failed ASSERT here returns from put only, not from the calling test.
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, key_path, 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                              &opened, nullptr),
              ERROR_SUCCESS);
    const OwnedKey key(opened);
    ASSERT_EQ(
        RegSetValueExW(key.get(), name, 0, type, data.data(), static_cast<DWORD>(data.size())),
        ERROR_SUCCESS);
}
inline void put_dword(const wchar_t* name, DWORD value) {
    put(name, REG_DWORD, dword_bytes(value));
}
inline void put_text(const wchar_t* name, std::u16string_view text) {
    put(name, REG_SZ, text_bytes(with_nul(text)));
}

// The stored value as it is; type REG_NONE and no bytes when missing.
inline RawValue get(const wchar_t* name) {
    RawValue value;
    HKEY opened = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, key_path, 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS) {
        return value;
    }
    const OwnedKey key(opened);
    DWORD size = 0;
    // The first query passes no buffer and only learns the type and the size in bytes; a missing
    // value leaves the REG_NONE default.
    if (RegQueryValueExW(key.get(), name, nullptr, &value.type, nullptr, &size) != ERROR_SUCCESS) {
        return value;
    }
    value.data.resize(size);
    RegQueryValueExW(key.get(), name, nullptr, &value.type, value.data.data(), &size);
    // Trimmed to the size the second query reports.
    value.data.resize(size);
    return value;
}

inline DWORD value_count() {
    HKEY opened = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, key_path, 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS) {
        return 0;
    }
    const OwnedKey key(opened);
    DWORD count = 0;
    // The eighth argument receives the number of values in the key; subkeys are not counted.
    RegQueryInfoKeyW(key.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count,
                     nullptr, nullptr, nullptr, nullptr);
    return count;
}

}  // namespace hv::raw_registry
