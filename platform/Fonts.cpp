/*
 * Holds one table from Windows typeface names to replacement families and uses it twice: to
 * register the replacements with Qt and to answer which ones a name has. The families in a row
 * stand in order of preference, and both functions keep that order.
 */
#include "platform/Fonts.h"

#include <QFont>
#include <utility>

namespace Fonts {
namespace {
// Metric-compatible families first (Liberation, TeX Gyre), then a look-alike.
const std::pair<const char*, QStringList> Table[] = {
    {"MS Sans Serif", {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}},
    {"Microsoft Sans Serif", {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}},
    {"Arial", {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}},
    {"Tahoma", {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}},
    {"Courier New", {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")}},
    {"Century Schoolbook", {QStringLiteral("TeX Gyre Schola"), QStringLiteral("C059"), QStringLiteral("DejaVu Serif")}},
    {"Book Antiqua", {QStringLiteral("TeX Gyre Pagella"), QStringLiteral("P052"), QStringLiteral("DejaVu Serif")}},
    {"Arial Rounded MT Bold", {QStringLiteral("Comfortaa"), QStringLiteral("Liberation Sans")}},
    {"Candara", {QStringLiteral("Cantarell"), QStringLiteral("Liberation Sans")}},
};
} // namespace

QStringList Substitutes(const QString& windowsFamily)
{
    // The whole name must match, in any letter case: "tahoma" finds its row, while "Tahoma Bold"
    // gives an empty list.
    for (const auto& [name, families] : Table)
        if (windowsFamily.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return families;
    return {};
}

void MapWindowsFamilies()
{
    // Qt turns to these families only when the named one is not installed.
    for (const auto& [name, families] : Table)
        QFont::insertSubstitutions(QString::fromLatin1(name), families);
}
} // namespace Fonts
