// Moving the settings values to and from the windows' controls; the line layout itself is
// plain code in foundation/SettingsFile.
#include "foundation/SettingsFile.h"
#include "foundation/ProgramFolder.h"
#include "foundation/ProgramState.h"
#include "foundation/Procedureler.h"
#include "music/UMuzik_List.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "scheduler/AnaPencere.h"
#include "settings/AutoStart.h"
#include "settings/UGenelAyarlar.h"
#include "sound/UMelodiler.h"
#include "sound/port.h"
#include "timetable/LessonTiming.h"
#include "timetable/Timetable.h"
#include "timetable/UZtablosu.h"

#include <QDir>


namespace {
// Encoding of the last file that LoadSettings applied whole; SaveSettings writes with it, so a
// save keeps the encoding the file came in.
TextEncoding bufferEncoding = TextEncoding::Ansi;

QString SettingsFileName()
{
    return ProgramFile(QStringLiteral("Ayarlar.vmq"));
}

// The order is the bell index k shared by MelodyEdits, MelodySpins, MelodyBars and the arrays of
// MelodySection, so one k must mean the same bell in all of them. LoadSettings relies on 0 being
// the student bell and 6 the student announcement.
std::array<Edit*, BellKinds> MelodyEdits(Tfrm_melodiler* w)
{
    return {w->txt_ogr_zili, w->txt_ogrt_zili, w->txt_cikis_zili, w->txt_ist_marsi, w->txt_saygi_durusu,
            w->txt_alarm_sesi, w->txt_Ogr_anonsu, w->txt_Ogrt_anonsu, w->txt_kitap_anonsu};
}

// The numbers in the names skip 400 and 700, so an index cannot be worked out from a name: SE500
// is index 3.
std::array<SpinEdit*, BellKinds> MelodySpins(Tfrm_melodiler* w)
{
    return {w->SE100, w->SE200, w->SE300, w->SE500, w->SE600, w->SE800, w->SE900, w->SE1000, w->SE1100};
}

std::array<TrackBar*, BellKinds> MelodyBars(Tfrm_melodiler* w)
{
    return {w->T100, w->T200, w->T300, w->T500, w->T600, w->T800, w->T900, w->T1000, w->T1100};
}

// Saving and loading both go through this order, so moving a box here changes which setting an
// already saved value belongs to.
std::array<CheckBox*, 9> MelodyBoxes(Tfrm_melodiler* w)
{
    return {w->chk_ogr_zili_cal, w->chk_ist_marsi_cal, w->chk_ogrt_anons, w->chk_ogr_anons, w->chk_ktp_anons,
            w->chk_Bil_kapat, w->chk_otomatik_kapat, w->chk_cumartesi, w->chk_pazar};
}

// This order serves SaveSettings; ApplyGeneralSection sets b[0] to b[10] by hand, so a change here
// must be made there too.
std::array<CheckBox*, 11> GeneralBoxes(Tfrm_ayarlar* w)
{
    return {w->chk_Zgorev_devre_disi, w->chk_devre_disi, w->chk_oto_calis, w->chk_TeMuzikCal, w->chk_sessiz,
            w->chk_LPT1, w->chk_ses_sifirla, w->chk_Com1, w->chk_Com2, w->chk_zil_bildirimi, w->chk_usb_port};
}

std::vector<FlagEntry> ListFlags(const CheckListBox* list)
{
    std::vector<FlagEntry> flags;
    for (int i = 0; i < list->Count(); ++i)
        flags.push_back(list->Checked(i));
    return flags;
}

// An entry without a value leaves its item alone, and surplus entries or items are ignored. With
// true, no value and false for a list of five, item 0 is checked, item 2 is cleared and items 1, 3
// and 4 stay as they were.
void ApplyFlags(CheckListBox* list, const std::vector<FlagEntry>& flags)
{
    for (int i = 0; i < int(flags.size()) && i < list->Count(); ++i)
        if (flags[i])
            list->setChecked(i, *flags[i]);
}

// The fields start at 0 and the grid's data at column 1. A row with fewer fields than the grid has
// columns leaves the remaining cells as they were.
void ApplyRow(StringGrid* grid, int row, const QStringList& fields)
{
    for (int i = 0; i < fields.size(); ++i)
        grid->setCell(i + 1, row, fields.at(i));
}

void RefreshTaskTable(const StringGrid* grid)
{
    for (int r = 1; r <= 50; ++r)
        for (int c = 1; c <= 6; ++c)
            TaskTable[r][c] = grid->Cell(c, r);
}

// The interval is read back from the timer, so MusicDelayInterval is what the timer really took.
// DecideBellAction later resets the timer from it.
void SetMusicDelay(int ms)
{
    if (frm_ana)
        frm_ana->MuzikGecikmesi->setInterval(ms);
    MusicDelayInterval = frm_ana ? frm_ana->MuzikGecikmesi->Interval() : ms;
}

void ApplyMelodySection(Tfrm_melodiler* w, const MelodySection& m)
{
    const auto edits = MelodyEdits(w);
    for (int k = 0; k < BellKinds; ++k)
        edits[k]->setText(m.melodyFile[k]);
    w->txt_BKSaati->setText(m.shutdownTimeText);
    // Text that is no time gives MsecsPerDay, one past the last millisecond of a day, so no time
    // of day equals it.
    ShutdownTime = ParseTimeOfDay(m.shutdownTimeText).value_or(MsecsPerDay);
    const auto spins = MelodySpins(w);
    for (int k = 0; k < BellKinds; ++k)
        spins[k]->setText(m.durationText[k]);
    const auto bars = MelodyBars(w);
    for (int k = 0; k < BellKinds; ++k)
        bars[k]->setPosition(m.volume[k]);
    const auto boxes = MelodyBoxes(w);
    for (int i = 0; i < 9; ++i)
        boxes[i]->setChecked(m.boxes[i]);
    ApplyFlags(w->okuma_saati, m.readingHours);
    w->UpdateMelodyControlStates();
}

void ApplyGeneralSection(Tfrm_ayarlar* w, const GeneralSection& g)
{
    // Whole seconds only: 2500 ms puts 2 into the spin. SetMusicDelay below is fed from the spin,
    // so the timer then runs with 2000 ms.
    w->txt_MGecikme->setValue(g.musicDelayMs / 1000);
    MusicDelayText = MillisecondsToTimeText(g.musicDelayMs);
    w->txt_com1_deger_gonder->setText(g.com1Digit);
    w->chk_bilgi_ekrani->setChecked(g.infoScreen);
    ApplyFlags(w->Muzik_cal_tenf_list, g.breaks);
    const auto& b = g.boxes;
    w->chk_Zgorev_devre_disi->setChecked(b[0]);
    w->z_Timer1->setEnabled(true);
    // Cleared before the box is looked at, so that true from an earlier load does not survive a
    // file with the box off.
    BeepWhenBellOff = false;
    w->chk_devre_disi->setChecked(b[1]);
    if (b[1])
        BeepWhenBellOff = true;
    w->chk_oto_calis->setChecked(b[2]);
    w->chk_TeMuzikCal->setChecked(b[3]);
    w->chk_sessiz->setChecked(b[4]);
    w->chk_LPT1->setChecked(b[5]);
    if (!b[5])
        Out32(0x378, 0);
    w->chk_ses_sifirla->setChecked(b[6]);
    w->chk_Com1->setChecked(b[7]);
    if (b[7])
        ReleaseComPowerPort();
    w->chk_Com2->setChecked(b[8]);
    if (b[8])
        ReleaseComPowerPort();
    w->chk_zil_bildirimi->setChecked(b[9]);
    w->chk_usb_port->setChecked(b[10]);
    if (!b[10])
        w->cbx_usb_port->setEnabled(false);
    w->SetUsbPortName(g.usbPortName);
    for (int r = 1; r <= TaskRows; ++r)
        ApplyRow(w->ZGorevler, r, g.taskRows[r]);
    // Best effort here: an entry that cannot be written must not stop a load half-way.
    try {
        UpdateAutoStart();
    } catch (const std::exception&) {
    }
    RefreshTaskTable(w->ZGorevler);
    SetMusicDelay(w->txt_MGecikme->Value() * 1000);
    w->ApplyGeneralOptions();
}

// Every spin edit's number as the spin itself holds it: outside its range the nearest
// bound, so that no handler of the load and no timer meets a number it cannot use.
void BringSpinsIntoRange(SettingsValues& v)
{
    const auto inRange = [](const SpinEdit* spin, int number) {
        return QString::number(SpinEdit::ReadValue(QString::number(number), spin->MinValue, spin->MaxValue).value());
    };
    if (v.melody && frm_melodiler) {
        const auto spins = MelodySpins(frm_melodiler);
        // Text that is no number becomes 0 through toInt and then moves to the nearest bound: with
        // a range of 1 to 60, "abc" gives 1 and 75 gives 60.
        for (int k = 0; k < BellKinds; ++k)
            v.melody->durationText[k] = inRange(spins[k], v.melody->durationText[k].toInt());
    }
    if (v.general && frm_ayarlar) {
        // (The music delay's line holds milliseconds; applying it brings its spin into range.)
        v.general->com1Digit = inRange(frm_ayarlar->txt_com1_deger_gonder, v.general->com1Digit.toInt());
    }
    if (v.timetable && frm_ztablo) {
        v.timetable->leadText = inRange(frm_ztablo->txt_ogr_zili_cal_suresi, v.timetable->leadSec);
        // Taken from the corrected text so that number and text agree; LoadSettings passes leadSec
        // on to LoadingStudentBellTimes.
        v.timetable->leadSec = v.timetable->leadText.toInt();
    }
}

void ApplyTimetableSection(Tfrm_ztablo* w, const TimetableSection& t)
{
    w->txt_ogr_zili_cal_suresi->setText(t.leadText);
    // As its check has left it.
    StudentBellLeadMs = w->txt_ogr_zili_cal_suresi->Value() * 1000;
    for (int d = 1; d <= TimetableDays; ++d)
        ApplyRow(w->ZamanTablosu, d, t.days[d]);
    // Must follow the grid rows, because it reads today's lessons from ZamanTablosu.
    LoadTodayLessonRows();
}

void ApplyMusicSection(Tfrm_muzik_list* w, const MusicSection& mu)
{
    w->tb_muzik_sesi->setPosition(mu.volume);
    w->rb_sirali->setChecked(mu.sequential);
    w->rb_karisik->setChecked(mu.shuffled);
    // Without paths in the section the present list stays; a list that is there but empty replaces
    // it.
    if (mu.paths)
        w->ReplaceMusicList(*mu.paths);
    w->SavePlayOrder();
}
} // namespace

TextEncoding SettingsBufferEncoding()
{
    return bufferEncoding;
}

// True from a refused read of the settings file until a load succeeds, be it of that file or of a
// backup.
bool SettingsSaveHeld()
{
    return ReadWasRefused(SettingsFileName());
}

// Gathers one section for each window that exists, turns them into lines and replaces the file.
// ShutdownTime, TaskTable, the music delay and the student bell lead are updated on the way, so a
// save that throws later has already put the earlier ones into effect.
void SaveSettings()
{
    // What the windows hold after a refused load is not the school's settings: the file
    // stays as it is until it loads.
    if (SettingsSaveHeld())
        throw FileError(QStringLiteral("Ayarlar kaydedilmedi: ayarlar dosyası \"%1\" son yüklenişinde yüklenemediği için "
                                       "üzerine yazılmıyor, okulun ayarları kaybolmasın diye olduğu gibi korunuyor. "
                                       "Dosyayı düzeltin ya da \"Yedek Yükle\" ile bir yedek yükleyin; ayarlar "
                                       "yüklendiğinde kaydetme yeniden çalışır.")
                            .arg(QDir::toNativeSeparators(SettingsFileName())));
    // The text is built privately and replaces the buffer only when complete, so a save
    // started while another one is under way can never append to its half-built text.
    SettingsValues v;
    if (auto* w = frm_melodiler) {
        MelodySection m;
        const auto edits = MelodyEdits(w);
        for (int k = 0; k < BellKinds; ++k)
            m.melodyFile[k] = edits[k]->text();
        m.shutdownTimeText = w->txt_BKSaati->text();
        const QString shutdown = m.shutdownTimeText.trimmed();
        // The field holds hours and minutes, so seconds are appended: 12:30 is read as 12:30:00,
        // which is 45000000 ms. Unreadable text only brings up a message; ShutdownTime keeps its
        // value and the save goes on.
        if (shutdown.isEmpty()) {
            ShutdownTime = MsecsPerDay;     // no timed shutdown
        } else if (const auto t = ParseTimeOfDay(shutdown + QStringLiteral(":00"))) {
            ShutdownTime = *t;
        } else {
            Dialogs::MessageBoxNoWait(
                QStringLiteral("Bilgisayarın kapanış saati yanlış girilmiş. Lütfen kapanış saatini "
                               "[saat:dakika] formatında giriniz?\r   Örn: 12:30 veya 08:10 gibi"),
                QStringLiteral("Hata..."), Dialogs::Warning);
        }
        const auto spins = MelodySpins(w);
        const auto bars = MelodyBars(w);
        for (int k = 0; k < BellKinds; ++k) {
            m.durationText[k] = spins[k]->Text();
            m.volume[k] = bars[k]->Position();
        }
        const auto boxes = MelodyBoxes(w);
        for (int i = 0; i < 9; ++i)
            m.boxes[i] = boxes[i]->isChecked();
        m.readingHours = ListFlags(w->okuma_saati);
        v.melody = m;
    }
    if (auto* w = frm_ayarlar) {
        GeneralSection g;
        g.musicDelayMs = w->txt_MGecikme->Value() * 1000;
        g.com1Digit = w->txt_com1_deger_gonder->Text();
        g.infoScreen = w->chk_bilgi_ekrani->isChecked();
        g.breaks = ListFlags(w->Muzik_cal_tenf_list);
        const auto boxes = GeneralBoxes(w);
        for (int i = 0; i < 11; ++i)
            g.boxes[i] = boxes[i]->isChecked();
        g.usbPortName = w->UsbPortName();
        // Each row list starts empty and cell c is appended at position c - 1, which ApplyRow puts
        // back into column c.
        for (int r = 1; r <= TaskRows; ++r)
            for (int c = 1; c <= TaskCells; ++c)
                g.taskRows[r] << w->ZGorevler->Cell(c, r);
        RefreshTaskTable(w->ZGorevler);
        SetMusicDelay(w->txt_MGecikme->Value() * 1000);
        v.general = g;
    }
    if (auto* w = frm_ztablo) {
        TimetableSection t;
        t.leadText = w->txt_ogr_zili_cal_suresi->Text();
        // Called for its exception alone. It stands before StudentBellLeadMs is assigned, so bad
        // text leaves the old lead in force.
        StrToInt(t.leadText);                               // not a number: the save fails here
        StudentBellLeadMs = w->txt_ogr_zili_cal_suresi->Value() * 1000;
        for (int d = 1; d <= TimetableDays; ++d)
            for (int c = 1; c <= TimetableCells; ++c)
                t.days[d] << w->ZamanTablosu->Cell(c, d);
        v.timetable = t;
    }
    if (auto* w = frm_muzik_list) {
        MusicSection mu;
        mu.volume = w->tb_muzik_sesi->Position();
        mu.sequential = w->rb_sirali->isChecked();
        mu.shuffled = w->rb_karisik->isChecked();
        mu.paths = w->ListBox2->Items();
        v.music = mu;
    }
    const QStringList lines = BuildSettingsLines(v);
    if (frm_ana)
        frm_ana->ayar_list->setItems(lines);
    // Read back as the next start reads it before it replaces the file.
    if (lines.size() > 175)
        ReplaceTextFile(SettingsFileName(), lines, bufferEncoding, CheckSettingsFileText);
    const int breakNo = ShowBreakNumber();
    DrawPeriodStrip(DersNoGöster(), breakNo, 20);
}

// Reads, parses and corrects the values, and only then touches a window. An empty name means the
// program's own settings file; any other name is read in its place.
void LoadSettings(const QString& fileName)
{
    const QString path = fileName.isEmpty() ? SettingsFileName() : fileName;
    const TextFileContent content = ReadTextFile(path);

    // The whole file is checked before anything is applied: a file that would fail half-way
    // leaves every window, and the buffer, as it was.
    SettingsSections present;
    present.melody = frm_melodiler != nullptr;
    present.general = frm_ayarlar != nullptr;
    present.timetable = frm_ztablo != nullptr;
    present.music = frm_muzik_list != nullptr;
    SettingsValues v;
    try {
        v = ParseSettingsLines(content.lines, present);
    } catch (...) {
        // A refusal of the settings file itself makes SaveSettings throw from now on; a refused
        // backup marks only its own path.
        MarkReadRefused(path);
        throw;
    }
    BringSpinsIntoRange(v);
    // The windows take these three values one after another: the melody window already has its new
    // durations while the timetable window still shows the old lead. The file's own set is
    // therefore held here, after the correction of ranges, for as long as the sections are
    // applied.
    if (v.melody && v.timetable)
        LoadingStudentBellTimes =
            StudentBellTimes{v.timetable->leadSec, v.melody->durationText[0].toInt(), v.melody->durationText[6].toInt()};
    // The destructor clears the times on every way out, including an exception from a section;
    // otherwise they would outlive the load.
    struct LoadEnd {
        ~LoadEnd() { LoadingStudentBellTimes.reset(); }
    } loadEnd;

    if (v.melody && frm_melodiler)
        ApplyMelodySection(frm_melodiler, *v.melody);
    if (v.general && frm_ayarlar)
        ApplyGeneralSection(frm_ayarlar, *v.general);
    if (v.timetable && frm_ztablo)
        ApplyTimetableSection(frm_ztablo, *v.timetable);
    if (v.music && frm_muzik_list)
        ApplyMusicSection(frm_muzik_list, *v.music);
    // The buffer last, so that it only ever holds a file that was applied whole.
    if (frm_ana) {
        frm_ana->ayar_list->setItems(content.lines);
        bufferEncoding = content.encoding;
    }
    // The windows now hold a whole settings file (the school's own or a restored backup):
    // saving it may replace the settings file again.
    MarkReadAccepted(SettingsFileName());
}
