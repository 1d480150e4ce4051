// Round trip of a full .480 document: every channel named, every menu item set.

#include <benchmark/benchmark.h>

#include "file/ConfigFile.h"
#include "image/FactoryDefaults.h"
#include "image/MarketType.h"

namespace {

// Starts from the factory defaults for "1,2,0F,1,,1" and fills every memory channel, every DTMF
// slot and every menu item of the four tables, so the round trip has every part to carry.
orb::RadioImage FullDocument() {
  orb::RadioImage image = orb::FactoryDocument("1,2,0F,1,,1");
  for (int i = 1; i <= orb::kLastMemoryIndex; ++i)
    image.SetMemoryRecord(i, orb::MemoryChannelName(i) +
                                 ",00145500000,3,1,0,1,0,0,12,0230,14,000600000,0,1,00144000000,3,,"
                                 "CH" +
                                 std::to_string(i) + ",X");
  for (int d = 0; d < orb::kDtmfSlotCount; ++d)
    image.SetDtmfRecord(d, "0" + std::to_string(d) + ",0123456789ABCD*#,NAME" + std::to_string(d));
  // Each item is filled to one less than its width with one letter picked by n % 26, so item 27
  // gets 'B'.
  for (orb::MenuTable t : {orb::MenuTable::Radio, orb::MenuTable::Packet, orb::MenuTable::Sstv,
                           orb::MenuTable::Aerolink})
    for (int n = 0; n < orb::RadioImage::MenuItemCount(t); ++n)
      image.SetMenuItem(t, n, std::string(orb::RadioImage::MenuItemWidth(t, n) - 1, 'A' + n % 26));
  return image;
}

void BM_ConfigFileRoundTrip(benchmark::State& state) {
  const orb::RadioImage source = FullDocument();
  orb::RadioImage target = source;
  std::string comment;
  for (auto _ : state) {
    const std::string bytes = orb::WriteConfigFile(source, "a comment of the document");
    orb::ReadConfigFile(bytes, target, comment);
    // Keeps the read from being dropped as an unused result.
    benchmark::DoNotOptimize(target);
  }
  // Checked once, after the timed loop, on the last iteration's result, so the comparison adds
  // nothing to the measured time.
  if (!(target == source)) state.SkipWithError("round trip changed the document");
}
BENCHMARK(BM_ConfigFileRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
