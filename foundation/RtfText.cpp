/*
 * Turns the bytes of a help text into HTML for display. RtfToHtml looks at the start of the data
 * and hands it to RtfReader or, when it is not RTF, to PlainTextHtml. RtfReader walks the bytes
 * once, keeps the formatting of nested groups on a stack, and gathers text of equal weight into
 * runs that Flush escapes and adds to the HTML. Unknown control words are passed over, so their
 * formatting is lost but the text around them stays.
 */
#include "foundation/RtfText.h"
#include "foundation/TextFile.h"

#include <QStringDecoder>
#include <QStringList>
#include <vector>

namespace {
// The settings of one brace group. An inner group starts with a copy of the outer one's, and the
// closing brace brings the outer ones back.
struct GroupState {
    bool bold = false;
    bool skip = false;     // a destination whose text is not shown
    int unicodeSkip = 1;   // characters after "\uN" that stand in for it
};

class RtfReader {
public:
    explicit RtfReader(const QByteArray& bytes) : in(bytes) {}

    QString Html()
    {
        // The first entry stands for the text outside any group and is never popped, so back() is
        // valid even with too many closing braces.
        std::vector<GroupState> stack{GroupState{}};
        int pendingSkip = 0;   // fallback characters of the last "\uN" still to drop
        while (pos < in.size()) {
            const char c = in.at(pos++);
            GroupState& state = stack.back();
            if (c == '{') {
                // Pushing can move the stack's memory and leave the reference state dangling, so
                // the loop goes on at once and fetches it anew.
                stack.push_back(state);
                pendingSkip = 0;
                continue;
            }
            if (c == '}') {
                if (stack.size() > 1)
                    stack.pop_back();
                pendingSkip = 0;
                continue;
            }
            // Raw line breaks only wrap the RTF source; visible ones come from "\par" and "\line".
            if (c == '\r' || c == '\n')
                continue;
            if (c != '\\') {
                if (pendingSkip > 0) {
                    --pendingSkip;
                    continue;
                }
                // Windows-1254 has one byte per character, so decoding byte by byte loses nothing.
                Emit(state, FromWindows1254(QByteArray(1, c)));
                continue;
            }
            if (pos >= in.size())
                break;
            const char next = in.at(pos);
            if (next == '\'') {
                const bool ok = pos + 2 < in.size() && IsHex(in.at(pos + 1)) && IsHex(in.at(pos + 2));
                if (!ok) {   // a broken escape: it and its hex digits are dropped
                    ++pos;
                    for (int i = 0; i < 2 && pos < in.size() && IsHex(in.at(pos)); ++i)
                        ++pos;
                    continue;
                }
                // Two hex digits give one byte: "\'fe" is 0xFE, "ş" in Windows-1254. Such an
                // escape counts as one fallback character.
                const char byte = char(in.mid(pos + 1, 2).toInt(nullptr, 16));
                pos += 3;
                if (pendingSkip > 0) {
                    --pendingSkip;
                    continue;
                }
                Emit(state, FromWindows1254(QByteArray(1, byte)));
                continue;
            }
            if (!IsLetter(next)) {
                ++pos;
                pendingSkip = 0;
                switch (next) {
                case '\\': case '{': case '}': Emit(state, QString(QLatin1Char(next))); break;
                case '~': Emit(state, QString(QChar(0x00A0))); break;
                case '_': Emit(state, QStringLiteral("-")); break;
                // Hides the rest of this group and the groups inside it, until its closing brace.
                case '*': state.skip = true; break;
                default: break;   // "\-" optional hyphen and the like
                }
                continue;
            }
            QByteArray word;
            while (pos < in.size() && IsLetter(in.at(pos)))
                word += in.at(pos++);
            bool hasNumber = false;
            int number = 0;
            // The sign or digit directly after the letters belongs to the word: "\b0" is the word
            // "b" with number 0. A lone "-" or a number too large for an int leaves hasNumber
            // false.
            if (pos < in.size() && (in.at(pos) == '-' || IsDigit(in.at(pos)))) {
                const int start = pos;
                ++pos;
                while (pos < in.size() && IsDigit(in.at(pos)))
                    ++pos;
                number = in.mid(start, pos - start).toInt(&hasNumber);
            }
            if (pos < in.size() && in.at(pos) == ' ')
                ++pos;   // the blank that ends a control word belongs to it
            pendingSkip = 0;
            ControlWord(state, word, hasNumber, number, pendingSkip);
        }
        // The last run has no change of weight after it to write it out.
        Flush();
        return QStringLiteral("<div style=\"white-space:pre-wrap\">") + html + QStringLiteral("</div>");
    }

private:
    static bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    static bool IsHex(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

    void ControlWord(GroupState& state, const QByteArray& word, bool hasNumber, int number, int& pendingSkip)
    {
        static const QByteArrayList destinations = {"fonttbl", "colortbl", "stylesheet", "info", "pict",
                                                    "header", "footer", "headerl", "headerr", "footerl",
                                                    "footerr", "object", "listtable", "listoverridetable",
                                                    "rsidtbl", "generator", "xmlnstbl", "themedata"};
        // These groups hold tables, pictures and the like, whose content would otherwise appear as
        // text.
        if (destinations.contains(word)) {
            state.skip = true;
        } else if (word == "par" || word == "line") {
            Emit(state, QStringLiteral("\n"));
        } else if (word == "tab") {
            Emit(state, QStringLiteral("\t"));
        } else if (word == "b") {
            // A bare "\b" switches bold on, and so does any number but 0.
            state.bold = !hasNumber || number != 0;
        } else if (word == "plain") {
            state.bold = false;
        } else if (word == "uc" && hasNumber) {
            state.unicodeSkip = qMax(0, number);
        } else if (word == "u" && hasNumber) {
            // RTF writes the code as a signed 16-bit number, so upper codes arrive negative: -4064
            // + 65536 = 61472.
            const int code = number < 0 ? number + 65536 : number;
            Emit(state, QString(QChar(char16_t(code))));
            pendingSkip = state.unicodeSkip;
        } else if (word == "emdash") {
            Emit(state, QString(QChar(0x2014)));
        } else if (word == "endash") {
            Emit(state, QString(QChar(0x2013)));
        } else if (word == "bullet") {
            Emit(state, QString(QChar(0x2022)));
        }
    }

    void Emit(const GroupState& state, const QString& text)
    {
        // Tested before the weight, so hidden text does not split a visible run.
        if (state.skip)
            return;
        // The member bold is the weight of the text waiting in run, so that text has to go out
        // before the weight changes.
        if (state.bold != bold) {
            Flush();
            bold = state.bold;
        }
        run += text;
    }

    void Flush()
    {
        if (run.isEmpty())
            return;
        // Escaping keeps "<" and "&" of the help text from being read as HTML. Each run opens and
        // closes its own tag, so the tags balance however the groups nest.
        const QString escaped = run.toHtmlEscaped();
        html += bold ? QStringLiteral("<b>") + escaped + QStringLiteral("</b>") : escaped;
        run.clear();
    }

    // Only a reference: the bytes must outlive the reader.
    const QByteArray& in;
    int pos = 0;
    bool bold = false;
    QString run;
    QString html;
};

QString PlainTextHtml(const QByteArray& bytes)
{
    // UTF-8 when it reads as UTF-8 (with or without its mark), else Windows-1254.
    const QByteArray body = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(body);
    // Asked after the decoded text has been stored, since the decoding takes place on that
    // assignment.
    if (utf8.hasError())
        text = FromWindows1254(bytes);
    // Pairs go first; otherwise each "\r\n" would end up as two line breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // The pre-wrap style makes line breaks, tabs and repeated blanks show as they are.
    return QStringLiteral("<div style=\"white-space:pre-wrap\">") + text.toHtmlEscaped() + QStringLiteral("</div>");
}
} // namespace

QString RtfToHtml(const QByteArray& bytes)
{
    int start = 0;
    // Blanks and line breaks before the opening brace do not hide an RTF text; a plain text keeps
    // them, as it is passed on whole.
    while (start < bytes.size() && (bytes.at(start) == ' ' || bytes.at(start) == '\r' || bytes.at(start) == '\n'))
        ++start;
    if (!bytes.mid(start, 5).startsWith("{\\rtf"))
        return PlainTextHtml(bytes);
    // The temporary from mid lives until the end of this statement, so the reader's reference
    // holds while Html runs.
    return RtfReader(bytes.mid(start)).Html();
}
