#pragma once

// UTF-8, read and written in one place. Utf8Reader takes one byte at a time and says what it
// made of it, so that input may come in chunks of any size and each caller decides what a fault
// costs: the shorthand file and the compose tool refuse the whole input (Utf8Decoder,
// decode_utf8), the code tables' decoder describes the fault and may replace it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hv::engine {

class Utf8Reader {
  public:
    enum class Step : std::uint8_t {
        More,       // inside a sequence: its next byte is awaited
        Character,  // character() is complete with this byte
        BadByte,    // the byte starts no sequence (a lone continuation byte, 0xC0, 0xC1, 0xF5-0xFF)
        // The byte does not continue the sequence begun before. That sequence is dropped; the
        // byte is still to be read, as the start of its own.
        CutShort,
        // The sequence that ends here encodes what UTF-8 does not allow: an overlong form, a
        // surrogate, or a value above U+10FFFF. character() holds it.
        NotAllowed,
    };

    Step take(unsigned char byte);
    char32_t character() const { return code_point_; }
    // The bytes taken so far stop inside a sequence.
    bool inside_sequence() const { return remaining_ > 0; }
    // Forgets a sequence begun.
    void reset() { remaining_ = 0; }

  private:
    char32_t code_point_ = 0;
    int remaining_ = 0;  // continuation bytes still expected
    char32_t minimum_ = 0;
};

// UTF-8 to UTF-16 that stops at the first fault.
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

    Utf8Reader reader_;
    std::size_t offset_ = 0;          // bytes consumed so far
    std::size_t sequence_start_ = 0;  // offset of the lead byte of the pending sequence
    std::size_t error_offset_ = 0;
};

// Whole UTF-8 text to UTF-16; nothing when the bytes are not UTF-8.
std::optional<std::u16string> decode_utf8(std::string_view bytes);

// One character, as one UTF-16 unit or a surrogate pair.
void append_utf16(char32_t character, std::u16string& out);
// One character, in one to four bytes.
void append_utf8(char32_t character, std::string& out);

// UTF-16 to UTF-8; an unpaired surrogate (a Backspace may split a pair) becomes U+FFFD.
std::string to_utf8(std::u16string_view text);

}  // namespace hv::engine
