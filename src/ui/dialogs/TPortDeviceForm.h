#pragma once
// Binds the port names COM1 .. COM4 to serial devices where the names are not devices
// themselves. Shows the serial ports the system finds (device, description, maker: a USB
// adapter names itself here), lets the user pick one or type a path for each name, tests a
// choice by opening it briefly, and stores the bindings as "Device1" .. "Device4".

#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace orb {

class SettingsStore;
class TKComm;

class TPortDeviceForm : public QDialog {
  Q_OBJECT

 public:
  // `settings` and `tester` (a closed serial component) must outlive the dialog.
  TPortDeviceForm(SettingsStore& settings, TKComm& tester, QWidget* parent = nullptr);

  // Fills the rows from the stored bindings and the list from the ports found now, then shows
  // the dialog modally; OK stores the bindings. Returns whether OK was pressed.
  bool Execute();
  // The rows as the dialog shows them, and the stored result of OK.
  void Load();
  void Store();
  // Opens the device of row `index` briefly and shows whether it can be used.
  void TestRow(int index);

  QTreeWidget* PortList = nullptr;
  std::array<QComboBox*, 4> DeviceBoxes{};
  std::array<QPushButton*, 4> TestButtons{};
  std::array<QLabel*, 4> ResultLabels{};
  QPushButton* RescanButton = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FindPorts();
  // Double-click in the list: the device goes into the row last edited.
  void UseListedPort();
  void ShowResult(int index, const QString& text);

  SettingsStore& settings_;
  TKComm& tester_;
  int currentRow_ = 0;
};

}  // namespace orb
