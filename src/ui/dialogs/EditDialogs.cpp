#include "dialogs/EditDialogs.h"

#include "dialogs/TCallForm.h"
#include "dialogs/TDtmfForm.h"
#include "dialogs/TMemoryForm.h"
#include "dialogs/TVfoForm.h"
#include "window/MemoryPage.h"
#include "window/TMainForm.h"
#include "window/TStringGrid.h"

namespace orb {

EditDialogs::EditDialogs(TMainForm& mainForm) : QObject(&mainForm), page_(mainForm.Memory()) {
  Document& document = mainForm.Doc();
  DocumentViews& views = mainForm.Views();
  MessageBoxes& messages = *mainForm.Services().messages;
  MemoryForm = new TMemoryForm(document, views, messages, &mainForm);
  VfoForm = new TVfoForm(document, views, messages, &mainForm);
  CallForm = new TCallForm(document, views, messages, &mainForm);
  DtmfForm = new TDtmfForm(document, views, messages, &mainForm);
  connect(&page_, &MemoryPage::EditorRequested, this, &EditDialogs::OpenEditor);
}

void EditDialogs::OpenEditor(GridKind grid) {
  const int slot = page_.CurrentSlot(grid);
  if (slot < 0) return;
  switch (grid) {
    case GridKind::Memory:
      MemoryForm->Open(slot);
      break;
    case GridKind::Vfo: {
      const TStringGrid* vfo = page_.Grid(GridKind::Vfo);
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
