#pragma once
// "Memory channel &Sort...": asks for the sort key in the sort dialog, sorts the memory channels
// and shows the result.

#include <QObject>

namespace orb {

class TMainForm;
class TSortForm;

class SortCommand : public QObject {
  Q_OBJECT
 public:
  // Joins the window's Sort action; owned by the window, as is the dialog it creates once.
  explicit SortCommand(TMainForm& form);

  TSortForm& SortForm() const { return *sortForm_; }
  void SortMemory();

 private:
  TMainForm& form_;
  TSortForm* sortForm_ = nullptr;
};

}  // namespace orb
