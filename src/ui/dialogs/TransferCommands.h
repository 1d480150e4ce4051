#pragma once
// The main window's transfer commands: "&Radio" -> "&Read" / "&Write" (All, Memory, Menu, and
// the toolbar's Read and Write) with the read and write dialogs, and "Port &Device..." with the
// port device dialog. Created once, as a child of the main window.

#include <QObject>
#include <memory>
#include <string>

#include "transfer/TransferAction.h"
#include "window/WindowContext.h"

class QAction;

namespace orb {

class TKComm;
class TPortDeviceForm;
class TReadForm;
class TWriteForm;

class TransferCommands : public QObject {
  Q_OBJECT

 public:
  explicit TransferCommands(const WindowContext& window);
  ~TransferCommands() override;

  // Port check, the question about a changed document, the read dialog, then the window shows
  // what was read (whatever the outcome) and the document counts as changed.
  void Read(TransferMode mode);
  // Port check, the confirmation, the write dialog. The document is not changed.
  void Write(TransferMode mode);
  // The port device dialog; OK stores the bindings and the port items show them.
  void ChoosePortDevices();
  // The port items' captions with the device each name stands for now.
  void ShowPortBindings();

  TReadForm& ReadForm() const { return *readForm_; }
  TWriteForm& WriteForm() const { return *writeForm_; }
  TPortDeviceForm& PortDeviceForm() const { return *portDeviceForm_; }
  QAction* PortDevice = nullptr;  // "Port &Device..."

 signals:
  // A write ran to its end, but some of the radio's answers were noise on the line: the radio
  // is to be read back to see whether it holds the document.
  void WriteGarbled(orb::TransferMode mode);

 private:
  // Whether the port the transfer will open (the main window's "COM2" .. "COM4", any other
  // text COM1) can be opened now; `device` is set to the device it stands for.
  bool PortUsable(std::string& device) const;

  WindowContext window_;
  std::unique_ptr<TKComm> portTester_;
  TReadForm* readForm_ = nullptr;
  TWriteForm* writeForm_ = nullptr;
  TPortDeviceForm* portDeviceForm_ = nullptr;
};

}  // namespace orb
