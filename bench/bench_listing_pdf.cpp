// The printed listing of a full document painted into a PDF file, as "Export PDF" and
// "orb-q480-cli listing --pdf" do it: painted in memory, then saved as documents are (temporary
// file, flush, rename); meant to stay under 300 ms.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPageSize>
#include <QTemporaryDir>

#include "file/FileIo.h"
#include "image/FactoryDefaults.h"
#include "image/MarketType.h"
#include "listing/Listing.h"
#include "listing/ListingPainter.h"

namespace {

orb::RadioImage FullDocument() {
  orb::RadioImage image = orb::FactoryDocument("1,2,0F,1,,1");
  for (int i = 1; i <= orb::kLastMemoryIndex; ++i)
    image.SetMemoryRecord(i, orb::MemoryChannelName(i) +
                                 ",00145500000,3,1,1,1,1,1,12,0230,14,000600000,1,1,,,,CH" +
                                 std::to_string(i));
  for (int d = 0; d < orb::kDtmfSlotCount; ++d)
    image.SetDtmfRecord(d, "0" + std::to_string(d) + ",0123456789ABCD*#,NAME" + std::to_string(d));
  for (int n = 15; n <= 19; ++n) image.SetPacketMenuItem(n, "35391230139456780");
  return image;
}

void BM_ListingPdfOfFullDocument(benchmark::State& state) {
  const orb::RadioImage image = FullDocument();
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("listing.pdf"));
  std::size_t pages = 0;
  for (auto _ : state) {
    const auto listing = orb::BuildListing(image, "ORB-Q480 [Untitled]", "A comment");
    const std::string pdf =
        orb::ListingPdf(listing, orb::MarketCode(image), QPageSize(QPageSize::A4));
    if (pdf.empty() || !orb::SaveFileBytes(path, pdf).ok)
      state.SkipWithError("the PDF could not be written");
    pages = listing.size();
  }
  state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_ListingPdfOfFullDocument)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
