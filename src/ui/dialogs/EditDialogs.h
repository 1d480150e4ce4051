#pragma once
// The four record editors of the Memory page, created once with the main window: a double-click
// or Enter on a row of a grid opens that grid's editor on the row.

#include <QObject>

#include "channels/GridTexts.h"
#include "window/WindowContext.h"

namespace orb {

class MemoryPage;
class TCallForm;
class TDtmfForm;
class TMemoryForm;
class TVfoForm;

class EditDialogs : public QObject {
  Q_OBJECT

 public:
  // The dialogs belong to the window and work on its document, views and message boxes.
  explicit EditDialogs(const WindowContext& window);

  TMemoryForm* MemoryForm = nullptr;
  TVfoForm* VfoForm = nullptr;
  TCallForm* CallForm = nullptr;
  TDtmfForm* DtmfForm = nullptr;

  // Opens the editor of `grid` on its current row (modal).
  void OpenEditor(GridKind grid);

 private:
  MemoryPage& page_;
};

}  // namespace orb
