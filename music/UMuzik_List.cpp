#include "music/UMuzik_List.h"
#include "foundation/Procedureler.h"
#include "foundation/ProgramFolder.h"
#include "foundation/ProgramState.h"
#include "foundation/TextFile.h"
#include "platform/Errors.h"
#include "sound/Mute.h"

#include <QFile>
#include <QFileInfo>

Tfrm_muzik_list* frm_muzik_list = nullptr;
bool SequentialPlay = false;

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
    Label6 = new Label(QStringLiteral("%0"), this);

    connect(Sp3, &QPushButton::clicked, this, [this] { Sp3Click(); });
    connect(tb_muzik_sesi, &QSlider::valueChanged, this, [this] { tb_muzik_sesiChange(); });
    connect(rb_sirali, &RadioButton::Clicked, this, [this] { rb_siraliClick(); });
    connect(rb_karisik, &RadioButton::Clicked, this, [this] { rb_karisikClick(); });
    FormCreate();
}

void Tfrm_muzik_list::FormCreate()
{
    if (QFileInfo::exists(ProgramFile(QStringLiteral("sirali.cal"))))
        rb_sirali->setChecked(true);
    else
        rb_karisik->setChecked(true);
}

void Tfrm_muzik_list::Sp3Click() {}

void Tfrm_muzik_list::tb_muzik_sesiChange()
{
    const int position = tb_muzik_sesi->Position();
    Label6->setText(QStringLiteral("%") + QString::number(position * 100 / 65535));
    SetMasterVolume(position, QStringLiteral("muzik listesi tb_muzik_sesi change"));
}

void Tfrm_muzik_list::rb_siraliClick() { SavePlayOrder(); }
void Tfrm_muzik_list::rb_karisikClick() { SavePlayOrder(); }

void Tfrm_muzik_list::SavePlayOrder()
{
    const QString marker = ProgramFile(QStringLiteral("sirali.cal"));
    if (rb_sirali->isChecked()) {
        try {
            ReplaceFile(marker, QByteArray());
        } catch (const FileError&) {
            // the play order still changes for this run
        }
        SequentialPlay = true;
    } else if (rb_karisik->isChecked()) {
        SequentialPlay = false;
        if (QFileInfo::exists(marker))
            QFile::remove(marker);
    }
}

void Tfrm_muzik_list::ReplaceMusicList(const QStringList& paths)
{
    ListBox1->Clear();
    ListBox2->Clear();
    TrackStates.clear();
    int k = 0;
    for (const QString& path : paths) {
        ListBox2->Add(path);
        ListBox1->Add(QString::number(++k) + QStringLiteral(". ") + MusicFileName(path));
        TrackStates.push_back(ParDur());
    }
}

void Tfrm_muzik_list::RemoveMusicEntry(int i)
{
    if (i < 0 || i >= ListBox2->Count())
        return;
    ListBox2->Delete(i);
    if (i < ListBox1->Count())
        ListBox1->Delete(i);
    if (i < int(TrackStates.size()))
        TrackStates.erase(TrackStates.begin() + i);
}

void Tfrm_muzik_list::RebuildMusicDisplayList()
{
    QStringList rows;
    for (int i = 0; i < ListBox2->Count(); ++i)
        rows << MusicRowText(i + 1, ListBox2->Item(i));
    ListBox1->setItems(rows);
}

QString MusicFileName(const QString& path)
{
    for (int i = path.size() - 1; i >= 0; --i)
        if (path.at(i) == QLatin1Char('\\') || path.at(i) == QLatin1Char('/'))
            return path.mid(i + 1);
    return path;
}

QString MusicRowText(int n, const QString& path)
{
    const QString trimmed = path.trimmed();
    QString d;
    if (!trimmed.isEmpty()) {
        const QChar c = trimmed.at(0);
        d = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ? QString(QChar(c.unicode() - 'a' + 'A')) : QString(c);
    }
    return QString::number(n) + QStringLiteral(". ") + d + QStringLiteral(": ")
        + TurkishCase(MusicFileName(path), QStringLiteral("I"));
}
