/*
 * Holds the edited radio image together with its name, comment and two flags, and applies the
 * state changes of New, Open, Save and a radio read. The changed flag lives inside the image, so
 * each operation that replaces or reloads the image sets that flag again afterwards. Open builds
 * the new image aside and swaps it in only once the file kind is known. A radio read is bracketed
 * by NameFromRadio before it and FinishRadioRead after it.
 */
#include "document/Document.h"

#include "document/DocumentNames.h"
#include "file/CompanionImport.h"
#include "file/ConfigFile.h"
#include "image/FactoryDefaults.h"
#include "image/MarketType.h"

namespace orb {

Document::Document() : name_(kUntitled) {}

char Document::MarketCode() const {
  return orb::MarketCode(image_);
}

std::string Document::Caption() const {
  return WindowCaption(name_, fromRadio_);
}

void Document::New() {
  name_ = kUntitled;
  fromRadio_ = false;
  needsSaveAs_ = false;
  image_.ClearImage();
  LoadFactoryDefaults(image_);
  comment_.clear();
  SetModified(false);
}

bool Document::Open(const std::string& path, const std::string& bytes) {
  const DocumentFileKind kind = KindOfDocumentFile(path);
  if (kind == DocumentFileKind::Other) return false;
  // The file is read into a copy, so a document is never half replaced.
  RadioImage fresh = image_;
  fresh.ClearImage();
  LoadFactoryDefaults(fresh);
  std::string comment;
  if (kind == DocumentFileKind::Configuration) {
    ReadConfigFile(bytes, fresh, comment);
    name_ = path;
    needsSaveAs_ = false;
  } else {
    // A .w4 document starts from the factory defaults under its new name; nothing of the file
    // is read.
    if (kind == DocumentFileKind::Companion) ImportCompanionFile(bytes, fresh, comment);
    // "radio/chan.q4" becomes "radio/chan.480"; needsSaveAs_ makes SaveNeedsName true until Saved
    // is called.
    name_ = WithConfigurationExtension(path);
    needsSaveAs_ = true;
  }
  image_ = fresh;
  comment_ = std::move(comment);
  fromRadio_ = false;
  // This must follow the assignment above, since the copied image brings its own changed flag
  // along.
  SetModified(false);
  return true;
}

std::string Document::FileBytes() const {
  return WriteConfigFile(image_, comment_);
}

bool Document::SaveNeedsName(bool fileExists) const {
  // The name test catches a new or radio-read document, needsSaveAs_ an imported one, and
  // fileExists a file removed since it was opened.
  return name_ == kUntitled || needsSaveAs_ || !fileExists;
}

void Document::Saved(const std::string& path) {
  name_ = path;
  needsSaveAs_ = false;
  fromRadio_ = false;
  SetModified(false);
}

void Document::NameFromRadio() {
  SetModified(false);
  name_ = kUntitled;
  needsSaveAs_ = false;
  fromRadio_ = true;
}

void Document::FinishRadioRead() {
  SupplyWideBandVfos(image_);
  SetModified(true);
}

}  // namespace orb
