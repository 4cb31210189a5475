// Any bytes as the clipboard's documents: the first byte picks RTF, HTML or the clipboard's
// HTML Format and the table text in other fonts is in (or detection), the rest is the
// document. Nothing crashes, and a document with nothing to convert comes back byte for byte.

#include "charset/html.h"
#include "charset/rtf.h"
#include "fuzz_input.h"

using hv::charset::Charset;
using hv::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    hv::fuzz::FuzzInput input(data, size);
    const std::uint8_t choice = input.byte();
    std::optional<Charset> from;
    const unsigned table = (choice >> 2) % (hv::charset::all_charsets.size() + 1);
    if (table < hv::charset::all_charsets.size()) {
        from = hv::charset::all_charsets[table];
    }
    const std::string document = input.bytes(size);
    hv::charset::DocumentConversion converted;
    switch (choice % 3) {
        case 0:
            converted = hv::charset::convert_rtf(document, from);
            break;
        case 1:
            converted = hv::charset::convert_html(document, from);
            break;
        default:
            converted = hv::charset::convert_clipboard_html(document, from);
            break;
    }
    check(!converted.ok || converted.changed || converted.document == document);
    check(converted.ok || !converted.error.empty());
    return 0;
}
