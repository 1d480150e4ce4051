// Writes a picture of the main window on every settings page (and of the two editors) for one
// market type, to look at the layout: page_shots TYPE-STRING OUT-FOLDER. Run it under a real
// display (Xvfb) so the fonts are those of the desktop; it is no test and not run by ctest.

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "dialogs/ChannelControls.h"
#include "dialogs/EditDialogs.h"
#include "dialogs/TMemoryForm.h"
#include "dialogs/TMessageForm.h"
#include "dialogs/TPortDeviceForm.h"
#include "dialogs/TPositionForm.h"
#include "dialogs/VerifyCommand.h"
#include "document/DocumentDiff.h"
#include "pages/SettingsPages.h"
#include "serial/TKComm.h"
#include "support/MainFormHarness.h"

int main(int argc, char** argv) {
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  QApplication app(argc, argv);
  if (argc < 3) return 2;
  const QString out = QString::fromLocal8Bit(argv[2]);
  orb::test::StoreSetting("Type", QString::fromLocal8Bit(argv[1]));
  orb::test::StoreSetting("Voice", QStringLiteral("1"));
  orb::test::MainFormHarness h;
  orb::TMainForm& form = h.Start();
  auto* pages = new orb::SettingsPages(form.Context());
  // Texts in the market's own characters, so the fonts show.
  orb::RadioImage& image = h.document.Image();
  const bool japan = image.GetMarketTypeRecord().rfind("1,0,", 0) == 0;
  image.SetRadioMenuItem(10, japan ? "\xBA\xDD\xC6\xC1\xCA" : "Gr\xFC\xDF Gott");
  image.SetPacketMenuItem(10, japan ? "\xB1\xB2\xB3 QRV 145.50" : "QRV 145.50, caf\xE9");
  image.SetPacketMenuItem(15, "35391230139456780");
  image.SetPacketMenuItem(32, "0150");
  image.SetPacketMenuItem(7, "1,/>");
  image.SetPacketMenuItem(20, japan ? "\xC4\xB3\xB7\xAE\xB3" : "Home");
  form.RefreshImageViews();
  form.show();
  QApplication::processEvents();
  QTabWidget* tabs = orb::test::PageControl(form);
  for (int i = 0; i < tabs->count(); ++i) {
    if (!tabs->isTabVisible(i)) continue;
    tabs->setCurrentIndex(i);
    QApplication::processEvents();
    form.grab().save(QDir(out).filePath(QStringLiteral("page%1.png").arg(i)));
  }
  // The editors, each shown once and closed (the timer is set as each one opens).
  auto shoot = [&out](QDialog* dialog) {
    QTimer::singleShot(300, dialog, [dialog, out] {
      dialog->grab().save(QDir(out).filePath(dialog->objectName() + QStringLiteral(".png")));
      dialog->done(0);
    });
  };
  shoot(pages->PositionForm());
  pages->PositionForm()->Open(1);
  shoot(pages->MessageForm());
  pages->MessageForm()->Open(2);

  // The memory editor on a channel, before and after its frequency hides "AM Mode".
  auto* editors = new orb::EditDialogs(form.Context());
  orb::TMemoryForm* memory = editors->MemoryForm;
  image.SetMemoryRecord(1, "001,00145310000,3,1,0,0,0,0,09,0010,09,000600000,0,1,,,,REPEATER");
  image.SetMemoryRecord(2, "002,00145310000,3,1,0,0,0,0,09,0010,09,000600000,0,0,,,,");
  image.SetMemoryRecord(3, "003," + std::string(japan ? "00440000000" : "00475000000") +
                               ",3,2,0,0,0,0,09,0010,09,005000000,0,0,,,,");
  memory->Prepare(1);
  memory->show();
  QApplication::processEvents();
  memory->grab().save(QDir(out).filePath(QStringLiteral("MemoryForm.png")));
  memory->Prepare(3);
  QApplication::processEvents();
  memory->grab().save(QDir(out).filePath(QStringLiteral("MemoryFormNoAm.png")));
  memory->hide();

  // Port Device with a result under every row.
  orb::TKComm tester(h.settings);
  orb::TPortDeviceForm ports(h.settings, tester);
  ports.Load();
  ports.show();
  for (int i = 0; i < 4; ++i) ports.TestRow(i);
  QApplication::processEvents();
  ports.grab().save(QDir(out).filePath(QStringLiteral("PortDeviceForm.png")));
  ports.hide();

  // The verify result: differences, then none.
  orb::TVerifyForm verify(&form);
  orb::DiffEntry changed{"Memory 001", image.GetMemoryRecord(1), image.GetMemoryRecord(2)};
  changed.record = true;
  verify.ShowEntries({changed, {"SSTV menu 0", "N0CALL", "N0CALM", orb::MenuTable::Sstv, 0}}, '2');
  QApplication::processEvents();
  verify.grab().save(QDir(out).filePath(QStringLiteral("VerifyDifferences.png")));
  verify.ShowEntries({}, '2');
  QApplication::processEvents();
  verify.grab().save(QDir(out).filePath(QStringLiteral("VerifySame.png")));
  return 0;
}
