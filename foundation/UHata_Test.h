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

    void FormActivate();
    void Timer1Timer();
};

extern Ttest* test;

// Appends one line at the end of the error list.
void AddErrorLine(const QString& line);
// Examines the configuration, lists what it finds; true when it found anything.
bool CheckSettings();
