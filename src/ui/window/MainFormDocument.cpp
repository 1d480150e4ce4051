// The document commands of the main window: New, Open, Save, Save As, the command-line file,
// closing the window and the question about unsaved changes.

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>

#include "document/Document.h"
#include "document/DocumentNames.h"
#include "document/StartupSettings.h"
#include "file/FileIo.h"
#include "image/SettingsStore.h"
#include "messages/UserTexts.h"
#include "services/FileDialogs.h"
#include "services/MessageBoxes.h"
#include "window/TMainForm.h"

namespace orb {
namespace {

QString Q(const std::string& utf8) {
  return QString::fromStdString(utf8);
}

}  // namespace

bool TMainForm::AskToSaveChanges() {
  if (!document_.Modified()) return true;
  const MessageAnswer answer = services_.messages->Show(
      MessageIcon::Warning, MessageButtons::YesNoCancel, kSaveChangesQuestionText);
  if (answer == MessageAnswer::No) return true;
  // Yes goes on only when the document really was saved: a cancelled save dialog or a failed
  // write must not let the caller throw the changes away.
  if (answer == MessageAnswer::Yes) return FileSaveAs();
  return false;
}

void TMainForm::SaveFolderSetting(const std::string& path) {
  dialogFolder_ = FolderOf(QFileInfo(Q(path)).absoluteFilePath().toStdString());
  services_.settings->Write("Path", dialogFolder_);
}

void TMainForm::SaveMarketSettings() {
  orb::SaveMarketSettings(*services_.settings, document_.Image());
}

bool TMainForm::FileNew() {
  FocusPageControl();
  if (!AskToSaveChanges()) return false;
  document_.New();
  UpdateCaption();
  ApplyMarketType();
  RefreshImageViews();
  emit events_.DocumentReplaced();
  return true;
}

bool TMainForm::LoadDocument(const std::string& path, const std::string& bytes) {
  if (!document_.Open(path, bytes)) return false;
  UpdateCaption();
  ApplyMarketType();
  RefreshImageViews();
  SaveFolderSetting(document_.Name());
  emit events_.DocumentReplaced();
  emit events_.DocumentFileUsed(Q(path));
  return true;
}

bool TMainForm::FileOpen() {
  FocusPageControl();
  if (!AskToSaveChanges()) return false;
  const QString path = services_.fileDialogs->GetOpenFileName(this, Q(dialogFolder_));
  if (path.isEmpty()) return false;
  return LoadChosenFile(path);
}

bool TMainForm::OpenFile(const QString& path) {
  FocusPageControl();
  if (!AskToSaveChanges()) return false;
  return LoadChosenFile(path);
}

bool TMainForm::LoadChosenFile(const QString& path) {
  std::string bytes;
  if (!LoadFileBytes(path, bytes).ok || !LoadDocument(path.toStdString(), bytes)) {
    services_.messages->Error(kFileOpenErrorText);
    return false;
  }
  return true;
}

bool TMainForm::OpenCommandLineFile(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return false;
  // A relative path names a file of the folder the program was started in; the document keeps
  // the full path, so the caption, Save and the "Path" setting do not depend on that folder.
  const std::string joined = JoinCommandLine(arguments);
  const std::string path =
      joined.empty() ? joined
                     : QDir::cleanPath(QFileInfo(Q(joined)).absoluteFilePath()).toStdString();
  std::string bytes;
  if (!LoadFileBytes(Q(path), bytes).ok ||
      KindOfDocumentFile(path) != DocumentFileKind::Configuration) {
    services_.messages->Error(kFileOpenErrorText);
    return false;
  }
  return LoadDocument(path, bytes);
}

bool TMainForm::WriteDocument(const std::string& path) {
  if (const FileResult saved = SaveFileBytes(Q(path), document_.FileBytes()); !saved.ok) {
    // A write that failed part-way says why (a full disk reads "No space left on device").
    services_.messages->Error(SaveFailureMessage(saved));
    return false;
  }
  document_.Saved(path);
  emit events_.DocumentSaved();
  emit events_.DocumentFileUsed(Q(path));
  return true;
}

bool TMainForm::FileSave() {
  const std::string name = document_.Name();
  if (document_.SaveNeedsName(QFileInfo(Q(name)).isFile())) return FileSaveAs();
  if (!WriteDocument(name)) return false;
  SaveFolderSetting(name);
  return true;
}

bool TMainForm::FileSaveAs() {
  const QString chosen =
      services_.fileDialogs->GetSaveFileName(this, Q(dialogFolder_), Q(document_.Name()));
  if (chosen.isEmpty()) return false;
  const std::string path = chosen.toStdString();
  if (!HasExtension(path, ".480")) {
    services_.messages->Error(kFileOpenErrorText);
    return false;
  }
  if (!WriteDocument(path)) return false;
  UpdateCaption();
  SaveFolderSetting(path);
  return true;
}

void TMainForm::NameDocumentFromRadio() {
  document_.NameFromRadio();
  UpdateCaption();
}

void TMainForm::ShowDocumentFromRadio() {
  ApplyMarketType();
  document_.FinishRadioRead();
  RefreshImageViews();
  SaveMarketSettings();
  emit events_.DocumentReplaced();
}

void TMainForm::closeEvent(QCloseEvent* event) {
  if (!AskToSaveChanges()) {
    event->ignore();
    return;
  }
  event->accept();
}

}  // namespace orb
