/*
 * Builds the position and message editors and one SettingsPage per page id, giving every page the
 * same services, so a grid row on any page opens the shared editors. Each page goes to the window
 * host captioned for the document's current market.
 */
#include "pages/SettingsPages.h"

#include "dialogs/TMessageForm.h"
#include "dialogs/TPositionForm.h"
#include "document/Document.h"
#include "pages/SettingsPage.h"

namespace orb {

SettingsPages::SettingsPages(const WindowContext& window, std::function<void()> beep)
    : QObject(&window.window) {
  setObjectName(QStringLiteral("SettingsPages"));
  MessageBoxes& messages = *window.services.messages;
  positionForm_ = new TPositionForm(window.views, messages, &window.window);
  messageForm_ = new TMessageForm(window.views, messages, &window.window);

  PageServices services;
  services.views = &window.views;
  services.messages = &messages;
  services.beep = std::move(beep);
  // The lambdas capture this, so the editors are reached through the members set just above; they
  // must be created before any page can call them.
  services.openMessageEditor = [this](int row) { messageForm_->Open(row); };
  services.openPositionEditor = [this](int row) { positionForm_->Open(row); };
  for (int p = 0; p < kPageCount; ++p) {
    const auto id = static_cast<PageId>(p);
    auto* page = new SettingsPage(id, services);
    pages_[static_cast<std::size_t>(p)] = page;
    window.host.AddPage(page, QString::fromStdString(PageCaption(id, window.document.MarketCode())),
                        page);
  }
}

}  // namespace orb
