#include "support/RealBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

RealBoxes::RealBoxes()
{
    script = Dialogs::SetScript(nullptr);
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, &RealBoxes::Look);
    poll.start();
}

RealBoxes::~RealBoxes()
{
    Dialogs::SetScript(script);
}

QString RealBoxes::Shown(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

void RealBoxes::Look()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->isVisible() || answered.contains(box))
            continue;
        answered << box;
        texts << box->text();
        if (button != QMessageBox::NoButton && box->button(button)) {
            QTest::mouseClick(box->button(button), Qt::LeftButton);
        } else {
            QTest::keyPress(box, Qt::Key(key));
            if (releaseOnBox && answered.last())
                QTest::keyRelease(box, Qt::Key(key));
        }
        return;
    }
}
