#pragma once
// The music list's computations over values: the texts of its rows, its list files, the
// play-order draws, the rename's pieces and the position bar's figures.
#include "foundation/ProgramState.h"
#include "foundation/TextFile.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// The most entries the list takes: the settings file carries every path, and this many
// paths of up to about 800 bytes keep it inside what its reader accepts (MaxTextFileBytes).
constexpr int MaxMusicEntries = 10000;
// The warning shown when an addition finds the list full.
QString MusicListFullText();

// The file name of a path: after its last "\" or "/", the whole path without one.
QString MusicFileName(const QString& path);
// The full form of a row at 1-based position n: n, ". ", the drive character as given,
// ": " and the file name through TurkishCase mode "I". Every full-form row is made here.
QString FullRow(int n, const QString& drive, const QString& name);
// The display row of an entry at 1-based position n in its full form: n, ". ", the first
// character of the trimmed path upper-cased (ASCII letters only), ": ", and the file name
// through TurkishCase mode "I".
QString MusicRowText(int n, const QString& path);
// The full form with the drive character by TurkishCase mode "B" from the path's first
// character (the path as it stands, not trimmed).
QString MusicRowTextTurkish(int n, const QString& path);
// The short forms: n, ". " and a name; NamedRowText takes the file name through
// TurkishCase mode "I" (the load command), PlainRowText the name as it is.
QString NamedRowText(int n, const QString& path);
QString PlainRowText(int n, const QString& name);

// The file of an entry's path (trimmed) exists.
bool MusicFileExists(const QString& path);

// A music list file: one path a line. Read with the encoding of its byte-order mark, else
// Windows-1254 (its encoding is returned through encoding). Only a regular file of at most
// MaxTextFileBytes and MaxListFileLines is read, and only text; anything else throws FileError.
QStringList ReadMusicListFile(const QString& fileName, TextEncoding* encoding = nullptr);
// A play list's lines, read as a music list file is, except that bytes without a mark that
// are valid UTF-8 (and not plain ASCII) read as UTF-8, as players on Linux write them.
QStringList ReadPlaylistFile(const QString& fileName);
// Writes the paths, every line ended by CR LF, replacing the file whole; throws FileError.
void WriteMusicListFile(const QString& fileName, const QStringList& paths, TextEncoding encoding);

// The pieces of a rename: the folder (up to and including its last separator, empty when
// there is none), the ending (the last four characters of the trimmed file name) and the
// base offered for editing (the rest, trimmed, through TurkishCase mode "I").
struct RenameParts {
    QString folder, base, ending;
};
RenameParts SplitForRename(const QString& path);
// The nine characters a new file name may not hold, in their order.
QString ForbiddenNameCharacters();
bool HasForbiddenCharacter(const QString& name, const QString& forbidden);
// The warning shown for a name with a forbidden character.
QString ForbiddenNameText();

// "MM:SS" of a duration: minutes and seconds each kept in one byte, two digits at least.
// A negative duration counts as 0.
QString MillisecondsToMinSecText(qint64 ms);

// The position bar of a track of length L at position P (ms): the knob's left, the whole
// percentage, the text drawn beside the bar and the window caption. A track whose length
// is 0 or unknown has no figures (valid false): the bar is drawn empty.
struct PositionBarFigures {
    bool valid = false;
    int knobLeft = 0;
    int percent = 0;
    QString percentText;
    QString caption;
};
PositionBarFigures PositionBarOf(qint64 length, qint64 position);

// True when every entry has been played in this pass (also for an empty list).
bool AllPlayed(const std::vector<ParDur>& states);
void ClearPlayed(std::vector<ParDur>& states);
// Draws entries with draw(count) (0..count-1) until one is unplayed, at most limit draws;
// the last draw stands when none was. count must be above 0.
int DrawUntilUnplayed(const std::vector<ParDur>& states, int count, const std::function<int(int)>& draw,
                      int limit = 1001);

// The mark of a row whose file could not be played.
inline constexpr char UnplayableSuffix[] = "----> [ Desteknenmiyor. ]";
QString MarkUnplayable(const QString& row);
bool IsMarkedUnplayable(const QString& row);
