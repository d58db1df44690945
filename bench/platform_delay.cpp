// Cost of one frame of the delayed-call service with 1,000 scheduled records.

#include <benchmark/benchmark.h>

#include "engine/runtime/Engine.h"
#include "platform/DelayManager.h"

namespace {

void BM_DelayManagerStep1000(benchmark::State& state) {
    engine::Engine engine;
    tripeaks::DelayManager& delays = tripeaks::DelayManager::Instance();
    int fired = 0;
    // A mix of long one-shots and repeating calls, as panels and ads schedule them.
    for (int i = 0; i < 1000; ++i) {
        if (i % 4 == 0) {
            delays.DelayCallBack(0.05f * static_cast<float>(i % 20), [&fired] { ++fired; }, 0);
        } else {
            delays.DelayCallBack(1000.0f + static_cast<float>(i), [&fired] { ++fired; });
        }
    }
    for (auto _ : state) {
        delays.Step(1.0f / 60.0f);
    }
    benchmark::DoNotOptimize(fired);
    state.counters["records"] = static_cast<double>(delays.RunList().size());
}
BENCHMARK(BM_DelayManagerStep1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
