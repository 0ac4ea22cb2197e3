// The fibre board window against the stand-in MC: the pages execute()
// builds per fibre (pages standing in for the per-fibre ones), the absent
// board, what a tab change and Refresh read, one time-out per pass, the
// hold of the node dialog's refresh, a language change, and the window's
// openers: the node dialog's fibre plate and the node menus.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chassis_rig.h"
#include "fake_node_context.h"
#include "fibre/fiberinterfacebrdcfgdlg.h"
#include "fibre/ruv6000fiberinterfacebrdcfgdlg.h"
#include "fibre/ruvfiberbrdlinemultiplexconfigwidget.h"
#include "fibre/ruvfiberbrdloworderpathmultiplexmappinggeneraltabpage.h"
#include "fibre/ruvfiberbrdviewpage.h"
#include "fibre/ruvfiberbrdvirtualtrunktreewidget.h"
#include "fibre/ruvfiberbrdvirtualtrunktreewidgetitem.h"
#include "fibre/ruvfiberlinehighorderpage.h"
#include "fibre/ruvfiberlinetype.h"
#include "fibre/ruvfiberlowordermappingpage.h"
#include "fibre_rig.h"
#include "nodes/ruv4000nodepropertydlg.h"
#include "nodes/ruv6000nodepropertydlg.h"
#include "nodes/ruvboardtagicon.h"
#include "text_rig.h"
#include "topology/ruvnodecontextmenu.h"
#include "topology/ruvresworkview.h"
#include "widgets/ruvcodecombo.h"

namespace {

using krig::PageLog;
using Log = std::vector<std::string>;

const QString kViewTab = QStringLiteral("Fiber Interface Board View");
// The expected text must match the window's source string letter for letter, "Multilex" included.
// The language test uses the same spelling as its translation key and fills %1 afterwards.
QString highTab(int i) { return QStringLiteral("Line Multiplex/High Order Path Multilex-%1").arg(i); }
QString lowTab(int i) { return QStringLiteral("Low Order Path Multiplex/Mapping Configure-%1").arg(i); }

// Compares pixel content through QImage, because QPixmap has no equality operator and two pixmaps
// loaded from one resource are different objects.
bool viewShows(const RuvFiberBrdViewPage *view, const char *picture)
{
    return view->controls().picture->pixmap(Qt::ReturnByValue).toImage() ==
           QPixmap(QString::fromLatin1(picture)).toImage();
}

QStringList dialogTabTexts(const RuvFiberBrdCfgDialog &dlg)
{
    QStringList texts;
    for (int i = 0; i < dlg.tabWidget()->count(); ++i)
        texts << dlg.tabWidget()->tabText(i);
    return texts;
}

// QPointer turns null when its widget is deleted, so a list taken before a later execute() can
// tell pages that were destroyed from pages that only left the tabs. High-order pages come first,
// then low-order ones, which is not the tab order.
QList<QPointer<QWidget>> pagesOf(const RuvFiberBrdCfgDialog &dlg)
{
    QList<QPointer<QWidget>> pages;
    for (QWidget *p : dlg.highOrderTabs())
        pages << p;
    for (QWidget *p : dlg.lowOrderTabs())
        pages << p;
    return pages;
}

// Both models' windows with the stand-in pages.
struct Model {
    const char *name;
    RuvFiberModel model;
    // The window is returned as a raw pointer that the caller must own, and log is set to a member
    // of that window. The log is therefore readable only while the window lives.
    std::function<RuvFiberBrdCfgDialog *(PageLog **log, QWidget *parent)> make;
};
// One instance per window class gives kModels plain functions of one signature. The test-page
// subclass is visible only in here: its log has to be picked up before the pointer is narrowed to
// RuvFiberBrdCfgDialog, which does not offer it.
template <class Dlg>
RuvFiberBrdCfgDialog *make(PageLog **log, QWidget *parent)
{
    auto *dlg = new krig::WithTestPages<Dlg>(parent);
    *log = &dlg->log;
    return dlg;
}
// Tests also pick entries by position, 0 for the RUV4000 and 1 for the RUV6000, so keep the order
// when adding a model.
const std::vector<Model> kModels = {
    {"RUV4000", RuvFiberModel::Ruv4000, &make<FiberInterfaceBrdCfgDlg>},
    {"RUV6000", RuvFiberModel::Ruv6000, &make<Ruv6000FiberInterfaceBrdCfgDlg>},
};

class FibreDialogTest : public krig::FibreTest {
protected:
    // Resizing downwards drops the last fibres, and resizing upwards adds default ones, so the
    // loop over cases can move from 3 fibres for one model back to 0 for the next.
    void fibres(int count)
    {
        change([count](mcsim::Node &n) { n.opt.fibers.resize(static_cast<size_t>(count)); });
    }
    // The node number has to be set before execute(), which reads the board of that node; without
    // it the window stands on node 255. The window comes back already shown, and *log holds what
    // was asked of its pages while they were built.
    std::unique_ptr<RuvFiberBrdCfgDialog> open(const Model &m, PageLog **log, int node = kNode)
    {
        std::unique_ptr<RuvFiberBrdCfgDialog> dlg(m.make(log, nullptr));
        dlg->updateCurrentRuvNodeNo(node);
        dlg->execute();
        return dlg;
    }
    std::unique_ptr<RuvFiberBrdCfgDialog> open(PageLog **log) { return open(kModels[1], log); }
};

// Each case runs execute() twice on the same window. The first run checks what is built from
// nothing, the second that the earlier pages are destroyed and replaced rather than added to.
TEST_F(FibreDialogTest, ExecuteBuildsOnePagePairPerFibreAndReplacesThemEachTime)
{
    const struct {
        int fibres;
        QStringList tabs;
        Log log;  // asked of the pages while they are built
    } cases[] = {
        {0, {kViewTab}, {}},
        {1, {kViewTab, highTab(0), lowTab(0)}, {"fibre 0", "config 0"}},
        {2, {kViewTab, highTab(0), lowTab(0), highTab(1), lowTab(1)}, {"fibre 0", "config 0", "fibre 1", "config 1"}},
        // A board claiming more fibres shows its first two.
        {3, {kViewTab, highTab(0), lowTab(0), highTab(1), lowTab(1)}, {"fibre 0", "config 0", "fibre 1", "config 1"}},
    };
    for (const Model &m : kModels)
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(m.name) + ", fibres " + std::to_string(c.fibres));
            fibres(c.fibres);
            PageLog *log = nullptr;
            // The counters run on through the whole test, so each check needs its own starting
            // value. Every fibre shown leaves two log entries, "fibre N" and "config N", hence
            // size / 2 below: with 3 fibres on the board the log has 4 entries and 2 configuration
            // reads are expected.
            const size_t configReads = received(mcsim::kMtOptGetHoConfig);
            auto dlg = open(m, &log);
            EXPECT_EQ(dlg->model(), m.model);
            EXPECT_EQ(dialogTabTexts(*dlg), c.tabs);
            EXPECT_EQ(*log, c.log);
            // The stand-in high-order pages read their fibre of the dialog's node.
            EXPECT_EQ(received(mcsim::kMtOptGetHoConfig), configReads + c.log.size() / 2);
            EXPECT_TRUE(dlg->isVisible());
            EXPECT_EQ(dlg->pos(), QPoint(200, 125));
            EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Fiber Interface board configure"));
            EXPECT_EQ(dlg->nodeNoEdit()->text(), QStringLiteral("0"));
            EXPECT_EQ(dlg->tabWidget()->currentIndex(), 0);
            EXPECT_TRUE(dlg->viewTab()->isEnabled());
            EXPECT_TRUE(viewShows(dlg->viewTab(), ":/images/fiber_brd_existed.jpg"));
            // The view gives the number the board reports, not the number of page pairs: for 3
            // fibres it reads "3" while only two pairs exist.
            EXPECT_EQ(dlg->viewTab()->controls().fiberNumber->text(), QString::number(c.fibres));
            ASSERT_EQ(dlg->lowOrderTabs().size(), dlg->highOrderTabs().size());
            // The view is tab 0, so fibre i has its high-order page at 1 + 2i and its low-order
            // page at 2 + 2i. Fibre 1 thus sits at tabs 3 and 4.
            for (int i = 0; i < dlg->highOrderTabs().size(); ++i) {
                EXPECT_EQ(dlg->highOrderTabs().at(i)->fiberNo, i);
                EXPECT_EQ(dlg->lowOrderTabs().at(i)->fiberNo, i);
                EXPECT_EQ(dlg->tabWidget()->widget(1 + 2 * i), dlg->highOrderTabs().at(i));
                EXPECT_EQ(dlg->tabWidget()->widget(2 + 2 * i), dlg->lowOrderTabs().at(i));
            }

            // Again: new pages in place of the old, no page twice.
            dlg->tabWidget()->setCurrentIndex(dlg->tabWidget()->count() - 1);
            const QList<QPointer<QWidget>> old = pagesOf(*dlg);
            // Going to the last tab above has itself asked a page something, so the log is emptied
            // here to leave only what the second execute() asks. That tab change also gives the
            // later check for index 0 its meaning, as the window has to move back by itself.
            log->clear();
            dlg->execute();
            EXPECT_EQ(dialogTabTexts(*dlg), c.tabs);
            EXPECT_EQ(*log, c.log);
            EXPECT_EQ(dlg->tabWidget()->currentIndex(), 0);
            // The old pages must be gone by the time execute() returns, since nothing here runs
            // the event loop to finish a delayed deletion. With all of them null, the equal count
            // below can only come from new pages.
            for (const QPointer<QWidget> &page : old)
                EXPECT_TRUE(page.isNull());
            EXPECT_EQ(pagesOf(*dlg).size(), old.size());
        }
}

TEST_F(FibreDialogTest, WithoutAReadableBoardOnlyTheGreyedViewShows)
{
    // The three ways to have no board to show: the node has none, the read of its information
    // fails, or no node was chosen. In each the window still opens, with a greyed view and no
    // fibre pages.
    struct Case {
        const char *what;
        std::function<void()> prepare;
        int node;  // -1: never set
        QString nodeShown;
    };
    const Case cases[] = {
        {"no fibre board (the RUV4000 node)", [] {}, 1, QStringLiteral("1")},
        {"board information refused", [this] { mc("refuse 14F8 -300 always"); }, 0, QStringLiteral("0")},
        {"no node given", [] {}, -1, QStringLiteral("255")},
    };
    for (const Model &m : kModels)
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(m.name) + ", " + c.what);
            c.prepare();
            const size_t typeReads = received(mcsim::kMtOptGetFiberType);
            PageLog *log = nullptr;
            // Built by hand because open() always sets a node number, and the last case needs a
            // window that was never given one. That window shows 255 as its node.
            std::unique_ptr<RuvFiberBrdCfgDialog> dlg(m.make(&log, nullptr));
            if (c.node >= 0)
                dlg->updateCurrentRuvNodeNo(c.node);
            dlg->execute();
            EXPECT_EQ(dialogTabTexts(*dlg), QStringList{kViewTab});
            EXPECT_TRUE(dlg->isVisible());
            EXPECT_FALSE(dlg->viewTab()->isEnabled());
            EXPECT_TRUE(viewShows(dlg->viewTab(), ":/images/fiber_brd_null.jpg"));
            EXPECT_EQ(dlg->nodeNoEdit()->text(), c.nodeShown);
            EXPECT_TRUE(log->empty());
            EXPECT_EQ(received(mcsim::kMtOptGetFiberType), typeReads);  // the view is not read
            // The refusal was scripted with "always" and would otherwise carry over into the next
            // case and the next model.
            mc("unscript");
        }
    EXPECT_TRUE(boxes.shown.empty());
}

// The board read once, then refused (whatever the code): the view shows
// none of the settings read before, and its Sets, pressed anyway, write
// nothing until a read works again.
TEST_F(FibreDialogTest, ABoardUnreadAfterAReadThatWorkedShutsEveryViewSet)
{
    PageLog *log = nullptr;
    auto dlg = open(&log);
    // This reference is kept across every execute() below. That works because the view page stays
    // the same object for the life of the window, unlike the fibre pages, which are replaced.
    const RuvFiberBrdViewPage::Controls &c = dlg->viewTab()->controls();
    const std::vector<QPushButton *> sets = {c.fiberInformationSet, c.fiberInformationDefault, c.lowPathSet,
                                             c.transportSet, c.mixSet};
    const std::vector<RuvCodeCombo *> shown = {c.fiberType,    c.clockSource, c.lowPathMode, c.inputMode,
                                               c.loopbackMode, c.outputMode,  c.mix};
    // The message types that the Sets can send. They are counted as one sum, so a write through
    // any of the buttons shows, whichever message it would use.
    const uint16_t writes[] = {mcsim::kMtOptSetFiberType, mcsim::kMtOptSetLoMode, mcsim::kMtOptSetTransport,
                               mcsim::kMtSetMix, mcsim::kMtSetMixHigh};
    const auto written = [&] {
        size_t n = 0;
        for (uint16_t mt : writes)
            n += received(mt);
        return n;
    };
    for (const int code : {-11, -1, 7, -20001}) {
        SCOPED_TRACE("refused with " + std::to_string(code));
        // Checked as a precondition in each round: if the Sets were shut already, finding them
        // shut after the refusal would prove nothing. From the second round on it also shows that
        // the working read at the end of the previous round opened them again.
        for (QPushButton *set : sets)
            ASSERT_TRUE(set->isEnabled());
        mc("refuse all " + std::to_string(code));
        dlg->execute();
        ASSERT_FALSE(dlg->viewTab()->isEnabled());
        for (RuvCodeCombo *box : shown)
            EXPECT_EQ(box->currentIndex(), -1);
        // Counted after the refused execute() and before the presses, so the comparison covers the
        // presses alone.
        const size_t before = written();
        for (QPushButton *set : sets) {
            EXPECT_FALSE(set->isEnabled());
            // QAbstractButton::click() does nothing on a disabled button. Emitting the signal
            // reaches the connected handler all the same, so the handler has to hold back by
            // itself.
            emit set->clicked(false);
        }
        EXPECT_EQ(written(), before);
        EXPECT_EQ(c.fiberType->currentIndex(), -1);  // nor did Default fill it
        mc("unscript");
        // The script must be dropped before this read. It fills the view again, so that the next
        // code starts from settings that can be lost.
        dlg->execute();
    }
    EXPECT_TRUE(boxes.shown.empty());
}

// The board read once, its paths read, then its board information refused
// (with the other reads refused too, or alone) or left unanswered: the
// pages it no longer shows keep none of what they read, and their Set and
// Default, shut, pressed anyway (Default first, so that a filled form would
// open Set), write nothing. The real pages of both models.
TEST_F(FibreDialogTest, ABoardUnreadAfterAReadThatWorkedShutsEveryPagesSetAndDefault)
{
    // The first four cases fail every read; the last two fail only the board information, where
    // the fibre's own reads would still be answered. The pages must be emptied in both situations.
    // Only the unanswered case needs a short time-out, as a refusal comes back at once.
    const struct {
        const char *name;
        std::string script;
        int timeoutMs;  // 0: the usual
    } cases[] = {
        {"every read refused with -11", "refuse all -11", 0},
        {"every read refused with -1", "refuse all -1", 0},
        {"every read refused with 7", "refuse all 7", 0},
        {"every read refused with -20001", "refuse all -20001", 0},
        {"the board information refused alone", "refuse 14F8 -11", 0},
        {"the board information unanswered alone", "silence 14F8", 300},
    };
    const uint16_t writes[] = {mcsim::kMtOptSetHoConfig, mcsim::kMtOptSetHoLoop, mcsim::kMtOptSetLoConfig,
                               mcsim::kMtOptSetLoLoop};
    const auto written = [&] {
        size_t n = 0;
        for (uint16_t mt : writes)
            n += received(mt);
        return n;
    };
    // Fibre 0 set as Default would set it, traces its own; and so its path 1.
    change([](mcsim::Node &n) {
        auto &high = n.opt.fibers[0].hoCfg;
        high[0] = RuvFiberLineType::kStm1Au4;
        krig::putText(&high[1], "near end trace");
        high[34] = 1;                       // B2
        // Path 0 starts at byte 37 and holds its sent and expected C2 at offsets 33 and 34, so
        // these are bytes 70 and 71 of the record.
        high[37 + 33] = high[37 + 34] = 2;  // path 0's C2
        // Path 1 is the one prepared because the test later selects spanItems().at(1); its trace
        // is what must first appear in the form and then vanish.
        auto &low = n.opt.fibers[0].lo[1].cfg;
        krig::putText(&low[1], "path trace");
        low[33] = low[34] = 2;  // V5
    });
    for (const Model &m : kModels) {
        std::unique_ptr<RuvFiberBrdCfgDialog> dlg;
        if (m.model == RuvFiberModel::Ruv6000)
            dlg = std::make_unique<Ruv6000FiberInterfaceBrdCfgDlg>();
        else
            dlg = std::make_unique<FiberInterfaceBrdCfgDlg>();
        dlg->updateCurrentRuvNodeNo(kNode);
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(m.name) + ", " + c.name);
            // The link settles after a call left unanswered.
            ASSERT_TRUE(krig::waitFor([&] {
                dlg->execute();
                return dlg->highOrderTabs().size() == 2;
            }));
            // Looked up afresh in every round, since a working execute() deletes the previous
            // pages. The cast goes to the page class shared by both models, which gives access to
            // the forms.
            auto *high = dynamic_cast<RuvFiberLineHighOrderPage *>(dlg->highOrderTabs().first());
            auto *low = dynamic_cast<RuvFiberLowOrderMappingPage *>(dlg->lowOrderTabs().first());
            ASSERT_TRUE(high && low);
            // A path chosen as the keyboard chooses it: read into the form.
            low->virtualTrunkTree()->setCurrentItem(low->spanItems().at(1));
            const RuvFiberBrdLineMultiplexConfigWidget::Controls &line = high->lineMultiplexConfigWidget()->controls();
            const RuvFiberBrdLowOrderPathMultiplexMappingGeneralTabPage::Controls &general =
                low->generalPage()->controls();
            // All four buttons must be open and both traces filled before the board is lost.
            // Otherwise the checks for shut buttons and empty fields would pass on a page that
            // never read anything.
            for (QPushButton *b : {high->setButton(), high->defaultButton(), low->setButton(), low->defaultButton()})
                ASSERT_TRUE(b->isEnabled());
            ASSERT_FALSE(line.j0SendingApIdEdit->text().isEmpty());
            ASSERT_FALSE(general.j2SendingApIdEdit->text().isEmpty());

            if (c.timeoutMs)
                OAM_sr_settimeout(c.timeoutMs);
            mc(c.script);
            dlg->execute();
            // The short time-out covers only the one execute() meant to run into it. The usual
            // 22000 is put back before the next round, whose first read has to succeed.
            OAM_sr_settimeout(22000);
            mc("unscript");
            // The pages have left the tab bar but are not deleted until the board is read again,
            // so high and low can still be used below.
            ASSERT_EQ(dlg->tabWidget()->count(), 1);
            const size_t before = written();
            for (QPushButton *b : {high->defaultButton(), high->setButton(), low->defaultButton(), low->setButton()}) {
                EXPECT_FALSE(b->isEnabled());
                emit b->clicked(false);
            }
            EXPECT_EQ(written(), before);
            // Nothing read before shows, nor did Default fill anything.
            for (const RuvCodeCombo *box : {high->lineMultiplexTypeCombo(), line.b1DetectorTypeCombo,
                                            line.b2DetectorTypeCombo, general.mappingTypeCombo, general.frameTypeCombo})
                EXPECT_EQ(box->currentIndex(), -1);
            for (const QLineEdit *edit : {line.j0SendingApIdEdit, line.j0ExpectationApIdEdit,
                                          general.j2SendingApIdEdit, general.j2ExpectationApIdEdit})
                EXPECT_EQ(edit->text(), QString());
            EXPECT_TRUE(low->virtualTrunkTree()->selectedItems().isEmpty());
        }
    }
    EXPECT_TRUE(boxes.shown.empty());
}

// A lost board takes the pages off the tab bar without deleting them or dropping them from the
// window's lists. They are replaced only when a later execute() finds a board again. Code that
// walks those lists therefore has to tell a listed page from one that is a tab.
TEST_F(FibreDialogTest, AfterTheBoardLeftItsPagesLeaveTheTabsStayListedAndAskNothing)
{
    PageLog *log = nullptr;
    auto dlg = open(&log);
    const QList<QPointer<QWidget>> pages = pagesOf(*dlg);
    ASSERT_EQ(pages.size(), 4);

    change([](mcsim::Node &n) { n.fiber = mcsim::kBrdNone; });
    ASSERT_TRUE(cacheShows(kNode, mcsim::kBrdNone));
    log->clear();
    dlg->execute();
    EXPECT_EQ(dialogTabTexts(*dlg), QStringList{kViewTab});
    EXPECT_EQ(dlg->highOrderTabs().size(), 2);
    EXPECT_EQ(dlg->lowOrderTabs().size(), 2);
    for (const QPointer<QWidget> &page : pages)
        EXPECT_FALSE(page.isNull());
    EXPECT_FALSE(dlg->viewTab()->isEnabled());

    // Refresh reads the view (greyed, still shown) but no page that is not a tab.
    const size_t infoReads = received(mcsim::kMtOptGetBrdInfo);
    // The page log stays empty because neither page of a fibre is a tab now, while the counter
    // goes up by exactly one for the view.
    dlg->refreshButton()->click();
    EXPECT_TRUE(log->empty());
    EXPECT_EQ(received(mcsim::kMtOptGetBrdInfo), infoReads + 1);

    // The board is back: the old pages go, new ones come.
    change([](mcsim::Node &n) { n.fiber = mcsim::kBrdFiberTrunk; });
    ASSERT_TRUE(cacheShows(kNode, mcsim::kBrdFiberTrunk));
    dlg->execute();
    for (const QPointer<QWidget> &page : pages)
        EXPECT_TRUE(page.isNull());
    EXPECT_EQ(dialogTabTexts(*dlg).size(), 5);
    EXPECT_TRUE(dlg->viewTab()->isEnabled());
    EXPECT_TRUE(viewShows(dlg->viewTab(), ":/images/fiber_brd_existed.jpg"));
}

TEST_F(FibreDialogTest, ATabChangeReadsThatPageAndRefreshAlsoReadsTheViewAndEveryConfiguration)
{
    PageLog *log = nullptr;
    auto dlg = open(&log);
    const struct {
        int tab;
        Log asked;
    } changes[] = {{1, {"alarm 0"}}, {2, {"spans 0"}}, {3, {"alarm 1"}}, {4, {"spans 1"}}, {0, {}}};
    // QTabWidget reports only a real change of tab. The window opens at tab 0, so the order 1, 2,
    // 3, 4, 0 makes every step such a change; starting with 0 would test nothing.
    for (const auto &c : changes) {
        SCOPED_TRACE(c.tab);
        log->clear();
        const size_t viewReads = received(mcsim::kMtOptGetFiberType);
        dlg->tabWidget()->setCurrentIndex(c.tab);
        EXPECT_EQ(*log, c.asked);
        EXPECT_EQ(received(mcsim::kMtOptGetFiberType), viewReads);
    }

    const struct {
        int tab;
        Log asked;
    } refreshes[] = {
        {0, {"config 0", "config 1"}},
        {1, {"alarm 0", "config 0", "config 1"}},
        {4, {"spans 1", "config 0", "config 1"}},
    };
    // Refresh asks the current page first and then the configuration of each fibre. From tab 4
    // that gives "spans 1", "config 0", "config 1"; from the view's tab nothing comes before the
    // configurations.
    for (const auto &r : refreshes) {
        SCOPED_TRACE(r.tab);
        dlg->tabWidget()->setCurrentIndex(r.tab);
        // Emptied after the tab was chosen, because choosing it may already have logged a read of
        // that page.
        log->clear();
        const size_t viewReads = received(mcsim::kMtOptGetFiberType);
        dlg->refreshButton()->click();
        EXPECT_EQ(*log, r.asked);
        EXPECT_EQ(received(mcsim::kMtOptGetFiberType), viewReads + 1);
    }
}

TEST_F(FibreDialogTest, ASilentMcCostsExecuteAndRefreshOneTimeOutEach)
{
    PageLog *log = nullptr;
    std::unique_ptr<RuvFiberBrdCfgDialog> dlg(kModels[0].make(&log, nullptr));
    dlg->updateCurrentRuvNodeNo(kNode);
    OAM_sr_settimeout(300);
    mc("silence 14E2 always");  // the fibre type never answers
    {
        // The pass lasts to the closing brace. Once one call in it has timed out, the later reads
        // of the same pass are not sent, so a silent MC costs the operator one wait instead of one
        // for each read.
        RuvMcPass pass(RuvMcGate::Kind::Operator);
        dlg->execute();
    }
    // The board was read before the time-out; everything after it was not asked.
    EXPECT_EQ(dialogTabTexts(*dlg).size(), 5);
    // The pages were still built and asked for their configuration. The zero counts below show
    // that these requests ended before they reached the MC.
    EXPECT_EQ(*log, (Log{"fibre 0", "config 0", "fibre 1", "config 1"}));
    EXPECT_EQ(received(mcsim::kMtOptGetFiberType), 1u);
    for (uint16_t later : {mcsim::kMtOptGetLoMode, mcsim::kMtOptGetTransport, mcsim::kMtGetMixHigh,
                           mcsim::kMtOptGetHoConfig})
        EXPECT_EQ(received(later), 0u) << std::hex << later;

    {
        // A new pass starts without the earlier time-out, so Refresh sends the fibre type request
        // once more, 2 in all, and then gives up on the rest in the same way.
        RuvMcPass pass(RuvMcGate::Kind::Operator);
        dlg->refreshButton()->click();
    }
    EXPECT_EQ(received(mcsim::kMtOptGetFiberType), 2u);
    EXPECT_EQ(received(mcsim::kMtOptGetLoMode), 0u);
    EXPECT_EQ(received(mcsim::kMtOptGetHoConfig), 0u);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(FibreDialogTest, TheWindowHoldsItsNodeDialogsRefreshWhileShown)
{
    // Declared before the window on purpose. Locals are destroyed in reverse order, so the window
    // is deleted first and leaves its parent's child list before the parent goes.
    krig::FakeNodeContext node(kNode);
    PageLog *log = nullptr;
    std::unique_ptr<RuvFiberBrdCfgDialog> dlg(kModels[0].make(&log, &node));
    EXPECT_TRUE(dlg->isWindow());
    dlg->updateCurrentRuvNodeNo(kNode);
    dlg->execute();
    // Showing the window takes one share of the hold and a repeated execute() must not take a
    // second. Closing gives back only one, and a second share would keep the node dialog's refresh
    // held for good.
    EXPECT_EQ(node.hold.users(), 1);
    dlg->execute();  // brought forward again: still one share
    EXPECT_EQ(node.hold.users(), 1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
    QTest::keyClick(dlg.get(), Qt::Key_Escape);  // as its close button
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(node.hold.users(), 0);
    EXPECT_EQ(node.destroySelfCount, 1);
    // In a QDialog, push buttons are auto-default unless told otherwise, and Enter would then
    // press one of them. Buttons whose window() is another window are skipped, as Enter in this
    // one cannot reach them.
    for (QPushButton *b : dlg->findChildren<QPushButton *>()) {
        if (b->window() == dlg.get()) {
            EXPECT_FALSE(b->autoDefault() || b->isDefault()) << b->text().toStdString();
        }
    }
}

TEST_F(FibreDialogTest, ALanguageChangeRelabelsTheWindowAndItsTabsKeepingTheFibres)
{
    PageLog *log = nullptr;
    auto dlg = open(&log);
    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    chinese.on();
    const auto zh = [](const char *source) { return QCoreApplication::translate("RuvFiberBrdCfgDialog", source); };
    // translate() returns its source text when it finds no entry. Without this check a missing
    // translation would make all the comparisons below pass with English on both sides.
    EXPECT_NE(zh("Fiber Interface board configure"), QStringLiteral("Fiber Interface board configure"));
    EXPECT_EQ(dlg->windowTitle(), zh("Fiber Interface board configure"));
    EXPECT_EQ(dlg->refreshButton()->text(), zh("Refresh"));
    // %1 is filled in after the lookup, because the translation is stored under the text with the
    // placeholder. The fibre numbers have to survive the relabelling, as the last check confirms
    // on tab 3, which belongs to fibre 1.
    EXPECT_EQ(dialogTabTexts(*dlg),
              (QStringList{zh("Fiber Interface Board View"), zh("Line Multiplex/High Order Path Multilex-%1").arg(0),
                           zh("Low Order Path Multiplex/Mapping Configure-%1").arg(0),
                           zh("Line Multiplex/High Order Path Multilex-%1").arg(1),
                           zh("Low Order Path Multiplex/Mapping Configure-%1").arg(1)}));
    EXPECT_TRUE(dialogTabTexts(*dlg).at(3).endsWith(QLatin1Char('1')));
}

// Both models' windows with two fibres, opened in Chinese or switched to it
// while open: the tab bar shows every tab whole at the window's default
// size. (The English tabs of two fibres are wider than a window may open;
// there the bar scrolls.)
TEST_F(FibreDialogTest, InChineseEveryTabShowsWholeAtTheDefaultSize)
{
    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    for (const Model &m : kModels)
        for (const bool switched : {false, true}) {
            SCOPED_TRACE(testing::Message() << m.name << (switched ? ", switched" : ", opened in Chinese"));
            // With switched false the window is built in Chinese and on() below changes nothing.
            // With true it is built in English and has to lay out its tabs again when the language
            // changes.
            chinese.set(!switched);
            PageLog *log = nullptr;
            auto dlg = open(m, &log);
            chinese.on();
            krig::settle();
            const QTabBar *bar = dlg->findChild<QTabWidget *>()->tabBar();
            ASSERT_EQ(bar->count(), 5);
            // Joined into one string so that a failure prints the names of the tabs that are cut.
            EXPECT_EQ(krig::cutTabs(bar).join(QLatin1Char('\n')).toStdString(), "");
            EXPECT_GE(dlg->width(), 800);
            EXPECT_EQ(dlg->height(), 700);
            chinese.off();
        }
}

// ---- the openers ------------------------------------------------------------------------------

class FibreOpenersTest : public krig::ChassisWindowTest {
protected:
    FibreOpenersTest() : krig::ChassisWindowTest("fibreopeners") {}
};

TEST_F(FibreOpenersTest, TheFibrePlateAndTheNodeMenusOpenTheNodeDialogsOwnWindow)
{
    // The board has to be in node 0's record before link(), so that the connection starts out with
    // it present.
    rig.mc.network().updateNode(0, [](mcsim::Node &n) { n.fiber = mcsim::kBrdFiberTrunk; });
    link();

    // The RUV6000's fibre plate, whatever node its record names.
    Ruv6000NodePropertyDlg node0;
    node0.updateNodeNo(0);
    node0.execute();
    // The fibre window is created at the first press; until then the node dialog has none to give.
    EXPECT_EQ(node0.fiberDialog(), nullptr);
    // Node 5 differs from the dialog's own node 0, so the check of nodeNo() below fails if the
    // window is opened from the plate's record.
    node0.fiberIcon()->boardRecord.nodeNo = 5;
    node0.fiberIcon()->boardRecord.iconKind = RuvBoardTagIcon::KindFiber;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // sendEvent() delivers at once, so the window can be asked for on the next line. The same
    // event object is used again for the second press.
    QCoreApplication::sendEvent(node0.fiberIcon(), &press);
    RuvFiberBrdCfgDialog *fibre = node0.fiberDialog();
    ASSERT_NE(qobject_cast<Ruv6000FiberInterfaceBrdCfgDlg *>(fibre), nullptr);
    EXPECT_TRUE(fibre->isVisible());
    EXPECT_EQ(fibre->nodeNo(), 0);
    EXPECT_TRUE(fibre->viewTab()->isEnabled());
    EXPECT_EQ(fibre->viewTab()->controls().fiberNumber->text(), QStringLiteral("2"));
    fibre->close();
    QCoreApplication::sendEvent(node0.fiberIcon(), &press);
    // close() only hides the window. A second press must bring back the same object, so its state
    // is kept and no second window appears beside it.
    EXPECT_EQ(node0.fiberDialog(), fibre);
    EXPECT_TRUE(fibre->isVisible());
    fibre->close();

    // The menus' entry: the current node's dialog keeps the window.
    RuvResWorkView *view = window->workView;
    ASSERT_TRUE(waitForWorkingNodes({0, 1}));
    // The module list can hold other modules of the same node, so both the number and the type
    // have to match. A null result means that the node is not in the view.
    const auto itemOf = [&](int node) -> RuvResourceModule * {
        for (RuvResourceModule *item : view->moduleList())
            if (item->nodeNo() == node && isNodeModuleType(item->moduleType()))
                return item;
        return nullptr;
    };
    // Node 0 was given a fibre board above and shows an enabled view. Node 1 has none, yet its
    // entry must still open the window, with the view greyed.
    const struct {
        RuvChassisNodeContextMenu *menu;
        int node;
        bool present;
    } menus[] = {{view->ruv6000Menu(), 0, true}, {view->ruv4000Menu(), 1, false}};
    for (const auto &f : menus) {
        SCOPED_TRACE(f.node);
        ASSERT_NE(itemOf(f.node), nullptr);
        // The menu acts on the current module, so this has to come before the entry is checked and
        // triggered.
        view->setCurrentModule(itemOf(f.node));
        QAction *entry = f.menu->action(RuvNodeContextMenu::EntryFiberConfig);
        ASSERT_TRUE(f.menu->isAvailable(RuvNodeContextMenu::EntryFiberConfig));
        entry->trigger();
        RuvChassisNodeDialog *nodeDlg = f.menu->nodePropertyDlg(f.node);
        ASSERT_NE(nodeDlg, nullptr);
        RuvFiberBrdCfgDialog *dlg = nodeDlg->fiberDialog();
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->model(), f.node == 0 ? RuvFiberModel::Ruv6000 : RuvFiberModel::Ruv4000);
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_EQ(dlg->nodeNoEdit()->text(), QString::number(f.node));
        EXPECT_EQ(dlg->viewTab()->isEnabled(), f.present);
        entry->trigger();
        EXPECT_EQ(nodeDlg->fiberDialog(), dlg);
        dlg->close();
    }
}

// The plate looks pressable on both models (hand cursor, frame while the
// pointer is over it) and a press opens the model's own window on the
// dialog's node.
TEST_F(FibreOpenersTest, TheFibrePlateLooksPressableAndOpensOnBothModels)
{
    link();
    // make returns a new dialog without an owner; the loop puts it into a unique_ptr, so each
    // model's dialog is gone before the next is built.
    struct Case {
        const char *name;
        int node;
        std::function<RuvChassisNodeDialog *()> make;
        RuvFiberModel model;
    };
    const Case cases[] = {
        {"RUV6000", 0, [] { return new Ruv6000NodePropertyDlg; }, RuvFiberModel::Ruv6000},
        {"RUV4000", 1, [] { return new Ruv4000NodePropertyDlg; }, RuvFiberModel::Ruv4000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<RuvChassisNodeDialog> node(c.make());
        node->updateNodeNo(c.node);
        node->execute();
        node->showBcakSurface();
        RuvBoardTagIcon *plate = node->fiberIcon();
        EXPECT_EQ(plate->cursor().shape(), Qt::PointingHandCursor);
        // Enter and Leave are sent by hand, so the result does not depend on where the real
        // pointer is. The frame is drawn into the plate's pixmap, and pixel (1, 1) lies within it:
        // blue while the pointer is over the plate and not blue afterwards.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(plate, &enter);
        const QImage framed = plate->pixmap(Qt::ReturnByValue).toImage();
        EXPECT_EQ(QColor(framed.pixel(1, 1)), QColor(Qt::blue));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(plate, &leave);
        EXPECT_NE(QColor(plate->pixmap(Qt::ReturnByValue).toImage().pixel(1, 1)), QColor(Qt::blue));

        QTest::mouseClick(plate, Qt::LeftButton);
        RuvFiberBrdCfgDialog *fibre = node->fiberDialog();
        ASSERT_NE(fibre, nullptr);
        EXPECT_EQ(fibre->model(), c.model);
        EXPECT_TRUE(fibre->isVisible());
        EXPECT_EQ(fibre->nodeNo(), c.node);
        fibre->close();
        node->close();
    }
}

}  // namespace
