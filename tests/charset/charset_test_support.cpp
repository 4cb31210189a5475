/*
 * Test helpers that drive the charset codecs. decode and encode feed a Decoder or Encoder in
 * fixed-size chunks and stop at the first failed feed. They call finish only if every feed
 * succeeded, and copy the codec's error details into the result only on failure. from_utf8 and
 * to_utf8 are those helpers with the Unicode charset and default settings. marked_letters builds
 * its list from the engine's vowel tables, and tcvn3_read_back lowers toned capitals through
 * letter_parts and letter_from.
 */
#include "charset_test_support.h"

namespace hv::charset::test {

std::vector<char16_t> marked_letters() {
    std::vector<char16_t> letters;
    for (int row = 0; row < engine::vowel_row_count; ++row) {
        for (int tone = 0; tone < engine::tone_count; ++tone) {
            // Only the untoned cell of a row with no mark is skipped, so a row with a mark keeps
            // its untoned letter, and every toned cell of every row is kept.
            if (engine::vowel_marks[row] == engine::Mark::None && tone == 0) {
                continue;  // a plain ASCII vowel
            }
            letters.push_back(engine::lower_vowels[row][tone]);
            letters.push_back(engine::upper_vowels[row][tone]);
        }
    }
    letters.push_back(engine::small_d_stroke);
    letters.push_back(engine::capital_d_stroke);
    return letters;
}

Decoded decode(Charset from, std::string_view bytes, OnBad on_bad, std::size_t chunk,
               bool shown_as_cp1252) {
    Decoder decoder(from, on_bad, shown_as_cp1252);
    Decoded result{true, {}, 0, {}};
    // With chunk 0 the step exceeds the input size, so the loop feeds the whole input once; chunk
    // 3 on 7 bytes feeds 3, 3 and 1. Empty input skips the loop, and only finish runs.
    const std::size_t step = chunk == 0 ? bytes.size() + 1 : chunk;
    for (std::size_t at = 0; at < bytes.size() && result.ok; at += step) {
        result.ok = decoder.feed(bytes.substr(at, step), result.text);
    }
    // The && short-circuits, so after a failed feed finish is not called and the codec is not
    // asked to flush past its error.
    result.ok = result.ok && decoder.finish(result.text);
    if (!result.ok) {
        result.error_offset = decoder.error_offset();
        result.error = decoder.error();
    }
    return result;
}

Encoded encode(Charset to, std::u16string_view text, OnBad on_bad, std::size_t chunk) {
    Encoder encoder(to, on_bad);
    Encoded result{true, {}, {}, 0, 0};
    const std::size_t step = chunk == 0 ? text.size() + 1 : chunk;
    for (std::size_t at = 0; at < text.size() && result.ok; at += step) {
        result.ok = encoder.feed(text.substr(at, step), result.bytes);
    }
    result.ok = result.ok && encoder.finish(result.bytes);
    if (!result.ok) {
        result.error = encoder.error();
        result.line = encoder.bad_line();
        result.column = encoder.bad_column();
    }
    return result;
}

std::u16string from_utf8(std::string_view text) {
    return decode(Charset::Unicode, text).text;
}

std::string to_utf8(std::u16string_view text) {
    return encode(Charset::Unicode, text).bytes;
}

std::u16string tcvn3_read_back(std::u16string_view text) {
    std::u16string back(text);
    for (char16_t& ch : back) {
        const std::optional<LetterParts> parts = letter_parts(ch);
        // Only capitals carrying a tone are lowered; capitals without a tone, and characters
        // letter_parts does not recognise, stay as they are.
        if (parts && parts->upper && parts->tone != engine::Tone::None) {
            ch = letter_from({parts->row, parts->tone, false});
        }
    }
    return back;
}

}  // namespace hv::charset::test
