/*
 * Checks the geometry of a shown window and reports each misfit as a line of text. ControlsCut
 * first judges the window as a whole, then walks from each visible control up through its parents,
 * and Describe names the offender in the report.
 */
#include "support/ScreenCheck.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QLabel>
#include <QWidget>

#include <algorithm>

namespace {
QString Describe(const QWidget* w)
{
    QString text;
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        text = b->text();
    else if (auto* l = qobject_cast<const QLabel*>(w))
        text = l->text().left(40);
    return QStringLiteral("%1 \"%2\" at %3,%4 %5x%6")
        .arg(QString::fromLatin1(w->metaObject()->className()), text)
        .arg(w->mapToGlobal(QPoint()).x())
        .arg(w->mapToGlobal(QPoint()).y())
        .arg(w->width())
        .arg(w->height());
}

bool IsScrolledContent(const QWidget* parent)
{
    // A scroll area's content is a child of its viewport, so the area is the grandparent of what
    // is scrolled.
    auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
    return area && area->viewport() == parent;
}

} // namespace

QStringList ControlsCut(QWidget* window, const QRect& screen, const QList<QWidget*>& unseen)
{
    QStringList cut;
    if (!screen.contains(window->frameGeometry()))
        cut << QStringLiteral("the window's frame %1,%2 %3x%4")
                   .arg(window->frameGeometry().x())
                   .arg(window->frameGeometry().y())
                   .arg(window->frameGeometry().width())
                   .arg(window->frameGeometry().height());
    // A window manager keeps a window at least at its layout's minimum: a window squeezed
    // below it here would stand past the screen's edge there.
    const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
    if (window->width() < least.width() || window->height() < least.height())
        cut << QStringLiteral("the window needs %1x%2").arg(least.width()).arg(least.height());
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Separate windows, hidden controls and those without area cannot be cut by this window.
        if (w->isWindow() || !w->isVisibleTo(window) || w->rect().isEmpty())
            continue;
        // A listed control also excuses everything inside it.
        if (std::any_of(unseen.begin(), unseen.end(), [w](QWidget* u) { return u == w || u->isAncestorOf(w); }))
            continue;
        // Inside every control around it, up to the window (content of a scroll area may
        // be scrolled into view).
        QRect r = w->rect();
        const QWidget* child = w;
        // At each step r is moved into p's coordinates and compared with p's own area. A control
        // at x 10 and 50 wide covers 10 to 59, so a parent 55 wide cuts it. The loop ends after
        // the window itself has been compared.
        for (const QWidget* p = w->parentWidget(); p && child != window; child = p, p = p->parentWidget()) {
            r.translate(child->pos());
            if (IsScrolledContent(p))
                break;
            if (!p->rect().contains(r)) {
                cut << Describe(w) + QStringLiteral(" cut by its ") + QString::fromLatin1(p->metaObject()->className());
                // The nearest parent that cuts is enough; going on would report the same control
                // again for parents further out.
                break;
            }
        }
        if (!screen.contains(QRect(w->mapToGlobal(QPoint()), w->size())) && !IsScrolledContent(w->parentWidget()))
            cut << Describe(w) + QStringLiteral(" off the screen");
    }
    cut.removeDuplicates();
    return cut;
}

