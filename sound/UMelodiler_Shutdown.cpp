// The melodies window's page 2: the automatic-shutdown options and the shutdown-time box.
#include "platform/Beep.h"
#include "platform/Dialogs.h"
#include "sound/ShutdownTimeEditor.h"
#include "sound/UMelodiler.h"

#include <QGroupBox>
#include <QVBoxLayout>

// Builds the shutdown page and guards the time typed on it. The controls are created inside one
// group box and laid out, then the time box's hooks are bound to the handlers further down. A
// typed character goes through TypeIntoShutdownTime, which answers with a new text and caret or
// with a beep. Leaving the box runs ShutdownTimeLeft, which tests the finished text and brings the
// user back to it when it is not accepted.
void Tfrm_melodiler::CreateShutdownPage(QWidget* page)
{
    GroupBox3 = new QGroupBox(QStringLiteral(" Bilgisayarı otomatik kapatma  seçenekleri "), page);
    chk_Bil_kapat = new CheckBox(QStringLiteral("Bilgisayarı aşağıda belirtilen saatte kapat [ss:dd]"), GroupBox3);
    txt_BKSaati = new MaskedEdit(GroupBox3);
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
    // Made without a parent, because addLayout below hands the row to the group's layout, which
    // then owns it; dayRow is treated the same way.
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

    // The key hooks pass the handler's bool back to the box, while the exit hook returns nothing,
    // so the result of ShutdownTimeLeft is dropped there.
    txt_BKSaati->OnKeyDown = [this](int key) { return txt_BKSaatiKeyDown(key); };
    txt_BKSaati->OnKeyPress = [this](QChar key) { return txt_BKSaatiKeyPress(key); };
    txt_BKSaati->OnExit = [this] { txt_BKSaatiExit(); };
}

bool Tfrm_melodiler::txt_BKSaatiKeyDown(int key)
{
    if (key == Qt::Key_Delete)
        return true;
    if (key == Qt::Key_Escape) {
        txt_BKSaati->SetText(QString::fromUtf8(ShutdownTimeOnEscape));
        return true;
    }
    return false;
}

bool Tfrm_melodiler::txt_BKSaatiKeyPress(QChar key)
{
    // The decision is made on the text and caret as they stand before the key; a refused key beeps
    // and leaves both untouched.
    const ShutdownTimeKey r = TypeIntoShutdownTime(txt_BKSaati->text(), txt_BKSaati->cursorPosition(), key);
    if (r.beep) {
        Beep::MessageBeep(0);
        return false;
    }
    // Setting the text moves the caret to the end, so the caret must be placed afterwards. When
    // only the caret moves, the text is not set again.
    if (r.text != txt_BKSaati->text())
        txt_BKSaati->setText(r.text);
    txt_BKSaati->setCursorPosition(r.caret);
    return true;
}

void Tfrm_melodiler::txt_BKSaatiExit()
{
    ShutdownTimeLeft();
}

bool Tfrm_melodiler::ShutdownTimeLeft()
{
    if (ShutdownTimeAccepted(txt_BKSaati->text()))
        return true;
    Dialogs::ShowMessage(QString::fromUtf8(ShutdownTimeInvalidText));
    // The page comes forward before the focus is taken, since a box on a hidden page cannot hold
    // it.
    Page->setCurrentWidget(TabSheet3);
    txt_BKSaati->TakeFocusBack();
    return false;
}
