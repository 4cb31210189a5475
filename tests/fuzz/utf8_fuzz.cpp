// Any bytes through the one UTF-8 reader (engine/utf8), fed in chunks of any size: the chunks
// give what the whole gives, valid input comes back byte for byte through to_utf8, and an error's
// offset lies inside the input. The same bytes as a user's shorthand file: decode_utf8, which
// reads it, agrees with the decoder, and the parser takes any file.

#include "fuzz_input.h"
#include "engine/shorthand.h"
#include "engine/utf8.h"

using hv::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::size_t chunk = data[0] % 7 + 1;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

    hv::engine::Utf8Decoder whole;
    std::u16string whole_text;
    const bool whole_ok = whole.feed(bytes, whole_text) && whole.finish();

    hv::engine::Utf8Decoder pieces;
    std::u16string pieces_text;
    bool pieces_ok = true;
    for (std::size_t at = 0; at < bytes.size() && pieces_ok; at += chunk) {
        pieces_ok = pieces.feed(bytes.substr(at, chunk), pieces_text);
    }
    pieces_ok = pieces_ok && pieces.finish();

    check(whole_ok == pieces_ok);
    const std::optional<std::u16string> decoded = hv::engine::decode_utf8(bytes);
    check(decoded.has_value() == whole_ok);
    check(!decoded || *decoded == whole_text);
    hv::engine::parse_shorthand(bytes);
    if (whole_ok) {
        check(whole_text == pieces_text);
        check(hv::engine::to_utf8(whole_text) == bytes);
    } else {
        check(whole.error_offset() == pieces.error_offset());
        check(whole.error_offset() <= bytes.size());
    }
    // Any UTF-16, unpaired surrogates included, encodes to UTF-8 that reads back.
    hv::fuzz::FuzzInput input(data, size);
    const std::u16string units = input.rest_as_text();
    hv::engine::Utf8Decoder again;
    std::u16string back;
    check(again.feed(hv::engine::to_utf8(units), back) && again.finish());
    return 0;
}
