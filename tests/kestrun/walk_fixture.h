// The walk over the console's windows: the fixture that opens each window
// of a table against the stand-in MC as the operator opens it and holds it
// to the console's rules (windowwalk_test.cpp says which). The tables of
// windows live in the walk_*_test.cpp files, one instantiation each.
#ifndef KESTRUN_TESTS_WALK_FIXTURE_H
#define KESTRUN_TESTS_WALK_FIXTURE_H

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "walk_rig.h"

#include "base/errorreason.h"

#include "boards/ruvboardslotcfgdlg.h"
#include "boards/ruvsignalbrdcfgdlg.h"
#include "boards/ruvsignalboardtreewidget.h"
#include "boards/ruvsignalboardtreewidgetitem.h"
#include "boards/ruvsubresourceboardcfgdlg.h"
#include "boards/ruvsubresourceboardtreewidget.h"
#include "boards/ruvtreewidgetitem.h"
#include "fibre/ruvfiberbrdcfgdialog.h"
#include "maintenance/ruvgetallboardandseconportipdlg.h"
#include "maintenance/ruvsetnet1configdlg.h"
#include "maintenance/ruvsntpsecondipmanagedlg.h"
#include "maintenance/ruvtemperaturedlg.h"
#include "maintenance/ruvupdatefirmwaremanagedlg.h"
#include "mother/ruvmotherbrdcfgdlg.h"
#include "mother/ruvresetcomponentdialog.h"
#include "nodes/ruvchassisnodedialog.h"
#include "schemes/ruvpri_loopbackscheme.h"
#include "schemes/ruvpri_scheme.h"
#include "schemes/ruvss7brdsignalstackschemeconfigwidget.h"
#include "schemes/ruvss7loopbackscheme.h"
#include "spans/ruv4000watchallspanstatusdialog.h"
#include "spans/ruvspanchanneltreewidgetitem.h"
#include "spans/ruvspangroupmanagedlg.h"
#include "spans/ruvspansubboardpropertiescfgdlg.h"
#include "spans/ruvspansubboardtreewidget.h"
#include "ss7/ruvss7batchconfigcicgrp.h"
#include "ss7/ruvss7brdsignalstackwatchallcicgroupwidget.h"
#include "topology/ruvdevicelistdialog.h"
#include "units/ruvsetnodeparamterdlg.h"
#include "maintenance/ruvsntpsecondipmanagethread.h"
#include "maintenance/ruvstopboardmanage.h"
#include "topology/ruvnodecontextmenu.h"
#include "topology/ruvresworkview.h"
#include "widgets/ruvcodecombo.h"

namespace kwalk {


using krig::Field;
using M = RuvNodeContextMenu;

class WindowWalk;
using Body = std::function<void(QWidget *)>;

// One window of the console as the walk reaches it.
struct WalkedWindow {
    const char *name;  // the test's name
    const char *path;  // how the operator opens it
    // Opens the window and runs body on it (inside its loop when modal).
    std::function<void(WindowWalk &, const Body &)> open;
    // Fields that carry text, not numbers (names, addresses, paths, passwords).
    QStringList textFields;
    // Fields no write sends (a refresh interval, a ping target): they may keep what they show.
    QStringList localFields;
    // Buttons and actions with a write's text that write nothing to the MC.
    QStringList localWrites;
    // Rule 2: chooses another item of the window (its read refused); false when there is none.
    std::function<bool(WindowWalk &, QWidget *)> switchItem;
    // Rule 5: the view whose selection chooses where the form writes.
    std::function<QAbstractItemView *(QWidget *)> keyView;
    // What the operator does before a write (chooses the rows it goes to).
    std::function<void(QWidget *)> prepare;
    // Its reads refused, the window does not open and says why instead.
    bool staysShutUnread = false;
    // Buttons and actions that write though their text begins with none of the write words.
    QStringList writes{};
    // Writes that act on the node's state in the console's model: the MC's
    // answer to the node list, which no read of the window refuses. Rule 1
    // leaves them open; a test of the node dialogs shuts them without a record.
    QStringList stateFromNodeList{};
    // Gives the stand-in MC what the window needs before the console links
    // (what it learns from a poll of its own comes at once then).
    std::function<void(krig::McRig &)> beforeLink{};
};

constexpr int16_t kRefusal = -11;  // "The device has no the capability"
constexpr int16_t kTimedOut = -4096;  // what a call the MC left unanswered ends with
constexpr int kShortCallMs = 700;  // a call's time-out while the MC is silent

class WindowWalk : public krig::ChassisWindowTest, public ::testing::WithParamInterface<WalkedWindow> {
public:
    WindowWalk() : krig::ChassisWindowTest("windowwalk") {}

    void SetUp() override
    {
        krig::ChassisWindowTest::SetUp();
        RuvMcGate::reset();
        if (GetParam().beforeLink)
            GetParam().beforeLink(rig);
        ASSERT_NO_FATAL_FAILURE(link());
        ASSERT_TRUE(krig::waitFor([&] {
            for (int n = 0; n < 4; ++n)
                if (!boards(n).exist)
                    return false;
            return boards(0).rSlotType[2] == mcsim::kBrdSip;
        }));
        // The pollers ask less often: what the walk counts is the windows' asking.
        window->devManager->setPollPeriodMs(500);
        boxes.answer = QMessageBox::Ok;
    }

    void TearDown() override
    {
        rig.control("unscript");
        OAM_sr_settimeout(22000);
        RuvMcGate::reset();
        krig::ChassisWindowTest::TearDown();
    }

    // ---- opening -----------------------------------------------------------------------------

    // Node n's icon in the work view, current, working and active, with its menu's states set.
    RuvNodeContextMenu *nodeMenu(int n)
    {
        static const RUVMODULETYPE kTypes[] = {RUV_MODULE_RUV6000, RUV_MODULE_RUV4000, RUV_MODULE_RUV1000,
                                               RUV_MODULE_RUV300};
        static const char *const kImages[] = {":/images/ruv6000_active.bmp", ":/images/ruv4000_active.bmp",
                                              ":/images/ruv1000_active.bmp", ":/images/ruv300_active.bmp"};
        RuvResWorkView *view = window->workView;
        RuvNodeContextMenu *menus[] = {view->ruv6000Menu(), view->ruv4000Menu(), view->ruv1000Menu(),
                                       view->ruv300Menu()};
        RuvResourceModule *item = nullptr;
        for (RuvResourceModule *m : view->moduleList())
            if (m->nodeNo() == n && m->moduleType() == kTypes[n])
                item = m;
        if (!item) {
            auto *line = new RuvResLineItem();
            if (!view->addModuleItem(&item, line, kTypes[n], QString::fromLatin1(kImages[n]), 10 + n,
                                     view->takeFreePosition(), n, QStringLiteral("192.168.10.1%1").arg(n), 0))
                return nullptr;
            view->setCurrentLine(line);
        }
        view->setCurrentModule(item);
        item->setWorking(true);
        item->setActive();
        menus[n]->applyPopupStates();
        return menus[n];
    }

    // Triggers node n's menu entry; the window it opens (of class T) is walked.
    template <class T>
    void fromNodeMenu(int n, M::Entry entry, const Body &body, bool modal = false)
    {
        RuvNodeContextMenu *menu = nodeMenu(n);
        ASSERT_NE(menu, nullptr);
        QAction *act = menu->action(entry);
        ASSERT_NE(act, nullptr);
        ASSERT_TRUE(act->isEnabled()) << act->text().toStdString();
        if (modal)
            runModal<T>([act] { act->trigger(); }, body);
        else
            shown<T>([act] { act->trigger(); }, body);
    }

    // The main window's menu entry whose English text is source.
    QAction *mainAction(const char *source) const
    {
        const QString text = QCoreApplication::translate("OamMainWindow", source);
        for (QAction *a : window->findChildren<QAction *>())
            if (a->text() == text)
                return a;
        return nullptr;
    }
    template <class T>
    void fromMainMenu(const char *source, const Body &body, bool modal = false)
    {
        QAction *act = mainAction(source);
        ASSERT_NE(act, nullptr) << source;
        ASSERT_TRUE(act->isEnabled()) << source;
        if (modal)
            runModal<T>([act] { act->trigger(); }, body);
        else
            shown<T>([act] { act->trigger(); }, body);
    }

    // trigger opens a modal window of class T: body runs inside its loop,
    // then the window closes.
    template <class T>
    void runModal(const std::function<void()> &trigger, const Body &body)
    {
        bool walked = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto *w = qobject_cast<T *>(QApplication::activeModalWidget());
            if (walked || !w || !w->isVisible())
                return;
            walked = true;
            watch.stop();
            QPointer<T> held(w);
            body(w);
            if (held)
                held->close();
        });
        watch.start(10);
        trigger();
        watch.stop();
        EXPECT_TRUE(walked || openUnlessShut_) << "the window never opened";
    }

    // trigger shows a window of class T: body runs on it, then it closes.
    template <class T>
    void shown(const std::function<void()> &trigger, const Body &body)
    {
        trigger();
        T *w = nullptr;
        ASSERT_TRUE(krig::waitFor([&] {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (auto *t = qobject_cast<T *>(top); t && t->isVisible())
                    w = t;
            return w != nullptr;
        })) << "the window never opened";
        QPointer<T> held(w);
        body(w);
        if (held)
            held->close();
        QCoreApplication::processEvents();
    }

    // ---- what the MC got and what the console said -------------------------------------------------

    size_t writesReceived() const
    {
        size_t n = 0;
        for (uint16_t mt : krig::writeRequests())
            n += received(mt);
        return n;
    }

    void refuseAll() { ASSERT_EQ(rig.control("refuse all " + std::to_string(kRefusal)).rfind("ok", 0), 0u); }
    void silenceAll()
    {
        OAM_sr_settimeout(kShortCallMs);
        ASSERT_EQ(rig.control("silence all").rfind("ok", 0), 0u);
    }
    // The MC answers again; once the silence is over the windows ask again.
    void answerAgain()
    {
        ASSERT_EQ(rig.control("unscript").rfind("ok", 0), 0u);
        // A read of the walk's own that the MC answers tells the gate at
        // once, as the pollers' next round would.
        ASSERT_TRUE(krig::waitFor(
            [] {
                if (RuvMcGate::mcSilent()) {
                    COM_BOARD_INFO info{};
                    RuvMcGated<&OAM_com_getbrdinfo>::call(0, 0, BRD_TYPE_MB, &info, 0);
                }
                return !RuvMcGate::mcSilent();
            },
            30000));
        OAM_sr_settimeout(22000);
    }

    // Returns once the MC got every request the console sent before: one
    // read of its own behind them on the same link (answered, refused or
    // left unanswered, it comes after them).
    void mcHasAllSent()
    {
        // A read the MC answers (or refuses, or leaves to its time-out) on
        // the same link: the node record would come from Telvord's own copy.
        COM_BOARD_INFO info{};
        OAM_com_getbrdinfo(0, 0, BRD_TYPE_MB, &info, 0);
    }

    // The stand-in MC, for rows that give a node what their window needs.
    krig::McRig &mc() { return rig; }
    // The work view, for rows opened from its icons' menus.
    RuvResWorkView *workView() const { return window->workView; }

    struct Said {
        size_t boxes = 0, lines = 0, runLines = 0;
    };
    Said said() const
    {
        return {boxes.shown.size(), static_cast<size_t>(window->moduleStateMsgList.size()),
                static_cast<size_t>(runLines_.size())};
    }

    QStringList boxesSince(const Said &at, MsgBoxKind kind) const
    {
        QStringList out;
        for (size_t i = at.boxes; i < boxes.shown.size(); ++i)
            if (boxes.shown[i].kind == kind)
                out << boxes.shown[i].text;
        return out;
    }
    // Lines of the message log and of runs' progress windows since at.
    QStringList linesSince(const Said &at, bool red) const
    {
        QStringList out;
        const QStringList &log = window->moduleStateMsgList;
        for (int i = static_cast<int>(at.lines); i < log.size(); ++i)
            if (log[i].startsWith(QStringLiteral("<font color=red>")) == red)
                out << log[i];
        static const QRegularExpression kRed(QStringLiteral("color:#ff0000|color=red"));
        for (int i = static_cast<int>(at.runLines); i < runLines_.size(); ++i)
            if (kRed.match(runLines_[i]).hasMatch() == red)
                out << runLines_[i];
        return out;
    }
    // A failure was told since at with its reason: in a box or a red message-log line.
    bool failureSince(const Said &at, const QString &reason) const
    {
        for (size_t i = at.boxes; i < boxes.shown.size(); ++i)
            if (boxes.shown[i].kind != MsgBoxKind::Info && boxes.shown[i].text.contains(reason))
                return true;
        for (const QString &line : linesSince(at, true))
            if (line.contains(reason.toHtmlEscaped()))
                return true;
        return false;
    }
    // The same, the reason in the console's words (with its lead or without)
    // or in Telvord's own (some windows quote the library's text of the error).
    bool failureSince(const Said &at, int16_t code) const
    {
        if (failureSince(at, errorText(code)) || failureSince(at, bareErrorText(code)))
            return true;
        const char *own = OAM_sr_errmsgp(code);
        return own && failureSince(at, fromConsole(own));
    }
    // A success was told since at: an information box or a message-log line that says so.
    QStringList successSince(const Said &at) const
    {
        QStringList out = boxesSince(at, MsgBoxKind::Info);
        static const QRegularExpression kSuccess(QStringLiteral("succe|\u6210\u529F"),
                                                 QRegularExpression::CaseInsensitiveOption);
        for (const QString &line : linesSince(at, false))
            if (kSuccess.match(line).hasMatch())
                out << line;
        return out;
    }

    // Everything the console said since at, for a failure's message.
    QString toldSince(const Said &at) const
    {
        QStringList out;
        for (size_t i = at.boxes; i < boxes.shown.size(); ++i)
            out << QStringLiteral("box %1: %2").arg(int(boxes.shown[i].kind)).arg(boxes.shown[i].text);
        const QStringList &log = window->moduleStateMsgList;
        for (int i = static_cast<int>(at.lines); i < log.size(); ++i)
            out << QStringLiteral("line: ") + log[i];
        for (int i = static_cast<int>(at.runLines); i < runLines_.size(); ++i)
            out << QStringLiteral("run: ") + runLines_[i];
        return out.join(QLatin1Char('\n'));
    }

    // ---- the rules --------------------------------------------------------------------------------

    // Lets what the window started settle: posted boxes shown, queued reads made.
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    // Sub-windows a press opens are closed at once: the walk visits them
    // in their own rows. A run's progress window is closed once its run
    // ended; its lines are kept with the message log's.
    class ClosesOthers {
    public:
        ClosesOthers(QWidget *w, QStringList *runLines) : w_(w)
        {
            QObject::connect(&timer_, &QTimer::timeout, [this, runLines] {
                QWidget *m = QApplication::activeModalWidget();
                if (!m || !w_ || m == w_->window())
                    return;
                if (auto *run = qobject_cast<RuvProgressWarnDlg *>(m)) {
                    if (!run->finished())
                        return;
                    *runLines << run->messageView()->toHtml().split(QStringLiteral("<br />"));
                }
                m->close();
            });
            timer_.start(10);
        }

    private:
        QPointer<QWidget> w_;
        QTimer timer_;
    };

    QStringList fieldsShowing(const WalkedWindow &row, QWidget *w) const
    {
        QStringList out;
        for (QLineEdit *e : w->findChildren<QLineEdit *>()) {
            // A field shut for good shows what was read; it is not sent.
            if (!krig::partOf(e, w) || e->isReadOnly() || !e->isEnabledTo(w) ||
                qobject_cast<QComboBox *>(e->parentWidget()) || qobject_cast<QAbstractSpinBox *>(e->parentWidget()))
                continue;
            const QString name = texts_.english(krig::fieldName(e));
            if (!e->text().isEmpty() && !row.localFields.contains(name))
                out << QStringLiteral("%1 shows \"%2\"").arg(name, e->text());
        }
        for (RuvCodeCombo *c : w->findChildren<RuvCodeCombo *>()) {
            const QString name = texts_.english(krig::fieldName(c));
            if (krig::partOf(c, w) && c->currentIndex() >= 0 && !row.localFields.contains(name))
                out << QStringLiteral("%1 shows \"%2\"").arg(name, c->currentText());
        }
        return out;
    }

    krig::Writes writesOf(const WalkedWindow &row, QWidget *w) const
    {
        krig::Writes out = krig::findWrites(w, texts_, [this, &row](const QObject *o) {
            // A statistics page's Set sets how often it refreshes, nothing the MC holds.
            for (const QObject *a = o->parent(); a; a = a->parent())
                if (a->inherits("StatinfoTabPage") || a->inherits("RuvSipTrunkStatinfoTabpage"))
                    return true;
            if (auto *b = qobject_cast<const QAbstractButton *>(o))
                return row.localWrites.contains(texts_.english(krig::plainText(b->text())));
            if (auto *a = qobject_cast<const QAction *>(o))
                return row.localWrites.contains(texts_.english(krig::plainText(a->text())));
            return false;
        });
        // A row's own writes, unless their text already named them.
        const auto found = [](const auto &list, const QObject *o) {
            return std::any_of(list.begin(), list.end(), [o](const auto &p) { return p.data() == o; });
        };
        for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
            if (krig::partOf(b, w) && texts_.isOneOf(b->text(), row.writes) &&
                !found(out.buttons, b))
                out.buttons.emplace_back(b);
        for (QAction *a : w->findChildren<QAction *>())
            if (!a->isSeparator() && !a->menu() && texts_.isOneOf(a->text(), row.writes) &&
                !found(out.actions, a))
                out.actions.emplace_back(a);
        return out;
    }

    // The form shows nothing a write would send, its writes are shut, and
    // pressed anyway none reaches the MC. when says when.
    void expectShut(const WalkedWindow &row, QWidget *w, const char *when)
    {
        SCOPED_TRACE(when);
        settle();
        EXPECT_EQ(fieldsShowing(row, w).join(QLatin1Char('\n')).toStdString(), "");
        krig::Writes writes = writesOf(row, w);
        const auto fromNodeList = [&](const auto &p) {
            return p && texts_.isOneOf(p->text(), row.stateFromNodeList);
        };
        writes.buttons.erase(std::remove_if(writes.buttons.begin(), writes.buttons.end(), fromNodeList),
                             writes.buttons.end());
        writes.actions.erase(std::remove_if(writes.actions.begin(), writes.actions.end(), fromNodeList),
                             writes.actions.end());
        QStringList open;
        for (const auto &b : writes.buttons)
            if (b && krig::isOpen(b))
                open << krig::writeName(b);
        for (const auto &a : writes.actions)
            if (a && krig::isOpen(a))
                open << krig::writeName(a);
        EXPECT_EQ(open.join(QLatin1Char('\n')).toStdString(), "");
        const size_t before = writesReceived();
        const Said at = said();
        {
            ClosesOthers closer(w, &runLines_);
            for (const auto &b : writes.buttons)
                if (b) {
                    SCOPED_TRACE(krig::writeName(b).toStdString());
                    krig::pressAnyway(b);
                    settle();
                    EXPECT_EQ(writesReceived(), before);
                }
            for (const auto &a : writes.actions)
                if (a) {
                    SCOPED_TRACE(krig::writeName(a).toStdString());
                    krig::pressAnyway(a);
                    settle();
                    EXPECT_EQ(writesReceived(), before);
                }
        }
        EXPECT_EQ(successSince(at).join(QLatin1Char('\n')).toStdString(), "");
    }

    // Rule 3: every editable field and cell that carries a number takes only its range.
    void expectNumberFields(const WalkedWindow &row, QWidget *w)
    {
        std::vector<Field> fields;
        for (QLineEdit *e : w->findChildren<QLineEdit *>())
            if (krig::partOf(e, w) && !e->isReadOnly() && e->isEnabledTo(w) &&
                !qobject_cast<QAbstractSpinBox *>(e->parentWidget()))
                fields.push_back({e, texts_.english(krig::fieldName(e))});
        std::vector<std::unique_ptr<QWidget>> editors;
        for (QAbstractItemView *v : w->findChildren<QAbstractItemView *>()) {
            if (!krig::partOf(v, w) || !v->model() || qobject_cast<QHeaderView *>(v) ||
                qobject_cast<QComboBox *>(v->parentWidget()) || v->editTriggers() == QAbstractItemView::NoEditTriggers)
                continue;
            QAbstractItemModel *model = v->model();
            // The first row of each kind: top rows and, in trees, the first child of the first parent.
            std::vector<QModelIndex> rows;
            if (model->rowCount() > 0)
                rows.push_back(model->index(0, 0));
            for (int r = 0; r < model->rowCount() && rows.size() < 2; ++r)
                if (model->rowCount(model->index(r, 0)) > 0)
                    rows.push_back(model->index(0, 0, model->index(r, 0)));
            for (const QModelIndex &first : rows)
                for (int c = 0; c < model->columnCount(first.parent()); ++c) {
                    const QModelIndex at = model->index(first.row(), c, first.parent());
                    // A cell that shows a widget of its own is edited there, if at all.
                    if (!(model->flags(at) & Qt::ItemIsEditable) || v->indexWidget(at))
                        continue;
                    QStyleOptionViewItem option;
                    QAbstractItemDelegate *delegate = v->itemDelegate(at);
                    if (!delegate)
                        continue;
                    std::unique_ptr<QWidget> editor(delegate->createEditor(v->viewport(), option, at));
                    if (!editor)
                        continue;
                    QString header = texts_.english(model->headerData(c, Qt::Horizontal).toString());
                    if (header.isEmpty())
                        header = QStringLiteral("column %1").arg(c);
                    if (auto *e = qobject_cast<QLineEdit *>(editor.get()))
                        fields.push_back({e, QStringLiteral("cell %1").arg(header), true});
                    editors.push_back(std::move(editor));
                }
        }
        QStringList bare, loose;
        for (const Field &f : fields) {
            auto *e = qobject_cast<QLineEdit *>(f.editor.data());
            if (!e || e->echoMode() != QLineEdit::Normal || row.textFields.contains(f.name))
                continue;
            const krig::Range r = krig::rangeOf(e);
            if (!r.known) {
                bare << f.name;
                continue;
            }
            // Out of the range, not a number: refused whole, never cut or clamped.
            QStringList outside{QStringLiteral("abc"), QStringLiteral("6o")};
            if (r.high < std::numeric_limits<qint64>::max())
                outside << QString::number(r.high + 1) << QString::number(r.high * 10 + 9);
            if (r.low > std::numeric_limits<qint64>::min())
                outside << QString::number(r.low - 1);
            for (QString text : outside) {
                int pos = text.size();
                const QValidator::State state = e->validator()->validate(text, pos);
                // A cell's editor commits only an acceptable value: below a
                // range that starts above 0, the start of a number within it
                // ("7" of 8..8199, on its way to 70) is half typed, not taken.
                if (state == QValidator::Invalid || (state == QValidator::Intermediate && f.cell && startsInRange(text, r)))
                    continue;
                loose << QStringLiteral("%1 [%2..%3] takes \"%4\"").arg(f.name).arg(r.low).arg(r.high).arg(text);
            }
        }
        EXPECT_EQ(bare.join(QLatin1Char('\n')).toStdString(), "") << "number fields without a range";
        EXPECT_EQ(loose.join(QLatin1Char('\n')).toStdString(), "");
    }

    // Digits that more digits typed after them make a number of r.
    static bool startsInRange(const QString &text, const krig::Range &r)
    {
        bool ok = false;
        const qint64 v = text.toLongLong(&ok);
        if (!ok || v < 0 || text.startsWith(QLatin1Char('0')))
            return false;
        for (qint64 scale = 10; v * scale <= r.high && scale <= 1000000000000LL; scale *= 10)
            if (v * scale + scale - 1 >= r.low)
                return true;
        return false;
    }

    // Rule 4: every write that is open, refused and then left unanswered.
    void expectFailuresTold(const WalkedWindow &row, QWidget *w)
    {
        const krig::Writes writes = writesOf(row, w);
        std::vector<QPointer<QObject>> all;
        for (const auto &b : writes.buttons)
            all.emplace_back(b.data());
        for (const auto &a : writes.actions)
            all.emplace_back(a.data());
        for (const QPointer<QObject> &o : all)
            for (const bool silent : {false, true}) {
                if (!o || !krig::isOpen(o))
                    continue;
                SCOPED_TRACE(krig::writeName(o).toStdString() + (silent ? " unanswered" : " refused"));
                const size_t before = writesReceived();
                const Said at = said();
                if (silent) {
                    ASSERT_NO_FATAL_FAILURE(silenceAll());
                } else {
                    ASSERT_NO_FATAL_FAILURE(refuseAll());
                }
                {
                    ClosesOthers closer(w, &runLines_);
                    if (auto *b = qobject_cast<QAbstractButton *>(o.data()))
                        b->click();
                    else if (auto *a = qobject_cast<QAction *>(o.data()))
                        a->trigger();
                    settle();
                    const int16_t reason = silent ? kTimedOut : kRefusal;
                    if (writesReceived() == before)
                        mcHasAllSent();
                    if (writesReceived() > before) {
                        EXPECT_TRUE(krig::waitFor(
                            [&] { return failureSince(at, reason) || !successSince(at).isEmpty(); }));
                    }
                    settle();
                    EXPECT_EQ(successSince(at).join(QLatin1Char('\n')).toStdString(), "");
                    if (writesReceived() > before) {
                        EXPECT_TRUE(failureSince(at, reason)) << toldSince(at).toStdString();
                    }
                }
                ASSERT_NO_FATAL_FAILURE(answerAgain());
            }
    }

    void expectKeysKeepShut(const WalkedWindow &row, QWidget *w)
    {
        QAbstractItemView *view = row.keyView(w);
        ASSERT_NE(view, nullptr);
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Home);
        settle();
        const QModelIndex first = view->currentIndex();
        ASSERT_NO_FATAL_FAILURE(refuseAll());
        const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
            {Qt::Key_Down, Qt::NoModifier},      {Qt::Key_PageDown, Qt::NoModifier}, {Qt::Key_End, Qt::NoModifier},
            {Qt::Key_Up, Qt::ShiftModifier},    {Qt::Key_Home, Qt::NoModifier},     {Qt::Key_Down, Qt::ControlModifier},
            {Qt::Key_A, Qt::ControlModifier},
        };
        bool moved = false;
        for (const auto &[key, mods] : keys) {
            QTest::keyClick(view, key, mods);
            moved = moved || view->currentIndex() != first;
            if (moved)
                expectShut(row, w, QKeySequence(int(key) | int(mods)).toString().toStdString().c_str());
        }
        EXPECT_TRUE(moved) << "the keys never moved the selection";
        ASSERT_NO_FATAL_FAILURE(answerAgain());
    }

    krig::ShownTexts texts_;
    QStringList runLines_;
    bool openUnlessShut_ = false;  // a window that may refuse to open
};

void PrintTo(const WalkedWindow &w, std::ostream *os);

// A click on item, as the operator chooses a board, span or path.
inline bool clickItem(QTreeWidget *tree, QTreeWidgetItem *item)
{
    if (!tree || !item)
        return false;
    if (item->parent())
        item->parent()->setExpanded(true);
    tree->scrollToItem(item);
    const QRect at = tree->visualItemRect(item);
    if (at.isEmpty())
        return false;
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at.center());
    WindowWalk::settle();
    return true;
}

}  // namespace kwalk

#endif
