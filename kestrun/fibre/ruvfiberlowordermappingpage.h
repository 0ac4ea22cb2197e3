// The low-order mapping page of one fibre of the fibre board window: the
// tree of the fibre's eight virtual trunk boards and 63 virtual spans with
// their state icons, and the forms of one path. A press on an entry reads
// that path's configuration, loop-back, alarms and state (a board reads its
// first path) into both forms, and so does the keyboard moving the current
// entry; "Set" writes the general form to every selected path, a board
// standing for its paths, configuration before loop-back, and stays shut
// while an entry is selected that was not read since it was selected;
// "Default" fills the general form and sends nothing. A board found
// unreadable empties the forms and shuts both until a path's read works.
// The tree's icons are read in full when the window makes the page current
// and at Refresh, and per span after an activation or a Set.
// One engine for both node models: the RUV6000 twin does not read back a
// board's path whose Set failed.
#ifndef KESTRUN_RUVFIBERLOWORDERMAPPINGPAGE_H
#define KESTRUN_RUVFIBERLOWORDERMAPPINGPAGE_H

#include <QList>
#include <QSet>
#include <QString>

#include <array>

#include "ruvfiberpages.h"
#include "spans/ruvspanstate.h"

class QEvent;
class QLabel;
class QPushButton;
class RuvFiberBrdLowOrderPathAboutAlarmInformationWidget;
class RuvFiberBrdLowOrderPathMultiplexMappingGeneralTabPage;
class RuvFiberBrdTabPageButton;
class RuvFiberBrdVirtualTrunkTreeWidget;
class RuvFiberBrdVirtualTrunkTreeWidgetItem;
class RuvSetGate;
class RuvSpanStateLegend;
class RuvWriteReport;
class QTreeWidgetItem;

class RuvFiberLowOrderMappingPage : public RuvFiberLowOrderPage {
    Q_OBJECT
public:
    static constexpr int kGeneralPage = 5;
    static constexpr int kAlarmPage = 6;

    ~RuvFiberLowOrderMappingPage() override;

    // The node of every call: the dialog's, copied at each read and Set.
    unsigned char nodeNo() const { return nodeNo_; }
    RuvFiberBrdCfgDialog *parentDialog() const { return dialog_; }

    void setFiberNo(unsigned char fiber) override;
    void forgetSettings() override;

    RuvFiberBrdVirtualTrunkTreeWidget *virtualTrunkTree() const { return tree_; }
    RuvSpanStateLegend *legend() const { return legend_; }
    QLabel *statusLabel() const { return statusLabel_; }
    QLabel *vc12NumberLabel() const { return vc12NumberLabel_; }
    RuvFiberBrdTabPageButton *generalPageButton() const { return generalPageButton_; }
    RuvFiberBrdTabPageButton *alarmPageButton() const { return alarmPageButton_; }
    RuvFiberBrdLowOrderPathMultiplexMappingGeneralTabPage *generalPage() const { return generalPage_; }
    RuvFiberBrdLowOrderPathAboutAlarmInformationWidget *alarmInformationWidget() const { return alarms_; }
    QPushButton *setButton() const { return setButton_; }
    QPushButton *defaultButton() const { return defaultButton_; }
    // Position = board 0 to 7, and = path 0 to 62.
    const QList<RuvFiberBrdVirtualTrunkTreeWidgetItem *> &boardItems() const { return boardItems_; }
    const QList<RuvFiberBrdVirtualTrunkTreeWidgetItem *> &spanItems() const { return spanItems_; }
    RuvFiberBrdVirtualTrunkTreeWidgetItem *currentSpanItem() const { return currentSpanItem_; }

public slots:
    void retranslateUi();
    void pressedSignalProc(const RuvFiberBrdTabPageButton *button);
    void updateVirtualSpanBoardTreeWidget() override;
    void pressedTreeWidgetItemProc(const RuvFiberBrdVirtualTrunkTreeWidgetItem *item);
    void spanStatusChangSlot(uchar nodeno, uchar brdno, uchar spanno, uchar FiberNo, uint LoPath);
    void setBntProc(bool checked = false);
    void defaultBntProc(bool checked = false);

protected:
    // parent: the fibre board window (anything else: the page asks nothing).
    // refreshFailedPaths: a board's Set reads back a path whose write failed.
    RuvFiberLowOrderMappingPage(QWidget *parent, bool refreshFailedPaths);

    void changeEvent(QEvent *event) override;

private:
    void build();
    bool takeNode();
    void createVirtualTrunkTreeItems();
    // Shows a span's state on its entry and keeps it.
    void showSpan(int path, RuvSpanState::State state);
    QString spanText(int path) const;
    QString spanText(int path, int state) const;
    void fitTree();
    QString boardText(int board) const;
    // The status row: the path the form is for and its state, in the
    // language now chosen.
    void showPathRow();
    // Both forms from the path's reads; true when what Set writes (the
    // configuration and the loop-back) was read.
    bool readPath(int path);
    // The configuration and then, once it was taken, the loop-back, told
    // to report (not tried once it stopped); true when both were taken.
    bool writePath(int path, RuvWriteReport *report);
    // Every selected entry was read into the form since it was selected,
    // and its read worked.
    bool selectionShown() const;
    void selectionChanged();
    // Opens or shuts every write of the selection (Set and the tree's menu).
    void updateWrites();

    unsigned char nodeNo_ = 255;
    RuvFiberBrdCfgDialog *dialog_ = nullptr;
    const bool refreshFailedPaths_;

    QLabel *titleLabel_ = nullptr;
    RuvFiberBrdVirtualTrunkTreeWidget *tree_ = nullptr;
    RuvSpanStateLegend *legend_ = nullptr;
    QLabel *statusLabel_ = nullptr;
    QLabel *vc12NumberLabel_ = nullptr;
    RuvFiberBrdTabPageButton *generalPageButton_ = nullptr;
    RuvFiberBrdTabPageButton *alarmPageButton_ = nullptr;
    RuvFiberBrdLowOrderPathMultiplexMappingGeneralTabPage *generalPage_ = nullptr;
    RuvFiberBrdLowOrderPathAboutAlarmInformationWidget *alarms_ = nullptr;
    QPushButton *setButton_ = nullptr;
    QPushButton *defaultButton_ = nullptr;
    RuvSetGate *setGate_ = nullptr;

    QList<RuvFiberBrdVirtualTrunkTreeWidgetItem *> boardItems_;
    QList<RuvFiberBrdVirtualTrunkTreeWidgetItem *> spanItems_;
    RuvFiberBrdVirtualTrunkTreeWidgetItem *currentSpanItem_ = nullptr;
    // The entry last read into the form, and the selected entries whose
    // read worked.
    RuvFiberBrdVirtualTrunkTreeWidgetItem *readEntry_ = nullptr;
    QSet<QTreeWidgetItem *> shownEntries_;
    // The board could not be read since the last read of a path that
    // worked: Set and Default stay shut.
    bool forgotten_ = false;
    // What each span's entry shows; none yet before the first read.
    std::array<int, 64> shownStates_;
    // The path the form was read for and the state read with it; -1 before
    // the first press, and for a state that was not read.
    int rowPath_ = -1;
    int rowState_ = -1;
    unsigned char lastNodeNo_ = 255;
    unsigned char lastFiberNo_ = 255;
};

#endif
