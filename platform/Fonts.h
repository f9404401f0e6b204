#pragma once
// The windows name the typefaces of the original desktop ("MS Sans Serif", "Tahoma", ...).
// They are absent here: each name is mapped once, at start-up, to an installed family of
// the same metrics or look, so the names stay in the code.
#include <QString>
#include <QStringList>

namespace Fonts {
// Installs the mapping; call once the application object exists.
void MapWindowsFamilies();
// The installed families that stand in for a Windows family (empty for another name).
QStringList Substitutes(const QString& windowsFamily);
} // namespace Fonts
