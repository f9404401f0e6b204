#pragma once
// Whether a window, as shown, fits its screen: its frame inside the screen, its size at
// least its layout's minimum (below which a window manager does not shrink it), and every
// control it shows whole inside the screen and inside the controls around it.
#include <QList>
#include <QRect>
#include <QStringList>

class QWidget;

// What the screen or the controls around them cut, one line each; empty when all fits.
// unseen: controls kept out of sight on purpose (with what they hold).
QStringList ControlsCut(QWidget* window, const QRect& screen, const QList<QWidget*>& unseen = {});
