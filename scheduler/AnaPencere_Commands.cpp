// The main window's commands: the tool bar, the manual bells, the stop command, the main
// menu, the tray menu and the window's mouse gestures.
#include "foundation/ProgramState.h"
#include "scheduler/AnaPencere.h"
#include "timetable/LessonTiming.h"
#include "timetable/UZtablosu.h"

#include <QToolBar>

void Tfrm_ana::CreateToolBarButtons()
{
    struct Spec {
        ToolButton** button;
        const char* caption;
        const char* hint;
        bool check;
    };
    const Spec specs[] = {
        {&TB5, "Melodi Ayarları", "Melodi ayarlarını yapmak için burayı tıklayınız.", true},
        {&TB1, "Z Tablosu", "Zaman tablosunu oluşturmak için burayı tıklayınız.", true},
        {&TB2, "Genel Ayarlar", "Toplantı zillerini ayarlamak ve müzik yayını için burayı tıklayın.", true},
        {&TB6, "&Açık", "Zil çalıştırmak veya durdırmak için  burayı tıklayın.", true},
        {&TB3, "Müzik Listesi", "Müzik listesini oluşturmak için burayı tıklayın.", true},
        {&TB8, "Müzik Yayını Başlat ", "Müzik yayınını manuel olarak başlatmak için burayı tıklayın.", true},
        {&TB4, "Minimum Görünüm", "Zili minimum görüme geçirmek için burayı tıklayın.", false},
        {&TB7, "Elle Melodi Çal", "Melodileri elle çalmak için burayı kullanın.", false},
    };
    for (const Spec& s : specs) {
        auto* b = new ToolButton(ToolBar1);
        b->setCheckable(s.check);
        b->setText(QString::fromUtf8(s.caption));
        b->setToolTip(QString::fromUtf8(s.hint));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        ToolBar1->addWidget(b);
        *s.button = b;
    }
    TB6->setDown(true);
    connect(TB1, &QToolButton::clicked, this, [this] { TB1Click(); });
    connect(TB8, &QToolButton::clicked, this, [this] { TB8Click(); });
}

void Tfrm_ana::TB1Click()
{
    if (!TimetableWindowOpen) {
        TimetableWindowOpen = true;
        TB1->setDown(true);
        frm_ztablo->show();
        return;
    }
    TimetableWindowOpen = false;
    TB1->setDown(false);
    const int breakNo = ShowBreakNumber();
    DrawPeriodStrip(DersNoGöster(), breakNo, 20);
    frm_ztablo->close();
}
