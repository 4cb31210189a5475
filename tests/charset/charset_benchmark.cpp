// Converting a large Vietnamese text between UTF-8 and VNI, both ways, through the streaming
// Decoder and Encoder in the converter's chunks. Goal: at least 50 MB/s each way.
// Converting what a word processor or a browser puts on the clipboard: a 10 MB Rich Text Format
// document within 1 s and 100 MB of memory, and HTML with 32,000 style sheets in time linear in
// its size. Peak memory is the process's: run one case alone under /usr/bin/time -v
// (--benchmark_filter=BM_Rtf10MB). Plain text copied from documents in two legacy fonts, detected
// line by line: time linear in its size.
#include <benchmark/benchmark.h>

#include <string>

#include "charset/byte_tables.h"
#include "charset/codec.h"
#include "charset/html.h"
#include "charset/rtf.h"
#include "charset/shown_text.h"

namespace {

using hv::charset::Charset;

constexpr std::size_t chunk_size = 64 * 1024;
constexpr std::size_t text_size = 16 * 1024 * 1024;

const std::string& utf8_text() {
    static const std::string text = [] {
        const std::string paragraph =
            "Hôm nay trời đẹp, chúng tôi đi dạo quanh hồ Gươm và ghé thăm đền Ngọc Sơn. "
            "Những người bạn cũ gặp lại nhau, kể chuyện học hành và công việc ở thành phố. "
            "Buổi tối, cả nhà quây quần bên mâm cơm có cá kho, rau muống luộc và canh chua.\n";
        std::string text;
        while (text.size() < text_size) {
            text += paragraph;
        }
        return text;
    }();
    return text;
}

// Converts `input` chunk by chunk; returns the output's size.
std::size_t convert(Charset from, Charset to, const std::string& input) {
    hv::charset::Decoder decoder(from);
    hv::charset::Encoder encoder(to);
    std::u16string text;
    std::string bytes;
    std::size_t written = 0;
    for (std::size_t at = 0; at < input.size(); at += chunk_size) {
        text.clear();
        bytes.clear();
        decoder.feed(std::string_view(input).substr(at, chunk_size), text);
        encoder.feed(text, bytes);
        written += bytes.size();
    }
    text.clear();
    bytes.clear();
    decoder.finish(text);
    encoder.feed(text, bytes);
    encoder.finish(bytes);
    return written + bytes.size();
}

void BM_Utf8ToVni(benchmark::State& state) {
    const std::string& input = utf8_text();
    for (auto _ : state) {
        benchmark::DoNotOptimize(convert(Charset::Unicode, Charset::Vni, input));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
}
BENCHMARK(BM_Utf8ToVni)->Unit(benchmark::kMillisecond);

void BM_VniToUtf8(benchmark::State& state) {
    hv::charset::Decoder decoder(Charset::Unicode);
    hv::charset::Encoder encoder(Charset::Vni);
    std::u16string text;
    std::string vni;
    decoder.feed(utf8_text(), text);
    decoder.finish(text);
    encoder.feed(text, vni);
    for (auto _ : state) {
        benchmark::DoNotOptimize(convert(Charset::Vni, Charset::Unicode, vni));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * vni.size()));
}
BENCHMARK(BM_VniToUtf8)->Unit(benchmark::kMillisecond);

// The paragraph above in VNI, each byte above ASCII as RTF writes it (\'hh).
std::string vni_rtf_run() {
    hv::charset::Decoder decoder(Charset::Unicode);
    hv::charset::Encoder encoder(Charset::Vni);
    std::u16string text;
    std::string vni;
    decoder.feed(
        "HÃ´m nay trá»i Äáº¹p, chÃºng tÃ´i Äi "
        "dáº¡o quanh há» GÆ°Æ¡m.",
        text);
    decoder.finish(text);
    encoder.feed(text, vni);
    encoder.finish(vni);
    static constexpr char hex[] = "0123456789abcdef";
    std::string run;
    for (const char c : vni) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            run += c;
        } else {
            run += "\\'";
            run += hex[byte >> 4];
            run += hex[byte & 15];
        }
    }
    return run;
}

// A word processor's copy: VNI-Times runs between Arial ones, a paragraph mark each line.
const std::string& rtf_document() {
    static const std::string document = [] {
        const std::string paragraph =
            "\\pard\\plain{\\f1\\fs26 " + vni_rtf_run() + "}{\\f0\\b  Meeting notes}\\par\r\n";
        std::string rtf =
            "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fswiss Arial;}"
            "{\\f1\\fnil\\fcharset0 VNI-Times;}}\r\n";
        while (rtf.size() < 10 * 1024 * 1024) {
            rtf += paragraph;
        }
        return rtf + "}";
    }();
    return document;
}

void BM_Rtf10MB(benchmark::State& state) {
    const std::string& rtf = rtf_document();
    for (auto _ : state) {
        benchmark::DoNotOptimize(hv::charset::convert_rtf(rtf, std::nullopt));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * rtf.size()));
}
BENCHMARK(BM_Rtf10MB)->Unit(benchmark::kMillisecond);

// A page that sets each paragraph's font in a style sheet of its own.
void BM_HtmlStyleTags(benchmark::State& state) {
    std::string html = "<html><body>";
    for (int i = 0; i < state.range(0); ++i) {
        html += "<style>p.v" + std::to_string(i) +
                " { font-family: 'VNI-Times'; }</style><p class=v" + std::to_string(i) +
                "><span style=\"font-family:VNI-Times\">Vie\xC3\xA4t Nam</span></p>\r\n";
    }
    html += "</body></html>";
    for (auto _ : state) {
        benchmark::DoNotOptimize(hv::charset::convert_html(html, std::nullopt));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * html.size()));
}
BENCHMARK(BM_HtmlStyleTags)->Arg(4000)->Arg(32000)->Unit(benchmark::kMillisecond);

// A line as a program without the table's font holds it: each byte as its Windows-1252 character.
std::u16string shown_line(Charset table, std::string_view utf8) {
    hv::charset::Decoder decoder(Charset::Unicode);
    hv::charset::Encoder encoder(table);
    std::u16string text;
    std::string bytes;
    decoder.feed(utf8, text);
    decoder.finish(text);
    encoder.feed(text, bytes);
    encoder.finish(bytes);
    std::u16string shown;
    for (const char byte : bytes) {
        shown += hv::charset::byte_tables::cp1252[static_cast<unsigned char>(byte)];
    }
    return shown;
}

// Paragraphs from a VNI-Times document and a .VnTime one, one after the other.
void BM_MixedPlainText10MB(benchmark::State& state) {
    const std::u16string pair =
        shown_line(Charset::Vni, "Hôm nay trời đẹp, chúng tôi đi dạo quanh hồ Gươm.") + u"\r\n" +
        shown_line(Charset::Tcvn3, "Những người bạn cũ gặp lại nhau, kể chuyện học hành.") +
        u"\r\n";
    std::u16string text;
    while (text.size() < 10 * 1024 * 1024) {
        text += pair;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(hv::charset::convert_detected(text));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_MixedPlainText10MB)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
