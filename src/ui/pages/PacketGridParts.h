#pragma once
// The message (or status text) grid and the position grid of the packet pages: five rows, the
// one in use marked "*", opened in their editors by double-click or Enter, and a popup "&1" to
// "&5" choosing the one in use.

#include <QObject>

#include "pages/SettingsPage.h"

class QGroupBox;
class QMenu;

namespace orb {

class TStringGrid;

class PacketGridPart : public QObject, public PagePart {
  Q_OBJECT
 public:
  // `inUseItem` is packet item 43 (texts) or 44 (positions).
  PacketGridPart(SettingsPage& page, QGroupBox* frame, const char* name, int inUseItem,
                 const QStringList& headers);
  void ApplyMarketType(const Document& document) override;
  TStringGrid* Grid() const { return grid_; }
  QMenu* Popup() const { return popup_; }

 protected:
  void MarkInUse(const Document& document);
  virtual void OpenEditor(int row) = 0;

  SettingsPage& page_;
  TStringGrid* grid_;

 private:
  void PopupShown();
  void Choose(int number);

  int inUseItem_;
  QMenu* popup_;
};

class MessageGridPart : public PacketGridPart {
  Q_OBJECT
 public:
  MessageGridPart(SettingsPage& page, QGroupBox* frame, const char* name);
  void Show(const Document& document) override;

 private:
  void OpenEditor(int row) override;
};

class PositionGridPart : public PacketGridPart {
  Q_OBJECT
 public:
  PositionGridPart(SettingsPage& page, QGroupBox* frame, const char* name);
  void Show(const Document& document) override;

 private:
  void OpenEditor(int row) override;
};

}  // namespace orb
