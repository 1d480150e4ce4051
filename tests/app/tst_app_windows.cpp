// The program's windows as start-up builds them: each has one owner and goes away exactly once.

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <map>

#include "app/AppWindows.h"
#include "app/HelpWindow.h"
#include "app/ProgramIcon.h"
#include "app/TAboutBox.h"
#include "app/TSetupForm.h"
#include "app/TWelcomeForm.h"
#include "dialogs/EditDialogs.h"
#include "dialogs/TDtmfForm.h"
#include "support/MainFormHarness.h"
#include "window/MemoryPage.h"
#include "window/TStringGrid.h"

using namespace orb;
using namespace orb::test;

class AppWindowsTest : public QObject {
  Q_OBJECT

  QtSettingsStore settings_;
  ScriptedMessageBoxes messages_;
  ScriptedFileDialogs dialogs_;

  WindowServices Services() {
    WindowServices services;
    services.settings = &settings_;
    services.messages = &messages_;
    services.fileDialogs = &dialogs_;
    services.currentFolder = "/tmp";
    services.askMarketType = [] { return std::string(kEuropeType); };
    return services;
  }

 private slots:
  void init() { ClearSettings(); }

  // The window cannot be resized, so the tab of every page must fit beside the others.
  void everyPageTabIsInViewForEveryMarket_data() {
    QTest::addColumn<QString>("type");
    QTest::newRow("U.S.A./Canada") << QString::fromLatin1(kUsaType);
    QTest::newRow("Europe") << QString::fromLatin1(kEuropeType);
    QTest::newRow("Japan") << QString::fromLatin1(kJapanType);
    QTest::newRow("general market") << QString::fromLatin1(kGeneralType);
  }
  void everyPageTabIsInViewForEveryMarket() {
    QFETCH(QString, type);
    StoreSetting("Type", type);
    AppWindows windows(Services());
    windows.MainForm().show();
    QVERIFY(QTest::qWaitForWindowExposed(&windows.MainForm()));
    QTabWidget* pages = PageControl(windows.MainForm());
    QVERIFY(pages->count() > 1);
    QVERIFY2(pages->tabBar()->sizeHint().width() <= pages->width(),
             qPrintable(QStringLiteral("%1 px of tabs in %2 px")
                            .arg(pages->tabBar()->sizeHint().width())
                            .arg(pages->width())));
  }

  void everyWindowIsDestroyedExactlyOnce() {
    std::map<QString, int> destroyed;
    {
      AppWindows windows(Services());
      const std::pair<QObject*, const char*> all[] = {{&windows.MainForm(), "main"},
                                                      {&windows.SetupForm(), "setup"},
                                                      {&windows.WelcomeForm(), "welcome"},
                                                      {&windows.Help(), "help"},
                                                      {&windows.AboutBox(), "about"}};
      for (const auto& [window, name] : all) {
        destroyed[QString::fromLatin1(name)] = 0;
        connect(window, &QObject::destroyed, this,
                [&destroyed, name = QString::fromLatin1(name)] { ++destroyed[name]; });
      }
      windows.MainForm().show();
      windows.Help().ShowTopics();
      QVERIFY(QTest::qWaitForWindowExposed(&windows.MainForm()));
      windows.MainForm().Actions().Exit->trigger();
      QVERIFY(!windows.MainForm().isVisible());
    }
    QCOMPARE(destroyed.size(), std::size_t(5));
    for (const auto& [name, count] : destroyed) QCOMPARE(count, 1);
  }

  // One program icon on every window, drawn from the program's own picture.
  void everyWindowCarriesTheProgramIcon() {
    AppWindows windows(Services());
    const QImage icon = ProgramIcon().pixmap(32, 32).toImage();
    QVERIFY(!icon.isNull());
    // The picture was drawn: its middle is opaque, its corners are not.
    QCOMPARE(qAlpha(icon.pixel(16, 16)), 255);
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    const QWidget* all[] = {&windows.MainForm(), &windows.SetupForm(), &windows.WelcomeForm(),
                            &windows.Help(), &windows.AboutBox()};
    for (const QWidget* window : all)
      QVERIFY2(window->windowIcon().pixmap(32, 32).toImage() == icon,
               qPrintable(window->objectName()));
    // The about box shows the same picture.
    bool aboutShowsIt = false;
    for (const QLabel* label : windows.AboutBox().findChildren<QLabel*>())
      aboutShowsIt =
          aboutShowsIt || label->pixmap().toImage() == ProgramIcon().pixmap(48, 48).toImage();
    QVERIFY(aboutShowsIt);
  }

  // The help describes what the window carries: a command that joins the window joins the help.
  void helpFollowsTheCommandsTheWindowCarries() {
    AppWindows windows(Services());
    TMainForm& form = windows.MainForm();
    form.SetCommandAvailable(MainCommand::Read, false);
    form.SetCommandAvailable(MainCommand::Write, false);
    QVERIFY(!windows.Carries("Read"));
    windows.Help().ShowTopics();
    QVERIFY(!windows.Help().Browser->toPlainText().contains(QStringLiteral("Read > All")));
    form.SetCommandAvailable(MainCommand::Read, true);
    QVERIFY(windows.Carries("Read"));
    windows.Help().ShowTopics();
    QVERIFY(windows.Help().Browser->toPlainText().contains(QStringLiteral("Read > All")));

    // The editors are wired at start-up; a settings page counts once the window has one.
    QCOMPARE(windows.Carries("Editors"), form.Memory().HasEditors());
    QVERIFY(windows.Carries("Editors"));
    QCOMPARE(windows.Carries("Pages"), PageControl(form)->count() > 1);
    form.AddPage(new QWidget, QStringLiteral("Extra"), nullptr);
    QVERIFY(windows.Carries("Pages"));
    QVERIFY(!windows.Carries("Nothing of that name"));
  }

  // Start-up as the program runs it: the splash window closes itself, then the file named on the
  // command line is opened; the windows go away cleanly afterwards.
  void showOpensTheCommandLineFileAfterTheSplashWindow() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("club.480"));
    WriteBytes(path, DocumentFile(kEuropeType, {}, "opened at start"));
    AppWindows windows(Services());
    windows.Show({path.toStdString()});
    QVERIFY(!windows.WelcomeForm().isVisible());
    QCOMPARE(windows.Doc().Name(), path.toStdString());
    QCOMPARE(windows.Doc().Comment(), std::string("opened at start"));
    QVERIFY(windows.MainForm().close());
    QVERIFY(messages_.shown.empty());
  }

  // The record editors are built with the main window and open from its grids.
  void enterOnAGridRowOpensItsEditor() {
    AppWindows windows(Services());
    auto* editors = windows.MainForm().findChild<EditDialogs*>();
    QVERIFY(editors);
    QCOMPARE(editors->DtmfForm->parent(), &windows.MainForm());
    TStringGrid* grid = windows.MainForm().Memory().StringGrid4;
    grid->SetRow(3);
    bool opened = false;
    QTimer::singleShot(0, this, [&] {
      opened = editors->DtmfForm->isVisible() && editors->DtmfForm->ComboBox1->currentIndex() == 2;
      editors->DtmfForm->Button2->click();
    });
    QTest::keyClick(grid, Qt::Key_Return);
    QVERIFY(opened);
  }
};

ORB_WIDGET_TEST_MAIN(AppWindowsTest)
#include "tst_app_windows.moc"
