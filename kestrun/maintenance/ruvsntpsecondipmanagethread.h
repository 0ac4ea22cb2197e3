// Applying SNTP, second-port (Net2) or gateway settings to several boards:
// a worker thread sends one board after another and reports each as one
// line, and a progress window shows the lines, counts them, stops the run
// on request and closes only once the run has ended.
#ifndef KESTRUN_RUVSNTPSECONDIPMANAGETHREAD_H
#define KESTRUN_RUVSNTPSECONDIPMANAGETHREAD_H

#include <QList>
#include <QString>
#include <QThread>

#include <atomic>
#include <optional>

#include "widgets/ruvdialog.h"
#include "widgets/ruvformreads.h"
#include "widgets/ruvwritereport.h"

class QCloseEvent;
class QEvent;
class QProgressBar;
class QPushButton;
class QTextBrowser;

// The largest SNTP interval (seconds) a board's record holds.
constexpr qint64 kMaxSntpInterval = 4294967295LL;

// One row as the table showed it, copied on the GUI thread before the run.
struct RuvSntpWorkRow {
    unsigned char nodeNo = 0;
    unsigned char brdNo = 0;
    unsigned char brdType = 0;
    QString typeName;  // as the row shows it, for the lines
    QString net2Ip;
    QString net2Netmask;
    QString gateway;
    QString sntpIp;
    QString sntpInterval;
    // The row's values of the run's mode were read; an unread row is
    // reported and skipped.
    bool read = true;
};

class RuvSntpSecondipManageThread : public QThread {
    Q_OBJECT
public:
    enum Mode { Net2 = 0, Gateway = 1, Sntp = 2 };
    // Flags of sendCurrentMessage: a board's line, the run's outcome when
    // it was no whole success (not counted as a board), the end line.
    enum Flag { Told = -2, Failed = -1, End = 0, Succeeded = 1 };

    explicit RuvSntpSecondipManageThread(QObject *parent = nullptr);
    ~RuvSntpSecondipManageThread() override;

    // Before the start, on the GUI thread (the log flag is taken here too).
    void setParameters(const QList<RuvSntpWorkRow> &rows, int workMode, bool forcedFlg);
    // Before the start: the run's writes are held to what the rows' window
    // had read (the stamp taken when the run starts).
    void holdTo(const RuvFormReads::Stamp &stamp) { hold_ = stamp; }

    const QList<RuvSntpWorkRow> &rows() const { return rows_; }
    // The error code of the run's last refused or failed call, 0 for none.
    int lastError() const { return lastError_.load(); }
    // A stop came before every row was done.
    bool cut() const { return cut_.load(); }
    int workMode() const { return workMode_; }
    bool forced() const { return forced_; }

signals:
    void sendCurrentMessage(QString msg, int msgFlg);

public slots:
    // The run ends after the board being worked on.
    void stopMyself() { stop_.store(true); }

protected:
    void run() override;

private:
    // The mode sends something for the row's board (a board type it takes).
    bool takes(const RuvSntpWorkRow &row) const;
    void setSntp(const RuvSntpWorkRow &row);
    void setNet2(const RuvSntpWorkRow &row);
    void setGateway(const RuvSntpWorkRow &row);
    // A call's result: its line (none for a call the MC gate left out,
    // which the run's outcome names as not tried).
    void report(int rc, const char *success, const char *failure, const RuvSntpWorkRow &row);
    // A board refused before anything was sent: its line and its reason.
    void refuse(const RuvSntpWorkRow &row, const QString &line, const QString &reason);
    // False, after its line, for a row whose values were not read.
    bool wasRead(const RuvSntpWorkRow &row);
    // True for a row left untried: the MC went silent earlier in the run.
    bool leftOut(const RuvSntpWorkRow &row);

    std::atomic<bool> stop_{false};
    std::atomic<int> lastError_{0};
    std::atomic<bool> cut_{false};
    bool forced_ = false;
    int workMode_ = Net2;
    unsigned char logFlag_ = 0;
    QList<RuvSntpWorkRow> rows_;
    std::optional<RuvFormReads::Stamp> hold_;
    // Worker thread only, during the run.
    RuvWriteReport report_{RuvWriteReport::OnFailure::GoOn};
};

class RuvProgressWarnDlg : public RuvDialog {
    Q_OBJECT
public:
    explicit RuvProgressWarnDlg(QWidget *parent = nullptr);

    void setProgressRange(int count);

    QTextBrowser *messageView() const { return view_; }
    QProgressBar *progressBar() const { return bar_; }
    QPushButton *button() const { return button_; }
    bool finished() const { return finishedFlg_; }
    bool closeRequested() const { return closeRequested_; }
    int progressCount() const { return progressCount_; }

public:
    using QDialog::exec;

public slots:
    int exec(const QString &title);
    void updateWarnInfo(const QString &msg, int msgFlg);
    void updateWarnInfo(const QString &msg) { updateWarnInfo(msg, 0); }
    void stopBtnSlot();

signals:
    void stopMyThread();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QTextBrowser *view_ = nullptr;
    QProgressBar *bar_ = nullptr;
    QPushButton *button_ = nullptr;
    bool finishedFlg_ = false;
    bool closeRequested_ = false;
    int progressCount_ = 0;
    int range_ = 0;
};

#endif
