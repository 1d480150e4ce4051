// CSV export and import of a full document (220 channels, so more than the 200 the goal names)
// and the diff of two full documents: each meant to stay under 5 ms (CSV) and 1 ms (diff).

#include <benchmark/benchmark.h>

#include "document/Document.h"
#include "document/DocumentDiff.h"
#include "file/CsvChannels.h"
#include "image/FactoryDefaults.h"
#include "support/FullDocument.h"

namespace {

constexpr const char* kUsa = "1,2,0F,1,,1";

void BM_ExportCsv(benchmark::State& state) {
  const orb::RadioImage image = orb::testing::FullDocument(kUsa);
  for (auto _ : state) benchmark::DoNotOptimize(orb::ExportMemoryCsv(image));
}
BENCHMARK(BM_ExportCsv)->Unit(benchmark::kMillisecond);

void BM_ImportCsv(benchmark::State& state) {
  const std::string csv = orb::ExportMemoryCsv(orb::testing::FullDocument(kUsa));
  const orb::RadioImage factory = orb::FactoryDocument(kUsa);
  for (auto _ : state) {
    orb::RadioImage image = factory;
    const orb::CsvImportResult result = orb::ImportMemoryCsv(csv, image);
    if (result.taken != orb::kLastMemoryIndex) state.SkipWithError("rows were skipped");
    benchmark::DoNotOptimize(image);
  }
}
BENCHMARK(BM_ImportCsv)->Unit(benchmark::kMillisecond);

void BM_DiffFullDocuments(benchmark::State& state) {
  orb::Document a;
  a.Image() = orb::testing::FullDocument(kUsa);
  orb::Document b = a;
  // A difference in every part, so nothing is cut short.
  b.Image().SetMemoryRecord(220, "");
  b.Image().SetVfoRecord(1, "");
  b.Image().SetSstvMenuItem(5, "9");
  b.SetComment("other");
  for (auto _ : state) benchmark::DoNotOptimize(orb::DiffDocuments(a, b));
}
BENCHMARK(BM_DiffFullDocuments)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
