// The "D-Channel config" tab of a PRI board: the span tree on the left, the
// board's D-channel table with a state legend and an editor for the selected
// D-channels on the right. The owning dialog fills the span tree and names
// the board; the page hands the board to the table and writes the editor's
// values to the selected D-channels.
#ifndef KESTRUN_RUVSIGNALBRDPRIDCHANNELCFGTABPAGE_H
#define KESTRUN_RUVSIGNALBRDPRIDCHANNELCFGTABPAGE_H

#include <QList>
#include <QWidget>

#include "boards/ruvboard.h"
#include "dchparamfields.h"
#include "ruvpri_d_channeltablewidget.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QSplitter;
class QTableWidgetItem;
class QTreeWidgetItem;
class RuvCodeCombo;
class RuvPriD_ChannelTreeWidget;
class RuvSetGate;

class RuvSignalBrdPriDChannelCfgTabPage : public QWidget {
    Q_OBJECT
public:
    explicit RuvSignalBrdPriDChannelCfgTabPage(QWidget *parent);
    ~RuvSignalBrdPriDChannelCfgTabPage() override;

    bool isShowAllSpanChecked() const;
    // The code of the chosen switch type; 255 for none.
    unsigned char switchTypeCode() const;
    // Stores the code and fills the switch types of its family, choosing its name.
    void fillSwitchTypeCombo(unsigned char code);
    unsigned char storedSwitchTypeCode() const { return switchType_; }

    // The span tree the owning dialog fills.
    RuvPriD_ChannelTreeWidget *spanTreeWidget() const { return tree_; }
    RuvPri_D_ChannelTableWidget *dChannelTableWidget() const { return table_; }
    // Call before deleting span tree items: the tree and the table forget
    // them (and items under them), so no later drop or press reaches them.
    void forgetSpanTreeItems(const QList<QTreeWidgetItem *> &items);

    QCheckBox *showAllSpanCheckBox() const { return showAll_; }
    QPushButton *arrowButton() const { return arrow_; }
    QPushButton *saveButton() const { return save_; }
    RuvCodeCombo *timeSlotCombo() const { return timeSlot_; }
    RuvCodeCombo *layerCombo() const { return layer_; }
    RuvCodeCombo *networkFlagCombo() const { return networkFlag_; }
    RuvCodeCombo *switchTypeCombo() const { return switchTypeBox_; }
    QSplitter *splitter() const { return splitter_; }

signals:
    void showAllSpanStateChangedSignals(bool checked);

public slots:
    void updatePriBoardInfoProc(const RUVBOARD *brdinfo);
    // Another kind of board (or none) is shown: no D-channel stays chosen or shown.
    void forgetBoard();
    void clickedTableRecordInfoProc(const PRI_SPAN_D_CHANNEL_CFG_INFO *info);
    // A D-channel whose read failed: the editor shows nothing.
    void clickedRecordUnreadProc();
    void saveSpan_D_Channel_CfgInfo(bool checked = false);
    void showAllSpanStateChangedSlots(int state);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    static constexpr int kLegendLines = 4;
    static constexpr int kEditorRows = 4;

    QFrame *topLine_;
    QWidget *container_;
    QSplitter *splitter_;
    QLabel *spanListLabel_;
    QCheckBox *showAll_;
    RuvPriD_ChannelTreeWidget *tree_;
    QPushButton *arrow_;
    QLabel *dchListLabel_;
    RuvPri_D_ChannelTableWidget *table_;
    QGroupBox *description_;
    QLabel *statusLabel_;
    QLabel *legend_[kLegendLines];
    QLabel *columnHelp_[5];  // what the table's columns N, B, S, P, C stand for
    QLabel *editorLabels_[kEditorRows];
    RuvCodeCombo *timeSlot_;
    RuvCodeCombo *layer_;
    RuvCodeCombo *networkFlag_;
    RuvCodeCombo *switchTypeBox_;
    QPushButton *save_;  // waits for a choice in every box
    RuvSetGate *saveGate_ = nullptr;
    QTableWidgetItem *headers_[RuvPri_D_ChannelTableWidget::kColumns];
    DchParamFields fields_;
    unsigned char switchType_ = DchParamFields::kNone;
};

#endif
