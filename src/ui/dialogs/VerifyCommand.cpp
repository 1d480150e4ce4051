/*
 * Adds "&Verify" to the "&Radio" menu below "&Write". The item is enabled exactly when "Read All"
 * is, and it also runs when a write reports garbled answers. Verify checks the port, reads the
 * radio into a copy of the document's image through the read dialog and diffs the document against
 * the copy for the mode. It then keeps the differing entries and shows them in TVerifyForm. The
 * form lists one row per changed field, with bytes decoded by the document's market code, and
 * opens window-modal without blocking.
 */
#include "dialogs/VerifyCommand.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "dialogs/TReadForm.h"
#include "dialogs/TransferCommands.h"
#include "document/Document.h"
#include "image/TextCodec.h"
#include "menus/PageTables.h"
#include "serial/CommTypes.h"
#include "serial/PortAccess.h"
#include "serial/PortDevice.h"
#include "services/MessageBoxes.h"
#include "transfer/RadioVerify.h"
#include "window/MainActions.h"

namespace orb {
namespace {

// "Radio menu 12 (Beep volume)": a menu item with the caption its settings page shows it under.
QString EntryName(const DiffEntry& e) {
  // An entry with menuItem below zero is not a menu item and keeps its slot text alone. Otherwise
  // the first matching row with a non-empty caption wins, falling back to the row's frame when its
  // caption is empty and stripping '&': "&Beep" gives "Radio menu 12 (Beep)". When no row yields
  // text, the slot alone is returned.
  QString name = QString::fromStdString(e.slot);
  if (e.menuItem < 0) return name;
  for (const PageRow& row : PageRows()) {
    if (row.table != e.menuTable || row.item != e.menuItem) continue;
    QString caption = QString::fromUtf8(*row.caption ? row.caption : row.frame);
    caption.remove(QLatin1Char('&'));
    if (!caption.isEmpty()) return name + " (" + caption + ")";
  }
  return name;
}

}  // namespace

TVerifyForm::TVerifyForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TVerifyForm"));
  setWindowTitle(QStringLiteral("Verify"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  Label1 = new QLabel(this);
  Label1->setWordWrap(true);
  ListView1 = new QTreeWidget(this);
  // The list is flat, so no expand decorations.
  ListView1->setRootIsDecorated(false);
  ListView1->setHeaderLabels(
      {QStringLiteral("Entry"), QStringLiteral("Document"), QStringLiteral("Radio")});
  ListView1->setAccessibleName(QStringLiteral("Differences"));
  // Only the fields that differ are listed, so the columns fit; the radio's column takes the
  // rest of the width.
  ListView1->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  ListView1->header()->setStretchLastSection(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(Label1);
  layout->addWidget(ListView1, 1);
  layout->addWidget(buttons);
}

// The label counts entries, not rows: one entry gives the singular text, three give "in 3
// entries", though each entry may add several rows.
void TVerifyForm::ShowEntries(const std::vector<DiffEntry>& entries, char marketCode) {
  ListView1->clear();
  if (entries.empty()) {
    Label1->setText(QStringLiteral("The radio holds the data of the document."));
  } else if (entries.size() == 1) {
    Label1->setText(QStringLiteral("The radio differs from the document in 1 entry:"));
  } else {
    Label1->setText(
        QStringLiteral("The radio differs from the document in %1 entries:").arg(entries.size()));
  }
  ListView1->setVisible(!entries.empty());
  for (const DiffEntry& e : entries) {
    for (const FieldChange& change : ChangedFields(e)) {
      auto* item = new QTreeWidgetItem(ListView1);
      const QString field = QString::fromStdString(change.name);
      // An empty field name means the change covers the whole entry, so the row shows the entry's
      // name alone.
      item->setText(0,
                    field.isEmpty() ? EntryName(e) : EntryName(e) + QStringLiteral(": ") + field);
      item->setText(1, QString::fromStdString(BytesToUtf8(change.before, marketCode)));
      item->setText(2, QString::fromStdString(BytesToUtf8(change.after, marketCode)));
      // The value columns repeat their text as tooltips, so values cut off by the column width can
      // still be read.
      for (int c = 1; c <= 2; ++c) item->setToolTip(c, item->text(c));
    }
  }
  // A short answer in a small window; a list gets room to be read.
  if (entries.empty()) {
    Label1->setWordWrap(false);  // one short line
    // Activating the layout first makes sizeHint count the hidden list and the unwrapped label
    // before the resize.
    layout()->activate();
    resize(sizeHint());
  } else {
    Label1->setWordWrap(true);
    resize(640, 360);
  }
  // Window-modal without a nested event loop.
  open();
}

VerifyCommand::VerifyCommand(const WindowContext& window, TransferCommands& transfers)
    : QObject(&window.window), window_(window), transfers_(transfers) {
  MainActions& actions = window.actions;
  verify_ = new QAction(QStringLiteral("&Verify"), this);
  verify_->setObjectName(QStringLiteral("VerifyItem"));
  // Below "&Write".
  const QList<QAction*> items = actions.RadioMenu->actions();
  // indexOf gives -1 when "&Write" isn't in the menu; then, or when "&Write" is last, a null
  // position appends Verify at the end.
  const qsizetype write = items.indexOf(actions.WriteMenu->menuAction());
  actions.RadioMenu->insertAction(
      write >= 0 && write + 1 < items.size() ? items[write + 1] : nullptr, verify_);
  verify_->setEnabled(actions.ReadAll->isEnabled());
  connect(actions.ReadAll, &QAction::changed, this,
          [this] { verify_->setEnabled(window_.actions.ReadAll->isEnabled()); });
  connect(verify_, &QAction::triggered, this, [this] { Verify(); });
  // A write whose answers came back garbled is read back at once.
  connect(&transfers, &TransferCommands::WriteGarbled, this, &VerifyCommand::Verify);
  // Created once and reused for each verify.
  verifyForm_ = new TVerifyForm(&window.window);
}

bool VerifyCommand::Verify(TransferMode mode) {
  window_.host.FocusPageControl();
  // The same port rule as TransferCommands::PortUsable, repeated because that method is private
  // there.
  const std::string port = CommPortName(CommPortFromPortText(window_.port.CommPortText()));
  if (!window_.port.CheckCommportValid(port)) {
    const std::string device = ResolvePortDevice(port, *window_.services.settings);
    window_.services.messages->Warning(WithAccessHint(kInvalidPortMessage, device));
    return false;
  }
  // The radio goes into a copy: the document itself stays as it is.
  RadioImage radio = window_.document.Image();
  // Any outcome but Finished ends the verify; the dialog or its messages have already said why.
  if (transfers_.ReadForm().ExecuteVerify(radio, mode, window_.port.CommPortText(),
                                          window_.port.CommSpeedText()) !=
      TransferDialog::Outcome::Finished)
    return false;
  // entries_ is replaced only after a finished read, so a failed verify leaves LastEntries holding
  // the previous result.
  entries_ = DiffRadio(window_.document.Image(), radio, mode);
  verifyForm_->ShowEntries(entries_, window_.document.MarketCode());
  return true;
}

}  // namespace orb
