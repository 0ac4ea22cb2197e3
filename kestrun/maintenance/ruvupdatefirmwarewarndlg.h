// The firmware manager's run window: has every ticked board of the upgrade
// list fetch its image from the file server into the board's local file,
// write it as its firmware and, where its row asks, reset. The daughter
// boards work side by side; the mother boards wait until no daughter board
// of the run is left (a mother-board reset restarts the whole node). Every
// step is a coloured line of the window's log; a face moves once a second
// and keeps the console's status polling paused while the run goes; Stop
// cancels the transfers under way and leaves the waiting mother boards out.
//
// The run acts only on its own boards: an end of a board it is not waiting
// for (a transfer or update started elsewhere) gets a log line and starts
// nothing, and the mother boards are requested once.
#ifndef KESTRUN_RUVUPDATEFIRMWAREWARNDLG_H
#define KESTRUN_RUVUPDATEFIRMWAREWARNDLG_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "maintenance/ruvboardpicktreewidget.h"
#include "telvord.h"
#include "widgets/ruvdialog.h"
#include "widgets/ruvwritereport.h"

class QCloseEvent;
class QEvent;
class QProgressBar;
class QPushButton;
class QTextBrowser;
class QTimer;
class OamEventProcessor;
struct TABLE_BRD_INFO;

class RuvUpdateFirmwareWarnDlg : public RuvDialog {
    Q_OBJECT
public:
    explicit RuvUpdateFirmwareWarnDlg(QWidget *parent = nullptr);
    ~RuvUpdateFirmwareWarnDlg() override;

    static constexpr int kFaceSteps = 20;

    // What the run asks of a board next.
    enum class Stage { Waiting, Transfer, Update };
    struct Entry {
        BRD_INFO info;
        bool reset = false;  // "Reset after upgrade", as the row had it at the start
        Stage stage = Stage::Waiting;
        bool cancelled = false;  // its transfer cancelled by the operator
        bool stopped = false;    // stopped during its transfer: its update never starts
    };

    // Begins a run of rows (in the list's order): the server as the operator
    // gave it (a port that is no number is 0), the transfer mode and protocol
    // codes, the file the boards keep the image in, the account and the
    // mode word of the calls.
    void start(const QList<TABLE_BRD_INFO *> &rows, const QString &serverIp, const QString &serverPort, int ftMode,
               int protocol, const QString &localFile, const QString &userName, const QString &password,
               unsigned short mode);

    // Boards the run still waits for: daughter boards in row order, then
    // the mother boards.
    QList<Entry> pendingList() const { return pendingList_; }
    bool isFinished() const { return finished_; }
    bool isCompleted() const { return completed_; }
    int serverPort() const { return serverPort_; }
    int faceCount() const { return faceCount_; }
    // The log's lines as plain text, oldest first.
    QStringList logLines() const;

    QTextBrowser *logView() const { return logView_; }
    QProgressBar *timeFace() const { return timeFace_; }
    QPushButton *stopButton() const { return stopButton_; }
    QTimer *faceTimer() const { return faceTimer_; }

    // flag -1: a red line, else blue.
    void appendLog(const QString &message, int flag);

public slots:
    // Starts the face (unless the run has already ended) and runs the
    // window modally.
    int exec() override;
    void timeFaceDrawer();
    // The button: closes an ended run; else asks, and stops the run on OK.
    // True when the window may close.
    bool stopCurrentOperation();
    void RuvDownloadingFileCompleteEventProc(const OAM_EVT_DATA *data);
    void RuvUpdateFirmwareCompleteEventProc(const OAM_EVT_DATA *data);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    // Logs and requests the board's transfer; false (with its red line)
    // when refused.
    bool requestTransfer(const BRD_INFO &info);
    // Ends the run when nobody is left; requests the mother boards once
    // only they are left.
    void pendingCheck();
    void completeRun();
    // Asks the Stop question; on OK cancels the transfers under way and
    // drops the mother boards never requested.
    bool confirmStop();
    // The entry waiting for this end, or -1 (logged as not of this run).
    int entryForEvent(const OAM_EVT_DATA &evt, Stage stage);
    QString boardLabel(const BRD_INFO &info) const;
    // How the run's report names a board.
    QString boardItem(const BRD_INFO &info) const;

    QTextBrowser *logView_ = nullptr;
    QProgressBar *timeFace_ = nullptr;
    QPushButton *stopButton_ = nullptr;
    int faceCount_ = 0;
    QTimer *faceTimer_ = nullptr;
    QByteArray serverIp_;
    int serverPort_ = 0;
    unsigned char ftMode_ = 255;
    unsigned char protocol_ = 255;
    QByteArray localFile_;
    QByteArray userName_;
    QByteArray password_;
    unsigned short callMode_ = 255;
    QList<TABLE_BRD_INFO *> rows_;
    QList<Entry> pendingList_;
    // One report per run: the boards updated, failed with why, not tried;
    // told in the log when the run completes.
    RuvWriteReport runReport_{RuvWriteReport::OnFailure::GoOn};
    bool finished_ = false;
    bool completed_ = false;
    bool motherBoardsRequested_ = false;
    OamEventProcessor *events_ = nullptr;
};

#endif
