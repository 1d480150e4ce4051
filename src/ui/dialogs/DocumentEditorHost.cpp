#include "dialogs/DocumentEditorHost.h"

#include "document/Document.h"
#include "document/DocumentViews.h"
#include "services/MessageBoxes.h"

namespace orb {

const RadioImage& DocumentEditorHost::Image() const {
  return document_.Image();
}

void DocumentEditorHost::StoreRecord(RecordKind kind, int slot, const std::string& record) {
  document_.Image().SetRecord(kind, slot, record);
  // Reported as an edit of its own, so the undo history has the stored record as one step.
  views_.Edited();
}

void DocumentEditorHost::MarkModified() {
  views_.Edited();
}

void DocumentEditorHost::RefreshViews() {
  views_.RefreshAll();
}

bool DocumentEditorHost::Ask(const std::string& question) {
  return messages_.Show(MessageIcon::Question, MessageButtons::YesNo, question) ==
         MessageAnswer::Yes;
}

void DocumentEditorHost::Tell(const std::string& message) {
  messages_.Information(message);
}

char DocumentEditorHost::MarketCode() const {
  return document_.MarketCode();
}

}  // namespace orb
