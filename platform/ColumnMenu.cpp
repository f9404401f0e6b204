#include "platform/ColumnMenu.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QMenu>
#include <QToolButton>
#include <QWidgetAction>

namespace ColumnMenu {
void Arrange(QMenu* menu, const QList<QAction*>& items, const QList<int>& firstOfColumn)
{
    auto* grid = new QWidget(menu);
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setHorizontalSpacing(6);
    layout->setVerticalSpacing(0);
    int column = 0, row = 0;
    for (int i = 0; i < items.size(); ++i) {
        QAction* item = items[i];
        if (i > 0 && firstOfColumn.contains(i)) {
            ++column;
            row = 0;
        }
        auto* button = new QToolButton(grid);
        button->setText(item->text());
        button->setIcon(item->icon());
        button->setObjectName(item->objectName());
        button->setAutoRaise(true);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setEnabled(item->isEnabled());
        QObject::connect(item, &QAction::changed, button, [button, item] { button->setEnabled(item->isEnabled()); });
        QObject::connect(button, &QToolButton::clicked, item, [item] {
            // The chosen item closes every open menu, as a menu item does.
            while (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            item->trigger();
        });
        layout->addWidget(button, row++, column);
        item->setParent(menu);
        item->setProperty("columnItem", true);
    }
    auto* shown = new QWidgetAction(menu);
    shown->setDefaultWidget(grid);
    menu->addAction(shown);
}

QList<QAction*> Items(const QMenu* menu)
{
    QList<QAction*> items;
    for (QAction* action : menu->findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly))
        if (action->property("columnItem").toBool())
            items << action;
    return items;
}
} // namespace ColumnMenu
