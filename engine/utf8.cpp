/*
 * Decodes UTF-8 one byte at a time and encodes characters back to UTF-16 and UTF-8. Utf8Reader
 * keeps the pending value, the continuation bytes still due and the least value its sequence may
 * encode. Utf8Decoder drives the reader over chunks and counts offsets across feed calls, so a
 * fault is reported from the first byte ever fed.
 */
#include "engine/utf8.h"

namespace hv::engine {

namespace {

constexpr bool is_surrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDFFF;
}

}  // namespace

// Example: E2 sets the value to 2 and expects two more bytes; 82 makes it 0x82, and AC makes it
// 0x20AC, which is at least 0x800, so the result is Character.
Utf8Reader::Step Utf8Reader::take(unsigned char byte) {
    if (remaining_ > 0) {
        if ((byte & 0xC0) != 0x80) {
            remaining_ = 0;
            return Step::CutShort;
        }
        code_point_ = (code_point_ << 6) | (byte & 0x3F);
        if (--remaining_ > 0) {
            return Step::More;
        }
        // Checked only after the last byte: E0 80 80 gives 0, below the three-byte minimum, so it
        // is overlong; ED A0 80 gives 0xD800, a surrogate.
        if (code_point_ < minimum_ || code_point_ > 0x10FFFF || is_surrogate(code_point_)) {
            return Step::NotAllowed;
        }
        return Step::Character;
    }
    if (byte < 0x80) {
        code_point_ = byte;
        return Step::Character;
    }
    // C0 and C1 could start only overlong forms, and F5 and above only values past 0x10FFFF, so
    // they fall to BadByte.
    if (byte >= 0xC2 && byte <= 0xDF) {
        code_point_ = byte & 0x1F;
        remaining_ = 1;
        minimum_ = 0x80;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
        code_point_ = byte & 0x0F;
        remaining_ = 2;
        minimum_ = 0x800;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
        code_point_ = byte & 0x07;
        remaining_ = 3;
        minimum_ = 0x10000;
    } else {
        return Step::BadByte;
    }
    return Step::More;
}

bool Utf8Decoder::fail(std::size_t offset) {
    error_offset_ = offset;
    return false;
}

bool Utf8Decoder::feed(std::string_view bytes, std::u16string& out) {
    for (const char c : bytes) {
        // sequence_start_ is taken before the byte is read, so it always names a lead byte.
        const std::size_t here = offset_++;
        if (!reader_.inside_sequence()) {
            sequence_start_ = here;
        }
        switch (reader_.take(static_cast<unsigned char>(c))) {
            case Utf8Reader::Step::More:
                break;
            case Utf8Reader::Step::Character:
                append_utf16(reader_.character(), out);
                break;
            case Utf8Reader::Step::BadByte:
            case Utf8Reader::Step::CutShort:
                // A CutShort byte is reported itself, not reread as a new lead.
                return fail(here);
            case Utf8Reader::Step::NotAllowed:
                // Here the whole sequence is wrong, so the offset is where it began rather than
                // its last byte.
                return fail(sequence_start_);
        }
    }
    return true;
}

bool Utf8Decoder::finish() {
    return !reader_.inside_sequence() || fail(sequence_start_);
}

std::optional<std::u16string> decode_utf8(std::string_view bytes) {
    std::u16string out;
    // UTF-16 never needs more units than the UTF-8 input has bytes.
    out.reserve(bytes.size());
    Utf8Decoder decoder;
    if (!decoder.feed(bytes, out) || !decoder.finish()) {
        return std::nullopt;
    }
    return out;
}

void append_utf16(char32_t character, std::u16string& out) {
    if (character >= 0x10000) {
        // Example: 0x1F600 less 0x10000 is 0xF600; its top ten bits, 0x3D, and its low ten bits,
        // 0x200, give D83D DE00.
        out.push_back(static_cast<char16_t>(0xD800 + ((character - 0x10000) >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + ((character - 0x10000) & 0x3FF)));
    } else {
        out.push_back(static_cast<char16_t>(character));
    }
}

void append_utf8(char32_t character, std::string& out) {
    if (character < 0x80) {
        out.push_back(static_cast<char>(character));
    } else if (character < 0x800) {
        const char bytes[] = {static_cast<char>(0xC0 | character >> 6),
                              static_cast<char>(0x80 | (character & 0x3F))};
        out.append(bytes, 2);
    } else if (character < 0x10000) {
        const char bytes[] = {static_cast<char>(0xE0 | character >> 12),
                              static_cast<char>(0x80 | (character >> 6 & 0x3F)),
                              static_cast<char>(0x80 | (character & 0x3F))};
        out.append(bytes, 3);
    } else {
        const char bytes[] = {static_cast<char>(0xF0 | character >> 18),
                              static_cast<char>(0x80 | (character >> 12 & 0x3F)),
                              static_cast<char>(0x80 | (character >> 6 & 0x3F)),
                              static_cast<char>(0x80 | (character & 0x3F))};
        out.append(bytes, 4);
    }
}

std::string to_utf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size() * 3);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t character = text[i];
        if (character >= 0xD800 && character <= 0xDBFF && i + 1 < text.size() &&
            text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            character = 0x10000 + ((character - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (is_surrogate(character)) {
            character = 0xFFFD;
        }
        append_utf8(character, out);
    }
    return out;
}

}  // namespace hv::engine
