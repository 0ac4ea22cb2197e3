// The PRI D-channel tab against the stand-in MC: Telvord linked to mcsim's
// demo network, whose node 0 has its PRI board in R-slot 0 and trunk boards
// in T-slots 0 and 1. The tab is hosted standalone; tests fill its span
// tree the way the signal board dialogs do.
#ifndef KESTRUN_TESTS_PRI_RIG_H
#define KESTRUN_TESTS_PRI_RIG_H

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

#include <QTest>

#include "families.h"
#include "signalling/ruvpri_d_channeltablewidget.h"
#include "signalling/ruvprid_channeltreewidget.h"
#include "signalling/ruvprid_channeltreewidgetitem.h"
#include "signalling/ruvsignalbrdpridchannelcfgtabpage.h"
#include "span_rig.h"
#include "widgets/ruvsquarepanel.h"

namespace krig {

// The D-channel protocols of T1 and E1 spans, in the boxes' order.
const QStringList kT1Names = {"4ESS", "5ESS", "5ESSSYM", "DMS100", "KDD", "NTT", "NI2", "GR303", "T1QSIGMASTER",
                              "T1QSIGSLAVE"};
const QStringList kE1Names = {"1TR6", "CCITT", "DASS2", "NET5", "NET5SW", "QSIGMASTER", "QSIGSLAVE", "TS014", "VN"};

constexpr uint8_t kPriNode = 0, kPriSlot = 0;

inline RUVBOARD PriBoard()
{
    RUVBOARD b;
    b.nodeNo = kPriNode;
    b.brdNo = kPriSlot;
    b.brdType = BRD_TYPE_PRI;
    return b;
}

// Runs act once w is shown (a modal exec started), polling until the
// deadline; lives in the scope of the call that may show w, so no watch
// outlives its step.
class OnShown {
public:
    OnShown(QWidget *w, std::function<void()> act, int deadlineMs = 5000) : w_(w), act_(std::move(act))
    {
        clock_.start();
        QObject::connect(&timer_, &QTimer::timeout, [this, deadlineMs] {
            const bool shown = w_->isVisible();
            if (!shown && clock_.elapsed() < deadlineMs)
                return;
            timer_.stop();
            fired_ = shown;
            if (shown)
                act_();
        });
        timer_.start(10);
    }
    bool fired() const { return fired_; }

private:
    QWidget *w_;
    std::function<void()> act_;
    QTimer timer_;
    QElapsedTimer clock_;
    bool fired_ = false;
};

// A D-channel in mcsim's model: trunk board, span, settings, id, state.
struct ModelDch {
    uint8_t board, span, ts, l2, nf, swt, id, state = 0;
    uint32_t linkUps = 0;
};

class PriRigTest : public SpanRigTest {
protected:
    explicit PriRigTest(const char *tag) : SpanRigTest(tag) {}

    void SetUp() override
    {
        SpanRigTest::SetUp();
        connectMc();
    }

    // Replaces the D-channels of the PRI board in mcsim.
    void setDchs(const std::vector<ModelDch> &dchs)
    {
        mcNode(kPriNode, [&](mcsim::Node &n) {
            auto &map = n.voip.pri[kPriSlot].dchs;
            map.clear();
            for (const ModelDch &d : dchs) {
                mcsim::DChannel c;
                c.ts = d.ts;
                c.l2 = d.l2;
                c.nf = d.nf;
                c.swt = d.swt;
                c.id = d.id;
                c.state = d.state;
                c.linkUps = d.linkUps;
                map[{d.board, d.span}] = c;
            }
        });
    }

    RuvPri_D_ChannelTableWidget *table() const { return page.dChannelTableWidget(); }

    void refresh()
    {
        const RUVBOARD board = PriBoard();
        page.updatePriBoardInfoProc(&board);
    }

    // Rows as their "ID", "N", "B", "S", "P", "C" texts and the type cell's text.
    std::vector<QStringList> rows() const
    {
        std::vector<QStringList> out;
        for (int r = 0; r < table()->rowCount(); ++r) {
            QStringList row;
            for (int c = RuvPri_D_ChannelTableWidget::IdColumn; c < RuvPri_D_ChannelTableWidget::kColumns; ++c)
                row << table()->item(r, c)->text();
            row << table()->rowList()[r]->typeCell->label()->text();
            out.push_back(row);
        }
        return out;
    }

    // Clicks the rows in order, the first alone, the others with Ctrl.
    void select(const std::vector<int> &rowNumbers)
    {
        Qt::KeyboardModifiers mods = Qt::NoModifier;
        for (int r : rowNumbers) {
            const QRect rect = table()->visualItemRect(table()->item(r, RuvPri_D_ChannelTableWidget::IdColumn));
            QTest::mouseClick(table()->viewport(), Qt::LeftButton, mods, rect.center());
            mods = Qt::ControlModifier;
        }
    }

    std::map<mcsim::DchAt, mcsim::DChannel> modelDchs()
    {
        std::map<mcsim::DchAt, mcsim::DChannel> out;
        mcNode(kPriNode, [&](mcsim::Node &n) { out = n.voip.pri[kPriSlot].dchs; });
        return out;
    }

    void setSpan(uint8_t node, uint8_t board, uint8_t span, uint8_t active, uint8_t spanType)
    {
        mcNode(node, [&](mcsim::Node &n) {
            mcsim::MbSpan &s = n.mb.spans[{board, span}];
            s.active = active;
            s.cfg[0] = spanType;
        });
    }

    // A board item of trunk board (node, board) with its eight span items,
    // as the signal board dialogs build them.
    static RuvPriD_ChannelTreeWidgetItem *boardItem(QTreeWidget *tree, uint8_t node, uint8_t board,
                                                    uint8_t spanType = 0, int spans = 8)
    {
        auto *item = new RuvPriD_ChannelTreeWidgetItem(nullptr, {QStringLiteral("T%1").arg(board)});
        fillRecord(item, node, board, 0, spanType);
        for (int s = 0; s < spans; ++s) {
            auto *span = new RuvPriD_ChannelTreeWidgetItem(nullptr, {QStringLiteral("[%1]").arg(s)});
            span->setKind(RuvPriD_ChannelTreeWidgetItem::SpanItem);
            fillRecord(span, node, board, static_cast<uint8_t>(s), spanType);
            item->addChild(span);
        }
        tree->addTopLevelItem(item);
        return item;
    }

    static RuvPriD_ChannelTreeWidgetItem *spanOf(QTreeWidgetItem *board, int span)
    {
        return static_cast<RuvPriD_ChannelTreeWidgetItem *>(board->child(span));
    }

    RuvSignalBrdPriDChannelCfgTabPage page{&hiddenParent};

private:
    static void fillRecord(RuvPriD_ChannelTreeWidgetItem *item, uint8_t node, uint8_t board, uint8_t span,
                           uint8_t spanType)
    {
        PRI_SPAN_TREE_ITEM_INFO *info = item->info();
        info->span = span;
        info->priBrd = PriBoard();
        info->spanBrd.nodeNo = node;
        info->spanBrd.brdNo = board;
        info->spanBrd.brdType = BRD_TYPE_TRUNK;
        info->spanCfg[0] = spanType;
    }
};

}  // namespace krig

#endif
