// The cost of the hook's decision for one key while typing Vietnamese text with Telex, in each
// code table: the argument is the table's place in charset::all_charsets (0 Unicode, 1
// unicode-nfd, 2 cp1258, 3 tcvn3, 4 vni, 5 viscii, 6 viqr).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "fake_decision_system.h"
#include "typer/key_codes.h"
#include "typer/key_decision.h"

namespace hv::typer {
namespace {

// Telex keys of an ordinary Vietnamese paragraph, with capitals, punctuation and a correction.
constexpr char paragraph[] =
    "Vieejt Nam laf mootj quoocs gia naWm owr ddoong nam chaau As. Tooi ddang hocj "
    "tieengs Vieejt vaf thaays raats thus vij, nhuwng cungx khaaf khos\b\b\bos. "
    "Nguwowif dana trong thanhf phoos ddeeuf rats thaan thieenj vaf hieeus khachs. ";

struct Event {
    std::uint8_t key;
    bool down;
};

std::vector<Event> key_events(const std::string& text) {
    std::vector<Event> events;
    auto press = [&](std::uint8_t key) {
        events.push_back({key, true});
        events.push_back({key, false});
    };
    for (char c : text) {
        if (c >= 'A' && c <= 'Z') {
            events.push_back({vk::left_shift, true});
            press(static_cast<std::uint8_t>(c));
            events.push_back({vk::left_shift, false});
        } else if (c >= 'a' && c <= 'z') {
            press(static_cast<std::uint8_t>(c - 32));
        } else if (c == '\b') {
            press(vk::back);
        } else if (c == '.') {
            press(vk::period);
        } else if (c == ',') {
            press(vk::comma);
        } else {
            press(static_cast<std::uint8_t>(c));
        }
    }
    return events;
}

// The worker's side: takes the jobs the decision queued.
void take_jobs(InjectionQueue& queue) {
    for (std::int32_t n = queue.pending_jobs(); n > 0; --n) {
        benchmark::DoNotOptimize(queue.wait_next());
        queue.job_done();
    }
}

Settings in_table(const benchmark::State& state) {
    Settings settings;
    settings.code_table = charset::all_charsets[static_cast<std::size_t>(state.range(0))];
    return settings;
}

void each_table(benchmark::internal::Benchmark* b) {
    b->ArgName("table")->DenseRange(0, static_cast<int>(charset::all_charsets.size()) - 1);
}

// Mean time of one key event (a key-down or a key-up) over the paragraph, jobs taken included.
void BM_DecisionPerKeyEvent(benchmark::State& state) {
    testing::FakeDecisionSystem system;
    PipelineShared shared;
    KeyDecision decision(system, shared, in_table(state), system);
    const std::vector<Event> events = key_events(paragraph);
    std::size_t i = 0;
    for (auto _ : state) {
        const Event& e = events[i];
        system.now += 40;
        benchmark::DoNotOptimize(decision.on_key({e.key, e.down, false, 0}));
        take_jobs(shared.queue);
        i = i + 1 == events.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_DecisionPerKeyEvent)->Apply(each_table)->Repetitions(10)->ReportAggregatesOnly(true);

// Each key-down timed on its own: the median and the 99th percentile over the paragraph.
void BM_DecisionKeyDownDistribution(benchmark::State& state) {
    testing::FakeDecisionSystem system;
    PipelineShared shared;
    KeyDecision decision(system, shared, in_table(state), system);
    const std::vector<Event> events = key_events(paragraph);
    std::vector<double> nanoseconds;
    for (auto _ : state) {
        for (const Event& e : events) {
            system.now += 40;
            const auto begin = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(decision.on_key({e.key, e.down, false, 0}));
            const auto end = std::chrono::steady_clock::now();
            take_jobs(shared.queue);
            if (e.down) {
                nanoseconds.push_back(
                    std::chrono::duration<double, std::nano>(end - begin).count());
            }
        }
    }
    std::sort(nanoseconds.begin(), nanoseconds.end());
    state.counters["median_ns"] = nanoseconds[nanoseconds.size() / 2];
    state.counters["p99_ns"] = nanoseconds[nanoseconds.size() * 99 / 100];
}
BENCHMARK(BM_DecisionKeyDownDistribution)->Apply(each_table);

}  // namespace
}  // namespace hv::typer

BENCHMARK_MAIN();
