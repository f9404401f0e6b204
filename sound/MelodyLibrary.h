#pragma once
// The melody library's computations: how a file shows in the melody tree (its text, its
// icon and its place) and the file operations of the library folder.
#include <QString>

#include <atomic>

// Icon indexes of the tree's image list.
namespace MelodyIcon {
constexpr int Wave = 1, Scrambled = 2, Mp3 = 3, Rmi = 5, Midi = 6, Other = 7, NewMelody = 16;
}

// The new-melody mark in front of an added file's name.
inline constexpr char NewMelodyMark = '@';

// The display form of a file name: lower case by the Turkish rules, each word capitalised
// ("OKUL ZILI.MP3" -> "Okul Zılı.Mp3").
QString MelodyDisplayName(const QString& fileName);
// The icon of a node text by its extension upper-cased by the Turkish rules; with
// markRule a text that begins with the new-melody mark gets MelodyIcon::NewMelody.
int MelodyIconIndex(const QString& nodeText, bool markRule);
// The tree's order of node texts: Turkish alphabetical, letter case ignored (ties by
// the texts themselves).
bool MelodyNodeLess(const QString& a, const QString& b);

// The name without the new-melody mark ("@zil.mp3" and "@ zil.mp3" -> "zil.mp3"); empty
// when the (trimmed) name carries no mark or nothing is left.
QString UnmarkedMelodyName(const QString& name);
// Two melody paths compared as the path boxes are (Turkish case, blanks at the ends).
bool SameMelodyPath(const QString& a, const QString& b);

// Copies a file into the library folder under its name with the new-melody mark; an
// existing file of that name, a folder or an unreadable file is left alone (false). The
// copy is named only once whole; when stop is set before that, nothing is left (false).
bool CopyIntoLibrary(const QString& sourcePath, const QString& folder, const std::atomic_bool* stop = nullptr);
// Renames a file, replacing one of the new name, in one step: either the new name holds
// the whole file and the old name is gone, or nothing changed (false).
bool RenameReplacing(const QString& from, const QString& to);
