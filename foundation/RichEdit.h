#pragma once
// The read-only rich-text box of the help panes: it shows a help file through the one RTF
// reader. A missing or unreadable file leaves the text as it was.
#include <QTextBrowser>

class RichEdit : public QTextBrowser {
    Q_OBJECT
public:
    explicit RichEdit(QWidget* parent = nullptr);
    // True when the file was read.
    bool LoadFromFile(const QString& path);
    // The same for a help text whose absence is an error: throws FileError.
    void LoadHelpFile(const QString& path);
    int Tag = 0;
};
