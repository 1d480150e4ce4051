// A channel list imported from any bytes, exported and imported again gives the same memory
// channels: the export carries every record the import made, and the import takes each back
// unchanged (a name that starts like a spreadsheet formula included). The export holds no
// control bytes but its line ends and no name cell a spreadsheet would run as a formula, and
// the report of skipped rows stays short whatever the file holds.

#include "file/CsvChannels.h"
#include "file/CsvText.h"
#include "fuzz/FuzzSupport.h"
#include "image/FactoryDefaults.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace orb;
  const fuzz::Input input = fuzz::Split(bytes, size);
  RadioImage first = FactoryDocument(input.Type());
  const CsvImportResult result = ImportMemoryCsv(input.data, first);
  ORB_FUZZ_CHECK(result.skipped.size() <= kListedSkippedRows + 1);
  ORB_FUZZ_CHECK(result.skippedCount >= static_cast<int>(result.skipped.size()));

  const std::string exported = ExportMemoryCsv(first);
  for (std::size_t i = 0; i < exported.size(); ++i) {
    const auto c = static_cast<unsigned char>(exported[i]);
    if (c == '\r')
      ORB_FUZZ_CHECK(i + 1 < exported.size() && exported[i + 1] == '\n');
    else if (c != '\n')
      ORB_FUZZ_CHECK(c >= 0x20 && c != 0x7F);
  }
  for (const CsvRow& row : ParseCsv(exported)) {
    ORB_FUZZ_CHECK(row.fields.size() == kCsvColumns.size());
    const std::string& name = row.fields[1];
    ORB_FUZZ_CHECK(name.empty() || std::string_view("=+-@").find(name[0]) == std::string::npos);
  }

  RadioImage second = FactoryDocument(input.Type());
  const CsvImportResult again = ImportMemoryCsv(exported, second);
  ORB_FUZZ_CHECK(again.fileProblem.empty());
  ORB_FUZZ_CHECK(again.skippedCount == 0);
  for (int slot = 1; slot <= kLastMemoryIndex; ++slot)
    ORB_FUZZ_CHECK(second.GetMemoryRecord(slot) == first.GetMemoryRecord(slot));
  return 0;
}
