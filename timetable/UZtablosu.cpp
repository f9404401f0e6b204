#include "timetable/UZtablosu.h"

Tfrm_ztablo* frm_ztablo = nullptr;

Tfrm_ztablo::Tfrm_ztablo() : QWidget(nullptr, Qt::Window)
{
    frm_ztablo = this;
    ZamanTablosu = new StringGrid(42, 8, this);
    txt_ogr_zili_cal_suresi = new SpinEdit(this, 60, 300, 10);
    txt_ogr_zili_cal_suresi->setText(QStringLiteral("120"));
    BitBtn4 = new Button(QStringLiteral("Kaydet ve Kapat"), this);
    connect(txt_ogr_zili_cal_suresi, &SpinEdit::Changed, this, [this] { txt_ogr_zili_cal_suresiChange(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    FormCreate();
}

void Tfrm_ztablo::FormCreate() {}
void Tfrm_ztablo::txt_ogr_zili_cal_suresiChange() {}
void Tfrm_ztablo::BitBtn4Click() {}
