// Encoding and decoding a stored map of 3 and of 1,000 entries (the text form of the skin unlock
// states), each next to Base64 alone on the same text as the baseline ("ratio" counter).
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>

#include "foundation/SettingsStoreUtility.h"
#include "foundation/nrbf/Base64.h"

namespace {

using Clock = std::chrono::steady_clock;
using Map = std::map<int32_t, bool>;

// Keys step by 7 from -300, so they are all distinct and the map holds exactly count entries,
// which the size check in BM_DecodeMap relies on. A count of 3 gives -300 true, -293 false and
// -286 false.
Map MakeMap(int64_t count) {
    Map map;
    for (int32_t i = 0; i < count; ++i) map.emplace(i * 7 - 300, i % 3 == 0);
    return map;
}

void BM_EncodeMap(benchmark::State& state) {
    const Map map = MakeMap(state.range(0));
    const std::string text = pn::SettingsStoreUtility::Serialize(map);
    // Decoding the serialized text gives the baseline the same payload to encode as the text of
    // the map carries.
    const auto bytes = pn::nrbf::DecodeBase64(text).value();
    Clock::duration encodeTime{}, baseTime{};
    for (auto _ : state) {
        // Both operations run back to back in every iteration and share the reading t1, so a slow
        // spell on the machine tends to weigh on both sums.
        auto t0 = Clock::now();
        benchmark::DoNotOptimize(pn::nrbf::EncodeBase64(bytes));
        auto t1 = Clock::now();
        benchmark::DoNotOptimize(pn::SettingsStoreUtility::Serialize(map));
        auto t2 = Clock::now();
        baseTime += t1 - t0;
        encodeTime += t2 - t1;
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    state.counters["ratio"] = static_cast<double>(encodeTime.count()) / static_cast<double>(baseTime.count());
    state.counters["text_bytes"] = static_cast<double>(text.size());
}
// Manual time reports only the map's share, since the loop body also runs the Base64 baseline.
BENCHMARK(BM_EncodeMap)->Arg(3)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_DecodeMap(benchmark::State& state) {
    const std::string text = pn::SettingsStoreUtility::Serialize(MakeMap(state.range(0)));
    Clock::duration decodeTime{}, baseTime{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        benchmark::DoNotOptimize(pn::nrbf::DecodeBase64(text));
        auto t1 = Clock::now();
        auto decoded = pn::SettingsStoreUtility::Deserialize<Map>(text);
        auto t2 = Clock::now();
        // Checked after t2, so the comparison stays out of the measured time.
        if (!decoded.value || decoded.value->size() != static_cast<size_t>(state.range(0))) {
            state.SkipWithError("decode failed");
        }
        baseTime += t1 - t0;
        decodeTime += t2 - t1;
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    // Both sums are in the same clock ticks, so the units cancel: 300 ticks against 100 gives 3.
    state.counters["ratio"] = static_cast<double>(decodeTime.count()) / static_cast<double>(baseTime.count());
}
BENCHMARK(BM_DecodeMap)->Arg(3)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
