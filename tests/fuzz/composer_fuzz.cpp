// Random keys through the composer, Backspace included, with either method and every option: the
// text always equals a rebuild from the keys, and a word never shows more code units than it has
// keys. Its final text is the rebuild's too, but for a word a Backspace reached: that one may end
// as it is shown (the ươ a Backspace leaves stays ươ, where ươ typed to the end is written uơ).

#include "engine/composer.h"
#include "fuzz_input.h"

using hv::fuzz::check;

namespace {

using hv::InputMethod;
using hv::engine::Composer;

// The keys a user can press in a word, Backspace (\b) and a word end among them.
constexpr std::u16string_view key_pool =
    u"aeoiuydwsfrxjzAEOUDWSFRXJZbcghklmnpqtvBCGHIKLMNPQTVY0123456789\b \u00E9\u0111";

Composer options_from(std::uint8_t bits) {
    Composer composer;
    composer.method = bits & 1 ? InputMethod::VNI : InputMethod::Telex;
    composer.modern_tone = (bits & 2) != 0;
    composer.auto_restore = (bits & 4) != 0;
    return composer;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    hv::fuzz::FuzzInput input(data, size);
    Composer composer = options_from(input.byte());
    // Every key is checked against a rebuild of its word, so the keys are capped to keep runs
    // fast; words of hundreds of keys are still far past a syllable's length.
    constexpr int most_keys = 200;
    bool backspaced = false;  // a Backspace reached the word being typed
    for (int typed = 0; typed < most_keys && !input.empty(); ++typed) {
        const char16_t key = key_pool[input.byte() % key_pool.size()];
        if (key == u'\b') {
            composer.backspace();
            backspaced = true;
        } else if (composer.is_word_key(key)) {
            composer.push_key(key);
        } else {
            composer.final_text();
            composer.reset();
            backspaced = false;
        }
        const std::u16string shown = composer.text();
        if (composer.raw()) {
            check(shown == composer.keys());
            continue;
        }
        check(shown.size() <= composer.keys().size());
        // A fresh composer: a copy would share the kept replay that is under test.
        Composer rebuilt;
        rebuilt.method = composer.method;
        rebuilt.modern_tone = composer.modern_tone;
        rebuilt.auto_restore = composer.auto_restore;
        for (char16_t k : composer.keys()) {
            rebuilt.push_key(k);
        }
        check(rebuilt.text() == shown);
        const std::u16string final_text = composer.final_text();
        check(final_text == rebuilt.final_text() || (backspaced && final_text == shown));
    }
    return 0;
}
