#pragma once
// The form of a menu item's text as its settings control writes it: a switch, a number of a few
// digits or a text of the display's characters, never wider than the item's slot.

#include "image/RadioImage.h"
#include "image/RecordForms.h"

namespace orb {

FieldForm MenuItemForm(MenuTable table, int item);

}  // namespace orb
