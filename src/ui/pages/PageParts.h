#pragma once
// Parts of the settings pages with rules of their own: band select, lock, position limit,
// station icon, and the message and position grids.

#include <QObject>
#include <memory>

#include "pages/SettingsPage.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace orb {

// "A" and "B" band boxes with the transmit and control band groups (radio items 0, 1, 2).
class BandSelectPart : public QObject, public PagePart {
  Q_OBJECT
 public:
  BandSelectPart(SettingsPage& page, QGroupBox* frame);
  void Show(const Document& document) override;

 private:
  void BandClicked(bool bandB, bool checked);
  void ShowView(bool aChecked, bool bChecked, bool enabled, int transmit, int control);

  SettingsPage& page_;
  QCheckBox* a_;
  QCheckBox* b_;
};

// "Lock" and "All Lock" (radio item 5).
class LockPart : public QObject, public PagePart {
  Q_OBJECT
 public:
  LockPart(SettingsPage& page, QGroupBox* frame);
  void Show(const Document& document) override;

 private:
  void Clicked(bool allLock, bool checked);

  SettingsPage& page_;
  QCheckBox* lock_;
  QCheckBox* allLock_;
};

// "Position limit": "ON", the distance and its unit (packet items 32, 33).
class PositionLimitPart : public QObject, public PagePart {
  Q_OBJECT
 public:
  PositionLimitPart(SettingsPage& page, QGroupBox* frame);
  void Show(const Document& document) override;
  void ApplyMarketType(const Document& document) override;

 private:
  void OnClicked(bool checked);
  void DistanceEdited();
  void ShowLimit(const std::string& item32, const std::string& item33);

  SettingsPage& page_;
  QCheckBox* on_;
  QLabel* distanceLabel_;
  QLineEdit* distance_;
  QLabel* unit_;
};

}  // namespace orb
