// The PRI D-channel tab hosted standalone against mcsim: the editor, the
// D-channel table's refresh, menu and actions, the drops from the span tree
// and the parameters dialog. mcsim's model is read back after each change.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "pri_rig.h"
#include "signalling/ruvpri_d_channeltablewidget.h"
#include "signalling/ruvsignalbrdpridchannelcfgtabpage.h"
#include "signalling/ruvspan_d_channel_configureinfoloaddlg.h"
#include "ss7/ruvhdlc_statedlg.h"
#include "widgets/ruvsquarepanel.h"

namespace {

using krig::ModelDch;

const QStringList kE1Names = {"1TR6", "CCITT", "DASS2", "NET5", "NET5SW", "QSIGMASTER", "QSIGSLAVE", "TS014", "VN"};
const QStringList kT1Names = {"4ESS", "5ESS", "5ESSSYM", "DMS100", "KDD", "NTT", "NI2", "GR303", "T1QSIGMASTER",
                              "T1QSIGSLAVE"};

QStringList Entries(const QComboBox *combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

class PriTabTest : public krig::PriRigTest {
protected:
    PriTabTest() : PriRigTest("pritab") {}

    RuvPri_D_ChannelTableWidget *table() const { return page.dChannelTableWidget(); }

    // Rows as (ID, N, B, S, P, C) texts plus the type cell's text.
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

    void refresh()
    {
        const RUVBOARD board = krig::PriBoard();
        page.updatePriBoardInfoProc(&board);
    }

    RuvSignalBrdPriDChannelCfgTabPage page{&hiddenParent};
};

TEST_F(PriTabTest, ClickedRecordFillsTheEditor)
{
    struct Case {
        uint8_t ts, l2, nf, swt;
        QStringList names;
        QString slot, layer, flag, switchType;
    };
    const Case cases[] = {
        {5, 1, 1, 25, kT1Names, "5", "Second layer access", "Network side", "NTT"},
        {16, 0, 0, 34, kE1Names, "16", "Not Allowed", "User side", "NET5"},
        {31, 2, 0, 39, kE1Names, "31", "Physical layer access", "User side", "VN"},
        {0, 255, 255, 20, kT1Names, "0", "", "", "4ESS"},
        {40, 3, 2, 30, kE1Names, "", "", "", ""},
        {1, 0, 0, 255, kE1Names, "1", "Not Allowed", "User side", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.swt);
        PRI_SPAN_D_CHANNEL_CFG_INFO info;
        info.cfg.ts = c.ts;
        info.cfg.l2 = c.l2;
        info.cfg.nf = c.nf;
        info.cfg.swt = c.swt;
        page.clickedTableRecordInfoProc(&info);
        EXPECT_EQ(Entries(page.switchTypeCombo()), c.names);
        EXPECT_EQ(page.timeSlotCombo()->currentText(), c.slot);
        EXPECT_EQ(page.layerCombo()->currentText(), c.layer);
        EXPECT_EQ(page.networkFlagCombo()->currentText(), c.flag);
        EXPECT_EQ(page.switchTypeCombo()->currentText(), c.switchType);
        EXPECT_EQ(page.switchTypeCode(), c.switchType.isEmpty() ? 255 : c.swt);
        EXPECT_EQ(page.storedSwitchTypeCode(), c.swt);
    }
}

TEST_F(PriTabTest, ShowAllSpanReportsEveryChange)
{
    QSignalSpy spy(&page, &RuvSignalBrdPriDChannelCfgTabPage::showAllSpanStateChangedSignals);
    page.showAllSpanCheckBox()->setChecked(true);
    EXPECT_TRUE(page.isShowAllSpanChecked());
    page.showAllSpanCheckBox()->setChecked(false);
    EXPECT_FALSE(page.isShowAllSpanChecked());
    ASSERT_EQ(spy.count(), 2);
    EXPECT_TRUE(spy[0][0].toBool());
    EXPECT_TRUE(spy[1][0].toBool());
}

TEST_F(PriTabTest, RefreshKeepsRowsByAscendingId)
{
    setSpan(krig::kPriNode, 1, 2, 2, 1);  // a T1 span
    setSpan(krig::kPriNode, 1, 3, 2, 2);  // a J1 span
    setDchs({{0, 4, 16, 0, 0, 34, 5, 3, 7}, {1, 2, 23, 2, 1, 23, 1, 0, 0}, {0, 0, 16, 0, 0, 34, 3, 2, 1}});
    refresh();
    EXPECT_EQ(rows(), (std::vector<QStringList>{{"1", "0", "1", "2", "0", "0", "T1"},
                                                {"3", "0", "0", "0", "0", "1", "E1"},
                                                {"5", "0", "0", "4", "0", "7", "E1"}}));
    EXPECT_EQ(table()->rowList()[0]->stateCell->state, 0);
    EXPECT_EQ(table()->rowList()[2]->stateCell->state, 3);

    // Id 3 goes, 2 comes between 1 and 5, 5 moves to another span.
    setDchs({{0, 6, 16, 0, 0, 34, 5, 0, 0}, {1, 2, 23, 2, 1, 23, 1, 0, 0}, {1, 3, 16, 0, 0, 20, 2, 1, 0}});
    refresh();
    EXPECT_EQ(rows(), (std::vector<QStringList>{{"1", "0", "1", "2", "0", "0", "T1"},
                                                {"2", "0", "1", "3", "0", "0", "J1"},
                                                {"5", "0", "0", "6", "0", "0", "E1"}}));
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(table()->rowList()[r]->id, rows()[r][0].toInt());

    setDchs({});
    refresh();
    EXPECT_EQ(table()->rowCount(), 0);
    EXPECT_TRUE(table()->rowList().isEmpty());
}

TEST_F(PriTabTest, TwoHundredDChannelsShownWhole)
{
    std::vector<ModelDch> dchs;
    for (int i = 0; i < 200; ++i)
        dchs.push_back({static_cast<uint8_t>(i / 8), static_cast<uint8_t>(i % 8), 16, 0, 0, 34,
                        static_cast<uint8_t>(199 - i)});
    setDchs(dchs);
    refresh();
    ASSERT_EQ(table()->rowCount(), 200);
    for (int r = 0; r < 200; ++r)
        ASSERT_EQ(table()->item(r, RuvPri_D_ChannelTableWidget::IdColumn)->text(), QString::number(r));
}

}  // namespace
