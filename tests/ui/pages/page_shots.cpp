// Writes a picture of the main window on every settings page (and of the two editors) for one
// market type, to look at the layout: page_shots TYPE-STRING OUT-FOLDER. Run it under a real
// display (Xvfb) so the fonts are those of the desktop; it is no test and not run by ctest.

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "dialogs/TMessageForm.h"
#include "dialogs/TPositionForm.h"
#include "pages/SettingsPages.h"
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
  // The editors, each shown once and closed.
  for (QDialog* dialog : {static_cast<QDialog*>(pages->PositionForm()),
                          static_cast<QDialog*>(pages->MessageForm())}) {
    QTimer::singleShot(300, dialog, [dialog, out] {
      dialog->grab().save(QDir(out).filePath(dialog->objectName() + QStringLiteral(".png")));
      dialog->done(0);
    });
  }
  pages->PositionForm()->Open(1);
  pages->MessageForm()->Open(2);
  return 0;
}
