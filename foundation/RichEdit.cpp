#include "foundation/RichEdit.h"
#include "foundation/RtfText.h"
#include "platform/Errors.h"

#include <QFile>
#include <QFileInfo>

RichEdit::RichEdit(QWidget* parent) : QTextBrowser(parent)
{
    setReadOnly(true);
    setOpenLinks(false);
}

bool RichEdit::LoadFromFile(const QString& path)
{
    QFile file(path);
    // Help texts are small regular files; anything else (a folder, a pipe) is not one.
    if (!QFileInfo(path).isFile())
        return false;
    constexpr qint64 MaxHelpBytes = 4 * 1024 * 1024;
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxHelpBytes)
        return false;
    setHtml(RtfToHtml(file.read(MaxHelpBytes)));
    return true;
}

void RichEdit::LoadHelpFile(const QString& path)
{
    if (!LoadFromFile(path))
        throw FileError(QStringLiteral("\"%1\" dosyası açılamadı.").arg(path));
}
