#include "menus/MenuItemForm.h"

#include "menus/PageTables.h"

namespace orb {
namespace {

enum class Shape { None, Switch, TwoDigits, Number, Text };

Shape ShapeOf(Encoding encoding) {
  switch (encoding) {
    case Encoding::Flag:
    case Encoding::InvertedFlag:
      return Shape::Switch;
    case Encoding::TwoDigit:
    case Encoding::TwoDigitPlus1:
    case Encoding::ToneCode:
      return Shape::TwoDigits;
    case Encoding::NonZeroFlag:
    case Encoding::Index:
    case Encoding::IndexPlus1:
      return Shape::Number;
    case Encoding::Text:
    case Encoding::Special:
      return Shape::Text;
  }
  return Shape::Text;
}

}  // namespace

FieldForm MenuItemForm(MenuTable table, int item) {
  const int width = static_cast<int>(RadioImage::MenuItemWidth(table, item)) - 1;
  // Every control that edits the item must agree on its shape; an item with controls of
  // different shapes, or with its own handler, is checked as text.
  Shape shape = Shape::None;
  for (const PageRow& row : PageRows()) {
    if (row.table != table || row.item != item) continue;
    const Shape rowShape = ShapeOf(row.encoding);
    shape = shape == Shape::None || shape == rowShape ? rowShape : Shape::Text;
  }
  switch (shape) {
    case Shape::Switch:
      return forms::kSwitch;
    case Shape::TwoDigits:  // the radio may hold such an item with one digit
    case Shape::Number:
      return FieldForm{FieldForm::Kind::Number, width, true};
    case Shape::None:
    case Shape::Text:
      break;
  }
  return FieldForm{FieldForm::Kind::Text, width};
}

}  // namespace orb
