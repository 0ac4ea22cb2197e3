// The frame of every statistics tab: remembers the device shown (node,
// board, DEV_TYPE; -1 for none), asks Telvord for its statistics
// asynchronously (by hand, or every N seconds while shown) and resets them. The answer
// comes back as event 12 through OamEventProcessor; the subclass that shows
// the type takes it and fills "Private Info" and the general view. Counters
// show only as read for the device: none before its first answer, none
// after a read that failed (a refused "Manually Refresh" says why).
#ifndef KESTRUN_STATINFOTABPAGE_H
#define KESTRUN_STATINFOTABPAGE_H

#include <QPointer>
#include <QWidget>

#include <memory>

#include "widgets/ruvformreads.h"
#include "widgets/ruvshowntimer.h"
#include "statinforows.h"
#include "telvord.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class OamEventProcessor;
class StatinfoGeneralView;

class StatinfoTabPage : public QWidget {
    Q_OBJECT
public:
    // The longest interval whose period in ms fits a signed 32-bit count.
    static constexpr int kMaxRefreshIntervalSec = 2147483;

    explicit StatinfoTabPage(QWidget *parent = nullptr);
    ~StatinfoTabPage() override;

    int nodeNo() const { return nodeNo_; }
    int brdNo() const { return brdNo_; }
    int statType() const { return statType_; }
    int refreshInterval() const { return refreshInterval_; }
    const QTimer *refreshTimer() const { return &refreshTimer_; }

    // Sends one statistics request when node, board and type are all 0 or
    // more; the answer arrives later as event 12. False when the request
    // could not be sent (the page then shows no counters). The page's own
    // request (its window's Refresh, Manually Refresh): Reset is held to it
    // or to the device's choice, never to the timer's requests.
    bool requestStatinfo();
    void stopRefreshTimer();
    // Stops the timer, then runs it every refresh interval (clamped to
    // kMaxRefreshIntervalSec) when the interval is above 0. The window shows
    // the page: Reset is held to the device as it stands now.
    void restartRefreshTimer();

    // The counters in "Private Info" (null where the row has none).
    QLabel *rowLabel(int row) const { return rows_->label(row); }
    QLineEdit *valueEdit(int row) const { return rows_->edit(row); }

    StatinfoGeneralView *generalView() const { return generalView_; }
    QGroupBox *privateBox() const { return privateBox_; }
    QLineEdit *intervalEdit() const { return intervalEdit_; }
    QPushButton *setButton() const { return setButton_; }
    QPushButton *manualRefreshButton() const { return manualRefreshButton_; }
    QPushButton *resetButton() const { return resetButton_; }

signals:
    void resetStatinfoSignal();

public slots:
    // Stores node, board and type; nothing else.
    void updateBrdInfo(int nodeNo, int brdNo, int brdType);
    void timerByUpdateStatinfo();
    void getStatisticalInfoProc();
    // Resets the device's statistics, clears the general counters and emits
    // resetStatinfoSignal(); only once the device's counters were read (the
    // reset button is shut until then).
    void resetStatinfo();
    // Applies the typed interval (not a whole number: 0); "Manually Refresh"
    // is enabled exactly when the interval is below 1.
    void settingRefreshInterval();
    // A statistics answer that could not be delivered (event 65535): for
    // the device shown, its counters go and an operator's refresh says why.
    void statinfoFailed(const OAM_EVT_DATA *data);

protected:
    // Counters shown when the window closed are not current when it opens
    // again: the page watches its window hide (a page on a tab not shown
    // gets no hide event of its own).
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    // The record is for the device shown (node, board and type as stored).
    bool isOwnRecord(const RUVDEV_STATINFO *statinfo) const;
    // Shows the record's general counters.
    void showGeneral(const RUVDEV_STATINFO *statinfo);
    // Shows no counter of any device (general, private and what the
    // subclass keeps besides).
    virtual void showNoCounters();
    // The rows of "Private Info" that the subclass builds.
    StatinfoRows &rows() { return *rows_; }
    const StatinfoRows &rows() const { return *rows_; }
    // The event thread whose statistics signals the subclasses connect; the
    // page holds one reference to it for its lifetime.
    OamEventProcessor *eventProcessor();

private:
    void retranslateUi();
    bool askStatinfo();
    // The device the page points at, as the window shows it now: what Reset is held to.
    void markDeviceShown();
    void runTimer();
    void setRead(bool read);
    void watchWindow();
    // The device's counters could not be read: none shows; told in a box
    // when the operator asked, as a red line when the page showed counters.
    void readFailed(int reason);

    OamEventProcessor *events_ = nullptr;
    bool read_ = false;  // the device's counters were shown since it was chosen
    RuvFormReads reads_{this};
    bool askedByHand_ = false;  // a "Manually Refresh" waits for its answer
    QPointer<QWidget> watchedWindow_;

    StatinfoGeneralView *generalView_;
    QGroupBox *privateBox_;
    std::unique_ptr<StatinfoRows> rows_;
    QPushButton *resetButton_;
    RuvShownTimer refreshTimer_;  // quiet while the page is hidden
    int nodeNo_ = -1;
    int brdNo_ = -1;
    int statType_ = -1;
    QLabel *intervalLabel_;
    QLineEdit *intervalEdit_;
    QLabel *unitLabel_;
    QPushButton *setButton_;
    QPushButton *manualRefreshButton_;
    int refreshInterval_ = 0;
    QLabel *hintLabel_;
};

#endif
