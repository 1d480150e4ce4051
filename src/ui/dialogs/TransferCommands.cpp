#include "dialogs/TransferCommands.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>

#include "dialogs/TPortDeviceForm.h"
#include "dialogs/TReadForm.h"
#include "dialogs/TWriteForm.h"
#include "document/Document.h"
#include "serial/CommTypes.h"
#include "serial/PortAccess.h"
#include "serial/PortDevice.h"
#include "serial/TKComm.h"
#include "services/MessageBoxes.h"
#include "window/TMainForm.h"

namespace orb {

namespace {

constexpr char kReadPortMessage[] = "COM port is invalid.\nPlease check comport status.";
constexpr char kWriteQuestion[] = "Do you want to write the data to the radio?";

}  // namespace

TransferCommands::TransferCommands(TMainForm& mainForm)
    : QObject(&mainForm),
      mainForm_(mainForm),
      portTester_(std::make_unique<TKComm>(*mainForm.Services().settings)) {
  SettingsStore& settings = *mainForm.Services().settings;
  MessageBoxes& messages = *mainForm.Services().messages;
  readForm_ = new TReadForm(settings, messages, &mainForm);
  writeForm_ = new TWriteForm(settings, messages, &mainForm);
  portDeviceForm_ = new TPortDeviceForm(settings, *portTester_, &mainForm);

  MainActions& actions = mainForm.Actions();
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
  ShowPortBindings();
#endif

  mainForm.SetCommandAvailable(MainCommand::Read, true);
  mainForm.SetCommandAvailable(MainCommand::Write, true);
}

TransferCommands::~TransferCommands() = default;

bool TransferCommands::PortUsable(std::string& device) const {
  const std::string port = CommPortName(CommPortFromPortText(mainForm_.CommPortText()));
  device = ResolvePortDevice(port, *mainForm_.Services().settings);
  return mainForm_.CheckCommportValid(port);
}

void TransferCommands::Read(TransferMode mode) {
  mainForm_.PageControl1->setFocus();
  MessageBoxes& messages = *mainForm_.Services().messages;
  std::string device;
  if (!PortUsable(device)) {
    messages.Warning(WithAccessHint(kReadPortMessage, device));
    return;
  }
  if (!mainForm_.AskToSaveChanges()) return;
  mainForm_.NameDocumentFromRadio();
  readForm_->Execute(mainForm_.Doc().Image(), mode, mainForm_.CommPortText(),
                     mainForm_.CommSpeedText());
  // Whatever the outcome: the image holds what the read prepared and stored.
  mainForm_.ShowDocumentFromRadio();
}

void TransferCommands::Write(TransferMode mode) {
  MessageBoxes& messages = *mainForm_.Services().messages;
  std::string device;
  if (!PortUsable(device)) {
    messages.Warning(WithAccessHint(kInvalidPortMessage, device));
    return;
  }
  if (messages.Show(MessageIcon::Question, MessageButtons::YesNo, kWriteQuestion) !=
      MessageAnswer::Yes)
    return;
  writeForm_->Execute(mainForm_.Doc().Image(), mode, mainForm_.CommPortText(),
                      mainForm_.CommSpeedText());
}

void TransferCommands::ChoosePortDevices() {
  if (portDeviceForm_->Execute()) ShowPortBindings();
}

void TransferCommands::ShowPortBindings() {
  SettingsStore& settings = *mainForm_.Services().settings;
  for (int i = 0; i < 4; ++i) {
    const auto port = static_cast<TCommPort>(i);
    const std::string device = ResolvePortDevice(CommPortName(port), settings);
    mainForm_.Actions().PortItems[i]->setText(
        QString::fromStdString(PortItemCaption(port, device)));
  }
}

}  // namespace orb
