#include "sound/ShutdownTimeEditor.h"
#include "foundation/Procedureler.h"

namespace {
const QChar Colon = QLatin1Char(':');

bool ColonAt(const QString& text, int i)
{
    return i >= 0 && i < text.size() && text[i] == Colon;
}

ShutdownTimeKey Backspace(QString text, int caret)
{
    if (caret <= 0)
        return {text, caret, false};
    if (ColonAt(text, caret - 1))
        --caret;
    if (caret <= 0)
        return {text, caret, false};
    text[caret - 1] = QLatin1Char('0');
    --caret;
    if (ColonAt(text, caret - 1))
        --caret;
    return {text, caret, false};
}

bool DigitRefused(const QString& text, int caret, int digit)
{
    switch (caret) {
    case 0: return digit > 2;                                              // hour tens
    case 1: return !text.isEmpty() && text[0] == QLatin1Char('2') && digit >= 4;  // hours up to 23
    case 2:
    case 3: return digit > 5;                                              // minute tens
    default: return false;
    }
}

ShutdownTimeKey Digit(QString text, int caret, QChar key)
{
    if (DigitRefused(text, caret, key.digitValue()))
        return {text, caret, true};
    if (ColonAt(text, caret))
        ++caret;
    if (caret >= text.size()) {
        // Typed at the end: the text would grow, which five characters do not allow.
        if (text.size() + 1 > 5)
            return {text, 0, false};
        text.append(key);
        return {text, caret + 1, false};
    }
    text[caret] = key;
    ++caret;
    if (ColonAt(text, caret))
        ++caret;
    return {text, caret, false};
}
} // namespace

ShutdownTimeKey TypeIntoShutdownTime(const QString& text, int caret, QChar key)
{
    const bool digit = key >= QLatin1Char('0') && key <= QLatin1Char('9');
    if (!digit && key != QLatin1Char('\b'))
        return {text, caret, false};
    if (text.isEmpty()) {
        // The box is empty until the settings are loaded: editing starts from midnight,
        // and a key that changes nothing leaves it empty.
        const QString start = QStringLiteral("00:00");
        ShutdownTimeKey r = TypeIntoShutdownTime(start, 0, key);
        if (r.text == start && r.caret == 0)
            return {text, caret, r.beep};
        return r;
    }
    caret = qBound(0, caret, int(text.size()));
    return digit ? Digit(text, caret, key) : Backspace(text, caret);
}

bool ShutdownTimeAccepted(const QString& text)
{
    const QString t = TrimText(text);
    if (t.isEmpty())
        return true;
    const int hour = StrToInt(t.mid(0, 2));
    const int minute = t.size() >= 5 ? StrToInt(t.mid(3, 2)) : 0;
    const int second = t.size() >= 8 ? StrToInt(t.mid(6, 2)) : 0;
    return (hour < 24 && minute < 60 && second < 60) || (hour == 24 && minute == 0 && second == 0);
}
