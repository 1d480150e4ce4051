#pragma once
// Small drawn glyphs for the toolbar buttons, so the program needs no icon theme.

#include <QIcon>

namespace orb {

enum class ToolbarGlyph {
  New,
  Open,
  Save,
  Print,
  Read,
  Write,
  Cut,
  Copy,
  Paste,
  Undo,
  Redo,
  MoveUp,
  MoveDown,
  Find
};

QIcon ToolbarIcon(ToolbarGlyph glyph);

}  // namespace orb
