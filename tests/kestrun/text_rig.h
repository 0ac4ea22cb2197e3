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
#include <QTabBar>
#include <QTextDocument>
#include <QTreeView>
#include <QWidget>
#include <QXmlStreamReader>

#include <algorithm>
#include <vector>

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
        const QDir dir(QStringLiteral(KESTRUN_SOURCE_DIR "/resources"));
        for (const QString &name : dir.entryList({QStringLiteral("oam_Chinese*.ts")}, QDir::Files))
            read(dir.filePath(name));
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
    void read(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        QXmlStreamReader xml(&file);
        QString source;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                const bool done = xml.attributes().value(QLatin1String("type")).isEmpty();
                const QString translation = xml.readElementText();
                // Names and numbers translate to themselves: they may stay.
                if (done && !translation.isEmpty() && translation != source && source.trimmed().size() > 1)
                    plain_.insert(source);
            }
        }
    }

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

// Texts under top (a window or a part of one) that their widgets, as they
// are now laid out, cut: only widgets visible now count (choose the tab first).
inline QStringList cutTexts(const QWidget *top)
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
            if (!e->text().isEmpty() && e->echoMode() == QLineEdit::Normal)
                check(e, e->text(), e->contentsRect().width() - 4);
        } else if (const auto *h = qobject_cast<const QHeaderView *>(w)) {
            if (h->orientation() == Qt::Horizontal && h->model())
                for (int s = 0; s < h->count(); ++s)
                    if (!h->isSectionHidden(s))
                        check(h, h->model()->headerData(s, Qt::Horizontal).toString(), h->sectionSize(s) - 4);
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
