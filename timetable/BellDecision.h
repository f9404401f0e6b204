#pragma once
// The bell decision: the time of day and one of today's rows to a BellActionCode.
#include <QString>
#include <QtGlobal>

// Returns "B", "U", "O", "G", "C", "1" or "2" for a row of 11 characters; a row whose
// times do not convert raises ConvertError. It reads the melody, music, settings and main
// windows and applies the effects, so it is defined with the start-up, above the windows.
// Given pumpAfterBell, a decision that rings ("O", "G", "1", "2") leaves its message pump
// to the caller, which runs it once the bell sounds: nothing may come between a bell's
// tick and its sound.
QString DecideBellAction(const QString& row, bool* pumpAfterBell = nullptr);

// What the decision reads besides the row and the time of day.
struct BellSettings {
    qint64 leadMs = 120000;             // StudentBellLeadMs as stored
    int studentBellSeconds = 0;         // To, play time of the student entry bell
    int teacherBellSeconds = 0;         // Tg, play time of the teacher entry bell
    bool studentBellOn = false;         // chk_ogr_zili_cal
    bool teacherAnnouncementOn = false; // chk_ogrt_anons
    bool studentAnnouncementOn = false; // chk_ogr_anons
    bool musicPlaying = false;          // MLP1 plays
};

enum class BellBalloon { None, StudentEntry, TeacherEntry, Exit };

// The code and the effects it carries, in the order they apply: the delay timer, the
// music stop, the message pump, the balloon.
struct BellOutcome {
    QString code = QStringLiteral("B");
    int test = 11;                  // the test (1..11) that ended the decision
    bool resetDelay = false;        // MuzikGecikmesi off, Tag 0, Interval := MusicDelayInterval
    bool startDelay = false;        // ... and then on
    bool setDelayInterval = false;  // MuzikGecikmesi.Interval := MusicDelayInterval
    bool stopMusic = false;         // stop break music through Sp3 (unless held)
    bool pump = false;              // handle pending messages once
    BellBalloon balloon = BellBalloon::None;
};

// The tray balloon's text of a bell sounded for the row at nowMs.
QString BalloonText(BellBalloon kind, const QString& row, int nowMs);

// The student-bell lead in whole seconds (as ms); a negative one is none.
qint64 StudentBellLead(qint64 leadMs);
// The decision over values. Row is trimmed first; its start and end are read only when a
// test needs them, so an unreadable end raises ConvertError only outside the windows of
// the tests before it.
BellOutcome DecideBell(const QString& row, int nowMs, const BellSettings& settings);
