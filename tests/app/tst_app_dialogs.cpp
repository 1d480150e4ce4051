// The market type dialog, the about box and the help window.

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <set>

#include "app/HelpWindow.h"
#include "app/TAboutBox.h"
#include "app/TSetupForm.h"
#include "app/TWelcomeForm.h"
#include "services/FileDialogs.h"
#include "support/MainFormHarness.h"

using namespace orb;

// QTest runs each private slot as a test; a slot ending in _data supplies the rows for the slot of
// the same name.
class AppDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row pairs an index into RadioButtons with the exact type string that choice must yield;
  // the strings are compared as they stand.
  void marketTypeDialogYieldsTheChosenType_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("type");
    QTest::newRow("U.S.A./Canada") << 0 << "1,2,0F,1,,1";
    QTest::newRow("Europe") << 1 << "1,3,07,,,";
    QTest::newRow("Japan") << 2 << "1,0,01,,,";
    QTest::newRow("general market") << 3 << "1,1,03,,,";
  }
  // Besides the choice itself, this checks the dialog's defaults: the title, the first button
  // checked, and the second button's caption.
  void marketTypeDialogYieldsTheChosenType() {
    QFETCH(int, button);
    QFETCH(QString, type);
    TSetupForm form;
    QCOMPARE(form.windowTitle(), QStringLiteral("ORB-Q480"));
    QVERIFY(form.RadioButtons[0]->isChecked());
    QCOMPARE(form.RadioButtons[1]->text(), QStringLiteral("XR-Q480E (Europe)"));
    QTest::mouseClick(form.RadioButtons[button], Qt::LeftButton);
    QCOMPARE(QString::fromStdString(form.TypeString()), type);
  }

  void marketTypeDialogClosesWithOk() {
    TSetupForm form;
    form.show();
    // The button is checked directly here rather than clicked, so only Button1 is under test: it
    // must hide the dialog with Accepted and keep the chosen type.
    form.RadioButtons[2]->setChecked(true);
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(form.TypeString(), std::string("1,0,01,,,"));
  }

  // The real file dialogs: filters, start folder, and ".480" added to a name typed without one.
  void openDialogStartsInTheFolderWithTheFileFilters() {
    // The file is created so that the open dialog has an existing file to select.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("club.480"));
    QFile(path).open(QIODevice::WriteOnly);
    QStringList filters;
    QString folder;
    QString name;
    // GetOpenFileName blocks in the modal dialog's event loop; a zero-delay timer fires inside
    // that loop, records what the dialog shows, then selects the file and accepts.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      filters = dialog->nameFilters();
      folder = dialog->directory().absolutePath();
      // findChild returns null when the dialog has no line edit of that name, which leaves `name`
      // empty and makes the last compare fail.
      if (auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        name = box->text();
      dialog->selectFile(path);
      static_cast<QDialog*>(dialog)->accept();
    });
    QtFileDialogs dialogs;
    QCOMPARE(dialogs.GetOpenFileName(nullptr, dir.path()), path);
    QCOMPARE(filters, (QStringList{"ORB-Q480 Files(*.480)", "ORB-Q4 Files(*.q4)"}));
    QCOMPARE(folder, QDir(dir.path()).absolutePath());
    QCOMPARE(name, QStringLiteral("*.480"));
  }

  void saveDialogProposesTheNameAndAddsTheExtension() {
    QTemporaryDir dir;
    QStringList filters;
    QString proposed;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      filters = dialog->nameFilters();
      // Read before anything is typed, the first selected file is the proposed name passed as the
      // third argument.
      proposed = dialog->selectedFiles().value(0);
      dialog->selectFile(QStringLiteral("newname"));
      static_cast<QDialog*>(dialog)->accept();
    });
    QtFileDialogs dialogs;
    const QString chosen = dialogs.GetSaveFileName(nullptr, QStringLiteral("/"),
                                                   dir.filePath(QStringLiteral("a.480")));
    QCOMPARE(filters, QStringList{QStringLiteral("ORB-Q480 Files(*.480)")});
    QCOMPARE(proposed, dir.filePath(QStringLiteral("a.480")));
    // A name typed without an extension comes back in the proposed file's folder with ".480"
    // appended.
    QCOMPARE(chosen, dir.filePath(QStringLiteral("newname.480")));
  }

  void splashWindowClosesItselfTwoSecondsAfterItIsShown() {
    TWelcomeForm welcome;
    QCOMPARE(welcome.windowTitle(), QStringLiteral("Welcome"));
    QCOMPARE(welcome.palette().color(QPalette::Window), QColor(Qt::black));
    // Timer1 starts only on show; QTRY_VERIFY keeps running the event loop for up to 10 seconds,
    // long enough for the 2000 ms single shot to close the window.
    QVERIFY(!welcome.Timer1->isActive());
    welcome.show();
    QVERIFY(welcome.Timer1->isActive());
    QVERIFY(welcome.Timer1->isSingleShot());
    QCOMPARE(welcome.Timer1->interval(), 2000);
    QVERIFY(welcome.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!welcome.isVisible(), 10000);
    QVERIFY(!welcome.Timer1->isActive());
  }

  void aboutBoxShowsTheVersion() {
    TAboutBox about;
    QCOMPARE(about.Version->text(), QStringLiteral("Version 1.00"));
    QVERIFY(!about.ProductName->text().isEmpty());
    QCOMPARE(about.OKButton->text(), QStringLiteral("OK"));
  }

  void helpWindowShowsTheProgramsOwnHelp() {
    HelpWindow help;
    // ShowTopics also shows the window, which the final check relies on.
    help.ShowTopics();
    const QString text = help.Browser->toPlainText();
    QVERIFY2(text.contains(QStringLiteral("The Memory page")), qPrintable(text.left(200)));
    QVERIFY(text.contains(QStringLiteral("Binding a serial device on Linux")));
    QVERIFY(text.contains(QStringLiteral("Device1")));
    QVERIFY(help.isVisible());
  }

  // The page describes the commands the window carries, and nothing of the others.
  void helpDescribesOnlyTheCommandsOfThisVersion() {
    HelpWindow help;
    std::set<std::string, std::less<>> carried;
    // SetAvailable takes a predicate over command names; while `carried` is empty, every command
    // counts as absent, so only the texts shared by all versions remain.
    help.SetAvailable([&](std::string_view c) { return carried.count(c) != 0; });
    help.ShowTopics();
    QString text = help.Browser->toPlainText();
    for (const char* absent :
         {"Printing", "Cut (Ctrl+X)", "Memory channel Sort", "Read > All", "Editing a channel",
          "The settings pages", "progress bar", "Communication timeout error."})
      QVERIFY2(!text.contains(QString::fromLatin1(absent)), absent);
    QVERIFY(text.contains(QStringLiteral("Save As, Exit.")));
    QVERIFY(text.contains(QStringLiteral("not part of this version")));

    // The lambda captures `carried` by reference, so assigning it and calling ShowTopics again
    // rebuilds the text with these four commands available; texts tied to the other commands must
    // still be missing.
    carried = {"Print", "Read", "Clipboard", "Editors"};
    help.ShowTopics();
    text = help.Browser->toPlainText();
    for (const char* present :
         {"Printing", "Save As, Print Preview, Print, Export PDF, Exit.", "Cut (Ctrl+X)",
          "Read > All", "Editing a channel", "Communication timeout error."})
      QVERIFY2(text.contains(QString::fromLatin1(present)), present);
    for (const char* absent :
         {"Memory channel Sort", "sends the document to the radio", "The settings pages"})
      QVERIFY2(!text.contains(QString::fromLatin1(absent)), absent);
  }
};

// The file dialogs keep their own state in the user's settings folder: use a temporary one.
ORB_WIDGET_TEST_MAIN(AppDialogsTest)
#include "tst_app_dialogs.moc"
