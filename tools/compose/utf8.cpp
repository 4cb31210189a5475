/*
 * Converts UTF-8 to UTF-16 in pieces and back again. `Utf8Decoder::feed` keeps a partial sequence
 * in its fields across calls. It refuses any byte that cannot lead or continue a sequence,
 * overlong forms, surrogates and values above U+10FFFF. `finish` refuses input that stops inside a
 * sequence. `to_utf8` encodes UTF-16 to UTF-8 and writes U+FFFD for an unpaired surrogate.
 */
#include "utf8.h"

namespace hv::compose {

bool Utf8Decoder::fail(std::size_t offset) {
    // Every error goes through here, so `error_offset()` always holds the offset of the latest
    // failure.
    error_offset_ = offset;
    return false;
}

bool Utf8Decoder::feed(std::string_view bytes, std::u16string& out) {
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        const std::size_t here = offset_++;
        if (remaining_ > 0) {
            if ((byte & 0xC0) != 0x80) {
                return fail(here);
            }
            code_point_ = (code_point_ << 6) | (byte & 0x3F);
            if (--remaining_ > 0) {
                continue;
            }
            // `minimum_` rejects overlong forms. For example, E0 80 80 decodes to 0, below 0x800.
            // The offset reported is that of the lead byte, not of the last byte read.
            if (code_point_ < minimum_ || code_point_ > 0x10FFFF ||
                (code_point_ >= 0xD800 && code_point_ <= 0xDFFF)) {
                return fail(sequence_start_);
            }
            // For example, U+1F600 gives v = 0xF600, so the pair is 0xD800 + 0x3D = 0xD83D and
            // 0xDC00 + 0x200 = 0xDE00.
            if (code_point_ >= 0x10000) {
                const char32_t v = code_point_ - 0x10000;
                out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
                out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
            } else {
                out.push_back(static_cast<char16_t>(code_point_));
            }
            continue;
        }
        sequence_start_ = here;
        if (byte < 0x80) {
            out.push_back(byte);
        } else if (byte >= 0xC2 && byte <= 0xDF) {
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
            return fail(here);
        }
    }
    return true;
}

bool Utf8Decoder::finish() {
    // `fail` always returns false, so this is true exactly when no continuation bytes are still
    // expected.
    return remaining_ == 0 || fail(sequence_start_);
}

std::string to_utf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size() * 3);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        // A high surrogate is joined only when a low surrogate follows it. Either half alone falls
        // to the next branch.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

}  // namespace hv::compose
