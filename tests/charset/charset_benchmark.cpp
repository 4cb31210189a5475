// Converting a large Vietnamese text between UTF-8 and VNI, both ways, through the streaming
// Decoder and Encoder in the converter's chunks. Goal: at least 50 MB/s each way.
#include <benchmark/benchmark.h>

#include <string>

#include "charset/codec.h"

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

}  // namespace

BENCHMARK_MAIN();
