// The stored values as any program could leave them: each of the sixteen of any registry type
// and size. Reading never fails, the record keeps its invariants, and writing it back and reading
// again gives the same record.
#include <map>

#include "fuzz_input.h"
#include "settings/excluded_apps.h"
#include "settings/settings.h"
#include "settings/settings_store.h"

using hv::fuzz::check;

namespace {

using hv::Settings;

// Registry value types, as Windows numbers them.
enum RegistryType : std::uint8_t {
    Sz = 1,
    ExpandSz = 2,
    Binary = 3,
    Dword = 4,
    MultiSz = 7,
    Qword = 11
};
constexpr RegistryType types[] = {Sz, ExpandSz, Binary, Dword, MultiSz, Qword};

struct RawValue {
    RegistryType type;
    std::string bytes;
};

// Reads values the way the Windows source does: a number only from a DWORD of four bytes, a text
// only from a REG_SZ, its bytes as code units (an odd last byte dropped).
class RawSource : public hv::SettingsSource {
  public:
    std::map<std::u16string, RawValue, std::less<>> values;

    std::optional<std::uint32_t> read_number(std::u16string_view name) const override {
        const auto it = values.find(name);
        if (it == values.end() || it->second.type != Dword || it->second.bytes.size() != 4) {
            return std::nullopt;
        }
        const std::string& b = it->second.bytes;
        return static_cast<std::uint32_t>(
            static_cast<std::uint8_t>(b[0]) | static_cast<std::uint8_t>(b[1]) << 8 |
            static_cast<std::uint8_t>(b[2]) << 16 |
            static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[3])) << 24);
    }
    std::optional<std::u16string> read_text(std::u16string_view name) const override {
        const auto it = values.find(name);
        if (it == values.end() || it->second.type != Sz) {
            return std::nullopt;
        }
        const std::string& b = it->second.bytes;
        std::u16string text(b.size() / 2, u'\0');
        for (std::size_t i = 0; i < text.size(); ++i) {
            text[i] = static_cast<char16_t>(static_cast<std::uint8_t>(b[2 * i]) |
                                            static_cast<std::uint8_t>(b[2 * i + 1]) << 8);
        }
        return text;
    }
};

// Keeps what is written, as the registry would store it, for reading back.
class RawSink : public hv::SettingsSink {
  public:
    RawSource stored;

    void write_number(std::u16string_view name, std::uint32_t value) override {
        std::string bytes(4, '\0');
        for (int i = 0; i < 4; ++i) {
            bytes[i] = static_cast<char>(value >> (8 * i));
        }
        stored.values[std::u16string(name)] = {Dword, bytes};
    }
    void write_text(std::u16string_view name, std::u16string_view text) override {
        std::string bytes;
        for (char16_t unit : text) {
            bytes.push_back(static_cast<char>(unit & 0xFF));
            bytes.push_back(static_cast<char>(unit >> 8));
        }
        bytes.append(2, '\0');
        stored.values[std::u16string(name)] = {Sz, bytes};
    }
};

constexpr std::u16string_view names[] = {
    hv::setting_names::enabled,           hv::setting_names::method,
    hv::setting_names::modern_tone,       hv::setting_names::auto_restore,
    hv::setting_names::ui_language,       hv::setting_names::switch_key,
    hv::setting_names::custom_key_mods,   hv::setting_names::custom_key_vk,
    hv::setting_names::off_in_fullscreen, hv::setting_names::excluded_apps,
    hv::setting_names::shorthand,         hv::setting_names::keep_english,
    hv::setting_names::autocomplete,      hv::setting_names::remember_per_app,
    hv::setting_names::app_states,        hv::setting_names::code_table};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    hv::fuzz::FuzzInput input(data, size);
    RawSource source;
    for (std::u16string_view name : names) {
        // A kind byte: 0 for an absent value, else one more than an index into `types`.
        const std::uint8_t kind = input.byte();
        if (kind == 0) {
            continue;
        }
        const RegistryType type = types[(kind - 1) % std::size(types)];
        source.values[std::u16string(name)] = {type, input.bytes(input.byte())};
    }
    const Settings read = hv::read_settings(source);

    check(static_cast<std::int32_t>(read.switch_key) >= 0 &&
          static_cast<std::int32_t>(read.switch_key) <= 3);
    check(read.switch_key != hv::SwitchKeyChoice::Custom ||
          hv::is_valid_switch_combo(read.custom_key_mods, read.custom_key_vk));
    check(read.custom_key_mods <= 15 && read.custom_key_vk <= 255);
    check(read.method == hv::InputMethod::Telex || read.method == hv::InputMethod::VNI);
    check(read.excluded_apps == hv::normalise_excluded_apps(read.excluded_apps));
    for (const std::u16string& app : read.excluded_apps) {
        check(!app.empty());
    }
    check(read.app_states.size() <= hv::max_app_states);
    for (const hv::AppState& state : read.app_states) {
        check(!state.app.empty());
        check(hv::remembered_app_state(read.app_states, state.app) == state.enabled);
    }

    RawSink sink;
    hv::write_settings(read, sink);
    check(hv::read_settings(sink.stored) == read);
    return 0;
}
