/*
 * Wraps a QSystemTrayIcon, passing settings through and turning a double-click activation into the
 * DoubleClicked signal.
 */
#include "platform/TrayIcon.h"

#include <QMenu>
#include <QSystemTrayIcon>

TrayIcon::TrayIcon(QObject* parent) : QObject(parent), tray(new QSystemTrayIcon(this))
{
    connect(tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick)
            emit DoubleClicked();
    });
}

void TrayIcon::setIcon(const QIcon& icon) { tray->setIcon(icon); }
void TrayIcon::setVisible(bool on) { tray->setVisible(on); }
void TrayIcon::setPopupMenu(QMenu* menu) { tray->setContextMenu(menu); }

void TrayIcon::ShowBalloonHint()
{
    // The count and tooltip are updated before the tray is checked, so BalloonCount rises even
    // where no message can be shown.
    ++balloons;
    tray->setToolTip(Hint);
    if (QSystemTrayIcon::isSystemTrayAvailable() && QSystemTrayIcon::supportsMessages())
        tray->showMessage(BalloonTitle, BalloonHint, QSystemTrayIcon::Information, BalloonTimeout);
}
