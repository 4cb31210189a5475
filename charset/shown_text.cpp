#include "charset/shown_text.h"

namespace hv::charset {

std::u16string shown_text(Charset charset, std::u16string_view text) {
    if (charset == Charset::Unicode) {
        return std::u16string(text);
    }
    std::u16string shown;
    shown.reserve(text.size() * 2);
    for (char16_t ch : text) {
        // ASCII is itself in every table. VIQR would escape a sign after a vowel, but a typed
        // word holds none, and an abbreviation's expansion is the user's own text.
        if (ch < 0x80) {
            shown.push_back(ch);
            continue;
        }
        const std::u16string letter = shown_letter(charset, ch);
        if (letter.empty()) {
            shown.push_back(ch);
        } else {
            shown += letter;
        }
    }
    return shown;
}

}  // namespace hv::charset
