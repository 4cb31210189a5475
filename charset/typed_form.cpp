#include "charset/typed_form.h"

#include <array>
#include <cstdint>
#include <iterator>
#include <mutex>
#include <vector>

#include "charset/forms.h"

namespace hv::charset {

namespace {

// One character's shown form; typing asks for it at every key, so each table's forms are
// looked up once, on first use, rather than encoded again.
struct Shown {
    std::uint8_t size = 0;  // 0: the table cannot write the character
    char16_t units[3] = {};
};

std::vector<Shown> build_shown(Charset charset) {
    std::vector<Shown> table(detail::form_limit);
    for (char16_t ch = 0x80; ch < detail::form_limit; ++ch) {
        const std::u16string letter = shown_letter(charset, ch);
        if (!letter.empty() && letter.size() <= 3) {
            Shown& shown = table[ch];
            shown.size = static_cast<std::uint8_t>(letter.size());
            letter.copy(shown.units, letter.size());
        }
    }
    return table;
}

const std::vector<Shown>& shown_table(Charset charset) {
    static std::array<std::vector<Shown>, all_charsets.size()> built;
    static std::array<std::once_flag, all_charsets.size()> once;
    const std::size_t index = static_cast<std::size_t>(charset);
    std::call_once(once[index], [&] { built[index] = build_shown(charset); });
    return built[index];
}

}  // namespace

std::u16string typed_form(Charset charset, std::u16string_view text) {
    if (charset == Charset::Unicode) {
        return std::u16string(text);
    }
    const Shown* table = shown_table(charset).data();
    // Built on the stack and made a string once: typing converts a word at every key, and a
    // word's form mostly fits the string's own buffer.
    char16_t buffer[96];
    std::size_t size = 0;
    std::u16string shown;
    for (char16_t ch : text) {
        if (size + 3 > std::size(buffer)) {
            shown.append(buffer, size);
            size = 0;
        }
        // ASCII is itself in every table. VIQR would escape a sign after a vowel, but a typed
        // word holds none, and an abbreviation's expansion is the user's own text.
        if (ch < 0x80 || ch >= detail::form_limit || table[ch].size == 0) {
            buffer[size++] = ch;
        } else {
            const Shown& form = table[ch];
            buffer[size] = form.units[0];
            buffer[size + 1] = form.units[1];
            buffer[size + 2] = form.units[2];
            size += form.size;
        }
    }
    if (shown.empty()) {
        return std::u16string(buffer, size);
    }
    shown.append(buffer, size);
    return shown;
}

}  // namespace hv::charset
