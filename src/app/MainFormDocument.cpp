// The document commands of the main window: New, Open, Save, Save As, the command-line file,
// closing the window and the question about unsaved changes.

#include <QCloseEvent>
#include <QFileInfo>
#include <QTabWidget>

#include "app/DocumentNames.h"
#include "app/FileDialogs.h"
#include "app/MessageBoxes.h"
#include "app/StartupSettings.h"
#include "file/CompanionImport.h"
#include "file/ConfigFile.h"
#include "file/FileIo.h"
#include "image/FactoryDefaults.h"
#include "image/SettingsStore.h"
#include "ui/main/TMainForm.h"

namespace orb {
namespace {

// When a save cannot open its file, it reuses the open error text; a failure during the write
// itself gets the write error text.
constexpr const char* kFileOpenError = "File Open error.";
constexpr const char* kFileWriteError = "File write error.";

QString Q(const std::string& utf8) {
  return QString::fromStdString(utf8);
}

}  // namespace

// Returns true when the caller may go on and drop the document: it is unchanged, the answer is No,
// or Yes leads to a save that succeeded. Cancel returns false. Yes always goes through Save As,
// even when the document already has a name.
bool TMainForm::AskToSaveChanges() {
  if (!ModifiedFlag()) return true;
  const MessageAnswer answer =
      services_.messages->Show(MessageIcon::Warning, MessageButtons::YesNoCancel,
                               "Data is changed.\nDo you want to save the changes?");
  if (answer == MessageAnswer::No) return true;
  // Yes goes on only when the document really was saved: a cancelled save dialog or a failed
  // write must not let the caller throw the changes away.
  if (answer == MessageAnswer::Yes) return FileSaveAs();
  return false;
}

// Stores the folder of the absolute path, both for the next file dialog and in the "Path" setting.
void TMainForm::SaveFolderSetting(const std::string& path) {
  dialogFolder_ = FolderOf(QFileInfo(Q(path)).absoluteFilePath().toStdString());
  services_.settings->Write("Path", dialogFolder_);
}

void TMainForm::SaveMarketSettings() {
  orb::SaveMarketSettings(*services_.settings, image_);
}

// Returns false and changes nothing when the question about unsaved changes is cancelled;
// otherwise the document becomes untitled factory defaults with no comment, marked unchanged.
bool TMainForm::FileNew() {
  PageControl1->setFocus();
  if (!AskToSaveChanges()) return false;
  documentName_ = kUntitled;
  documentNeedsSaveAs_ = false;
  UpdateCaption();
  image_.ClearImage();
  LoadFactoryDefaults(image_);
  comment_.clear();
  LabelRows();
  RefreshImageViews();
  SetModifiedFlag(false);
  return true;
}

// Returns false only for a file kind it does not know. A configuration file keeps its own path.
// Any other kind gets a name from WithConfigurationExtension and is marked as needing Save As, so
// a plain Save asks for a name instead of writing over anything.
bool TMainForm::LoadDocument(const std::string& path, const std::string& bytes) {
  const DocumentFileKind kind = KindOfDocumentFile(path);
  if (kind == DocumentFileKind::Other) return false;
  // The file is read into a copy, so the document in the window is never half replaced.
  RadioImage fresh = image_;
  fresh.ClearImage();
  LoadFactoryDefaults(fresh);
  std::string comment;
  if (kind == DocumentFileKind::Configuration) {
    ReadConfigFile(bytes, fresh, comment);
    documentName_ = path;
    documentNeedsSaveAs_ = false;
  } else {
    // A .w4 document starts from the factory defaults under its new name; nothing of the file
    // is read.
    if (kind == DocumentFileKind::Companion) ImportCompanionFile(bytes, fresh, comment);
    documentName_ = WithConfigurationExtension(path);
    documentNeedsSaveAs_ = true;
  }
  image_ = fresh;
  comment_ = comment;
  UpdateCaption();
  LabelRows();
  RefreshImageViews();
  SaveFolderSetting(documentName_);
  SetModifiedFlag(false);
  return true;
}

// An empty path means the dialog was cancelled: it returns false without a message. A failed read
// and an unknown file kind both show the open error.
bool TMainForm::FileOpen() {
  PageControl1->setFocus();
  if (!AskToSaveChanges()) return false;
  const QString path = services_.fileDialogs->GetOpenFileName(this, Q(dialogFolder_));
  if (path.isEmpty()) return false;
  std::string bytes;
  if (!LoadFileBytes(path, bytes) || !LoadDocument(path.toStdString(), bytes)) {
    services_.messages->Error(kFileOpenError);
    return false;
  }
  return true;
}

// The arguments are joined into one path. Only configuration files are accepted here; other kinds
// show the open error. Unlike Open, it does not ask about unsaved changes.
bool TMainForm::OpenCommandLineFile(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return false;
  const std::string path = JoinCommandLine(arguments);
  std::string bytes;
  if (!LoadFileBytes(Q(path), bytes) ||
      KindOfDocumentFile(path) != DocumentFileKind::Configuration) {
    services_.messages->Error(kFileOpenError);
    return false;
  }
  return LoadDocument(path, bytes);
}

// Only a successful write clears the modified flag; the document's name is left for the caller to
// change.
bool TMainForm::WriteDocument(const std::string& path) {
  QString why;
  bool couldNotOpen = false;
  if (!SaveFileBytes(Q(path), WriteConfigFile(image_, comment_), &why, &couldNotOpen)) {
    services_.messages->Error(couldNotOpen ? kFileOpenError : kFileWriteError);
    return false;
  }
  SetModifiedFlag(false);
  return true;
}

// Falls through to Save As when the document is untitled, was imported, or its file no longer
// exists as a regular file.
bool TMainForm::FileSave() {
  if (documentName_ == kUntitled || documentNeedsSaveAs_ || !QFileInfo(Q(documentName_)).isFile())
    return FileSaveAs();
  if (!WriteDocument(documentName_)) return false;
  SaveFolderSetting(documentName_);
  return true;
}

bool TMainForm::FileSaveAs() {
  const QString chosen =
      services_.fileDialogs->GetSaveFileName(this, Q(dialogFolder_), Q(documentName_));
  if (chosen.isEmpty()) return false;
  const std::string path = chosen.toStdString();
  // A chosen name without the ".480" extension is refused with the open error text, and nothing is
  // written.
  if (!HasExtension(path, ".480")) {
    services_.messages->Error(kFileOpenError);
    return false;
  }
  // The name, caption and folder change only after the write succeeds, so a failed Save As keeps
  // the old name.
  if (!WriteDocument(path)) return false;
  documentName_ = path;
  documentNeedsSaveAs_ = false;
  UpdateCaption();
  SaveFolderSetting(path);
  return true;
}

void TMainForm::NameDocumentFromRadio() {
  SetModifiedFlag(false);
  documentName_ = kUntitled;
  documentNeedsSaveAs_ = false;
  UpdateCaption(/*fromRadio=*/true);
}

// Marks the read data as modified, so closing the window or opening another file asks about saving
// it.
void TMainForm::ShowDocumentFromRadio() {
  ApplyMarketType();
  LabelRows();
  SupplyWideBandVfos(image_);
  RefreshImageViews();
  SaveMarketSettings();
  SetModifiedFlag(true);
}

void TMainForm::closeEvent(QCloseEvent* event) {
  if (!AskToSaveChanges()) {
    // Ignoring the event keeps the window open when the question is cancelled or the save fails.
    event->ignore();
    return;
  }
  event->accept();
}

}  // namespace orb
