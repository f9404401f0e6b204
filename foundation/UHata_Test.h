#pragma once
// The error-detection window "test": the error list Memo1 that the self-test fills and
// other routines append lines to.
#include "platform/Controls.h"
#include "platform/Timer.h"

#include <QWidget>

class Ttest : public QWidget {
    Q_OBJECT
public:
    Ttest();

    Panel* Panel1;
    Label* Label1;
    Memo* Memo1;                // the error list
    Timer* Timer1;              // 30000 ms, enabled from creation

    // Each activation: a beep, and the closing timer runs again.
    void FormActivate();
    // Closes the window once the bell system runs.
    void Timer1Timer();

protected:
    void changeEvent(QEvent* event) override;
};

extern Ttest* test;

// Appends one line at the end of the error list.
void AddErrorLine(const QString& line);
// A line that stands in the error list until it is withdrawn (an empty text withdraws it):
// it is appended when set, and the self-test, which fills the list afresh, appends it again.
void SetStandingErrorLine(const QString& line);
QString StandingErrorLine();
// Examines the configuration (music list, scheduled tasks, timetable, bell sound files),
// lists what it finds in the error list (and the standing line after it) and removes music
// entries whose files are gone;
// switches the bell system off (btn_zili_kapat) when it found anything. True when it found
// anything. Raises nothing of its own. It reads and acts on every window, so it is defined
// with the start-up; the examination itself is ExamineSettings (foundation/SelfTest.h).
bool CheckSettings();
// True while the bell system runs (the main window's bell timer is on); defined with the
// start-up.
bool BellSystemRunning();
