#pragma once

// Key scripts: one readable notation for a sequence of keys, shared by the tests that drive the
// keystroke pipeline and by halverin-compose. Every character stands for the key that types it;
// a key that types no character is written by its name in braces, and "{{" is a "{":
//
//   "vieetj{Back}{Left}s"   v i e e t j, Backspace, the left arrow, s
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace hv::engine {

enum class NamedKey : std::uint8_t {
    None,
    Back,
    Enter,
    Tab,
    Escape,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Delete,
};

// One key of a script: a character, or a named key (character 0).
struct ScriptKey {
    char16_t character = 0;
    NamedKey named = NamedKey::None;

    bool operator==(const ScriptKey&) const = default;
};

struct KeyScript {
    std::vector<ScriptKey> keys;
    // Where the script stops making sense (an unknown name, a "{" never closed); nothing when
    // every key was read.
    std::optional<std::size_t> error_at;
};

KeyScript parse_key_script(std::u16string_view script);

// The name written between the braces: u"Back", u"Left"...; empty for NamedKey::None.
std::u16string_view key_name(NamedKey key);

}  // namespace hv::engine
