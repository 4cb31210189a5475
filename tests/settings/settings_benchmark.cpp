// The list rules run on every load and, for is_excluded, whenever another application comes to
// the front; a long list must stay cheap for both. The remembered states of applications are
// read at every load too, on the main thread, whatever another program stored there.

#include <string>

#include <benchmark/benchmark.h>

#include "settings/app_states.h"
#include "settings/excluded_apps.h"
#include "settings/settings.h"

namespace hv {
namespace {

// 100,000 code units: 10,000 names of nine units and their separators.
std::u16string long_list_text() {
    std::u16string text;
    for (int i = 0; i < 10000; ++i) {
        const std::string digits = std::to_string(10000 + i).substr(1);
        text += u'A';
        text.append(digits.begin(), digits.end());
        text += u".EXE;";
    }
    return text;
}

void ParseLongExcludedList(benchmark::State& state) {
    const std::u16string text = long_list_text();
    for (auto _ : state) {
        benchmark::DoNotOptimize(parse_excluded_apps(text));
    }
}
BENCHMARK(ParseLongExcludedList)->Unit(benchmark::kMillisecond);

void IsExcludedInLongList(benchmark::State& state) {
    Settings settings;
    settings.excluded_apps = parse_excluded_apps(long_list_text());
    for (auto _ : state) {
        benchmark::DoNotOptimize(settings.is_excluded(u"Notepad.exe"));
    }
}
BENCHMARK(IsExcludedInLongList)->Unit(benchmark::kMicrosecond);

void IsExcludedInShortList(benchmark::State& state) {
    Settings settings;
    settings.excluded_apps = {u"game.exe", u"code.exe", u"word.exe"};
    for (auto _ : state) {
        benchmark::DoNotOptimize(settings.is_excluded(u"Notepad.exe"));
    }
}
BENCHMARK(IsExcludedInShortList);

// 60,000 entries "App00000.exe=1;..." as another program might store them; `distinct` names
// cycle through that many, so that a name comes back again and again.
std::u16string long_app_states_text(int distinct) {
    std::u16string text;
    for (int i = 0; i < 60000; ++i) {
        const std::string digits = std::to_string(100000 + i % distinct).substr(1);
        if (!text.empty()) {
            text += u';';
        }
        text += u"App";
        text.append(digits.begin(), digits.end());
        text += i % 3 == 0 ? u".exe=0" : u".exe=1";
    }
    return text;
}

void ParseLongAppStates(benchmark::State& state) {
    const std::u16string text = long_app_states_text(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(parse_app_states(text));
    }
}
BENCHMARK(ParseLongAppStates)->Arg(60000)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hv

BENCHMARK_MAIN();
