#include "music/UMuzik_List.h"

Tfrm_muzik_list* frm_muzik_list = nullptr;

Tfrm_muzik_list::Tfrm_muzik_list() : QWidget(nullptr, Qt::Window)
{
    frm_muzik_list = this;
    ListBox1 = new ListBox(this);
    ListBox2 = new ListBox(this);
    ListBox2->hide();
    MLP1 = new MediaPlayer(this);
    MuzikDurdur = new CheckBox(this);
    MuzikDurdur->hide();
    Sp3 = new Button(this);
    tb_muzik_sesi = new TrackBar(this, 0, 65535);
    rb_sirali = new RadioButton(QStringLiteral("Sıralı Çal"), this);
    rb_karisik = new RadioButton(QStringLiteral("Karışık Çal"), this);

    connect(Sp3, &QPushButton::clicked, this, [this] { Sp3Click(); });
    connect(tb_muzik_sesi, &QSlider::valueChanged, this, [this] { tb_muzik_sesiChange(); });
    connect(rb_sirali, &RadioButton::Clicked, this, [this] { rb_siraliClick(); });
    connect(rb_karisik, &RadioButton::Clicked, this, [this] { rb_karisikClick(); });
    FormCreate();
}

void Tfrm_muzik_list::FormCreate() {}
void Tfrm_muzik_list::Sp3Click() {}
void Tfrm_muzik_list::tb_muzik_sesiChange() {}
void Tfrm_muzik_list::rb_siraliClick() { SavePlayOrder(); }
void Tfrm_muzik_list::rb_karisikClick() { SavePlayOrder(); }
void Tfrm_muzik_list::SavePlayOrder() {}
