#include "pages/SettingsPages.h"

#include "dialogs/TMessageForm.h"
#include "dialogs/TPositionForm.h"
#include "document/Document.h"
#include "pages/SettingsPage.h"
#include "window/TMainForm.h"

namespace orb {

SettingsPages::SettingsPages(TMainForm& form, std::function<void()> beep) : QObject(&form) {
  setObjectName(QStringLiteral("SettingsPages"));
  MessageBoxes& messages = *form.Services().messages;
  positionForm_ = new TPositionForm(form.Views(), messages, &form);
  messageForm_ = new TMessageForm(form.Views(), messages, &form);

  PageServices services;
  services.views = &form.Views();
  services.messages = &messages;
  services.beep = std::move(beep);
  services.openMessageEditor = [this](int row) { messageForm_->Open(row); };
  services.openPositionEditor = [this](int row) { positionForm_->Open(row); };
  for (int p = 0; p < kPageCount; ++p) {
    const auto id = static_cast<PageId>(p);
    auto* page = new SettingsPage(id, services);
    pages_[static_cast<std::size_t>(p)] = page;
    form.AddPage(page, QString::fromStdString(PageCaption(id, form.Doc().MarketCode())), page);
  }
}

}  // namespace orb
