#pragma once
// "Memory channel &Sort...": asks for the sort key in the sort dialog, sorts the memory channels
// and shows the result.

#include <QObject>

#include "window/WindowContext.h"

namespace orb {

class TSortForm;

class SortCommand : public QObject {
  Q_OBJECT
 public:
  // Joins the window's Sort action; owned by the window, as is the dialog it creates once.
  explicit SortCommand(const WindowContext& window);

  TSortForm& SortForm() const { return *sortForm_; }
  void SortMemory();

 private:
  WindowContext window_;
  TSortForm* sortForm_ = nullptr;
};

}  // namespace orb
