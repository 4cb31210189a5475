/*
 * Turns a key script into keys one character at a time: a plain character is a character key, "{{"
 * is one "{", and a name in braces is looked up in `names`, whose index is the NamedKey value.
 * key_name reads the same table by index, so its order has to follow the enum.
 */
#include "engine/key_script.h"

#include <array>

namespace hv::engine {

namespace {

// Slot 0 stands for NamedKey::None and stays empty, so no braced name can give None.
constexpr std::array<std::u16string_view, 12> names = {
    u"",      u"Back", u"Enter", u"Tab",  u"Esc", u"Left",
    u"Right", u"Up",   u"Down",  u"Home", u"End", u"Delete",
};

std::optional<NamedKey> named_key(std::u16string_view name) {
    // Starting at 1 means "{}" is an unknown name and makes an error.
    for (std::size_t i = 1; i < names.size(); ++i) {
        if (names[i] == name) {
            return static_cast<NamedKey>(i);
        }
    }
    return std::nullopt;
}

}  // namespace

KeyScript parse_key_script(std::u16string_view script) {
    KeyScript parsed;
    for (std::size_t i = 0; i < script.size(); ++i) {
        const char16_t c = script[i];
        if (c != u'{') {
            parsed.keys.push_back({c, NamedKey::None});
            continue;
        }
        if (i + 1 < script.size() && script[i + 1] == u'{') {
            parsed.keys.push_back({u'{', NamedKey::None});
            ++i;
            continue;
        }
        // An unclosed "{" or an unknown name stops the parse: error_at is the index of that "{"
        // and keys keeps those read before it, as "ab{Bak}" gives error_at 2.
        const std::size_t close = script.find(u'}', i + 1);
        const std::optional<NamedKey> key =
            close == script.npos ? std::nullopt : named_key(script.substr(i + 1, close - i - 1));
        if (!key) {
            parsed.error_at = i;
            return parsed;
        }
        parsed.keys.push_back({0, *key});
        // Together with the loop's ++i, this moves past the "}".
        i = close;
    }
    return parsed;
}

std::u16string_view key_name(NamedKey key) {
    const auto index = static_cast<std::size_t>(key);
    return index < names.size() ? names[index] : std::u16string_view();
}

}  // namespace hv::engine
