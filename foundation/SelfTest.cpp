/*
 * Checks a configuration handed over as plain values and reports what is wrong as Turkish lines,
 * without changing the input. ExamineSettings takes the music entries, scheduled tasks, timetable
 * cells and bell files in that order and passes over a section that has no value. The sections
 * share one list that grows from the top, so closeSection has to run after a section's own lines
 * to land its heading above them. The caller supplies the time check and gets back the positions
 * of the lost music entries.
 */
#include "foundation/SelfTest.h"
#include "foundation/Procedureler.h"

#include <QFileInfo>

namespace {
bool FileExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool Holds(const QStringList& lines, const QString& line)
{
    for (const QString& l : lines)
        if (l.compare(line, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

const QChar Quote(QLatin1Char('"'));

const char* const BellLines[SelfTestBells] = {
    "  - Seçilmiş olan öğrenci giriş melodisi yerinde yok. Başka bir melodi seçin.",
    "  - Seçilmiş olan öğretmen giriş melodisi yerinde yok. Başka bir melodi seçin",
    "  - Seçilmiş olan öğrenci çıkış melodisi yerinde yok. Başka bir melodi seçin",
    "  - Seçilmiş olan İstiklâl Marşı dosyası yerinde yok. Başka bir dosya seçin",
    "  - Seçilmiş olan Alarm sesi dosyası yerinde yok. Başka bir dosya seçin",
    "  - Seçilmiş olan Öğretmen Anonsu dosyası yerinde yok. Başka bir anons seçin veya anonsu iptal edin..",
    "  - Seçilmiş olan Öğrenci Anonsu dosyası yerinde yok. Başka bir anons seçin veya anonsu iptal edin..",
};
} // namespace

SelfTestResult ExamineSettings(const SelfTestInput& in)
{
    SelfTestResult result;
    // Every finding goes on top of the list, so the sections end up in reverse order.
    QStringList& memo = result.lines;
    // A section that found anything gets its heading and a blank line above its lines.
    const auto closeSection = [&](int found, const QString& heading) {
        if (found == 0)
            return;
        result.found = true;
        // The heading goes in first and the blank line second, which leaves the blank line
        // uppermost.
        memo.prepend(heading);
        memo.prepend(QString());
    };

    // Music list: entries whose files are gone leave the list.
    if (in.musicPaths) {
        int found = 0;
        for (int i = 0; i < in.musicPaths->size(); ++i) {
            const QString& path = in.musicPaths->at(i);
            if (FileExists(path))
                continue;
            // Added before the first lost path, so it ends up below them all: with a.mp3 and b.mp3
            // gone, the list reads b.mp3, a.mp3, then this sentence.
            if (found++ == 0)
                memo.prepend(QStringLiteral("  İsmli dosyalar yerinde olmadığı için Müzik Listesinden çıkarıldı."));
            memo.prepend(QStringLiteral("  - ") + path);
            // Positions refer to the list as passed in. A caller deleting by them has to begin
            // with the last one, since each removal shifts the entries behind it.
            result.missingMusic.push_back(i);
        }
        closeSection(found, QStringLiteral("Uyarı: MÜZİK LİSTESİ;"));
    }

    // Scheduled tasks, rows 50 down to 1, so that their lines stand in ascending order.
    if (in.tasks) {
        int found = 0;
        for (int r = 50; r >= 1; --r) {
            const QString melody = TrimText((*in.tasks)[r].melody);
            if (!melody.isEmpty() && !FileExists(melody)) {
                ++found;
                const QString line = QStringLiteral("  - Zaman tablosunda ") + QString::number(r)
                    + QStringLiteral(". satırındaki <<") + melody + QStringLiteral(">> Melodi mevcut değil...");
                if (!Holds(memo, line))
                    memo.prepend(line);
            }
            const QString time = TrimText((*in.tasks)[r].time);
            // The check takes a range, so a lone time is completed to one: "08:30" is tested as
            // "08:30-00:00". The function must be set once a time or cell is filled in, as calling
            // an empty std::function throws.
            if (!time.isEmpty() && !in.validLessonTimeRange(time + QStringLiteral("-00:00"))) {
                ++found;
                memo.prepend(QStringLiteral("  - Zaman tablosunun ") + QString::number(r)
                             + QStringLiteral(". satırındaki saat bilgisi ") + Quote + time + Quote
                             + QStringLiteral(" hatalı girilmiş.."));
            }
        }
        closeSection(found, QStringLiteral("Hata: GENEL AYARLAR-->ZAMANLANMIŞ GÖREVLER;"));
    }

    // Timetable, Sunday's last column first.
    if (in.timetable) {
        int found = 0;
        // Day 1, column 1 is examined last and so stands first under the heading. Index 0 of
        // either dimension is not read.
        for (int d = 7; d >= 1; --d) {
            QString dayName;
            DayNameOfNumber(d, dayName);
            for (int c = 50; c >= 1; --c) {
                const QString cell = TrimText((*in.timetable)[d][c]);
                if (cell.isEmpty() || in.validLessonTimeRange(cell))
                    continue;
                ++found;
                memo.prepend(QStringLiteral("  - ") + TurkishCase(dayName, QStringLiteral("B"))
                             + QStringLiteral(" günü ") + QString::number(c)
                             + QStringLiteral(". Dersin GİRİŞ/ÇIKIŞ Saati ") + Quote + cell + Quote
                             + QStringLiteral(" hatalı girilmiş..."));
            }
        }
        closeSection(found, QStringLiteral("Hata: ZAMAN TABLOSU;"));
    }

    // Bell sound files.
    if (in.bells) {
        int found = 0;
        for (int k = 0; k < SelfTestBells; ++k) {
            const SelfTestBell& b = (*in.bells)[k];
            // A missing file, or an empty path, counts only while the bell's play box is ticked.
            if (FileExists(b.path) || !b.tested)
                continue;
            ++found;
            memo.prepend(QString::fromUtf8(BellLines[k]));
        }
        closeSection(found, QStringLiteral("Hata: MELODİ AYARLARI;"));
    }

    // The list is still empty here, so this becomes its only line.
    if (!result.found)
        memo << QStringLiteral(" --> Zil sisteminin çalışmasını engelleyecek herhangi bir hata tespit edilememiştir.");
    return result;
}
