/*
 * Produces the cell texts and row labels of the memory, VFO, call and DTMF grids from the image's
 * records. It also maps a grid row back to its record slot and record kind, which the clipboard
 * and paste code use to address records.
 */
#include "channels/GridTexts.h"

#include "image/FrequencyRules.h"
#include "image/MarketType.h"

namespace orb {
MemoryRowCells MemoryRowTexts(const RadioImage& image, int row) {
  MemoryRowCells cells;
  // A record under two characters counts as an empty row, and all of its cells stay "".
  if (image.GetMemoryRecord(row).size() < 2) return cells;
  cells.frequency = FrequencyDisplayText(
      image.GetRecordField(RecordKind::Memory, row, ChannelField::RxFrequency));
  cells.name = image.GetRecordField(RecordKind::Memory, row, ChannelField::Name);
  // Program-scan edges have no lockout, whatever the record says.
  if (row <= kMemoryChannelCount &&
      image.GetRecordField(RecordKind::Memory, row, ChannelField::Lockout) == "1")
    cells.mark.assign(1, '*');
  return cells;
}

std::vector<int> VfoGridBands(const RadioImage& image) {
  std::vector<int> bands;
  // Only the bands BandExists accepts become rows, so row positions differ between radios.
  for (int band = 0; band < kBandCount; ++band)
    if (BandExists(image, band)) bands.push_back(band);
  return bands;
}

std::string MemoryRowLabel(int row) {
  return MemoryChannelName(row);
}

std::string VfoRowLabel(int band, char marketCode) {
  return BandCaption(band, marketCode);
}

std::string CallRowLabel(int row, char marketCode) {
  // Row 1 takes band 1's caption, and every other row takes band 6's.
  return BandCaption(row == 1 ? 1 : 6, marketCode);
}

std::string DtmfRowLabel(int row) {
  // Row 1 is labelled "0".
  return std::to_string(row - 1);
}

std::string VfoFrequencyText(const RadioImage& image, int band) {
  const std::string f = image.GetRecordField(RecordKind::Vfo, band, ChannelField::RxFrequency);
  return f.size() >= 2 ? FrequencyDisplayText(f) : std::string();
}

std::string CallFrequencyText(const RadioImage& image, int slot) {
  const std::string f = image.GetRecordField(RecordKind::Call, slot, ChannelField::RxFrequency);
  return f.size() >= 2 ? FrequencyDisplayText(f) : std::string();
}

std::string DtmfCodeText(const RadioImage& image, int slot) {
  return image.GetRecordField(RecordKind::Dtmf, slot, DtmfField::Code);
}

int RecordSlotOfRow(GridKind grid, int row, std::string_view rowLabel, bool wideBand) {
  switch (grid) {
    case GridKind::Memory:
      return row >= 1 && row <= kMemoryGridRows ? row : -1;
    case GridKind::Vfo:
      // A VFO row is resolved from its label rather than its position, because the set of rows
      // varies. An empty label maps to -1.
      return rowLabel.empty() ? -1 : BandClass(rowLabel, wideBand);
    case GridKind::Call:
      // Call and DTMF rows start at 1, while their slots start at 0.
      return row >= 1 && row <= kCallGridRows ? row - 1 : -1;
    case GridKind::Dtmf:
      return row >= 1 && row <= kDtmfGridRows ? row - 1 : -1;
  }
  return -1;
}

RecordKind RecordKindOfGrid(GridKind grid) {
  switch (grid) {
    case GridKind::Memory:
      return RecordKind::Memory;
    case GridKind::Vfo:
      return RecordKind::Vfo;
    case GridKind::Call:
      return RecordKind::Call;
    case GridKind::Dtmf:
      return RecordKind::Dtmf;
  }
  // This is reached only for a value outside the four enumerators.
  return RecordKind::Memory;
}

}  // namespace orb
