// What a window shows as text, read back the way an operator reads it:
// the English left in a translated window (every visible text that is the
// English source of an entry the translation files translate) and the
// texts their boxes cut (a label, button, box title, list entry or header
// narrower than its text); and the SS7 page's first entity of a kind, for
// the windows that open from it.
#ifndef KESTRUN_TESTS_TEXT_RIG_H
#define KESTRUN_TESTS_TEXT_RIG_H

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QScrollBar>
#include <QAbstractSpinBox>
#include <QTextEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextDocument>
#include <QTreeView>
#include <QWidget>
#include <QXmlStreamReader>

#include <algorithm>
#include <vector>

#include "language_rig.h"
#include "ss7/ruvss7brdsignalstackcfgtabpage.h"
#include "ss7/ruvss7brdsignalstacktreewidgetitem.h"
#include "ss7/ss7stackmodel.h"
#include "widgets/ruvsquarepanel.h"

namespace krig {

// The English sources the console's translation files give another text.
class TranslatedSources {
public:
    TranslatedSources()
    {
        forEachCatalogueEntry([this](const QString &source, const QString &translation, bool finished) {
            // Names and numbers translate to themselves: they may stay.
            if (finished && !translation.isEmpty() && translation != source && source.trimmed().size() > 1)
                plain_.insert(source);
        });
        for (const QString &source : std::as_const(plain_))
            // Only a format with words of its own: "%1 s" would match half the numbers shown.
            if (source.contains(QRegularExpression(QStringLiteral("%\\d"))) &&
                QString(source).remove(QRegularExpression(QStringLiteral("%\\d"))).contains(
                    QRegularExpression(QStringLiteral("[A-Za-z]{3}")))) {
                QString pattern = QRegularExpression::escape(source);
                pattern.replace(QRegularExpression(QStringLiteral("%\\d")), QStringLiteral(".*"));
                formats_.emplace_back(QRegularExpression::anchoredPattern(pattern));
            }
    }

    int count() const { return plain_.size(); }

    // text is (or, for a source with %1.., fills) a translated source.
    bool isEnglishSource(const QString &text) const
    {
        if (plain_.contains(text))
            return true;
        for (const QRegularExpression &format : formats_)
            if (format.match(text).hasMatch())
                return true;
        return false;
    }

private:
    QSet<QString> plain_;
    std::vector<QRegularExpression> formats_;
};

// w is shown, or would be once its tab is chosen: a tab widget's pages
// hidden only because another page is current still count.
inline bool shownUnder(const QWidget *w, const QWidget *top)
{
    for (const QWidget *a = w; a; a = a->parentWidget()) {
        if (a->isHidden() && !qobject_cast<const QStackedWidget *>(a->parentWidget()))
            return false;
        if (a == top)
            return true;
    }
    return true;
}

// Every text the window under top shows, each with where it is.
inline std::vector<std::pair<QString, QString>> shownTexts(const QWidget *top)
{
    std::vector<std::pair<QString, QString>> out;
    const auto add = [&out](const QObject *o, const QString &what, const QString &text) {
        if (!text.trimmed().isEmpty())
            out.emplace_back(QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(o->metaObject()->className()),
                                                            o->objectName(), what),
                             text);
    };
    add(top, QStringLiteral("title"), top->windowTitle());
    std::vector<const QWidget *> widgets{top};
    for (const QWidget *w : top->findChildren<QWidget *>())
        widgets.push_back(w);
    for (const QWidget *w : widgets) {
        if (!shownUnder(w, top))
            continue;
        if (w->isWindow() && w != top)
            add(w, QStringLiteral("title"), w->windowTitle());
        if (const auto *l = qobject_cast<const QLabel *>(w))
            add(l, QStringLiteral("label"), l->text());
        else if (const auto *b = qobject_cast<const QAbstractButton *>(w))
            add(b, QStringLiteral("button"), b->text());
        else if (const auto *g = qobject_cast<const QGroupBox *>(w))
            add(g, QStringLiteral("group"), g->title());
        else if (const auto *t = qobject_cast<const QTabBar *>(w)) {
            for (int i = 0; i < t->count(); ++i)
                add(t, QStringLiteral("tab"), t->tabText(i));
        } else if (const auto *c = qobject_cast<const QComboBox *>(w)) {
            for (int i = 0; i < c->count(); ++i)
                add(c, QStringLiteral("entry"), c->itemText(i));
        } else if (const auto *m = qobject_cast<const QMenu *>(w)) {
            for (const QAction *a : m->actions())
                add(m, QStringLiteral("menu"), a->text());
        } else if (const auto *h = qobject_cast<const QHeaderView *>(w)) {
            if (h->model() && !h->isHidden())
                for (int s = 0; s < h->count(); ++s)
                    add(h, QStringLiteral("header"), h->model()->headerData(s, h->orientation()).toString());
        } else if (const auto *v = qobject_cast<const QAbstractItemView *>(w)) {
            const QAbstractItemModel *model = v->model();
            std::vector<QModelIndex> parents{QModelIndex()};
            while (model && !parents.empty()) {
                const QModelIndex parent = parents.back();
                parents.pop_back();
                for (int r = 0; r < model->rowCount(parent); ++r)
                    for (int c = 0; c < model->columnCount(parent); ++c) {
                        const QModelIndex i = model->index(r, c, parent);
                        add(v, QStringLiteral("entry"), i.data().toString());
                        if (c == 0 && model->hasChildren(i))
                            parents.push_back(i);
                    }
            }
        }
    }
    // Menus of the window's widgets are children too, but hidden until they pop up.
    for (const QMenu *m : top->findChildren<QMenu *>())
        if (m->isHidden())
            for (const QAction *a : m->actions())
                add(m, QStringLiteral("menu"), a->text());
    return out;
}

// The shown texts under top that are English sources of translated entries.
inline QStringList englishLeft(const QWidget *top, const TranslatedSources &sources)
{
    QStringList out;
    for (const auto &[where, text] : shownTexts(top))
        if (sources.isEnglishSource(text))
            out << QStringLiteral("%1: \"%2\"").arg(where, text);
    out.removeDuplicates();
    return out;
}

inline QRect shownRect(const QWidget *w, const QWidget *top);

// The tabs of a tab bar that do not show whole: beyond its edge, where the
// bar scrolls.
inline QStringList cutTabs(const QTabBar *bar)
{
    QStringList out;
    for (int i = 0; i < bar->count(); ++i)
        if (!bar->rect().contains(bar->tabRect(i)))
            out << QStringLiteral("tab \"%1\": %2..%3 of %4")
                       .arg(bar->tabText(i))
                       .arg(bar->tabRect(i).left())
                       .arg(bar->tabRect(i).right())
                       .arg(bar->width());
    return out;
}

// Texts under top (a window or a part of one) that their widgets, as they
// are now laid out, cut: only widgets visible now count (choose the tab
// first); inSightOnly: only those of which some part shows in the window
// (not those parked out of sight or scrolled away).
inline QStringList cutTexts(const QWidget *top, bool inSightOnly = false)
{
    QStringList out;
    const auto check = [&out](const QWidget *w, const QString &text, int room, int heightRoom = -1) {
        const QFontMetrics fm = w->fontMetrics();
        QString shown = text;
        shown.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        const int need = fm.horizontalAdvance(shown);
        // A line or two of pixels less than the font's full height still shows every glyph whole.
        if (need > room || (heightRoom >= 0 && fm.height() - 2 > heightRoom))
            out << QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
                       .arg(QString::fromLatin1(w->metaObject()->className()), text)
                       .arg(need)
                       .arg(fm.height())
                       .arg(room)
                       .arg(heightRoom);
    };
    for (const QWidget *w : top->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->window() != top->window())
            continue;
        if (inSightOnly && (shownRect(w, top) & top->window()->rect()).isEmpty())
            continue;
        if (const auto *l = qobject_cast<const QLabel *>(w)) {
            if (!l->wordWrap() && !l->text().isEmpty() && l->textFormat() != Qt::RichText &&
                !Qt::mightBeRichText(l->text()) && !l->text().contains(QLatin1Char('\n')))
            {
                int room = l->contentsRect().width();
                int heightRoom = l->contentsRect().height();
                // A text panel's label is wider than the panel: what shows is what the panel holds.
                if (const auto *panel = qobject_cast<const RuvSquarePanelForDisplayText *>(l->parentWidget())) {
                    room = std::min(room, panel->width() - l->x() - panel->frameWidth());
                    heightRoom = std::min(heightRoom, panel->height() - l->y() - panel->frameWidth());
                }
                check(l, l->text(), room, heightRoom);
            }
        } else if (const auto *b = qobject_cast<const QAbstractButton *>(w)) {
            if (!b->text().isEmpty() && b->icon().isNull()) {
                // A check box or radio button needs its indicator's room besides the text.
                const int indicator = b->sizeHint().width() - b->fontMetrics().horizontalAdvance(b->text());
                const int room = qobject_cast<const QTabBar *>(w->parentWidget()) ? b->width()
                                 : b->inherits("QPushButton")                     ? b->width() - 8
                                                                                  : b->width() - indicator + 4;
                check(b, b->text(), room, b->height());
            }
        } else if (const auto *g = qobject_cast<const QGroupBox *>(w)) {
            if (!g->title().isEmpty())
                check(g, g->title(), g->width() - 8);
        } else if (const auto *c = qobject_cast<const QComboBox *>(w)) {
            if (!c->currentText().isEmpty()) {
                QStyleOptionComboBox opt;
                opt.initFrom(c);
                const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
                check(c, c->currentText(), field.width(), field.height());
            }
        } else if (const auto *e = qobject_cast<const QLineEdit *>(w)) {
            // Within the frame; a field squeezed below its font's height clips its digits.
            if (!e->text().isEmpty() && e->echoMode() == QLineEdit::Normal)
                check(e, e->text(), e->contentsRect().width() - 4, e->contentsRect().height() - 2);
        } else if (const auto *h = qobject_cast<const QHeaderView *>(w)) {
            if (h->orientation() == Qt::Horizontal && h->model())
                for (int s = 0; s < h->count(); ++s)
                    if (!h->isSectionHidden(s)) {
                        // The room the style leaves the label inside its section's margins.
                        QStyleOptionHeader opt;
                        opt.initFrom(h);
                        opt.rect = QRect(0, 0, h->sectionSize(s), h->height());
                        opt.section = s;
                        opt.text = h->model()->headerData(s, Qt::Horizontal).toString();
                        const QRect label = h->style()->subElementRect(QStyle::SE_HeaderLabel, &opt, h);
                        check(h, opt.text, label.width());
                    }
        } else if (const auto *tv = qobject_cast<const QTableView *>(w)) {
            // Cells in sight: each holds its text's width and height, and a
            // row the table cannot scroll to shows whole.
            const QAbstractItemModel *model = tv->model();
            const QRect port = tv->viewport()->rect();
            const bool scrolls = tv->verticalScrollBar()->isVisible();
            for (int r = 0; model && r < model->rowCount(tv->rootIndex()); ++r)
                for (int c = 0; c < model->columnCount(tv->rootIndex()); ++c) {
                    const QModelIndex i = model->index(r, c, tv->rootIndex());
                    const QRect rect = tv->visualRect(i);
                    if (rect.isEmpty() || tv->isRowHidden(r) || tv->isColumnHidden(c) || !rect.intersects(port))
                        continue;
                    const QString text = i.data().toString();
                    const int icon = i.data(Qt::DecorationRole).isNull() ? 0 : tv->iconSize().width() + 4;
                    if (!text.isEmpty())
                        check(tv, text, rect.width() - icon - 6, rect.height());
                    if (!scrolls && (rect.top() < port.top() || rect.bottom() > port.bottom()))
                        out << QStringLiteral("%1 row %2: cut at %3, the view ends at %4")
                                   .arg(QString::fromLatin1(tv->metaObject()->className()))
                                   .arg(r)
                                   .arg(rect.bottom())
                                   .arg(port.bottom());
                }
        } else if (const auto *t = qobject_cast<const QTreeView *>(w)) {
            // Rows in sight: an entry narrower than its text shows it cut ("...").
            const QAbstractItemModel *model = t->model();
            const int margin = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1);
            const int iconSide = t->iconSize().isValid() ? t->iconSize().width()
                                                         : t->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, t);
            std::vector<QModelIndex> parents{t->rootIndex()};
            while (model && !parents.empty()) {
                const QModelIndex parent = parents.back();
                parents.pop_back();
                for (int r = 0; r < model->rowCount(parent); ++r)
                    for (int c = 0; c < model->columnCount(parent); ++c) {
                        const QModelIndex i = model->index(r, c, parent);
                        if (c == 0 && t->isExpanded(i))
                            parents.push_back(i);
                        const QRect rect = t->visualRect(i);
                        if (rect.isEmpty() || t->isColumnHidden(c) || !rect.intersects(t->viewport()->rect()))
                            continue;
                        const int icon = i.data(Qt::DecorationRole).isNull() ? 0 : iconSide + 4;
                        check(t, i.data().toString(), rect.width() - icon - margin);
                    }
            }
        }
    }
    out.removeDuplicates();
    return out;
}

// The cuts of after (cutTexts of a window switched to a language) that
// fresh (cutTexts of the same window opened in that language) has not:
// what the switch left at the width of the language before. Compared by
// widget and text, not by the widths measured.
inline QStringList cutsBeyond(const QStringList &after, const QStringList &fresh)
{
    static const QRegularExpression measure(QStringLiteral(": (needs|cut at) .*$"));
    QSet<QString> known;
    for (const QString &cut : fresh)
        known.insert(QString(cut).remove(measure));
    QStringList out;
    for (const QString &cut : after)
        if (!known.contains(QString(cut).remove(measure)))
            out << cut;
    return out;
}

// Lets what a change posted run to its end: each round delivers what the
// one before posted (a text set posts its layout's request, the layout its
// children's).
inline void settle()
{
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// What a language switch leaves cut: open() makes and shows a window (any
// pointer to it, alive until the next open()); one opened in the other
// language is switched to this one, and its cuts beyond those of one
// opened fresh in this language are returned.
template <typename Open>
QStringList switchedCuts(Chinese &chinese, bool toChinese, Open open)
{
    chinese.set(!toChinese);
    const auto switched = open();
    chinese.set(toChinese);
    settle();
    const QStringList after = cutTexts(&*switched);
    const auto fresh = open();
    settle();
    return cutsBeyond(after, cutTexts(&*fresh));
}

// The part of w that shows: its rectangle in top's coordinates, cut by
// every parent's up to top (a scroll area's viewport, a fixed-size frame).
inline QRect shownRect(const QWidget *w, const QWidget *top)
{
    QRect rect(w->mapTo(top->window(), QPoint(0, 0)), w->size());
    for (const QWidget *a = w->parentWidget(); a && a != top->window(); a = a->parentWidget())
        rect &= QRect(a->mapTo(top->window(), QPoint(0, 0)), a->size());
    return rect;
}

// The widgets under top an operator reads or uses as one piece: labels,
// buttons, fields, combos, spin boxes, views and group boxes, each with
// what it is made of (a view's header, a combo's field) left out.
inline std::vector<const QWidget *> readableWidgets(const QWidget *top)
{
    const auto whole = [](const QWidget *w) {
        return qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
               qobject_cast<const QComboBox *>(w) || qobject_cast<const QTextEdit *>(w) ||
               qobject_cast<const QPlainTextEdit *>(w);
    };
    std::vector<const QWidget *> out;
    for (const QWidget *w : top->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->window() != top->window())
            continue;
        if (!(whole(w) || qobject_cast<const QLabel *>(w) || qobject_cast<const QAbstractButton *>(w) ||
              qobject_cast<const QLineEdit *>(w) || qobject_cast<const QGroupBox *>(w)))
            continue;
        bool part = false;
        for (const QWidget *a = w->parentWidget(); a && a != top && !part; a = a->parentWidget())
            part = whole(a) || qobject_cast<const QTabBar *>(a);
        if (!part)
            out.push_back(w);
    }
    return out;
}

inline QString widgetName(const QWidget *w)
{
    QString text;
    if (const auto *l = qobject_cast<const QLabel *>(w))
        text = l->text();
    else if (const auto *b = qobject_cast<const QAbstractButton *>(w))
        text = b->text();
    else if (const auto *g = qobject_cast<const QGroupBox *>(w))
        text = g->title();
    else if (const auto *c = qobject_cast<const QComboBox *>(w))
        text = c->currentText();
    else if (const auto *e = qobject_cast<const QLineEdit *>(w))
        text = e->text();
    return QStringLiteral("%1 %2 \"%3\"").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), text);
}

// Pairs of widgets under top drawn over each other (neither inside the
// other), as they are now laid out.
inline QStringList overlappingWidgets(const QWidget *top)
{
    QStringList out;
    const std::vector<const QWidget *> widgets = readableWidgets(top);
    for (std::size_t i = 0; i < widgets.size(); ++i)
        for (std::size_t j = i + 1; j < widgets.size(); ++j) {
            const QWidget *a = widgets[i];
            const QWidget *b = widgets[j];
            if (a->isAncestorOf(b) || b->isAncestorOf(a))
                continue;
            // A shared border pixel is no overlap.
            const QRect common = shownRect(a, top).adjusted(1, 1, -1, -1) & shownRect(b, top).adjusted(1, 1, -1, -1);
            if (!common.isEmpty())
                out << QStringLiteral("%1 over %2").arg(widgetName(a), widgetName(b));
        }
    return out;
}

// Widgets under top that sit across the edge of a drawn frame (a framed
// pane or a group box) they are not inside: a layout squeezed below its
// minimum draws them over that frame's border.
inline QStringList acrossFrames(const QWidget *top)
{
    QStringList out;
    const QWidget *window = top->window();
    const auto rectOf = [window](const QWidget *w) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); };
    for (const QWidget *f : top->findChildren<QWidget *>()) {
        const auto *frame = qobject_cast<const QFrame *>(f);
        const bool drawn = (frame && frame->frameShape() != QFrame::NoFrame && frame->frameWidth() > 0) ||
                           qobject_cast<const QGroupBox *>(f);
        if (!drawn || !f->isVisible() || f->window() != window)
            continue;
        const QRect border = rectOf(f);
        for (const QWidget *w : readableWidgets(top)) {
            if (w == f || f->isAncestorOf(w) || w->isAncestorOf(f))
                continue;
            const QRect r = rectOf(w);
            if (r.intersects(border) && !border.contains(r))
                out << QStringLiteral("%1 across %2").arg(widgetName(w), widgetName(f));
        }
    }
    out.removeDuplicates();
    return out;
}

// Widgets under top that show only in part (or not at all) although
// visible: scrolled out of a pane, or cut by a frame too small for them.
inline QStringList clippedWidgets(const QWidget *top)
{
    QStringList out;
    for (const QWidget *w : readableWidgets(top)) {
        const QRect whole(w->mapTo(top->window(), QPoint(0, 0)), w->size());
        if (shownRect(w, top) != whole)
            out << widgetName(w);
    }
    return out;
}

// Widgets under top cut at a side by a frame, pane or window too narrow for
// them; of a label, the part its text takes. Rows a pane that scrolls up
// and down has out of sight do not count.
inline QStringList cutSideways(const QWidget *top)
{
    QStringList out;
    const QWidget *window = top->window();
    for (const QWidget *w : readableWidgets(top)) {
        QRect whole(w->mapTo(window, QPoint(0, 0)), w->size());
        if (const auto *l = qobject_cast<const QLabel *>(w)) {
            if (l->text().isEmpty())
                continue;
            QTextDocument doc;
            doc.setHtml(l->text());
            const QString plain = Qt::mightBeRichText(l->text()) ? doc.toPlainText() : l->text();
            const QRect room = l->contentsRect();
            const int advance = std::min(room.width(), l->fontMetrics().horizontalAdvance(plain.section(QLatin1Char('\n'), 0, 0)));
            const QRect text = QStyle::alignedRect(l->layoutDirection(), l->alignment(), QSize(advance, room.height()), room);
            whole = QRect(l->mapTo(window, text.topLeft()), text.size());
        }
        const QRect shown = shownRect(w, top) & window->rect() & whole;
        if (shown.isEmpty())
            continue;
        if (shown.left() > whole.left() || shown.right() < whole.right())
            out << QStringLiteral("%1: %2 of %3 pixels wide show").arg(widgetName(w)).arg(shown.width()).arg(whole.width());
    }
    return out;
}

// Panes under top (scroll areas, tables, trees, lists, text boxes) whose
// content is wider than they are, as they are now laid out: the operator
// would scroll sideways to read it, or would not see it at all.
inline QStringList sidewaysScrolls(const QWidget *top)
{
    QStringList out;
    for (const QAbstractScrollArea *a : top->findChildren<QAbstractScrollArea *>()) {
        if (!a->isVisible() || a->window() != top->window() || (shownRect(a, top) & top->window()->rect()).isEmpty())
            continue;
        if (const int beyond = a->horizontalScrollBar()->maximum(); beyond > 0)
            out << QStringLiteral("%1 %2 scrolls sideways by %3 pixels")
                       .arg(QString::fromLatin1(a->metaObject()->className()), a->objectName())
                       .arg(beyond);
    }
    return out;
}

// What a window at its size shows badly: texts cut in their boxes (of the
// widgets in sight), widgets cut at a side, panes that scroll sideways.
inline QStringList misfits(const QWidget *top)
{
    return cutTexts(top, true) + cutSideways(top) + sidewaysScrolls(top);
}

// The SS7 page's item of the first entity of kind (stack, link or CIC
// group), after its load; null when the page has none.
inline const RuvSS7BrdSignalStackTreeWidgetItem *firstSs7Item(const RuvSS7BrdSignalStackCfgTabPage *page, int kind)
{
    for (const auto &s : page->stackList()) {
        if (kind == kSs7ItemStack)
            return s->item;
        for (const auto &ls : s->linkSets)
            for (const auto &l : ls->links)
                if (kind == kSs7ItemLink)
                    return l->item;
        for (const auto &set : s->cicGroupSets)
            for (const auto &g : set->cicGroups)
                if (kind == kSs7ItemCicGroup)
                    return g->item;
    }
    return nullptr;
}

}  // namespace krig

#endif
