#pragma once
// The printer side of printing, behind an interface so tests can answer it.

class QPrinter;
class QWidget;

namespace orb {

class PrintDialogs {
 public:
  virtual ~PrintDialogs() = default;
  // Whether the system has a printer installed.
  virtual bool HasPrinter() = 0;
  // Shows the print dialog for `printer`; false when the user cancelled it.
  virtual bool Ask(QPrinter& printer, QWidget* parent) = 0;
};

}  // namespace orb
