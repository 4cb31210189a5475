/*
 * Builds readable strings for test tables and messages: a buffer's letters without tone, keys as
 * ASCII, and a fresh composer's text after every key, each joined by single spaces.
 */
#include "engine_test_support.h"

#include "engine/composer.h"

namespace hv::engine::testing {

std::u16string spelled_letters(const WordBuffer& buffer) {
    std::u16string out;
    for (const Letter& letter : buffer.letters) {
        // A space goes before every item but the first, so empty input gives an empty string.
        if (!out.empty()) {
            out += u' ';
        }
        out += compose_letter(letter, Tone::None);
    }
    return out;
}

std::string ascii(std::u16string_view keys) {
    std::string out;
    for (char16_t key : keys) {
        // Each code unit outside 0x20 to 0x7E, including each half of a surrogate pair, becomes
        // one '?'.
        out += key >= 0x20 && key < 0x7F ? static_cast<char>(key) : '?';
    }
    return out;
}

std::u16string shown_after_each_key(std::u16string_view keys, InputMethod method,
                                    bool auto_restore) {
    Composer composer;
    composer.method = method;
    composer.auto_restore = auto_restore;
    std::u16string out;
    for (char16_t key : keys) {
        composer.push_key(key);
        if (!out.empty()) {
            out += u' ';
        }
        out += composer.text();
    }
    return out;
}

}  // namespace hv::engine::testing
