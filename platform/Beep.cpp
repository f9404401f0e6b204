#include "platform/Beep.h"

#include <QApplication>

namespace {
int beeps = 0;
}

namespace Beep {
void MessageBeep(unsigned)
{
    ++beeps;
    QApplication::beep();
}

int Count()
{
    return beeps;
}
} // namespace Beep
