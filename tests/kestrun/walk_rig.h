// A walk over the console's windows: each opened against the stand-in MC
// and held to the console's habits, found generically by walking its
// children. What the walk finds in a window:
// - its write buttons and actions (texts beginning with Set, Save, Apply,
//   OK, Modify, Add, Delete, Default, Activate, Deactivate, Active or
//   Deactive, in English or as translated);
// - its editable fields (line edits, editable combos, spin boxes and the
//   editors the delegates of its tables and trees make), each named by its
//   label, object name or column header.
// The write requests are one list (kWriteRequests), whatever window sends them.
#ifndef KESTRUN_TESTS_WALK_RIG_H
#define KESTRUN_TESTS_WALK_RIG_H

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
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
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <functional>
#include <set>
#include <string>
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
#include "widgets/ruvmcgate.h"
#include "widgets/ruvnumberedit.h"

namespace krig {

// Every request that changes what the MC or a node holds (or starts a
// change): settings, adds and deletes, state changes, resets, circuit
// maintenance, firmware. Reads, pings and statistics are not among them.
inline const std::set<uint16_t> &writeRequests()
{
    using namespace mcsim;
    static const std::set<uint16_t> kWrites = {
        // Boards: stop, SNTP, firmware, routes, flash, second port, mixing, statistics reset.
        kMtStopHd, kMtSetSntp, kMtExecTft, kMtUpdateFw, kMtAddRoute, kMtDelRoute, kMtCancelTft, kMtFormatFlash,
        kMtSetNet2Cfg, kMtSetMix, kMtSetMixHigh, kMtResetDevStatInfo,
        // Analogue gateway link and loop control.
        kMtAgSetLinkCtrl, kMtAgSetLoopCtrl,
        // Mother board: clock priorities and source, spans, loops, resets, activation, aliases.
        kMtMbSetRcsp, kMtMbSetRcs, kMtMbSetSpanCfg, kMtMbSetSpanLoop, kMtMbSetChLoop, kMtMbResetHd, kMtMbActiveSpan,
        kMtMbSetSpanAlias,
        // Device users; temperature and fan thresholds.
        kMtAddUser, kMtDelUser, kMtChangeUserPwd, kMtSetTempCfg, kMtSetFanCfg,
        // M3GC units.
        kMtM3gcSetCfg, kMtM3gcAddBrd, kMtM3gcDelBrd, kMtM3gcSetH324,
        // Nodes and units: add, delete, activate, address.
        kMtAddNode, kMtDelNode, kMtActiveNode, kMtModifyNodeIp, kMtAddPrd, kMtDelPrd, kMtActivePrd, kMtAddM3gc,
        kMtDelM3gc, kMtActiveM3gc,
        // MC and PRD configuration, log life, first port, SIP trunk groups.
        kMtSetMcImm, kMtSetMcDef, kMtSetLogLife, kMtSetPrdImm, kMtSetPrdDef, kMtSetNet1Conn, kMtSetTrunkGrp,
        // Fibre board.
        kMtOptSetFiberType, kMtOptSetHoConfig, kMtOptSetLoConfig, kMtOptSetHoLoop, kMtOptSetLoLoop, kMtOptActiveLo,
        kMtOptDeactiveLo, kMtOptSetLoMode, kMtOptSetTransport, kMtOptSetMap,
        // Parameter lists.
        kMtSetNodeParms, kMtSetMcImmParms, kMtSetMcDefParms, kMtSetPrdDefParms,
        // PRI D-channels, gateway addresses, SIP stacks and filters.
        kMtAddDch, kMtModifyDch, kMtDelDch, kMtActiveDch, kMtXoipSetGw, kMtSipDeactiveStack, kMtSipActiveStack,
        kMtSipSetConfig, kMtSipSetAllowList, kMtSipActiveFilter, kMtSipDeactiveFilter, kMtSipSetConfigEx,
        // SS7 entities and circuit maintenance.
        krig::kMtSetStack, krig::kMtSetLinkSet, krig::kMtSetLink, krig::kMtCgu, krig::kMtSetCic, krig::kMtSetClli,
        krig::kMtActive, krig::kMtDeactive, krig::kMtCgb, krig::kMtGrs, krig::kMtSetRouteSet, krig::kMtSetRoute,
        krig::kMtEnbAlarm,
    };
    return kWrites;
}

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
    text.remove(QRegularExpression(QStringLiteral("\\(&?[A-Za-z0-9]\\)")));  // a translation's "(&S)"
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    text.remove(QRegularExpression(QStringLiteral("[\\s.!>]+$")));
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
        if (sources.contains(text))
            return true;
        for (const QString &source : sources_.values(text))
            if (sources.contains(source))
                return true;
        return false;
    }

private:
    QSet<QString> translated_;
    QHash<QString, QString> english_;
    QMultiHash<QString, QString> sources_;
};

// A widget's name as the walk reports it and the tables list it: its
// object name, else the text of the label beside it (its buddy, its form
// row, the cell left of it in a grid, the label before it in a row), else
// the title of the group box it is in, else its class.
inline QString fieldName(const QWidget *w)
{
    if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
        return w->objectName();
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

}  // namespace krig

#endif
