#include "charset/typed_form.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <mutex>
#include <utility>
#include <vector>

#include "charset/codec.h"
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
        std::u16string letter = shown_letter(charset, ch);
        // Typing writes a letter's dot below after its circumflex or breve (ệ as e, U+0302,
        // U+0323), as the keys come, where the normal form puts it first: a tone typed after the
        // mark is then only added after it, and nothing with a combining mark is erased, which
        // applications erase in different ways. Both orders show and read back as one letter.
        if (charset == Charset::UnicodeNfd && letter.size() == 3 && letter[1] == u'\u0323' &&
            (letter[2] == u'\u0302' || letter[2] == u'\u0306')) {
            std::swap(letter[1], letter[2]);
        }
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

bool viqr_writes(char16_t ch) {
    return ch < 0x80 || (ch < detail::form_limit && detail::forms_of(Charset::Viqr)[ch].size > 0);
}

// VIQR marks a letter with the characters after it, so a sign typed after a vowel (Thôi. Ai?)
// or a d before another (add) is escaped as the converter writes it, or the text would read
// back as other letters (Thôị Aỉ, ađ). The converter's writer is the one rule for that.
std::u16string viqr_typed_form(std::u16string_view text) {
    std::u16string shown;
    shown.reserve(text.size() + text.size() / 2);
    std::string bytes;
    while (!text.empty()) {
        const std::size_t run = static_cast<std::size_t>(
            std::find_if_not(text.begin(), text.end(), viqr_writes) - text.begin());
        if (run == 0) {
            shown.push_back(text.front());
            text.remove_prefix(1);
            continue;
        }
        bytes.clear();
        Encoder encoder(Charset::Viqr);
        encoder.feed(text.substr(0, run), bytes);
        encoder.finish(bytes);
        shown.append(bytes.begin(), bytes.end());
        text.remove_prefix(run);
    }
    return shown;
}

}  // namespace

std::u16string typed_form(Charset charset, std::u16string_view text) {
    if (charset == Charset::Unicode) {
        return std::u16string(text);
    }
    if (charset == Charset::Viqr) {
        return viqr_typed_form(text);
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
        // ASCII is itself in every table but VIQR's.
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

bool erases_a_combining_mark(std::u16string_view old_form, std::u16string_view new_form) {
    const auto differs = std::ranges::mismatch(old_form, new_form).in1;
    return std::any_of(differs, old_form.end(),
                       [](char16_t ch) { return ch >= 0x0300 && ch < 0x0370; });
}

}  // namespace hv::charset
