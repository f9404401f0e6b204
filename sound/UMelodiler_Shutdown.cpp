// The melodies window's page 2: the automatic-shutdown options and the shutdown-time box.
#include "platform/Beep.h"
#include "platform/Dialogs.h"
#include "platform/ExceptionGuard.h"
#include "sound/ShutdownTimeEditor.h"
#include "sound/UMelodiler.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Sends the box's keys and its loss of focus to the window's handlers; the keys it takes
// do not reach the edit's own editing.
class ShutdownTimeKeys : public QObject {
public:
    explicit ShutdownTimeKeys(Tfrm_melodiler* window) : QObject(window), window(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (window->txt_BKSaatiKeyDown(key->key()))
                return true;
            if (key->key() == Qt::Key_Backspace) {
                window->txt_BKSaatiKeyPress(QLatin1Char('\b'));
                return true;
            }
            const QString text = key->text();
            if (text.size() == 1 && text[0].isPrint() && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                window->txt_BKSaatiKeyPress(text[0]);
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            // Leaving the box for another control; not the whole window losing the focus
            // (the box's own message takes it). The check runs once the focus has moved,
            // so that it may give the focus back.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                QTimer::singleShot(0, window, [w = window] { Guarded([w] { w->txt_BKSaatiExit(); }); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Tfrm_melodiler* window;
};
} // namespace

void Tfrm_melodiler::CreateShutdownPage(QWidget* page)
{
    GroupBox3 = new QGroupBox(QStringLiteral(" Bilgisayarı otomatik kapatma  seçenekleri "), page);
    chk_Bil_kapat = new CheckBox(QStringLiteral("Bilgisayarı aşağıda belirtilen saatte kapat [ss:dd]"), GroupBox3);
    txt_BKSaati = new Edit(GroupBox3);
    txt_BKSaati->Tag = 2;
    txt_BKSaati->setFixedWidth(60);
    Label3 = new Label(QStringLiteral("saat: [ saat:dakika ] formatında olmalıdır."), GroupBox3);
    chk_otomatik_kapat = new CheckBox(QStringLiteral("Bilgisayarı açılınca otomatik olarak kapat"), GroupBox3);
    chk_cumartesi = new CheckBox(QStringLiteral("Cumartesi"), GroupBox3);
    chk_pazar = new CheckBox(QStringLiteral("Pazar"), GroupBox3);
    Label40 = new Label(QStringLiteral(
        "Bilgisayarı BIOS'tan hergün belli bir saate otomatik olarak açılması için ayarlayabiliriz. Böylece "
        "bilgisayar hergün otomatik olarak açılır. Hafta sonlarıda bilgisayar yine aynı saatte açılılır. Biri "
        "gelip kapatmadığı sürece bilgisayar akşama kadar açık kalır."), GroupBox3);
    Label53 = new Label(QStringLiteral(
        "Bu olumsuzluğu ortadan kaldırmak için, bilgisayarın hafta sonları açılmaması için bu bölüm kullanılır.  "
        "Bunun için bilgisayarın açılmasını istemediğiniz günü seçmeniz yeterli olacaktır."), GroupBox3);
    for (Label* l : {Label40, Label53})
        l->setWordWrap(true);

    auto* group = new QVBoxLayout(GroupBox3);
    group->addWidget(chk_Bil_kapat);
    auto* timeRow = new QHBoxLayout;
    timeRow->addSpacing(20);
    timeRow->addWidget(txt_BKSaati);
    timeRow->addWidget(Label3);
    timeRow->addStretch();
    group->addLayout(timeRow);
    group->addSpacing(12);
    group->addWidget(Label40);
    group->addWidget(Label53);
    group->addSpacing(6);
    group->addWidget(chk_otomatik_kapat);
    auto* dayRow = new QHBoxLayout;
    dayRow->addSpacing(20);
    dayRow->addWidget(chk_cumartesi);
    dayRow->addWidget(chk_pazar);
    dayRow->addStretch();
    group->addLayout(dayRow);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(GroupBox3);
    pageLayout->addStretch(1);

    txt_BKSaati->installEventFilter(new ShutdownTimeKeys(this));
}

bool Tfrm_melodiler::txt_BKSaatiKeyDown(int key)
{
    if (key == Qt::Key_Delete)
        return true;
    if (key == Qt::Key_Escape) {
        txt_BKSaati->setText(QString::fromUtf8(ShutdownTimeOnEscape));
        txt_BKSaati->setCursorPosition(0);
        return true;
    }
    return false;
}

void Tfrm_melodiler::txt_BKSaatiKeyPress(QChar key)
{
    const ShutdownTimeKey r = TypeIntoShutdownTime(txt_BKSaati->text(), txt_BKSaati->cursorPosition(), key);
    if (r.beep) {
        Beep::MessageBeep(0);
        return;
    }
    if (r.text != txt_BKSaati->text())
        txt_BKSaati->setText(r.text);
    txt_BKSaati->setCursorPosition(r.caret);
}

void Tfrm_melodiler::txt_BKSaatiExit()
{
    if (ShutdownTimeAccepted(txt_BKSaati->text()))
        return;
    Dialogs::ShowMessage(QString::fromUtf8(ShutdownTimeInvalidText));
    txt_BKSaati->setFocus(Qt::OtherFocusReason);
}
