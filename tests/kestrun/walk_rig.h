// A walk over the console's windows: each opened against the stand-in MC
// and held to the console's habits, found generically by walking its
// children. What the walk finds in a window:
// - its write buttons and actions (texts beginning with Set, Save, Apply,
//   OK, Modify, Add, Delete, Default, Activate, Deactivate, Active or
//   Deactive, in English or as translated);
// - its editable fields (line edits, editable combos, spin boxes and the
//   editors the delegates of its tables and trees make), each named by its
//   label, object name or column header.
// What a write is, the stand-in MC says (mcsim/writes.h), whatever window sends it.
#ifndef KESTRUN_TESTS_WALK_RIG_H
#define KESTRUN_TESTS_WALK_RIG_H

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QXmlStreamReader>

#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <typeinfo>
#include <string>
#include <thread>
#include <vector>

#include "box_rig.h"
#include "chassis_rig.h"
#include "language_rig.h"
#include "wire_rig.h"
#include "board_model.h"
#include "families.h"
#include "m3g_model.h"
#include "mc_model.h"
#include "net_model.h"
#include "opt_model.h"
#include "params_model.h"
#include "voip_model.h"
#include "writes.h"
#include "widgets/ruvmcgate.h"
#include "widgets/ruvnumberedit.h"

namespace krig {

// A request the MC received writes: its type and body are among those the
// stand-in MC counts as changing what it holds (mcsim/writes.h).
inline bool isWrite(const mcsim::Record &r)
{
    const std::size_t head = std::min(r.bytes.size(), mcsim::kHeadSize);
    return mcsim::IsWrite(r.mt, std::span<const uint8_t>(r.bytes.data() + head, r.bytes.size() - head));
}

// What the library asks on its own, whatever the console does: the link's
// messages, the node list and the board-status cache's polls (the
// console's cache readers answer from those).
inline bool libraryOwn(uint16_t mt)
{
    using namespace mcsim;
    return mt < 0x1400 || mt == kMtGetNode || mt == kMtChkBrdExist || mt == kMtChkBrdExistEx ||
           mt == kMtChkBrdExistAg || mt == kMtMobBrdQuery || mt == kMtMobGetModules;
}

// Requests of type mt may write (some of the type may read: a transparent message).
inline bool mayWrite(uint16_t mt) { return mcsim::WriteRequestOf(mt) != nullptr; }

// Names the operation behind each write the MC receives: every Telvord call
// of the console, on any thread, that the gate's table calls a write or an
// add, with the writes the MC received while it ran. A call that returns
// before its request leaves (an asynchronous one) takes the first write no
// other call took, once the MC received it.
class WriteOps : public RuvMcGate::CallWatch {
public:
    explicit WriteOps(const mcsim::Server &mc) : mc_(mc)
    {
        for (const RuvMcOpName &o : RuvMcGate::ops())
            if (o.role != RuvMcRole::Read)
                writers_.insert({o.op, o.name});
    }
    WriteOps(const WriteOps &) = delete;
    WriteOps &operator=(const WriteOps &) = delete;

    bool everyThread() const override { return true; }
    void callBegins(const void *op, int) override
    {
        const auto it = writers_.find(op);
        if (it == writers_.end())
            return;
        std::lock_guard lock(mu_);
        open_.push_back({op, it->second, mc_.recorder().size(), std::this_thread::get_id()});
    }
    void callEnds(const void *op, int) override
    {
        if (!writers_.count(op))
            return;
        std::lock_guard lock(mu_);
        for (auto it = open_.rbegin(); it != open_.rend(); ++it)
            if (it->op == op && it->thread == std::this_thread::get_id()) {
                const Open call = *it;
                open_.erase(std::next(it).base());
                // A write the gate kept back sent nothing.
                if (!claim(call.name, call.at, mc_.recorder().size()) && !RuvMcGate::lastCallRefused() &&
                    !RuvMcGate::lastCallLeftOut())
                    pending_.push_back(call);
                return;
            }
    }

    // The operations that wrote since the last take, by name (take once
    // what was sent arrived: an asynchronous call's request is then in, or
    // never comes).
    std::set<std::string> take()
    {
        std::lock_guard lock(mu_);
        for (const Open &call : pending_)
            claim(call.name, call.at, mc_.recorder().size());
        pending_.clear();
        std::set<std::string> out;
        out.swap(seen_);
        return out;
    }

private:
    struct Open {
        const void *op;
        const char *name;
        std::size_t at;
        std::thread::id thread;
    };

    // The first write received in [from, to) that no call took: name's.
    bool claim(const char *name, std::size_t from, std::size_t to)
    {
        mcsim::Match m;
        m.kind = mcsim::RecordKind::Received;
        m.from = from;
        for (const mcsim::Record &r : mc_.recorder().find(m)) {
            if (r.index >= to)
                break;
            if (isWrite(r) && taken_.insert(r.index).second) {
                seen_.insert(name);
                return true;
            }
        }
        return false;
    }

    const mcsim::Server &mc_;
    std::map<const void *, const char *> writers_;
    std::mutex mu_;
    std::vector<Open> open_, pending_;
    std::set<std::size_t> taken_;
    std::set<std::string> seen_;
};

// The words a write button's text begins with, in English; their
// translations are read from the console's translation files.
inline const QRegularExpression &writeWords()
{
    static const QRegularExpression kWords(QStringLiteral("^(Set|Save|Apply|OK|Modify|Add|Delete|Default|Activate|Deactivate|Active|Deactive)\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    return kWords;
}

// A button's, action's or label's text as compared: no accelerator, no trailing
// dots, arrows or exclamation marks.
inline QString plainText(QString text)
{
    static const QRegularExpression kAccelerator(QStringLiteral("\\(&?[A-Za-z0-9]\\)"));  // a translation's "(&S)"
    static const QRegularExpression kAmpersand(QStringLiteral("&(?!&)"));
    static const QRegularExpression kTail(QStringLiteral("[\\s.!>]+$"));
    text.remove(kAccelerator);
    text.remove(kAmpersand);
    text.remove(kTail);
    return text.trimmed();
}

// Texts of write buttons as the console shows them in either language.
class ShownTexts {
public:
    ShownTexts()
    {
        forEachCatalogueEntry([this](const QString &rawSource, const QString &rawTranslation, bool) {
            const QString source = plainText(rawSource);
            const QString translation = plainText(rawTranslation);
            if (writeWords().match(source).hasMatch())
                translated_.insert(translation);
            if (!translation.isEmpty() && !english_.contains(translation))
                english_.insert(translation, source);
            if (!translation.isEmpty())
                sources_.insert(translation, source);
        });
    }
    bool isWrite(const QString &shown) const
    {
        const QString text = plainText(shown);
        return writeWords().match(text).hasMatch() || translated_.contains(text);
    }

    // A shown text as the tables name it: the English source of a translation.
    QString english(const QString &shown) const { return english_.value(shown, shown); }

    // A shown text is one of sources, in English or translated (one
    // translation may serve several sources).
    bool isOneOf(const QString &shown, const QStringList &sources) const
    {
        const QString text = plainText(shown);
        if (sources.contains(text, Qt::CaseInsensitive))
            return true;
        for (const QString &source : sources_.values(text))
            if (sources.contains(source, Qt::CaseInsensitive))
                return true;
        return false;
    }

private:
    QSet<QString> translated_;
    QHash<QString, QString> english_;
    QMultiHash<QString, QString> sources_;
};

// A widget's name as the walk reports it and the tables list it: its
// object name, a check box's own text, else the text of the label beside it (its buddy, its form
// row, the cell left of it in a grid, the label before it in a row), else
// the title of the group box it is in, else its class.
inline QString fieldName(const QWidget *w)
{
    if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
        return w->objectName();
    // A check box says what it is itself.
    if (auto *b = qobject_cast<const QAbstractButton *>(w); b && !b->text().isEmpty())
        return plainText(b->text());
    const QWidget *parent = w->parentWidget();
    // An editable combo's own line edit: name the combo.
    if (auto *combo = qobject_cast<const QComboBox *>(parent))
        return fieldName(combo);
    if (auto *spin = qobject_cast<const QAbstractSpinBox *>(parent))
        return fieldName(spin);
    if (parent) {
        for (const QLabel *l : parent->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
            if (l->buddy() == w)
                return plainText(l->text());
    }
    for (const QWidget *p = parent; p; p = p->parentWidget()) {
        QLayout *layout = p->layout();
        if (!layout)
            continue;
        if (auto *form = qobject_cast<QFormLayout *>(layout)) {
            if (auto *l = qobject_cast<QLabel *>(form->labelForField(const_cast<QWidget *>(w))))
                return plainText(l->text());
        }
        std::function<QString(QLayout *)> search = [&](QLayout *lay) -> QString {
            if (auto *grid = qobject_cast<QGridLayout *>(lay)) {
                const int at = grid->indexOf(const_cast<QWidget *>(w));
                if (at >= 0) {
                    int row, col, rs, cs;
                    grid->getItemPosition(at, &row, &col, &rs, &cs);
                    for (int c = col - 1; c >= 0; --c)
                        if (QLayoutItem *item = grid->itemAtPosition(row, c))
                            if (auto *l = qobject_cast<QLabel *>(item->widget()))
                                return plainText(l->text());
                    return QString();
                }
            }
            const int at = lay->indexOf(const_cast<QWidget *>(w));
            if (at >= 0) {
                for (int i = at - 1; i >= 0; --i)
                    if (auto *l = qobject_cast<QLabel *>(lay->itemAt(i)->widget()))
                        return plainText(l->text());
                return QString();
            }
            for (int i = 0; i < lay->count(); ++i)
                if (QLayout *inner = lay->itemAt(i)->layout()) {
                    const QString found = search(inner);
                    if (!found.isNull())
                        return found;
                }
            return QString();
        };
        const QString found = search(layout);
        if (!found.isEmpty())
            return found;
        if (!found.isNull())
            break;
    }
    for (const QWidget *p = parent; p; p = p->parentWidget())
        if (auto *g = qobject_cast<const QGroupBox *>(p))
            if (!g->title().isEmpty())
                return plainText(g->title());
    return QString::fromLatin1(w->metaObject()->className());
}

// w belongs to window top (not to a window of its own under it) and is not
// hidden on its own (a page of a tab widget not shown still counts).
inline bool partOf(const QWidget *w, const QWidget *top)
{
    if (w->window() != top->window())
        return false;
    for (const QWidget *a = w; a && a != top; a = a->parentWidget())
        if (a->isHidden() && !qobject_cast<const QStackedWidget *>(a->parentWidget()))
            return false;
    return true;
}

// Write buttons and actions of a window.
struct Writes {
    std::vector<QPointer<QAbstractButton>> buttons;
    std::vector<QPointer<QAction>> actions;
};

inline Writes findWrites(QWidget *top, const ShownTexts &texts,
                         const std::function<bool(const QObject *)> &notWrite = {})
{
    Writes out;
    for (QAbstractButton *b : top->findChildren<QAbstractButton *>())
        if (partOf(b, top) && !b->isCheckable() && texts.isWrite(b->text()) && !(notWrite && notWrite(b)))
            out.buttons.emplace_back(b);
    for (QAction *a : top->findChildren<QAction *>())
        if (!a->isSeparator() && !a->menu() && texts.isWrite(a->text()) && !(notWrite && notWrite(a)))
            out.actions.emplace_back(a);
    return out;
}

inline QString writeName(const QObject *o)
{
    if (auto *b = qobject_cast<const QAbstractButton *>(o))
        return QStringLiteral("button \"%1\"").arg(plainText(b->text()));
    if (auto *a = qobject_cast<const QAction *>(o))
        return QStringLiteral("action \"%1\"").arg(plainText(a->text()));
    return QStringLiteral("?");
}

// Presses a write as the operator would if it were open: a disabled
// button's or action's own slots run all the same.
inline void pressAnyway(QObject *o)
{
    if (auto *b = qobject_cast<QAbstractButton *>(o)) {
        emit b->pressed();
        emit b->released();
        emit b->clicked(false);
    } else if (auto *a = qobject_cast<QAction *>(o)) {
        emit a->triggered(false);
    }
}

inline bool isOpen(const QObject *o)
{
    if (auto *b = qobject_cast<const QAbstractButton *>(o))
        return b->isEnabled();
    if (auto *a = qobject_cast<const QAction *>(o))
        return a->isEnabled();
    return false;
}

// One editable field of a window: its editor and the name it goes by.
struct Field {
    QPointer<QWidget> editor;
    QString name;
    bool cell = false;     // made by a delegate for this check only
};

// The range a field takes, when it has one.
struct Range {
    bool known = false;
    qint64 low = 0, high = 0;
};

inline Range rangeOf(const QWidget *w)
{
    if (auto *spin = qobject_cast<const QAbstractSpinBox *>(w)) {
        Q_UNUSED(spin);
        return {true, 0, 0};
    }
    auto *edit = qobject_cast<const QLineEdit *>(w);
    if (!edit)
        return {};
    if (auto *r = qobject_cast<const RuvRangeValidator *>(edit->validator()))
        return {true, r->low(), r->high()};
    if (auto *i = qobject_cast<const QIntValidator *>(edit->validator()))
        return {true, i->bottom(), i->top()};
    return {};
}

// ---- what the walk presses ----------------------------------------------------------------------

// A button or action whose text closes the window: the walk leaves it be.
inline bool closesWindow(const ShownTexts &texts, const QString &text)
{
    static const QStringList kClose = {QStringLiteral("Close"), QStringLiteral("Cancel"), QStringLiteral("Exit"),
                                       QStringLiteral("Quit"), QStringLiteral("Close All")};
    return texts.isOneOf(text, kClose);
}

// Qt's own parts of a widget (a tab bar's arrows, a line edit's clear action).
inline bool qtsOwn(const QObject *o)
{
    return o->objectName().startsWith(QLatin1String("qt_")) || o->objectName().startsWith(QLatin1String("_q_")) ||
           (o->parent() && o->parent()->inherits("QTabBar"));
}

// Something of a window the operator presses: a button, an action of its
// menus, or an entry of the menu a right click on an item of one of its
// views opens. Its key names it again in another opening of the window.
struct Control {
    QString key;
    QPointer<QObject> object;             // the button or action
    QPointer<QAbstractItemView> view;     // a context-menu entry: the view ...
    QString viewKey;                      // ... (its key) ...
    QList<int> item;                      // ... the item's rows from the top (empty: the view's empty area)
    QString entry;                        // ... and the entry's text as the menu shows it
};

// The views of a window whose items the operator right-clicks.
inline QList<QAbstractItemView *> menuViews(QWidget *top)
{
    QList<QAbstractItemView *> out;
    for (QAbstractItemView *v : top->findChildren<QAbstractItemView *>())
        if (partOf(v, top) && !qobject_cast<QHeaderView *>(v) && v->model() &&
            (v->contextMenuPolicy() == Qt::CustomContextMenu || v->contextMenuPolicy() == Qt::DefaultContextMenu))
            out << v;
    return out;
}

// Items of a view (their rows from the top) a row has the walk right-click
// besides its own points: where items of other kinds have menus of their own.
using MenuItems = std::function<QList<QList<int>>(QAbstractItemView *)>;

// Where the walk right-clicks a view: the row's items, the first item at
// each depth, the current item, and the empty area below the items when it
// shows. The row's come first: the item right-clicked last stays current in
// a window that is opened again, and so is the one every row leaves.
inline QList<QList<int>> menuPoints(QAbstractItemView *v, const MenuItems &rowItems = {})
{
    QList<QList<int>> firsts;
    QAbstractItemModel *m = v->model();
    QModelIndex at;
    QList<int> path;
    while (m->rowCount(at) > 0 && path.size() < 4) {
        at = m->index(0, 0, at);
        path << 0;
        firsts << path;
    }
    QList<QList<int>> out;
    if (rowItems)
        for (const QList<int> &item : rowItems(v))
            if (!item.isEmpty() && !firsts.contains(item) && !out.contains(item))
                out << item;
    out << firsts;
    QList<int> current;
    for (QModelIndex i = v->currentIndex(); i.isValid(); i = i.parent())
        current.prepend(i.row());
    if (!current.isEmpty() && !out.contains(current))
        out << current;
    out << QList<int>{};
    return out;
}

inline QModelIndex itemAt(QAbstractItemView *v, const QList<int> &path)
{
    QModelIndex at;
    for (int row : path) {
        at = v->model()->index(row, 0, at);
        if (!at.isValid())
            return {};
    }
    return at;
}

// Closes every menu that is open.
inline void closePopups()
{
    for (int i = 0; i < 8 && QApplication::activePopupWidget(); ++i)
        QApplication::activePopupWidget()->close();
}

// Right-clicks the item of v at path (its empty area for an empty path) as
// the operator does; the menu that opens, or null.
inline QMenu *rightClick(QAbstractItemView *v, const QList<int> &path)
{
    closePopups();
    QPoint point;
    if (path.isEmpty()) {
        point = QPoint(v->viewport()->width() - 2, v->viewport()->height() - 2);
        if (v->indexAt(point).isValid())
            return nullptr;
    } else {
        const QModelIndex at = itemAt(v, path);
        if (!at.isValid())
            return nullptr;
        for (QModelIndex p = at.parent(); p.isValid(); p = p.parent())
            if (auto *tree = qobject_cast<QTreeView *>(v))
                tree->expand(p);
        v->scrollTo(at);
        const QRect r = v->visualRect(at);
        if (r.isEmpty())
            return nullptr;
        point = r.center();
    }
    // The release goes to the menu the press opened, as the operator's
    // does (sent to the view, it would clear the selection the press made).
    QTest::mousePress(v->viewport(), Qt::RightButton, Qt::NoModifier, point);
    if (!QApplication::activePopupWidget())
        QTest::mouseRelease(v->viewport(), Qt::RightButton, Qt::NoModifier, point);
    if (!QApplication::activePopupWidget()) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, point, v->viewport()->mapToGlobal(point));
        QApplication::sendEvent(v->viewport(), &event);
    }
    for (int i = 0; i < 3 && !QApplication::activePopupWidget(); ++i)
        QCoreApplication::processEvents();
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// The entries of a menu and its sub-menus, by their texts (" > " between levels).
inline void menuEntries(QMenu *menu, const QString &lead, QList<QPair<QString, QAction *>> *out)
{
    for (QAction *a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        const QString text = lead + plainText(a->text());
        if (a->menu())
            menuEntries(a->menu(), text + QStringLiteral(" > "), out);
        else
            out->append({text, a});
    }
}

inline QString pathText(const QList<int> &path)
{
    if (path.isEmpty())
        return QStringLiteral("empty area");
    QStringList rows;
    for (int r : path)
        rows << QString::number(r);
    return QStringLiteral("item ") + rows.join(QLatin1Char('/'));
}

// The buttons (check boxes and radio buttons too, but not those that close
// the window), actions and views of a window by their keys: kind, class,
// English text and object name, counted where several share them.
struct Keyed {
    std::vector<std::pair<QString, QPointer<QObject>>> controls;
    std::vector<std::pair<QString, QPointer<QAbstractItemView>>> views;
};

inline Keyed keyedParts(QWidget *top, const ShownTexts &texts)
{
    Keyed out;
    QHash<QString, int> seen;
    const auto keyed = [&](const QString &base) {
        const int n = seen[base]++;
        return n == 0 ? base : QStringLiteral("%1 #%2").arg(base).arg(n + 1);
    };
    const auto named = [](const QObject *o) {
        return o->objectName().isEmpty() ? QString() : QStringLiteral(" ") + o->objectName();
    };
    for (QAbstractItemView *v : menuViews(top))
        out.views.emplace_back(keyed(QString::fromLatin1(v->metaObject()->className()) + named(v)), v);
    for (QAbstractButton *b : top->findChildren<QAbstractButton *>())
        if (partOf(b, top) && !qtsOwn(b) && !closesWindow(texts, b->text()))
            out.controls.emplace_back(keyed(QStringLiteral("%1 \"%2\"%3")
                                                .arg(QString::fromLatin1(b->metaObject()->className()),
                                                     texts.english(plainText(b->text())), named(b))),
                                      b);
    for (QAction *a : top->findChildren<QAction *>())
        if (!a->isSeparator() && !a->menu() && !qtsOwn(a) && !a->text().isEmpty() && !closesWindow(texts, a->text()))
            out.controls.emplace_back(keyed(QStringLiteral("action \"%1\"").arg(texts.english(plainText(a->text())))), a);
    return out;
}

// An action the operator reaches only through a menu that pops up (no
// button, tool bar or menu bar shows it, no shortcut starts it).
inline bool onlyInPopups(const QAction *a)
{
    if (!a->shortcut().isEmpty())
        return false;
    const QList<QWidget *> shown = a->associatedWidgets();
    return std::all_of(shown.begin(), shown.end(), [](const QWidget *w) { return qobject_cast<const QMenu *>(w); });
}

// Every control of a window the walk may press: its buttons, the entries
// of the menus its views open on a right click, and its other actions (an
// action of a menu that pops up once that menu was shown: menusShown;
// rowItems: the row's items its views' menus are opened on too).
inline std::vector<Control> controlsOf(QWidget *top, const ShownTexts &texts, const QSet<const QMenu *> &menusShown,
                                       const MenuItems &rowItems = {})
{
    const Keyed parts = keyedParts(top, texts);
    std::vector<Control> out, entries;
    QSet<const QObject *> inViewMenus;
    for (const auto &[viewKey, v] : parts.views) {
        if (!v)
            continue;
        QHash<QString, int> seen;
        for (const QList<int> &path : menuPoints(v, rowItems)) {
            QMenu *menu = rightClick(v, path);
            if (!menu)
                continue;
            QList<QPair<QString, QAction *>> found;
            menuEntries(menu, QString(), &found);
            closePopups();
            for (const auto &[text, action] : found) {
                inViewMenus.insert(action);
                if (closesWindow(texts, action->text()))
                    continue;
                Control c;
                c.view = v;
                c.viewKey = viewKey;
                c.item = path;
                c.entry = text;
                c.key = QStringLiteral("%1, %2, menu \"%3\"").arg(viewKey, pathText(path), texts.english(text));
                if (seen[c.key]++ == 0)
                    entries.push_back(c);
            }
        }
    }
    // An action of a menu that pops up counts once its menu was shown.
    const auto reached = [&](const QObject *o) {
        const auto *a = qobject_cast<const QAction *>(o);
        if (!a || !onlyInPopups(a))
            return true;
        const QList<QWidget *> menus = a->associatedWidgets();
        return std::any_of(menus.begin(), menus.end(),
                           [&](const QWidget *m) { return menusShown.contains(qobject_cast<const QMenu *>(m)); });
    };
    for (const auto &[key, o] : parts.controls)
        if (o && !inViewMenus.contains(o.data()) && reached(o.data())) {
            Control c;
            c.key = key;
            c.object = o;
            out.push_back(c);
        }
    out.insert(out.end(), entries.begin(), entries.end());
    return out;
}

// The controls of another opening of the window that stand for those of
// wanted (by their keys), in wanted's order; those it has not are left out.
inline std::vector<Control> sameControls(QWidget *top, const ShownTexts &texts, const std::vector<Control> &wanted)
{
    const Keyed parts = keyedParts(top, texts);
    std::vector<Control> out;
    for (const Control &w : wanted) {
        Control c = w;
        c.object = nullptr;
        c.view = nullptr;
        if (!w.viewKey.isEmpty()) {
            for (const auto &[key, v] : parts.views)
                if (key == w.viewKey)
                    c.view = v;
        } else {
            for (const auto &[key, o] : parts.controls)
                if (key == w.key)
                    c.object = o;
        }
        if (c.object || c.view)
            out.push_back(c);
    }
    return out;
}

inline bool isOpen(const Control &c)
{
    if (auto *b = qobject_cast<const QAbstractButton *>(c.object.data()))
        return b->isEnabled();
    if (auto *a = qobject_cast<const QAction *>(c.object.data()))
        return a->isEnabled();
    return c.view && c.view->isEnabled();
}

// Presses the control as the operator does, if it is open: a click, a
// trigger, or the right click and the choice of the entry. False when it
// was shut (or its menu no longer offers the entry).
inline bool press(const Control &c)
{
    if (auto *b = qobject_cast<QAbstractButton *>(c.object.data())) {
        if (!b->isEnabled())
            return false;
        b->click();
        return true;
    }
    if (auto *a = qobject_cast<QAction *>(c.object.data())) {
        if (!a->isEnabled())
            return false;
        a->trigger();
        return true;
    }
    if (!c.view)
        return false;
    QMenu *menu = rightClick(c.view, c.item);
    if (!menu)
        return false;
    QList<QPair<QString, QAction *>> entries;
    menuEntries(menu, QString(), &entries);
    for (const auto &[text, action] : entries)
        if (text == c.entry && action->isEnabled()) {
            QPointer<QAction> chosen(action);
            closePopups();
            if (chosen)
                chosen->trigger();
            return true;
        }
    closePopups();
    return false;
}

// A widget's own class, as its source names it: a class without Q_OBJECT
// still counts as itself, not as the Qt class it derives from.
inline std::string classOf(const QWidget *w)
{
    const char *mangled = typeid(*w).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void *)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && plain ? std::string(plain.get()) : std::string(mangled);
}

// A class the walk names a window by only with its maker: Qt's bare dialog,
// widget and main window, and the console's plain dialog (whose content the
// code that makes it builds).
inline bool bareWindowClass(const std::string &c)
{
    return c == "QDialog" || c == "QWidget" || c == "QMainWindow" || c == "RuvDialog";
}

// Qt's own dialogs (a file to choose, a number or text to type, a question):
// nothing of the MC is in them, and the console's windows that ask them are walked.
inline bool qtsOwnDialog(const std::string &c)
{
    return c == "QMessageBox" || c == "QFileDialog" || c == "QInputDialog" || c == "QProgressDialog" ||
           c == "QColorDialog" || c == "QFontDialog" || c == "QErrorMessage";
}

// A window as the walk names it: its class; one of a bare class by the
// class of the console widget that made it (its nearest parent of a class
// of the console's own), as "RuvDialog@RuvSpanSubBoardTreeWidget".
inline std::string windowKey(const QWidget *w)
{
    const std::string c = classOf(w);
    if (!bareWindowClass(c))
        return c;
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        const std::string maker = classOf(p);
        if (!bareWindowClass(maker) && maker.rfind('Q', 0) != 0)
            return c + "@" + maker;
    }
    return c + "@";
}

// The run of the walk the rows of this run belong to (set by the run's
// first test, walk_reach_test.cpp): "none" outside such a run.
inline std::string walkRun()
{
    QFile file(QStringLiteral(KESTRUN_WALK_DIR "/run"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return "none";
    const QString id = QString::fromUtf8(file.readAll()).trimmed();
    return id.isEmpty() ? std::string("none") : id.toStdString();
}

// The classes of the windows shown while it lives (menus, pop-ups and
// tool tips aside): what the walk saw of the console, whether or not a row walked it.
class ShownWindows : public QObject {
public:
    ShownWindows() { QCoreApplication::instance()->installEventFilter(this); }
    ~ShownWindows() override { QCoreApplication::instance()->removeEventFilter(this); }
    ShownWindows(const ShownWindows &) = delete;
    ShownWindows &operator=(const ShownWindows &) = delete;

    const std::set<std::string> &classes() const { return classes_; }

    // The menus shown since the last forget (the operator opened them).
    const QSet<const QMenu *> &menus() const { return menus_; }
    void forgetMenus() { menus_.clear(); }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && o->isWidgetType()) {
            auto *w = static_cast<QWidget *>(o);
            if (auto *menu = qobject_cast<QMenu *>(w))
                menus_.insert(menu);
            else if (w->isWindow() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip &&
                     !qtsOwnDialog(classOf(w)))
                classes_.insert(windowKey(w));
        }
        return false;
    }

private:
    std::set<std::string> classes_;
    QSet<const QMenu *> menus_;
};

}  // namespace krig

#endif
