// The state of every trunk and virtual trunk span of one node at once: a
// tree of boards and spans, a 24 x 8 grid of state icons, counters per
// state, and the alarm lamps of the span clicked last. While shown it
// follows the node's trunk boards as the device model learns them: a board
// gone or come is read again without Refresh.
#ifndef KESTRUN_RUV4000WATCHALLSPANSTATUSDIALOG_H
#define KESTRUN_RUV4000WATCHALLSPANSTATUSDIALOG_H

#include "widgets/ruvdialog.h"
#include <QDialog>
#include <QStringList>
#include <QVector>

#include <array>
#include <cstdint>

#include "spans/ruvspanstate.h"

class CRuvDevManager;
class QCheckBox;
class QCloseEvent;
class QEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidgetItem;
class Ruv4000WatchAllSpanStatusTableWidget;
class Ruv4000WatchAllSpanStatusTreeWidget;
class Ruv4000WatchAllSpanStatusTreeWidgetItem;
class RuvAllTrunkBrdSpanStatusWidget;
class RuvAllVirtualTrunkBrdSpanStatusWidget;
class RuvShownTimer;
class RuvSpanStateLegend;

class Ruv4000WatchAllSpanStatusDialog : public RuvDialog {
    Q_OBJECT
public:
    static constexpr int kRows = 24;
    static constexpr int kTrunkRows = 8;
    static constexpr int kSpans = 8;

    explicit Ruv4000WatchAllSpanStatusDialog(QWidget *parent = nullptr);
    ~Ruv4000WatchAllSpanStatusDialog() override;

    unsigned char nodeNo() const { return node_; }
    // The device model read for the T-slots; the main window's when unset.
    void setDevManager(CRuvDevManager *manager) { devManager_ = manager; }

    Ruv4000WatchAllSpanStatusTreeWidgetItem *spanItem(int row, int span) const;
    Ruv4000WatchAllSpanStatusTreeWidgetItem *boardItem(int row) const { return boardItems_.value(row); }
    Ruv4000WatchAllSpanStatusTreeWidget *tree() const { return tree_; }
    Ruv4000WatchAllSpanStatusTableWidget *table() const { return table_; }
    RuvAllTrunkBrdSpanStatusWidget *trunkPanel() const { return trunkPanel_; }
    RuvAllVirtualTrunkBrdSpanStatusWidget *virtualPanel() const { return virtualPanel_; }
    QCheckBox *showAllSpanCheck() const { return showAll_; }
    QPushButton *refreshButton() const { return refresh_; }
    QLineEdit *nodeEdit() const { return nodeEdit_; }
    // Counter edit of a counted state (Active .. Deactive With Alarm).
    QLineEdit *counterEdit(RuvSpanState::State state) const { return counterEdits_.value(state); }

    // Board number a row stands for: trunk rows and the first fibre's rows
    // their row number, the second fibre's rows 19 to 26.
    static int boardNumber(int row);

signals:
    void destroyMyself(Ruv4000WatchAllSpanStatusDialog *dlg);

public slots:
    void show();
    void updateNodeNo(unsigned char no) { node_ = no; }
    void updateTreeWidget();
    void clickedTreeWidgetItemProc(const Ruv4000WatchAllSpanStatusTreeWidgetItem *item);
    void itemClickedProc(QTreeWidgetItem *item, int column);
    void cellClickedProc(int row, int column);
    void refreshBtnProc(bool checked = false);
    void showAllSpanStateChangedSlots(int state);
    // Reads again when the node's trunk boards differ from those shown.
    void followBoards();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    CRuvDevManager *devManager() const;
    void retranslateUi();
    void buildItems();
    // One span's cell, item icon and count.
    void showSpanState(int row, int span, RuvSpanState::State state);
    void showNoPath(int row, int span);
    // The node's T-slot board types as the device model holds them (all
    // empty for a node it does not hold).
    std::array<uint8_t, 8> modelTrunkSlots() const;
    void refreshTrunkRows(class RuvSpanStatusReader &reader);
    void refreshVirtualRows(class RuvSpanStatusReader &reader);

    unsigned char node_ = 0;
    CRuvDevManager *devManager_ = nullptr;
    std::array<uint8_t, 8> shownSlots_{};  // the T-slots the rows were last read for
    RuvShownTimer *boardWatch_ = nullptr;
    QVector<Ruv4000WatchAllSpanStatusTreeWidgetItem *> spanItems_;   // row x 8 + span
    QVector<Ruv4000WatchAllSpanStatusTreeWidgetItem *> boardItems_;  // by row
    int counters_[RuvSpanState::kCountedStates] = {};
    QStringList e1AlarmNames_;
    QStringList lowOrderAlarmNames_;

    QLabel *nodeLabel_;
    QLineEdit *nodeEdit_;
    QVector<QLabel *> counterLabels_;
    QVector<QLineEdit *> counterEdits_;
    QPushButton *refresh_;
    QCheckBox *showAll_;
    Ruv4000WatchAllSpanStatusTreeWidget *tree_;
    RuvSpanStateLegend *legend_;
    Ruv4000WatchAllSpanStatusTableWidget *table_;
    RuvAllTrunkBrdSpanStatusWidget *trunkPanel_;
    RuvAllVirtualTrunkBrdSpanStatusWidget *virtualPanel_;
};

#endif
