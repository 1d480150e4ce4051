#include "dialogs/TPortDeviceForm.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSerialPortInfo>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "image/SettingsStore.h"
#include "serial/CommTypes.h"
#include "serial/PortAccess.h"
#include "serial/PortDevice.h"
#include "serial/TKComm.h"

namespace orb {

namespace {

TCommPort PortOfRow(int index) {
  return static_cast<TCommPort>(index);
}

}  // namespace

TPortDeviceForm::TPortDeviceForm(SettingsStore& settings, TKComm& tester, QWidget* parent)
    : QDialog(parent), settings_(settings), tester_(tester) {
  setObjectName(QStringLiteral("PortDeviceForm"));
  setWindowTitle(tr("Port Device"));

  auto* found = new QLabel(tr("Serial ports found on this computer. Double-click one to bind it "
                              "to the port name last chosen below, or type any device path."),
                           this);
  found->setWordWrap(true);
  PortList = new QTreeWidget(this);
  PortList->setColumnCount(3);
  PortList->setHeaderLabels({tr("Device"), tr("Description"), tr("Maker")});
  PortList->setRootIsDecorated(false);
  PortList->setAccessibleName(tr("Serial ports found"));
  PortList->setMinimumHeight(90);
  PortList->setMaximumHeight(150);
  PortList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  RescanButton = new QPushButton(tr("&Look again"), this);
  RescanButton->setAutoDefault(false);

  auto* rows = new QGridLayout;
  rows->setColumnStretch(1, 1);
  for (int i = 0; i < 4; ++i) {
    // "COM&1" .. "COM&4": Alt and the port's digit go to its device box.
    QString caption = QString::fromStdString(CommPortName(PortOfRow(i)));
    caption.insert(caption.size() - 1, QLatin1Char('&'));
    auto* name = new QLabel(caption, this);
    DeviceBoxes[i] = new QComboBox(this);
    DeviceBoxes[i]->setEditable(true);
    DeviceBoxes[i]->setInsertPolicy(QComboBox::NoInsert);
    DeviceBoxes[i]->setMinimumContentsLength(28);
    DeviceBoxes[i]->lineEdit()->setPlaceholderText(
        QString::fromStdString("not bound: " + UnboundPortDevice(PortOfRow(i))));
    name->setBuddy(DeviceBoxes[i]);
    // No access key of its own (four buttons would share one): Alt+T tests the row in use.
    TestButtons[i] = new QPushButton(tr("Test %1").arg(i + 1), this);
    TestButtons[i]->setAccessibleName(
        tr("Test %1").arg(QString::fromStdString(CommPortName(PortOfRow(i)))));
    TestButtons[i]->setAutoDefault(false);
    ResultLabels[i] = new QLabel(this);
    ResultLabels[i]->setWordWrap(true);
    rows->addWidget(name, 2 * i, 0);
    rows->addWidget(DeviceBoxes[i], 2 * i, 1);
    rows->addWidget(TestButtons[i], 2 * i, 2);
    rows->addWidget(ResultLabels[i], 2 * i + 1, 1, 1, 2);
    connect(TestButtons[i], &QPushButton::clicked, this, [this, i] { TestRow(i); });
    ResultLabels[i]->hide();
    // The box, not its line edit, takes the focus: the line edit's focus proxy is the box.
    DeviceBoxes[i]->installEventFilter(this);
    connect(DeviceBoxes[i], &QComboBox::currentTextChanged, this, [this, i] {
      currentRow_ = i;
      ShowResult(i, QString());
    });
  }

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(tr("&OK"));
  auto* testKey = new QShortcut(QKeySequence(tr("Alt+T")), this);
  connect(testKey, &QShortcut::activated, this, [this] { TestRow(currentRow_); });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(found);
  layout->addWidget(PortList);
  auto* rescan = new QHBoxLayout;
  rescan->addStretch();
  rescan->addWidget(RescanButton);
  layout->addLayout(rescan);
  layout->addLayout(rows);
  layout->addWidget(buttons);
  // The dialog grows with the results shown under the rows instead of squeezing them.
  layout->setSizeConstraint(QLayout::SetMinimumSize);

  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(RescanButton, &QPushButton::clicked, this, &TPortDeviceForm::FindPorts);
  connect(PortList, &QTreeWidget::itemDoubleClicked, this, &TPortDeviceForm::UseListedPort);
}

bool TPortDeviceForm::Execute() {
  Load();
  if (exec() != QDialog::Accepted) return false;
  Store();
  return true;
}

void TPortDeviceForm::Load() {
  FindPorts();
  for (int i = 0; i < 4; ++i) {
    DeviceBoxes[i]->setEditText(
        QString::fromStdString(settings_.Read(DeviceSettingName(PortOfRow(i)))));
    ShowResult(i, QString());
  }
  currentRow_ = 0;
}

void TPortDeviceForm::Store() {
  for (int i = 0; i < 4; ++i)
    settings_.Write(DeviceSettingName(PortOfRow(i)),
                    DeviceBoxes[i]->currentText().trimmed().toStdString());
}

void TPortDeviceForm::FindPorts() {
  PortList->clear();
  QStringList devices;
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
    auto* item = new QTreeWidgetItem(
        PortList, {info.systemLocation(), info.description(), info.manufacturer()});
    item->setToolTip(0, info.systemLocation());
    devices << info.systemLocation();
  }
  // The drop-down lists of the rows offer the same devices; typed text stays, and so does the
  // row a double-clicked port goes to: refilling a list is no choice of the user's.
  for (QComboBox* box : DeviceBoxes) {
    const QSignalBlocker quiet(box);
    const QString text = box->currentText();
    box->clear();
    box->addItems(devices);
    box->setEditText(text);
  }
}

void TPortDeviceForm::UseListedPort() {
  const QTreeWidgetItem* item = PortList->currentItem();
  if (!item) return;
  DeviceBoxes[currentRow_]->setEditText(item->text(0));
  TestRow(currentRow_);
}

void TPortDeviceForm::TestRow(int index) {
  if (index < 0 || index > 3) return;
  currentRow_ = index;
  const QString typed = DeviceBoxes[index]->currentText().trimmed();
  const std::string device =
      typed.isEmpty() ? UnboundPortDevice(PortOfRow(index)) : typed.toStdString();
  // Opened exactly as a transfer opens it, and closed again at once.
  const bool usable = tester_.CheckCommportValid(QString::fromStdString(device));
  ShowResult(index, QString::fromStdString(PortTestResultText(usable, device)));
}

bool TPortDeviceForm::eventFilter(QObject* watched, QEvent* event) {
  // The row the user works in is the one a double-clicked port goes to.
  if (event->type() == QEvent::FocusIn)
    for (int i = 0; i < 4; ++i)
      if (watched == DeviceBoxes[i]) currentRow_ = i;
  return QDialog::eventFilter(watched, event);
}

void TPortDeviceForm::ShowResult(int index, const QString& text) {
  // An empty result takes no room between the rows.
  ResultLabels[index]->setText(text);
  ResultLabels[index]->setVisible(!text.isEmpty());
  // A wrapped result needs the height of its lines: the window grows (never shrinks under the
  // pointer) to the height its width asks for.
  if (isVisible()) {
    layout()->activate();
    const int needed = layout()->totalHeightForWidth(width());
    if (needed > height()) resize(width(), needed);
  }
}

}  // namespace orb
