#pragma once
// A reader of plain RTF for the help panes: paragraphs, bold, "\'xx" bytes in
// Windows-1254 and "\uN" characters; font, colour and style tables, pictures and other
// destinations are skipped, and unknown control words are ignored. A text that is not
// RTF is shown as plain text. Never raises.
#include <QByteArray>
#include <QString>

// The text as HTML for a rich-text box (blanks and line breaks kept).
QString RtfToHtml(const QByteArray& bytes);
