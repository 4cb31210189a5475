#pragma once

// Inside the module: each table's written form of every character below form_limit, built once
// on first use from the byte tables and the letter rules.

#include <cstdint>
#include <vector>

#include "charset/charset.h"

namespace hv::charset::detail {

// Every character a table can write lies below this: Vietnamese letters end at U+1EF9 and
// Windows-1258's signs at U+2122.
inline constexpr char16_t form_limit = 0x2200;

struct Form {
    std::uint8_t size = 0;  // 0: the table cannot write the character
    char bytes[3] = {};
};

// Forms of the tables written with bytes (cp1258, tcvn3, vni, viscii, viqr), indexed by
// character. Thread-safe; built on first use.
const std::vector<Form>& forms_of(Charset charset);

// VNI-Windows: what a byte above 0x7F means, a letter or marks for the letter before.
struct VniByte {
    char16_t letter = 0;  // the letter, or 0 when the byte is marks (or nothing)
    engine::Mark mark = engine::Mark::None;
    engine::Tone tone = engine::Tone::None;
    bool marks = false;
};
const VniByte& vni_byte(unsigned char byte);

// VIQR's mnemonic characters: the vowel marks ( ^ + and the tones ' ` ? ~ .
std::optional<CombiningMeaning> viqr_meaning(char16_t ch);
inline constexpr char16_t viqr_escape = u'\\';

}  // namespace hv::charset::detail
