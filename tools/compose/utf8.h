#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace hv::compose {

// Incremental UTF-8 to UTF-16 decoding, so input can be read in chunks of any size.
class Utf8Decoder {
  public:
    // Appends the UTF-16 of `bytes` to `out`. On malformed input returns false and error_offset()
    // gives the offset, counted from the first byte ever fed, of the byte that breaks the rule.
    bool feed(std::string_view bytes, std::u16string& out);
    // True when the input did not stop inside a sequence; otherwise sets error_offset().
    bool finish();
    std::size_t error_offset() const { return error_offset_; }

  private:
    bool fail(std::size_t offset);

    std::size_t offset_ = 0;          // bytes consumed so far
    std::size_t sequence_start_ = 0;  // offset of the lead byte of the pending sequence
    char32_t code_point_ = 0;
    int remaining_ = 0;  // continuation bytes still expected
    char32_t minimum_ = 0;
    std::size_t error_offset_ = 0;
};

// UTF-16 to UTF-8; an unpaired surrogate (a Backspace may split a pair) becomes U+FFFD.
std::string to_utf8(std::u16string_view text);

}  // namespace hv::compose
