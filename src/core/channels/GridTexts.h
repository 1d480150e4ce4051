#pragma once
// What the four grids of the Memory page show for the document, and which record each grid row
// stands for. Texts are record bytes; the window turns them into screen text.

#include <string>
#include <string_view>
#include <vector>

#include "image/RadioImage.h"

namespace orb {

enum class GridKind { Memory, Vfo, Call, Dtmf };

inline constexpr int kMemoryGridRows = kLastMemoryIndex;  // data rows 1..220
inline constexpr int kCallGridRows = kCallSlotCount;
inline constexpr int kDtmfGridRows = kDtmfSlotCount;

// Columns 0, 2 and 3 of memory grid row `row` (1..220): lockout mark, frequency, name.
struct MemoryRowCells {
  std::string mark;
  std::string frequency;
  std::string name;
};
MemoryRowCells MemoryRowTexts(const RadioImage& image, int row);

// The bands shown in the VFO grid, top to bottom: 0..8 on a wide-band radio, else 1, 2, 6, 7.
std::vector<int> VfoGridBands(const RadioImage& image);

// Row labels (column 1).
std::string MemoryRowLabel(int row);
std::string VfoRowLabel(int band, char marketCode);
std::string CallRowLabel(int row, char marketCode);
std::string DtmfRowLabel(int row);

// Column 2 of the VFO, call and DTMF grids; "" when the record holds no frequency or code.
std::string VfoFrequencyText(const RadioImage& image, int band);
std::string CallFrequencyText(const RadioImage& image, int slot);
std::string DtmfCodeText(const RadioImage& image, int slot);

// The record slot a grid row stands for: the memory slot of the row, the band of a VFO row's
// label, the call or DTMF slot row - 1. -1 when the row stands for none.
int RecordSlotOfRow(GridKind grid, int row, std::string_view rowLabel, bool wideBand);
RecordKind RecordKindOfGrid(GridKind grid);

}  // namespace orb
