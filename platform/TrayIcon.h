#pragma once
// The notification-area icon with its hint, balloon title and balloon text. The last
// balloon shown is kept, so a desktop without a tray (and the tests) can still tell it.
#include <QIcon>
#include <QObject>
#include <QString>

class QMenu;
class QSystemTrayIcon;

class TrayIcon : public QObject {
    Q_OBJECT
public:
    explicit TrayIcon(QObject* parent = nullptr);

    QString Hint;
    QString BalloonTitle;
    QString BalloonHint;
    int BalloonTimeout = 1000;

    void setIcon(const QIcon& icon);
    void setVisible(bool on);
    void setPopupMenu(QMenu* menu);
    void ShowBalloonHint();

    int BalloonCount() const { return balloons; }

signals:
    void DoubleClicked();

private:
    QSystemTrayIcon* tray;
    int balloons = 0;
};
