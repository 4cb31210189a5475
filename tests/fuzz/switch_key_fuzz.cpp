// Any stored switch-key values: the validity rule and the names never fail, a valid pair always
// has a name, and a name never comes for an invalid custom pair.

#include "fuzz_input.h"
#include "settings/settings.h"

using hv::fuzz::check;

namespace {

// Key names as a system might give them: scan codes and names taken from the input.
class InputKeyNames : public hv::KeyNames {
  public:
    std::uint32_t scan = 0;
    std::u16string name;

    std::uint32_t scan_code(std::uint32_t) const override { return scan; }
    std::u16string key_name(std::int32_t) const override { return name; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    hv::fuzz::FuzzInput input(data, size);
    hv::Settings settings;
    settings.switch_key =
        static_cast<hv::SwitchKeyChoice>(static_cast<std::int32_t>(input.number()));
    settings.custom_key_mods = input.number();
    settings.custom_key_vk = input.number();
    InputKeyNames keys;
    keys.scan = input.number();
    keys.name = input.rest_as_text();

    const bool valid = hv::is_valid_switch_combo(settings.custom_key_mods, settings.custom_key_vk);
    const std::u16string combo =
        hv::combo_display_name(settings.custom_key_mods, settings.custom_key_vk, keys);
    const std::u16string chosen = hv::switch_key_display_name(settings, keys);
    if (settings.switch_key == hv::SwitchKeyChoice::Custom) {
        check(valid == !chosen.empty());
        check(!valid || chosen == combo);
    }
    if (valid) {
        check(!combo.empty());
    }
    return 0;
}
