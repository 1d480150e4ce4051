// What the main window's own commands do: the file commands, help and about, and the port and
// speed choices. Printing, the transfers, the clipboard and the sort connect to the actions
// from outside when they join the window.

#include <QAction>

#include "document/StartupSettings.h"
#include "image/SettingsStore.h"
#include "messages/UserTexts.h"
#include "serial/PortAccess.h"
#include "serial/PortDevice.h"
#include "services/MessageBoxes.h"
#include "window/TMainForm.h"

namespace orb {

void TMainForm::ConnectCommands() {
  connect(actions_.New, &QAction::triggered, this, &TMainForm::FileNew);
  connect(actions_.Open, &QAction::triggered, this, &TMainForm::FileOpen);
  connect(actions_.Save, &QAction::triggered, this, &TMainForm::FileSave);
  connect(actions_.SaveAs, &QAction::triggered, this, &TMainForm::FileSaveAs);
  connect(actions_.Exit, &QAction::triggered, this, &TMainForm::close);
  connect(actions_.HelpTopics, &QAction::triggered, this, [this] {
    if (services_.showHelp) services_.showHelp();
  });
  connect(actions_.About, &QAction::triggered, this, [this] {
    if (services_.showAbout) services_.showAbout();
  });
  for (int i = 0; i < 4; ++i) {
    connect(actions_.PortItems[i], &QAction::triggered, this, [this, i] { PortItemClick(i); });
    connect(actions_.SpeedItems[i], &QAction::triggered, this, [this, i] { SpeedItemClick(i); });
  }
  UpdateEditCommands();
}

void TMainForm::TickPortItem(int index) {
  for (int i = 0; i < 4; ++i) actions_.PortItems[i]->setChecked(i == index);
  tickedPortItem_ = index;
}

void TMainForm::TickSpeedItem(int index) {
  for (int i = 0; i < 4; ++i) actions_.SpeedItems[i]->setChecked(i == index);
}

void TMainForm::PortItemClick(int index) {
  if (index < 0 || index > 3) return;
  const std::string name = kPortNames[index];
  if (CheckCommportValid(name)) {
    TickPortItem(index);
    commPort_ = name;
    SavePortSetting();
    return;
  }
  // A device the user may not open gets one more line: how to get the right to.
  std::string text =
      WithAccessHint(PortStatusText(name), ResolvePortDevice(name, *services_.settings));
  // The current port failing its new test leaves no item ticked; the transfers still use it.
  if (name == commPort_) text += "\n" + commPort_ + " stays the port in use.";
  services_.messages->Warning(text);
  // The item group ticked the picked item already: the earlier tick comes back, and the picked
  // item is unticked (also when it was the ticked one).
  TickPortItem(tickedPortItem_ == index ? -1 : tickedPortItem_);
}

void TMainForm::SpeedItemClick(int index) {
  if (index < 0 || index > 3) return;
  TickSpeedItem(index);
  commSpeed_ = kSpeedNames[index];
  SaveSpeedSetting();
}

void TMainForm::SavePortSetting() {
  services_.settings->Write("CommPort", commPort_);
}

void TMainForm::SaveSpeedSetting() {
  services_.settings->Write("CommSpeed", commSpeed_);
}

}  // namespace orb
