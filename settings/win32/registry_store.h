#pragma once

#include <windows.h>

#include "settings/settings_store.h"

namespace hv {

// Reads the values under HKEY_CURRENT_USER\Software\Halverin one by one, without holding the key
// open: a REG_DWORD only as a REG_DWORD, a string only as a REG_SZ.
class RegistrySource final : public SettingsSource {
  public:
    std::optional<std::uint32_t> read_number(std::u16string_view name) const override;
    std::optional<std::u16string> read_text(std::u16string_view name) const override;
};

// Sets values in a key opened for writing: numbers as REG_DWORD, texts as REG_SZ.
class RegistrySink final : public SettingsSink {
  public:
    explicit RegistrySink(HKEY key) : key_(key) {}
    void write_number(std::u16string_view name, std::uint32_t value) override;
    void write_text(std::u16string_view name, std::u16string_view text) override;

  private:
    HKEY key_;
};

}  // namespace hv
