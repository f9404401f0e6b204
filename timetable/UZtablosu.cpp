#include "timetable/UZtablosu.h"
#include "scheduler/AnaPencere.h"
#include "timetable/Timetable.h"

Tfrm_ztablo* frm_ztablo = nullptr;

Tfrm_ztablo::Tfrm_ztablo() : QWidget(nullptr, Qt::Window)
{
    frm_ztablo = this;
    ZamanTablosu = new StringGrid(42, 8, this);
    txt_ogr_zili_cal_suresi = new SpinEdit(this, 60, 300, 10);
    txt_ogr_zili_cal_suresi->setText(QStringLiteral("120"));
    Label2 = new Label(QStringLiteral("     Öğrenci zili, derse giriş zilinden                    saniye önce çalsın. "), this);
    BitBtn4 = new Button(QStringLiteral("Kaydet ve Kapat"), this);
    Panel1 = new Panel(this);
    CreateBackupControls();
    connect(txt_ogr_zili_cal_suresi, &SpinEdit::Changed, this, [this] { txt_ogr_zili_cal_suresiChange(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    FormCreate();
}

void Tfrm_ztablo::FormCreate()
{
    ZamanTablosu->setRowHeight(0, 26);
    for (int r = 1; r < 8; ++r)
        ZamanTablosu->setRowHeight(r, 33);
    ZamanTablosu->setColumnWidth(0, 93);
    for (int c = 1; c < 42; ++c)
        ZamanTablosu->setColumnWidth(c, 90);
    InitTimetableHeaders();
    LoadTodayLessonRows();
    // The delayed start-up of the main window switches the bell tick on.
    if (frm_ana)
        frm_ana->Timer1->setEnabled(false);
}
void Tfrm_ztablo::txt_ogr_zili_cal_suresiChange() {}
void Tfrm_ztablo::BitBtn4Click() {}
