// What halverin-compose spends on one word of N keys with no word end (a pasted token, a held
// key, a generated file), with keeping words as typed on and off. The time per key should not
// grow with N.
#include <benchmark/benchmark.h>

#include <string>

#include "screen_session.h"

namespace {

// Letters that make no syllable after a Vietnamese start, with mark and tone keys among them.
std::u16string long_word(std::size_t length) {
    std::u16string keys = u"vieetj";
    for (std::size_t i = keys.size(); i < length; ++i) {
        keys.push_back(u"bcdfghklmnpqrtvxaeiouyAEWsfrxj"[(i * 7 + i / 5) % 30]);
    }
    return keys;
}

void BM_ComposeOneLongWord(benchmark::State& state) {
    const std::u16string keys = long_word(static_cast<std::size_t>(state.range(0)));
    const bool restore = state.range(1) != 0;
    for (auto _ : state) {
        hv::compose::ScreenSession session(hv::InputMethod::Telex, false, restore);
        for (char16_t key : keys) {
            session.type(key);
        }
        session.finish();
        benchmark::DoNotOptimize(session.screen());
    }
    state.counters["ns_per_key"] = benchmark::Counter(
        static_cast<double>(keys.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_ComposeOneLongWord)
    ->ArgNames({"keys", "restore"})
    ->ArgsProduct({{10000, 20000, 40000, 80000}, {1, 0}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
