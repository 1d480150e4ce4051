// Memory sort of 200 channels and the printed listing of a full document, in the window-free
// code: each is meant to stay well under a millisecond.

#include <benchmark/benchmark.h>

#include "channels/MemorySort.h"
#include "image/FactoryDefaults.h"
#include "listing/Listing.h"

namespace {

// Every channel named and set, in an order that makes both sorts move nearly every channel.
orb::RadioImage FullDocument() {
  orb::RadioImage image = orb::FactoryDocument("1,2,0F,1,,1");
  for (int i = 1; i <= orb::kLastMemoryIndex; ++i) {
    const int khz = 144000 + ((i * 7919) % 4000) * 5;
    image.SetMemoryRecord(i, orb::MemoryChannelName(i) + ",00" + std::to_string(khz) +
                                 "000,3,1,0,1,1,1,12,0230,14,000600000,1,1,,,,N" +
                                 std::to_string((i * 31) % 97));
  }
  for (int d = 0; d < orb::kDtmfSlotCount; ++d)
    image.SetDtmfRecord(d, "0" + std::to_string(d) + ",0123456789ABCD*#,NAME" + std::to_string(d));
  for (int n = 15; n <= 19; ++n) image.SetPacketMenuItem(n, "35391230139456780");
  return image;
}

void BM_SortByFrequency(benchmark::State& state) {
  const orb::RadioImage source = FullDocument();
  for (auto _ : state) {
    orb::RadioImage image = source;
    orb::SortMemoryChannels(image, orb::SortKey::Frequency);
    benchmark::DoNotOptimize(image);
  }
}
BENCHMARK(BM_SortByFrequency)->Unit(benchmark::kMicrosecond);

void BM_SortByName(benchmark::State& state) {
  const orb::RadioImage source = FullDocument();
  for (auto _ : state) {
    orb::RadioImage image = source;
    orb::SortMemoryChannels(image, orb::SortKey::Name);
    benchmark::DoNotOptimize(image);
  }
}
BENCHMARK(BM_SortByName)->Unit(benchmark::kMicrosecond);

void BM_ListingOfFullDocument(benchmark::State& state) {
  const orb::RadioImage image = FullDocument();
  std::size_t pages = 0;
  for (auto _ : state) {
    const auto listing = orb::BuildListing(image, "ORB-Q480 [Untitled]", "A comment");
    pages = listing.size();
    benchmark::DoNotOptimize(pages);
  }
  state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_ListingOfFullDocument)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
