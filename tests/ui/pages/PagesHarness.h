#pragma once
// A main window with its settings pages for widget tests, and helpers that act as the user.

#include <QAbstractButton>
#include <QComboBox>
#include <QSignalBlocker>
#include <QTabWidget>
#include <memory>

#include "pages/SettingsPage.h"
#include "pages/SettingsPages.h"
#include "support/MainFormHarness.h"

namespace orb::test {

struct PagesHarness : MainFormHarness {
  SettingsPages* pages = nullptr;
  int beeps = 0;

  // A main window of the market type given, asked as on a first start.
  TMainForm& StartWith(const char* type, const char* voice = "1") {
    ClearSettings();
    StoreSetting("Voice", QString::fromLatin1(voice));
    marketType = type;
    TMainForm& form = Start();
    pages = new SettingsPages(form.Context(), [this] { ++beeps; });
    return form;
  }
  SettingsPage* Page(PageId id) const { return pages->Page(id); }
  template <typename W>
  W* Control(PageId id, const char* name) const {
    return Page(id)->findChild<W*>(QString::fromLatin1(name));
  }
  RadioImage& Image() { return document.Image(); }
};

// The user picks entry `index` of a closed list with the keyboard.
inline void ChooseEntry(QComboBox* combo, int index) {
  {
    const QSignalBlocker block(combo);
    combo->setCurrentIndex(index == 0 ? 1 : index - 1);
  }
  QTest::keyClick(combo, index == 0 ? Qt::Key_Up : Qt::Key_Down);
}

}  // namespace orb::test
