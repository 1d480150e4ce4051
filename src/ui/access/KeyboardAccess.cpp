#include "access/KeyboardAccess.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QWidget>
#include <algorithm>
#include <tuple>
#include <vector>

namespace orb {
namespace {

void CollectLayout(QLayout* layout, std::vector<QWidget*>& order);

void CollectItem(QLayoutItem* item, std::vector<QWidget*>& order) {
  if (QWidget* w = item->widget()) {
    // A control's own children are its inner parts (the edit of a drop-down list, the viewport
    // of a grid); a frame or panel is entered.
    if ((w->focusPolicy() & Qt::TabFocus) || qobject_cast<QAbstractButton*>(w))
      order.push_back(w);
    else if (w->layout())
      CollectLayout(w->layout(), order);
  } else if (QLayout* inner = item->layout()) {
    CollectLayout(inner, order);
  }
}

void CollectLayout(QLayout* layout, std::vector<QWidget*>& order) {
  if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
    std::vector<std::tuple<int, int, int>> cells;  // line, column, item
    for (int i = 0; i < grid->count(); ++i) {
      int line = 0, column = 0, lines = 0, columns = 0;
      grid->getItemPosition(i, &line, &column, &lines, &columns);
      cells.emplace_back(line, column, i);
    }
    std::stable_sort(cells.begin(), cells.end());
    for (const auto& [line, column, i] : cells) CollectItem(grid->itemAt(i), order);
    return;
  }
  for (int i = 0; i < layout->count(); ++i) CollectItem(layout->itemAt(i), order);
}

bool Usable(const QAbstractButton* b) {
  return !b->isHidden() && b->isEnabled();
}

}  // namespace

void SetReadingTabOrder(QWidget* root) {
  if (!root->layout()) return;
  std::vector<QWidget*> order;
  CollectLayout(root->layout(), order);
  // Buttons of an exclusive group that are no Tab stop just now still take their place in the
  // chain: setTabOrder passes over a widget without Tab focus, so every control has it while
  // the chain is built.
  std::vector<Qt::FocusPolicy> policies;
  for (QWidget* w : order) {
    policies.push_back(w->focusPolicy());
    w->setFocusPolicy(Qt::FocusPolicy(w->focusPolicy() | Qt::TabFocus));
  }
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
  for (std::size_t i = 0; i < order.size(); ++i) order[i]->setFocusPolicy(policies[i]);
}

QLabel* BuddyLabel(const QWidget* control) {
  const QWidget* parent = control->parentWidget();
  if (!parent) return nullptr;
  for (QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
    if (label->buddy() == control) return label;
  return nullptr;
}

void NameByFrame(QWidget* root) {
  for (QWidget* w : root->findChildren<QWidget*>()) {
    if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() || !w->accessibleName().isEmpty() ||
        BuddyLabel(w))
      continue;
    if (auto* button = qobject_cast<QAbstractButton*>(w))
      if (!button->text().isEmpty() && button->text() != QLatin1String("ON")) continue;
    for (QWidget* up = w->parentWidget(); up && up != root->parentWidget();
         up = up->parentWidget()) {
      auto* frame = qobject_cast<QGroupBox*>(up);
      if (frame && !frame->title().isEmpty()) {
        w->setAccessibleName(frame->title().remove(QLatin1Char('&')));
        break;
      }
    }
  }
}

void UpdateTabStop(QButtonGroup* group) {
  const QList<QAbstractButton*> buttons = group->buttons();
  QAbstractButton* stop = group->checkedButton();
  if (!stop || !Usable(stop)) {
    const auto first = std::find_if(buttons.begin(), buttons.end(), Usable);
    stop = first == buttons.end() ? nullptr : *first;
  }
  for (QAbstractButton* b : buttons)
    b->setFocusPolicy(b == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void KeepOneTabStop(QButtonGroup* group) {
  // Each button's own signal: the group's may be blocked while the document is shown.
  for (QAbstractButton* b : group->buttons())
    QObject::connect(b, &QAbstractButton::toggled, group, [group](bool checked) {
      if (checked) UpdateTabStop(group);
    });
  UpdateTabStop(group);
}

}  // namespace orb
