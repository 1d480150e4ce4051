#pragma once
// The four status-bar panels describing the current row of the active grid of the Memory page.

#include <array>
#include <string>

#include "channels/GridTexts.h"
#include "image/RadioImage.h"

namespace orb {

using StatusPanelTexts = std::array<std::string, 4>;

// `slot` is the record the row stands for (RecordSlotOfRow); a slot of -1 gives empty panels.
StatusPanelTexts StatusBarPanels(const RadioImage& image, GridKind grid, int slot);

}  // namespace orb
