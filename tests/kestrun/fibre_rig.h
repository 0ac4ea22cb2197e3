// The fibre board window's tests: Telvord linked to the stand-in MC, node 0
// with its fibre board (two fibres unless a test resizes them) known to
// Telvord's board-status cache, every box recorded; and pages that stand in
// for the per-fibre pages, logging what the window asks of them.
#ifndef KESTRUN_TESTS_FIBRE_RIG_H
#define KESTRUN_TESTS_FIBRE_RIG_H

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <telvord.h>

#include "families.h"
#include "fibre/ruvfiberbrdcfgdialog.h"
#include "fibre/ruvfiberpages.h"
#include "language_rig.h"
#include "mc_rig.h"
#include "opt_model.h"
#include "spans/ruvspanalarmlamppanel.h"
#include "widgets/ruvmcgate.h"
#include "widgets/ruvmcpass.h"

namespace krig {

class FibreTest : public ::testing::Test {
protected:
    static constexpr uint8_t kNode = 0;

    void SetUp() override
    {
        RuvMcGate::reset();
        change([](mcsim::Node &n) { n.fiber = mcsim::kBrdFiberTrunk; });
        McRig::useFreshLogDir("fibre");
        ASSERT_EQ(OAM_Api_Init(rig.host(), rig.port(), 1), 0);
        ASSERT_TRUE(waitLinkOk());
        // Telvord polls the nodes' boards once the node list was asked for.
        int32_t count = 0;
        I_NODE_INFO_EX nodes[OAM_MAX_NODES];
        OAM_mc_getallnode(&count, nodes, 0);
        ASSERT_TRUE(cacheShows(kNode, mcsim::kBrdFiberTrunk));
    }

    void TearDown() override
    {
        OAM_sr_settimeout(22000);
        OAM_Api_Uninit();
        RuvMcGate::reset();
    }

    void change(const std::function<void(mcsim::Node &)> &fn, uint8_t node = kNode)
    {
        ASSERT_TRUE(rig.mc.network().updateNode(node, fn));
    }
    mcsim::Node node(uint8_t number = kNode) { return *rig.mc.network().node(number); }

    // Waits until the board-status cache gives node's fibre byte as fibre.
    static bool cacheShows(uint8_t node, uint8_t fibre)
    {
        return waitFor([&] {
            uint8_t seen = 255;
            OAM_com_chkbrdexistEx(node, &seen, 0);
            return seen == fibre;
        });
    }

    void mc(const std::string &line) { ASSERT_EQ(rig.control(line).rfind("ok", 0), 0u) << line; }
    size_t received(uint16_t mt) const { return rig.received(mt); }

    McRig rig;
    BoxRecorder boxes;
};

// A 16-byte text field of a path's record, written and read as the MC keeps it.
inline void putText(uint8_t *at, const std::string &text) { std::copy(text.begin(), text.end(), at); }
inline std::string textAt(const uint8_t *at) { return std::string(reinterpret_cast<const char *>(at), 16); }

// What the window asked of the pages standing in, in order: "config 1",
// "alarm 0", "spans 1", "fibre 0" (a low-order page's setFiberNo).
using PageLog = std::vector<std::string>;

// A high-order page reads the fibre's configuration through the MC gate, as
// the real one does, so a silent MC shows in its pass.
class TestHighOrderPage : public RuvFiberHighOrderPage {
public:
    TestHighOrderPage(RuvFiberBrdCfgDialog *dialog, PageLog *log)
        : RuvFiberHighOrderPage(dialog), dialog_(RuvFiberBrdCfgDialog::of(parent())), log_(log)
    {
    }
    void updateLineMultiplexAndHighOrderMultiplexConfigInfo() override
    {
        log_->push_back("config " + std::to_string(fiberNo));
        OPT_HO_CONFIG config;
        std::memset(&config, 0, sizeof config);
        if (dialog_)
            RuvMcGated<&OAM_opt_gethighorderconfig>::call(dialog_->nodeNo(), fiberNo, &config, 0);
    }
    void updateAboutTheAlarmInformationTabPageInfo() override { log_->push_back("alarm " + std::to_string(fiberNo)); }
    // Shows nothing to forget.
    void forgetSettings() override {}

private:
    RuvFiberBrdCfgDialog *dialog_;
    PageLog *log_;
};

class TestLowOrderPage : public RuvFiberLowOrderPage {
public:
    TestLowOrderPage(RuvFiberBrdCfgDialog *dialog, PageLog *log) : RuvFiberLowOrderPage(dialog), log_(log) {}
    void setFiberNo(unsigned char fiber) override
    {
        fiberNo = fiber;
        log_->push_back("fibre " + std::to_string(fiber));
    }
    void updateVirtualSpanBoardTreeWidget() override { log_->push_back("spans " + std::to_string(fiberNo)); }
    void forgetSettings() override {}

private:
    PageLog *log_;
};

// A model's window with the stand-in pages.
template <class Dlg>
class WithTestPages : public Dlg {
public:
    using Dlg::Dlg;
    PageLog log;

protected:
    RuvFiberHighOrderPage *makeHighOrderPage() override { return new TestHighOrderPage(this, &log); }
    RuvFiberLowOrderPage *makeLowOrderPage() override { return new TestLowOrderPage(this, &log); }
};

// Runs check with the usual font and with a large one, then brings the
// usual font back.
inline void withUsualAndLargeFont(const std::function<void()> &check)
{
    const QFont usual = QApplication::font();
    for (int points : {0, 16}) {  // 0: the usual font
        SCOPED_TRACE(points);
        QFont font = usual;
        if (points > 0)
            font.setPointSize(points);
        QApplication::setFont(font);
        check();
    }
    QApplication::setFont(usual);
}

// Every lamp row of a shown panel lies whole in what its table shows: no
// scroll bar, no row cut by the table or by a widget around it.
inline ::testing::AssertionResult lampRowsWhole(const RuvSpanAlarmLampPanel *panel)
{
    const QTableWidget *table = panel->table();
    if (!table->isVisible())
        return ::testing::AssertionFailure() << "the lamp table is not shown";
    if (table->verticalScrollBar()->isVisible())
        return ::testing::AssertionFailure() << "the lamp table scrolls";
    // Every cell holds a widget; it is whole when each widget around it,
    // up to the window, holds all of it (the table's viewport among them).
    const auto whole = [](const QWidget *cell) {
        QRect area = cell->rect();
        for (const QWidget *at = cell; !at->isWindow() && at->parentWidget(); at = at->parentWidget()) {
            area.translate(at->pos());
            if (!at->parentWidget()->rect().contains(area))
                return false;
        }
        return true;
    };
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column) {
            const QWidget *cell = table->cellWidget(row, column);
            if (!cell || !cell->isVisible() || cell->rect().isEmpty() || !whole(cell))
                return ::testing::AssertionFailure() << "row " << row << " column " << column << " is cut";
        }
    return ::testing::AssertionSuccess();
}

}  // namespace krig

#endif
