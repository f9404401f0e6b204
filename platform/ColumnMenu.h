#pragma once
// A menu whose items stand in columns, each new column beginning at a chosen item, as the
// original toolkit's menus break. The menu shows its items as one grid of buttons; a click
// on one triggers its item and closes the menus. The items belong to the menu (Items).
#include <QList>

class QAction;
class QMenu;

namespace ColumnMenu {
// Shows items in the menu in columns; firstOfColumn lists the indexes of the items that
// begin a new column.
void Arrange(QMenu* menu, const QList<QAction*>& items, const QList<int>& firstOfColumn);
// The items of a menu arranged so, in their order.
QList<QAction*> Items(const QMenu* menu);
} // namespace ColumnMenu
