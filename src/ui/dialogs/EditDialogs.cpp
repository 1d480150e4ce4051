/*
 * Creates the four record editors once, each working on the window's document, views and message
 * boxes and owned by the window. Each time the Memory page asks for an editor on a grid, it opens
 * that grid's editor.
 */
#include "dialogs/EditDialogs.h"

#include "dialogs/TCallForm.h"
#include "dialogs/TDtmfForm.h"
#include "dialogs/TMemoryForm.h"
#include "dialogs/TVfoForm.h"
#include "window/MemoryPage.h"
#include "window/TStringGrid.h"

namespace orb {

EditDialogs::EditDialogs(const WindowContext& window)
    : QObject(&window.window), page_(window.memory) {
  Document& document = window.document;
  DocumentViews& views = window.views;
  MessageBoxes& messages = *window.services.messages;
  MemoryForm = new TMemoryForm(document, views, messages, &window.window);
  VfoForm = new TVfoForm(document, views, messages, &window.window);
  CallForm = new TCallForm(document, views, messages, &window.window);
  DtmfForm = new TDtmfForm(document, views, messages, &window.window);
  connect(&page_, &MemoryPage::EditorRequested, this, &EditDialogs::OpenEditor);
}

void EditDialogs::OpenEditor(GridKind grid) {
  const int slot = page_.CurrentSlot(grid);
  // A negative slot means the grid has no current row, so no editor opens.
  if (slot < 0) return;
  switch (grid) {
    case GridKind::Memory:
      MemoryForm->Open(slot);
      break;
    case GridKind::Vfo: {
      const TStringGrid* vfo = page_.Grid(GridKind::Vfo);
      // The VFO editor is opened on the text in column 1 of the current row, not on the slot
      // number.
      VfoForm->Open(vfo->Cell(1, vfo->Row()).toStdString());
      break;
    }
    case GridKind::Call:
      CallForm->Open(slot);
      break;
    case GridKind::Dtmf:
      DtmfForm->Open(slot);
      break;
  }
}

}  // namespace orb
