#pragma once
// Where the frames of each settings page sit: columns of frame captions, top to bottom, with the
// share of the page's width each column gets. "A|B" puts two frames side by side. A frame of the
// tables that no column names goes to the foot of the last column.

#include <span>
#include <vector>

#include "menus/PageTables.h"

namespace orb {

struct FrameColumn {
  int stretch = 1;
  std::vector<const char*> frames;
};
const std::vector<FrameColumn>& PageColumns(PageId page);

// A frame drawn inside another one ("Lock" sits in "Function"); nullptr for a frame of its own.
const char* OuterFrame(const char* frame);

// Frames whose caption turns bold while one of their controls has the focus.
bool CaptionShowsFocus(const char* frame);

}  // namespace orb
