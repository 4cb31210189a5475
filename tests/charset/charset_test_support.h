#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "charset/charset.h"
#include "charset/codec.h"

namespace hv::charset::test {

// The Vietnamese letters with a mark or a tone, and đ, in both cases: 134 characters.
std::vector<char16_t> marked_letters();

struct Decoded {
    bool ok;
    std::u16string text;
    std::size_t error_offset;
    std::string error;
};
// The whole input in chunks of `chunk` bytes (0: one feed).
Decoded decode(Charset from, std::string_view bytes, OnBad on_bad = OnBad::Stop,
               std::size_t chunk = 0, bool shown_as_cp1252 = false);

struct Encoded {
    bool ok;
    std::string bytes;
    std::string error;
    std::size_t line, column;
};
Encoded encode(Charset to, std::u16string_view text, OnBad on_bad = OnBad::Stop,
               std::size_t chunk = 0);

std::u16string from_utf8(std::string_view text);
std::string to_utf8(std::u16string_view text);
// What TCVN3 gives back: its capitals with a tone come back in lower case.
std::u16string tcvn3_read_back(std::u16string_view text);

}  // namespace hv::charset::test
