// "Watch All CIC Group": the state of every circuit of one node's trunk and
// virtual span boards. A tree lists the boards, a grid shows the 8 x 32
// circuits of the board picked, five counts sum up the circuits of all
// listed boards, and a clicked circuit's state is spelled out. The states
// come from a poll thread that asks the MC in passes 5 s apart while the
// window is shown (it rests while hidden); the window redraws once a second
// and itself only decides which boards are listed. The time-slot range the
// poll asks for is kept in the configuration file's <CIC> section.
#ifndef KESTRUN_RUVSS7BRDSIGNALSTACKWATCHALLCICGROUPWIDGET_H
#define KESTRUN_RUVSS7BRDSIGNALSTACKWATCHALLCICGROUPWIDGET_H

#include <QVector>

#include <optional>

#include "ss7/ruvcicwatchinfo.h"
#include "widgets/ruvdialog.h"

class CRuvDevManager;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTimer;
class RuvCicGroupPollThread;
class RuvSS7BrdSignalStackWatchAllCICGroupTableWidget;
class RuvSS7BrdSignalStackWatchAllCICGroupTableWidgetItem;
class RuvSS7BrdSignalStackWatchAllCICGroupTreeWidget;
class RuvSS7BrdSignalStackWatchAllCICGroupTreeWidgetItem;

class RuvSS7BrdSignalStackWatchAllCICGroupWidget : public RuvDialog {
    Q_OBJECT
public:
    static constexpr int kRefreshMs = 1000;
    static constexpr int kStatusRows = 8;

    explicit RuvSS7BrdSignalStackWatchAllCICGroupWidget(QWidget *parent = nullptr);
    ~RuvSS7BrdSignalStackWatchAllCICGroupWidget() override;

    unsigned char nodeNo() const { return node_; }
    // The device model read for the T-slots; the main window's when unset.
    void setDevManager(CRuvDevManager *manager) { devManager_ = manager; }

    // What the window shows from (the poll's last pass as it arrived).
    const CIC_WATCH_INFO &info() const { return info_; }
    RuvCicGroupPollThread *pollThread() const { return thread_; }
    QTimer *refreshTimer() const { return timer_; }
    RuvSS7BrdSignalStackWatchAllCICGroupTreeWidget *tree() const { return tree_; }
    RuvSS7BrdSignalStackWatchAllCICGroupTableWidget *grid() const { return grid_; }
    RuvSS7BrdSignalStackWatchAllCICGroupTreeWidgetItem *currentBoard() const { return currentBoard_; }
    QCheckBox *showAllSpanCheck() const { return showAll_; }
    QLineEdit *countEdit(int count) const { return countEdits_[count]; }
    QLabel *countLabel(int count) const { return countLabels_[count]; }
    // The legend's text of row 0-5: idle, hardware block, maintenance block, in busy, out busy, not set up.
    QLabel *legendText(int row) const { return legendTexts_[row]; }
    // "RUV Node#", "Board#", "Span#", "Time Slot" of the clicked circuit.
    QLineEdit *cellEdit(int field) const { return cellEdits_[field]; }
    QLineEdit *timeSlotEdit() const { return timeSlotEdit_; }
    QLineEdit *tsNumEdit() const { return tsNumEdit_; }
    QPushButton *setButton() const { return setButton_; }
    // Column 1 of the status table, rows 1 to 7.
    QString statusText(int row) const;
    // The tree items of the listed boards, in tree order.
    QVector<RuvSS7BrdSignalStackWatchAllCICGroupTreeWidgetItem *> listedBoards() const;

    // The state texts of rows 1 to 7 (RHB, LHB, RMB, LMB, CALL, TRAN, LU) of a state byte.
    static QStringList describeState(unsigned char state);

signals:
    void stopMyThread();
    void destroyMyself(RuvSS7BrdSignalStackWatchAllCICGroupWidget *widget);

public slots:
    void updateCurrentRuvNodeNo(unsigned char nodeno) { node_ = nodeno; }
    void show();
    void updateTrunBrdStatus();
    void updateCICGroupStatus();
    void currentPressedTreeWidgetItemProc(RuvSS7BrdSignalStackWatchAllCICGroupTreeWidgetItem *item);
    void showPressedTableWidgetItemInfo(RuvSS7BrdSignalStackWatchAllCICGroupTableWidgetItem *item);
    void setBtnProc();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    CRuvDevManager *devManager() const;
    // The entry's tree item, made (and kept in the entry) when it has none.
    RuvSS7BrdSignalStackWatchAllCICGroupTreeWidgetItem *findOrCreateTreeItem(int entry, bool isVirtual);
    // A pass of the poll thread arrived.
    void takePass(const CIC_WATCH_INFO &result);
    // Grid and counts from the table, without asking the MC.
    void redraw();
    void showCounts();
    // Rows 1 to 7 of the status table.
    void showState(unsigned char state);

    unsigned char node_ = 255;
    CRuvDevManager *devManager_ = nullptr;
    CIC_WATCH_INFO info_;
    RuvSS7BrdSignalStackWatchAllCICGroupTreeWidgetItem *currentBoard_ = nullptr;
    QTimer *timer_;
    RuvCicGroupPollThread *thread_;
    std::optional<unsigned char> shownState_;  // of the circuit last clicked

    QCheckBox *showAll_;
    RuvSS7BrdSignalStackWatchAllCICGroupTreeWidget *tree_;
    RuvSS7BrdSignalStackWatchAllCICGroupTableWidget *grid_;
    QGroupBox *stateBox_;
    QLabel *countLabels_[CIC_WATCH_INFO::kCounts] = {};
    QLineEdit *countEdits_[CIC_WATCH_INFO::kCounts] = {};
    QLabel *legendTexts_[6] = {};
    QLabel *cellLabels_[4] = {};
    QLineEdit *cellEdits_[4] = {};
    QLabel *timeSlotLabel_;
    QLineEdit *timeSlotEdit_;
    QLabel *tsNumLabel_;
    QLineEdit *tsNumEdit_;
    QPushButton *setButton_;
    QTableWidget *statusTable_;
    class RuvSquarePanelForDisplayText *statusHeading_ = nullptr;
    class RuvSquarePanelForDisplayText *statusHeadings_[kStatusRows] = {};
};

#endif
