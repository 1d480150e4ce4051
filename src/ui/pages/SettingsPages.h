#pragma once
// The settings pages of the main window, after "Memory": "Radio menu 1", "Radio menu 2", the
// APRS or POSIRAY pages and the SSTV (and Aerolink) page, with the position and message editors
// their grids open. Made once at start-up; the main window owns the pages, this object the
// wiring and the two editors.

#include <QObject>
#include <array>
#include <functional>

#include "menus/PageTables.h"
#include "window/WindowContext.h"

namespace orb {

class SettingsPage;
class TMessageForm;
class TPositionForm;

class SettingsPages : public QObject {
  Q_OBJECT

 public:
  // `beep` sounds the warning beep (the system's when none is given).
  explicit SettingsPages(const WindowContext& window, std::function<void()> beep = {});

  SettingsPage* Page(PageId page) const { return pages_[static_cast<std::size_t>(page)]; }
  TPositionForm* PositionForm() const { return positionForm_; }
  TMessageForm* MessageForm() const { return messageForm_; }

 private:
  std::array<SettingsPage*, kPageCount> pages_{};
  TPositionForm* positionForm_ = nullptr;
  TMessageForm* messageForm_ = nullptr;
};

}  // namespace orb
