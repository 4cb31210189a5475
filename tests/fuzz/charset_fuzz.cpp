// Any bytes through the code tables: a source and a target table, a chunk size and whether the
// bytes come as Windows-1252 text, then the bytes. Chunks give what the whole gives, a fault's
// offset lies inside the input, replacing never fails, text the target writes reads back as
// it was (TCVN3's capitals with a tone in lower case), and telling the table never breaks.

#include "charset/codec.h"
#include "charset/detect.h"
#include "fuzz_input.h"

using hv::charset::Charset;
using hv::charset::OnBad;
using hv::fuzz::check;

namespace {

struct Read {
    bool ok;
    std::u16string text;
    std::size_t offset;
};

Read read(Charset from, std::string_view bytes, OnBad on_bad, bool shown, std::size_t chunk) {
    hv::charset::Decoder decoder(from, on_bad, shown);
    Read result{true, {}, 0};
    for (std::size_t at = 0; at < bytes.size() && result.ok; at += chunk) {
        result.ok = decoder.feed(bytes.substr(at, chunk), result.text);
    }
    result.ok = result.ok && decoder.finish(result.text);
    result.offset = result.ok ? 0 : decoder.error_offset();
    return result;
}

struct Written {
    bool ok;
    std::string bytes;
};

Written write(Charset to, std::u16string_view text, OnBad on_bad, std::size_t chunk) {
    hv::charset::Encoder encoder(to, on_bad);
    Written result{true, {}};
    for (std::size_t at = 0; at < text.size() && result.ok; at += chunk) {
        result.ok = encoder.feed(text.substr(at, chunk), result.bytes);
    }
    result.ok = result.ok && encoder.finish(result.bytes);
    return result;
}

std::u16string as_read_back(Charset to, std::u16string text) {
    if (to == Charset::Tcvn3) {
        for (char16_t& ch : text) {
            const auto parts = hv::charset::letter_parts(ch);
            if (parts && parts->upper && parts->tone != hv::engine::Tone::None) {
                ch = hv::charset::letter_from({parts->row, parts->tone, false});
            }
        }
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    hv::fuzz::FuzzInput input(data, size);
    const Charset from = hv::charset::all_charsets[input.byte() % 7];
    const Charset to = hv::charset::all_charsets[input.byte() % 7];
    const std::uint8_t shape = input.byte();
    const std::size_t chunk = shape % 7 + 1;
    const bool shown = (shape & 0x80) != 0;
    const std::string bytes = input.bytes(size);

    const Read whole = read(from, bytes, OnBad::Stop, shown, bytes.size() + 1);
    const Read pieces = read(from, bytes, OnBad::Stop, shown, chunk);
    check(whole.ok == pieces.ok);
    if (whole.ok) {
        check(whole.text == pieces.text);
    } else {
        check(whole.offset == pieces.offset && whole.offset <= bytes.size());
    }
    const Read replaced = read(from, bytes, OnBad::Replace, shown, bytes.size() + 1);
    check(replaced.ok && replaced.text == read(from, bytes, OnBad::Replace, shown, chunk).text);
    if (whole.ok) {
        check(replaced.text == whole.text);
    }

    const Written kept = write(to, replaced.text, OnBad::Replace, replaced.text.size() + 1);
    check(kept.ok && kept.bytes == write(to, replaced.text, OnBad::Replace, chunk).bytes);
    const Written exact = write(to, replaced.text, OnBad::Stop, replaced.text.size() + 1);
    if (exact.ok) {
        check(exact.bytes == kept.bytes);
        const Read back = read(to, exact.bytes, OnBad::Stop, false, exact.bytes.size() + 1);
        check(back.ok && back.text == as_read_back(to, replaced.text));
    }
    if (bytes.size() < 4096) {
        hv::charset::detect(bytes, true);
        hv::charset::detect(bytes, false);
    }
    return 0;
}
