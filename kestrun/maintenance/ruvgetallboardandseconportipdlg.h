// The all-board report, "Getting all board info": a worker thread reads
// every board of every node the MC manages (versions, serial number and
// second-port address) and sends one text block per board to a window that
// shows them and saves them to a file. The node menus and the work view
// each keep one report window; the report always covers all nodes.
#ifndef KESTRUN_RUVGETALLBOARDANDSECONPORTIPDLG_H
#define KESTRUN_RUVGETALLBOARDANDSECONPORTIPDLG_H

#include <QString>
#include <QThread>

#include <atomic>
#include <functional>
#include <utility>
#include <vector>

#include "widgets/ruvdialog.h"

class QCloseEvent;
class QEvent;
class QPushButton;
class QTextEdit;

class RuvGetAllBoardAndSecondPortIpThread : public QThread {
    Q_OBJECT
public:
    explicit RuvGetAllBoardAndSecondPortIpThread(QObject *parent = nullptr);

    // Starts a run unless one is going; the log flag is taken here, on the
    // caller's thread.
    void startRun();
    // Asks a run to end at its next check (before each node and board).
    void requestStop() { stop_.store(true); }
    bool stopRequested() const { return stop_.load(); }

    // Reads one board and emits its block (on the report thread).
    void reportBoard(int node, int board, int boardType);

    // The block of one board: its head, then one line per value.
    static QString boardBlock(int node, int board, int boardType, const QString &hardware, const QString &branch,
                              const QString &firmware, const QString &serial, const QString &ip,
                              const QString &netmask);
    // Its parts: the head, the four version lines, the two second-port lines.
    static QString headLine(int node, int board, int boardType);
    static QString versionLines(const QString &hardware, const QString &branch, const QString &firmware,
                                const QString &serial);
    static QString secondPortLines(const QString &ip, const QString &netmask);

signals:
    void stopMyself();
    void sendCurrentMessage(QString msg);

protected:
    void run() override;

private:
    static QString valueLines(const std::vector<std::pair<const char *, QString>> &lines);

    std::atomic<bool> stop_{false};
    unsigned char logFlag_ = 0;
};

class RuvGetAllBoardAndSeconPortIpDlg : public RuvDialog {
    Q_OBJECT
public:
    // owner: the menu or view that keeps the window; the window goes with it.
    explicit RuvGetAllBoardAndSeconPortIpDlg(QWidget *owner);
    // A run still inside a Telvord call after the bound is left to end by
    // itself and deletes its thread then.
    ~RuvGetAllBoardAndSeconPortIpDlg() override;

    QTextEdit *textView() const { return textView_; }
    QPushButton *saveButton() const { return saveButton_; }
    RuvGetAllBoardAndSecondPortIpThread *reportThread() const { return thread_; }

    // What "Save To File" asks for the file name (tests answer here); an
    // empty name saves nothing.
    using FileChooser = std::function<QString(QWidget *parent)>;
    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

public slots:
    // Raises the window at (200, 125); a new run, in an emptied view, starts
    // only when the window was closed and no run is going.
    void show();
    bool isShow() const { return open_; }
    void saveButtonSlot();
    void GetComplete();
    void addInfo(QString msg);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QTextEdit *textView_ = nullptr;
    QPushButton *saveButton_ = nullptr;
    RuvGetAllBoardAndSecondPortIpThread *thread_ = nullptr;
    bool open_ = false;
    FileChooser chooseFile_;
};

#endif
