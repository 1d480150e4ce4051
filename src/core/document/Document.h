#pragma once
// The document the user edits: the radio image, its name, its comment and whether it changed
// since it was last opened or saved. It knows the rules of New, Open, Save and a read from the
// radio that do not concern windows; the main window shows it, the dialogs and the command-line
// tool work on it.

#include <string>

#include "image/RadioImage.h"

namespace orb {

class Document {
 public:
  Document();

  RadioImage& Image() { return image_; }
  const RadioImage& Image() const { return image_; }
  char MarketCode() const;

  // The full path of the file the document came from or was saved to, or "Untitled".
  const std::string& Name() const { return name_; }
  // "ORB-Q480 [name]", or "ORB-Q480 [Radio]" for a document just read from the radio.
  std::string Caption() const;

  // The comment as record bytes.
  const std::string& Comment() const { return comment_; }
  void SetComment(std::string bytes) { comment_ = std::move(bytes); }

  bool Modified() const { return image_.ModifiedFlag(); }
  void SetModified(bool on) { image_.SetModifiedFlag(on); }

  // The factory document of the image's market type under "Untitled", unchanged.
  void New();

  // Replaces the document by the file `path` whose bytes are given: a .480 file is read, a .q4
  // file imported, a .w4 file gives the factory document; an imported document takes the .480
  // name beside its file and its first Save must ask for a name. False, and nothing changed, for
  // any other kind of file.
  bool Open(const std::string& path, const std::string& bytes);

  // The .480 file of the document.
  std::string FileBytes() const;
  // Whether Save must ask for a name: an untitled or imported document, or a file that is gone.
  bool SaveNeedsName(bool fileExists) const;
  // The document now lives in the file `path`, and is unchanged.
  void Saved(const std::string& path);

  // Before a read from the radio: an unchanged "Untitled" document shown as coming from the radio.
  void NameFromRadio();
  // After a read from the radio, whatever its outcome: the wide-band VFOs are supplied and the
  // document counts as changed.
  void FinishRadioRead();

 private:
  RadioImage image_;
  std::string name_;
  std::string comment_;
  bool fromRadio_ = false;
  // A document imported from a companion file has a proposed .480 name but no file yet.
  bool needsSaveAs_ = false;
};

}  // namespace orb
