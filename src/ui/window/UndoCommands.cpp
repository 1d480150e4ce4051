#include "window/UndoCommands.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QToolBar>
#include <QUndoCommand>

#include "document/Document.h"
#include "document/DocumentViews.h"
#include "window/MainActions.h"
#include "window/ToolbarIcons.h"

namespace orb {
namespace {

// Steps that changed one text only (the comment, one menu item) may merge with the next.
constexpr int kTextStepId = 1;

class SnapshotStep : public QUndoCommand {
 public:
  SnapshotStep(UndoCommands& owner, EditStep step) : owner_(owner), step_(std::move(step)) {}

  int id() const override { return step_.mergeKey.empty() ? -1 : kTextStepId; }

  bool mergeWith(const QUndoCommand* other) override {
    const auto* next = static_cast<const SnapshotStep*>(other);
    if (next->step_.mergeKey != step_.mergeKey) return false;
    step_.after = next->step_.after;
    return true;
  }

  void undo() override { owner_.Apply(step_.before); }

  void redo() override {
    // The edit itself already changed the document when the step is pushed.
    if (pushed_) owner_.Apply(step_.after);
    pushed_ = true;
  }

 private:
  UndoCommands& owner_;
  EditStep step_;
  bool pushed_ = false;
};

QAction* MakeAction(QWidget& window, const char* caption, const char* name,
                    QKeySequence::StandardKey key, ToolbarGlyph glyph, const char* hint) {
  auto* action = new QAction(QString::fromLatin1(caption), &window);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcuts(key);
  action->setIcon(ToolbarIcon(glyph));
  action->setIconVisibleInMenu(false);
  action->setToolTip(QString::fromLatin1(hint));
  action->setEnabled(false);
  return action;
}

}  // namespace

UndoCommands::UndoCommands(const WindowContext& window)
    : QObject(&window.window), window_(window), recorder_(window.document) {
  undo_ = MakeAction(window.window, "&Undo", "UndoItem", QKeySequence::Undo, ToolbarGlyph::Undo,
                     "Undo");
  redo_ = MakeAction(window.window, "&Redo", "RedoItem", QKeySequence::Redo, ToolbarGlyph::Redo,
                     "Redo");

  MainActions& actions = window.actions;
  QMenu* edit = actions.EditMenu;
  QAction* first = edit->actions().isEmpty() ? nullptr : edit->actions().first();
  edit->insertAction(first, undo_);
  edit->insertAction(first, redo_);
  edit->insertSeparator(first);
  // On the toolbar right after Paste.
  const QList<QAction*> buttons = actions.ToolBar1->actions();
  const qsizetype paste = buttons.indexOf(actions.Paste);
  QAction* next = paste >= 0 && paste + 1 < buttons.size() ? buttons[paste + 1] : nullptr;
  QAction* separator = new QAction(&window.window);
  separator->setSeparator(true);
  actions.ToolBar1->insertAction(next, separator);
  actions.ToolBar1->insertAction(next, undo_);
  actions.ToolBar1->insertAction(next, redo_);

  connect(undo_, &QAction::triggered, &stack_, &QUndoStack::undo);
  connect(redo_, &QAction::triggered, &stack_, &QUndoStack::redo);
  connect(&stack_, &QUndoStack::canUndoChanged, undo_, &QAction::setEnabled);
  connect(&stack_, &QUndoStack::canRedoChanged, redo_, &QAction::setEnabled);
  connect(&stack_, &QUndoStack::cleanChanged, this,
          [this](bool clean) { window_.document.SetModified(!clean); });
  connect(&window.events, &DocumentEvents::DocumentReplaced, this, &UndoCommands::Clear);
  connect(&window.events, &DocumentEvents::DocumentSaved, this, [this] { stack_.setClean(); });
  // The window's views outlive this object only while the window is being built or taken
  // apart; the guard keeps a late edit from reaching a deleted history.
  window.views.SetEditObserver([self = QPointer<UndoCommands>(this)] {
    if (self) self->Record();
  });
}

UndoCommands::~UndoCommands() {
  // This object goes with the window, after the window's own members: the stack's last clear
  // must not report a clean state to a document view that is gone.
  stack_.blockSignals(true);
}

void UndoCommands::Record() {
  if (applying_) return;
  std::optional<EditStep> step = recorder_.Take();
  if (!step) return;
  stack_.push(new SnapshotStep(*this, std::move(*step)));
}

void UndoCommands::Clear() {
  // A document that is changed already (one read from the radio) has no saved state to come
  // back to. Clearing the stack reports a clean state, so the flag is put back after it.
  const bool modified = window_.document.Modified();
  stack_.clear();
  if (modified) stack_.resetClean();
  window_.document.SetModified(modified);
  recorder_.Reset();
}

void UndoCommands::Apply(const DocumentSnapshot& snapshot) {
  applying_ = true;
  RestoreSnapshot(window_.document, snapshot);
  recorder_.Applied(snapshot);
  window_.host.RefreshImageViews();
  window_.host.UpdateEditCommands();
  applying_ = false;
}

}  // namespace orb
