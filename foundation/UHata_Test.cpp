#include "foundation/UHata_Test.h"
#include "foundation/Procedureler.h"
#include "music/UMuzik_List.h"
#include "platform/Beep.h"
#include "scheduler/AnaPencere.h"
#include "settings/UGenelAyarlar.h"
#include "sound/UMelodiler.h"
#include "timetable/Timetable.h"
#include "timetable/UZtablosu.h"

#include <QEvent>
#include <QFileInfo>
#include <QVBoxLayout>

Ttest* test = nullptr;

Ttest::Ttest() : QWidget(nullptr, Qt::Window)
{
    test = this;
    setWindowTitle(QStringLiteral("Hata Tespiti ve Bazı Ayarlar"));
    resize(777, 332);
    setAttribute(Qt::WA_QuitOnClose, false);   // closing only hides it
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Panel1 = new Panel(this);
    Panel1->setFixedHeight(49);
    auto* panelLayout = new QVBoxLayout(Panel1);
    panelLayout->setContentsMargins(4, 2, 4, 2);
    Label1 = new Label(QStringLiteral("      Aşağıdaki tespit edilen hatalar düzeltilene kadar zil programının "
                                      "çalışması durduruldu. Hataları düzeltip programı çalıştırnayı yeniden "
                                      "deneyin."),
                       Panel1);
    Label1->setWordWrap(true);
    QFont labelFont = Label1->font();
    labelFont.setBold(true);
    Label1->setFont(labelFont);
    QPalette labelPalette = Label1->palette();
    labelPalette.setColor(QPalette::WindowText, QColor(0, 0, 128));   // navy
    Label1->setPalette(labelPalette);
    panelLayout->addWidget(Label1);
    layout->addWidget(Panel1);

    Memo1 = new Memo(this);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont memoFont = Memo1->font();
    memoFont.setBold(true);
    Memo1->setFont(memoFont);
    layout->addWidget(Memo1);

    Timer1 = new Timer(this, 30000, true);
    Timer1->OnTimer = [this] { Timer1Timer(); };
}

void Ttest::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void Ttest::FormActivate()
{
    Beep::MessageBeep(0);
    Timer1->setEnabled(true);
}

void Ttest::Timer1Timer()
{
    if (frm_ana && frm_ana->Timer1->Enabled()) {
        Timer1->setEnabled(false);
        close();
    }
}

void AddErrorLine(const QString& line)
{
    if (test)
        test->Memo1->Add(line);
}

namespace {
bool FileExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool MemoHolds(const Memo* memo, const QString& line)
{
    for (const QString& l : memo->Lines())
        if (l.compare(line, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

const QChar Quote(QLatin1Char('"'));
} // namespace

bool CheckSettings()
{
    if (!test)
        return false;
    Memo* memo = test->Memo1;
    memo->Clear();
    bool result = false;
    // A section that found anything gets its heading and a blank line above its lines.
    const auto closeSection = [&](int found, const QString& heading) {
        if (found == 0)
            return;
        result = true;
        memo->InsertFirst(heading);
        memo->InsertFirst(QString());
    };

    // Music list: entries whose files are gone leave the list.
    if (Tfrm_muzik_list* m = frm_muzik_list) {
        int found = 0;
        int i = 0;
        while (i < m->ListBox2->Count()) {
            const QString path = m->ListBox2->Item(i);
            if (FileExists(path)) {
                ++i;
                continue;
            }
            if (found++ == 0)
                memo->InsertFirst(QStringLiteral("  İsmli dosyalar yerinde olmadığı için Müzik Listesinden çıkarıldı."));
            memo->InsertFirst(QStringLiteral("  - ") + path);
            m->RemoveMusicEntry(i);
        }
        closeSection(found, QStringLiteral("Uyarı: MÜZİK LİSTESİ;"));
    }

    // Scheduled tasks, rows 50 down to 1, so that their lines stand in ascending order.
    if (Tfrm_ayarlar* a = frm_ayarlar) {
        int found = 0;
        for (int r = 50; r >= 1; --r) {
            const QString melody = TrimText(a->ZGorevler->Cell(4, r));
            if (!melody.isEmpty() && !FileExists(melody)) {
                ++found;
                    const QString line = QStringLiteral("  - Zaman tablosunda ") + QString::number(r)
                    + QStringLiteral(". satırındaki <<") + melody + QStringLiteral(">> Melodi mevcut değil...");
                if (!MemoHolds(memo, line))
                    memo->InsertFirst(line);
            }
            const QString time = TrimText(a->ZGorevler->Cell(1, r));
            if (!time.isEmpty() && !IsValidLessonTimeRange(time + QStringLiteral("-00:00"))) {
                ++found;
                    memo->InsertFirst(QStringLiteral("  - Zaman tablosunun ") + QString::number(r)
                                  + QStringLiteral(". satırındaki saat bilgisi ") + Quote + time + Quote
                                  + QStringLiteral(" hatalı girilmiş.."));
            }
        }
        closeSection(found, QStringLiteral("Hata: GENEL AYARLAR-->ZAMANLANMIŞ GÖREVLER;"));
    }

    // Timetable, Sunday's last column first.
    if (Tfrm_ztablo* z = frm_ztablo) {
        int found = 0;
        for (int d = 7; d >= 1; --d) {
            QString dayName;
            DayNameOfNumber(d, dayName);
            for (int c = 50; c >= 1; --c) {
                const QString cell = TrimText(z->ZamanTablosu->Cell(c, d));
                if (cell.isEmpty() || IsValidLessonTimeRange(cell))
                    continue;
                ++found;
                    memo->InsertFirst(QStringLiteral("  - ") + TurkishCase(dayName, QStringLiteral("B"))
                                  + QStringLiteral(" günü ") + QString::number(c)
                                  + QStringLiteral(". Dersin GİRİŞ/ÇIKIŞ Saati ") + Quote + cell + Quote
                                  + QStringLiteral(" hatalı girilmiş..."));
            }
        }
        closeSection(found, QStringLiteral("Hata: ZAMAN TABLOSU;"));
    }

    // Bell sound files; the box texts as they stand.
    if (Tfrm_melodiler* w = frm_melodiler) {
        struct BellTest {
            const Edit* path;
            const CheckBox* enabled;   // null: always tested
            const char* line;
        };
        const BellTest tests[] = {
            {w->txt_ogr_zili, w->chk_ogr_zili_cal,
             "  - Seçilmiş olan öğrenci giriş melodisi yerinde yok. Başka bir melodi seçin."},
            {w->txt_ogrt_zili, nullptr, "  - Seçilmiş olan öğretmen giriş melodisi yerinde yok. Başka bir melodi seçin"},
            {w->txt_cikis_zili, nullptr, "  - Seçilmiş olan öğrenci çıkış melodisi yerinde yok. Başka bir melodi seçin"},
            {w->txt_ist_marsi, w->chk_ist_marsi_cal,
             "  - Seçilmiş olan İstiklâl Marşı dosyası yerinde yok. Başka bir dosya seçin"},
            {w->txt_alarm_sesi, nullptr, "  - Seçilmiş olan Alarm sesi dosyası yerinde yok. Başka bir dosya seçin"},
            {w->txt_Ogrt_anonsu, w->chk_ogrt_anons,
             "  - Seçilmiş olan Öğretmen Anonsu dosyası yerinde yok. Başka bir anons seçin veya anonsu iptal edin.."},
            {w->txt_Ogr_anonsu, w->chk_ogr_anons,
             "  - Seçilmiş olan Öğrenci Anonsu dosyası yerinde yok. Başka bir anons seçin veya anonsu iptal edin.."},
        };
        int found = 0;
        for (const BellTest& t : tests) {
            if (FileExists(t.path->text()) || (t.enabled && !t.enabled->isChecked()))
                continue;
            ++found;
            memo->InsertFirst(QString::fromUtf8(t.line));
        }
        closeSection(found, QStringLiteral("Hata: MELODİ AYARLARI;"));
    }

    if (result && frm_ana)
        frm_ana->btn_zili_kapat->click();
    if (frm_muzik_list)
        frm_muzik_list->RebuildMusicDisplayList();
    if (!result)
        memo->Add(QStringLiteral(" --> Zil sisteminin çalışmasını engelleyecek herhangi bir hata tespit edilememiştir."));
    return result;
}
