/*
 * Connects the "&Radio" read and write actions, and off Windows a "Port &Device..." item, to the
 * read, write and port device dialogs, created once and parented to the main window. Each action
 * passes its TransferMode to Read or Write. Both first check the port the main window names and
 * stop with a warning when it can't be opened. Read asks to save changes, shows the radio's data
 * whatever the outcome and keeps a backup after a finished read. Write asks for confirmation and
 * emits WriteGarbled when a finished write met noise. portTester_ is owned here and lent to the
 * port device dialog.
 */
#include "dialogs/TransferCommands.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>

#include "dialogs/TPortDeviceForm.h"
#include "dialogs/TReadForm.h"
#include "dialogs/TWriteForm.h"
#include "document/Document.h"
#include "file/RadioBackup.h"
#include "messages/UserTexts.h"
#include "serial/CommTypes.h"
#include "serial/PortAccess.h"
#include "serial/PortDevice.h"
#include "serial/TKComm.h"
#include "services/MessageBoxes.h"
#include "window/MainActions.h"

namespace orb {

// Parenting this object to the main window makes Qt delete it with the window; the three dialogs
// are owned the same way, so the raw pointers are never deleted here.
TransferCommands::TransferCommands(const WindowContext& window)
    : QObject(&window.window),
      window_(window),
      portTester_(std::make_unique<TKComm>(*window.services.settings)) {
  SettingsStore& settings = *window.services.settings;
  MessageBoxes& messages = *window.services.messages;
  readForm_ = new TReadForm(settings, messages, &window.window);
  writeForm_ = new TWriteForm(settings, messages, &window.window);
  portDeviceForm_ = new TPortDeviceForm(settings, *portTester_, &window.window);

  MainActions& actions = window.actions;
  const std::pair<QAction*, TransferMode> reads[] = {{actions.ReadAll, TransferMode::All},
                                                     {actions.ReadMemory, TransferMode::Memory},
                                                     {actions.ReadMenuItems, TransferMode::Menu}};
  for (const auto& [action, mode] : reads)
    connect(action, &QAction::triggered, this, [this, mode = mode] { Read(mode); });
  const std::pair<QAction*, TransferMode> writes[] = {{actions.WriteAll, TransferMode::All},
                                                      {actions.WriteMemory, TransferMode::Memory},
                                                      {actions.WriteMenuItems, TransferMode::Menu}};
  for (const auto& [action, mode] : writes)
    connect(action, &QAction::triggered, this, [this, mode = mode] { Write(mode); });

#ifndef Q_OS_WIN
  // Where "COM1" .. "COM4" are no device names, the user binds them to devices here.
  PortDevice = new QAction(tr("Port &Device..."), this);
  PortDevice->setObjectName(QStringLiteral("PortDeviceItem"));
  actions.RadioMenu->addAction(PortDevice);
  connect(PortDevice, &QAction::triggered, this, &TransferCommands::ChoosePortDevices);
  // The captions show the stored bindings from the start, before the dialog is ever used.
  ShowPortBindings();
#endif

  window.host.SetCommandAvailable(MainCommand::Read, true);
  window.host.SetCommandAvailable(MainCommand::Write, true);
}

TransferCommands::~TransferCommands() = default;

bool TransferCommands::PortUsable(std::string& device) const {
  // "COM3" stays COM3, while any text other than COM2 to COM4 becomes COM1. The device is resolved
  // before the check so the warning can name it even when the port fails.
  const std::string port = CommPortName(CommPortFromPortText(window_.port.CommPortText()));
  device = ResolvePortDevice(port, *window_.services.settings);
  return window_.port.CheckCommportValid(port);
}

void TransferCommands::Read(TransferMode mode) {
  window_.host.FocusPageControl();
  MessageBoxes& messages = *window_.services.messages;
  std::string device;
  if (!PortUsable(device)) {
    messages.Warning(WithAccessHint(PortStatusText(kAnyPortName), device));
    return;
  }
  // Refusing the save question stops before the document is renamed or any port opened.
  if (!window_.files.AskToSaveChanges()) return;
  window_.files.NameDocumentFromRadio();
  const TransferDialog::Outcome outcome = readForm_->Execute(
      window_.document.Image(), mode, window_.port.CommPortText(), window_.port.CommSpeedText());
  // Whatever the outcome: the image holds what the read prepared and stored.
  window_.files.ShowDocumentFromRadio();
  // A complete read is also kept apart, so that the radio as it was can be opened again after
  // a wrong write. Not keeping it never fails the read.
  if (outcome != TransferDialog::Outcome::Finished) return;
  QString why;
  // True means the backup was kept; otherwise `why` holds the reason, shown for 10000 ms (10 s) in
  // the status bar. When the window isn't a QMainWindow, nothing is shown.
  if (KeepRadioBackup(window_.document.FileBytes(), &why)) return;
  if (auto* main = qobject_cast<QMainWindow*>(&window_.window))
    main->statusBar()->showMessage(tr("The radio backup could not be kept: ") + why, 10000);
}

void TransferCommands::Write(TransferMode mode) {
  MessageBoxes& messages = *window_.services.messages;
  std::string device;
  if (!PortUsable(device)) {
    messages.Warning(WithAccessHint(kInvalidPortMessage, device));
    return;
  }
  // Any answer but Yes stops here, with no port opened.
  if (messages.Show(MessageIcon::Question, MessageButtons::YesNo, kWriteQuestionText) !=
      MessageAnswer::Yes)
    return;
  const TransferDialog::Outcome outcome = writeForm_->Execute(
      window_.document.Image(), mode, window_.port.CommPortText(), window_.port.CommSpeedText());
  // Only a Finished write with noise emits; failed or cancelled writes emit nothing.
  if (outcome == TransferDialog::Outcome::Finished && writeForm_->Session().NoiseCount() > 0)
    emit WriteGarbled(mode);
}

void TransferCommands::ChoosePortDevices() {
  // The captions are redrawn only when the dialog reports OK.
  if (portDeviceForm_->Execute()) ShowPortBindings();
}

void TransferCommands::ShowPortBindings() {
  SettingsStore& settings = *window_.services.settings;
  // i serves both as the TCommPort value and as the PortItems slot, so the first four port values
  // must match the four menu items.
  for (int i = 0; i < 4; ++i) {
    const auto port = static_cast<TCommPort>(i);
    const std::string device = ResolvePortDevice(CommPortName(port), settings);
    window_.actions.PortItems[i]->setText(QString::fromStdString(PortItemCaption(port, device)));
  }
}

}  // namespace orb
