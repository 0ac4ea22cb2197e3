// The window in which the operator reads and writes a SIP board's trunk
// group table (up to 29 rows of IP address, mask and total channels).
// Reading and writing are asynchronous: the answers come back as the event
// thread's signals; a 5000 ms time-out opens the window when no answer to
// the read arrives, and says so when a Set's answer does not come. A table
// that was not read shows nothing and cannot be written: Set would replace
// the board's whole list. Each SIP trunk statistics tab makes one and opens it;
// it lives under the invisible parent window, so it outlives the tab.
// Rows the operator typed and did not set are not dropped by Escape, the
// close button or a new read without asking; "Close All" drops them (the
// table was read of a network that a link loss leaves behind).
#ifndef KESTRUN_RUVSIPTRUNKSETCONFIGDLG_H
#define KESTRUN_RUVSIPTRUNKSETCONFIGDLG_H

#include "widgets/ruvdialog.h"
#include <QList>
#include <QTimer>

#include "telvord.h"
#include "widgets/ruvformreads.h"

class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class OamEventProcessor;
class RuvAwaitedAnswers;
class RuvSetGate;

class RuvSipTrunkSetConfigDlg : public RuvDialog {
    Q_OBJECT
public:
    static constexpr int kRows = OAM_SIP_TRUNK_ITEM_MAX;
    static constexpr int kColumns = 3;
    static constexpr int kAnswerTimeoutMs = 5000;

    explicit RuvSipTrunkSetConfigDlg(QWidget *parent = nullptr);
    ~RuvSipTrunkSetConfigDlg() override;

    // Asks for the board's table; the window opens with the answer or
    // after the time-out (at once, with an error box, when the request
    // cannot go out). Rows typed and not set are dropped only after the
    // operator agrees; otherwise the window comes forward as it is.
    void loadSipTrunkConfig(int nodeNo, int brdNo, int brdType);

    int nodeNo() const { return nodeNo_; }
    int brdNo() const { return brdNo_; }
    int brdType() const { return brdType_; }
    bool isShown() const { return shown_; }
    const SIP_TRUNK_GRP &record() const { return record_; }
    QTableWidget *table() const { return table_; }
    QPushButton *setButton() const { return setButton_; }
    QPushButton *deleteButton() const { return deleteButton_; }
    const QTimer *answerTimer() const { return &timer_; }
    // How long a Set waits for its answer before it says it got none.
    void setSetAnswerTimeoutMs(int ms) { setTimer_.setInterval(ms); }
    const QTimer *setAnswerTimer() const { return &setTimer_; }

signals:
    void setSipTrunkCfgSuccess();

public slots:
    int show();
    void setSipTrunkEventProc(const OAM_EVT_DATA *evtData);
    void getSipTrunkEventProc(const OAM_EVT_DATA *evtData);
    void setButtonProc();
    void deleteButtonProc();
    void MyTimerOutProc();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    // A cell edited by the operator since the last read or successful Set.
    bool holdsUnsaved() const override { return edits_ != savedEdits_; }

private:
    bool isOwnEvent(const OAM_EVT_DATA *evtData) const;
    QString boardText(const char *text) const;
    // A failure's text with the reason of code on the line below.
    QString failureText(const char *text, int code) const;
    // Empties the table and shuts Set and Delete until a read succeeds.
    void forgetRows();
    void setRead(bool read);
    void retranslateUi();

    // -1 until the first load, so no event matches before it.
    int nodeNo_ = -1;
    int brdNo_ = -1;
    int brdType_ = -1;
    SIP_TRUNK_GRP record_{};
    bool shown_ = false;
    bool read_ = false;
    // The list's read: what Set is held to.
    RuvFormReads reads_{this};
    // The operator's cell edits, counted; as many as at the last read or
    // successful Set, and at the last Set sent.
    quint64 edits_ = 0;
    quint64 savedEdits_ = 0;
    quint64 sentEdits_ = 0;
    bool filling_ = false;  // the window itself writes the cells
    QTimer timer_;
    QTimer setTimer_;  // runs from a Set's request to its answer
    // The read and the Sets out, whose answers the window still waits for.
    RuvAwaitedAnswers *answers_ = nullptr;
    OamEventProcessor *events_ = nullptr;
    QTableWidget *table_;
    QList<QTableWidgetItem *> headerItems_;
    QPushButton *deleteButton_;
    QPushButton *setButton_;
    RuvSetGate *setGate_ = nullptr;
};

#endif
