// "Upgrade Firmware...": upgrades the firmware of one board, or of every
// board of one type in a node ("ALL"). Per board the MC has the board fetch
// the image from an FTP or TFTP server into "update.fsh", write it as its
// firmware and, if asked, reset; each step ends with an event. One run
// collects the texts of every step and shows them in one box at its end.
// The main window keeps the one dialog; board icons and board trees hand it
// a board (updateBoardInfo) and run it (exec).
//
// A run keeps the node and board type taken at Start and acts only on the
// boards it started: an end event of any other board is logged and nothing
// is started for it. While a run goes the console's status polling pauses.
// Cancel stops the transfers still going; a board already writing its
// firmware cannot be stopped, so it finishes without the reset, and the
// dialog says so. A run whose node the model no longer holds ends at once.
#ifndef KESTRUN_RUVUPDATEFIRMWARTEDLG_H
#define KESTRUN_RUVUPDATEFIRMWARTEDLG_H

#include <QHash>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QVector>

#include "boards/ruvboard.h"
#include "telvord.h"
#include "widgets/ruvdialog.h"
#include "widgets/ruvwritereport.h"

class QCheckBox;
class QCloseEvent;
class QEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class OamEventProcessor;
class RuvCodeCombo;
class RuvFtpServerLauncher;
class RuvSetGate;

class RuvUpdateFirmwarteDlg : public RuvDialog {
    Q_OBJECT
public:
    // No parent: the main window becomes the parent.
    explicit RuvUpdateFirmwarteDlg(QWidget *parent = nullptr);
    ~RuvUpdateFirmwarteDlg() override;

    // The board-number item that stands for every board of the type.
    static constexpr int kAllBoards = -1;
    // The file the board keeps the fetched image in.
    static constexpr const char *kLocalFile = "update.fsh";

    // Set by the mother-board icons before exec(); the dialog offers the
    // given board's node either way.
    unsigned char nodeSelectable = 1;

    // The first half of exec(): the dialog set up for the board last given
    // to updateBoardInfo and taking events; tests show it themselves.
    void prepare();

    bool isActive() const { return active_; }
    // A run is going: its boards have not all ended.
    bool isRunning() const;
    QList<unsigned char> runningBoards() const { return runningBoards_; }
    // Boards of the run writing their firmware (their transfer ended).
    QList<unsigned char> updatingBoards() const { return updatingBoards_; }
    unsigned char runNode() const { return runNode_; }
    unsigned char runBoardType() const { return runBoardType_; }

    RuvCodeCombo *nodeCombo() const { return nodeCombo_; }
    RuvCodeCombo *boardTypeCombo() const { return boardTypeCombo_; }
    RuvCodeCombo *boardNoCombo() const { return boardNoCombo_; }
    RuvCodeCombo *protocolCombo() const { return protocolCombo_; }
    RuvCodeCombo *modeCombo() const { return modeCombo_; }
    QLineEdit *ipEdit() const { return ipEdit_; }
    QLineEdit *portEdit() const { return portEdit_; }
    QLineEdit *userEdit() const { return userEdit_; }
    QLineEdit *passwordEdit() const { return passwordEdit_; }
    QLineEdit *imageEdit() const { return imageEdit_; }
    QCheckBox *resetCheck() const { return resetCheck_; }
    QPushButton *browseButton() const { return browseButton_; }
    QPushButton *defaultFtpButton() const { return defaultFtpButton_; }
    QPushButton *cancelButton() const { return cancelButton_; }
    QPushButton *startButton() const { return startButton_; }
    QLabel *animationLabel() const { return animationLabel_; }
    QTimer *animationTimer() const { return animationTimer_; }
    RuvFtpServerLauncher *ftpServer() const { return ftpServer_; }
    // Picture i of the animation (0-7), or the finished picture (8).
    const QPixmap &picture(int i) const { return pictures_.at(i); }

public slots:
    int exec() override;
    // Copies the record (callers may pass one that lives only for their call).
    void updateBoardInfo(const RUVBOARD *brdInfo);
    void startDefaultDorrick(bool checked = false);
    void cancelFileDownloading(bool checked = false);
    void updateFirmware(bool checked = false);
    void timeFaceDrawer();
    void RuvDownloadingFileCompleteEventProc(const OAM_EVT_DATA *data);
    void RuvUpdateFirmwareCompleteEventProc(const OAM_EVT_DATA *data);
    void boardTypeComboCurrentIndexChanged();
    void ruvNodeNumberComboCurrentIndexChanged();
    void openFileBrowserDlg();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildWidgets();
    void retranslateUi();
    // The boards of the run's type the model shows in the node, in slot order.
    QVector<int> boardsOfType(int type) const;
    // How the run's report names a board.
    static QString boardItem(unsigned char node, unsigned char board);
    // The event belongs to a board of this run; logs it when not.
    bool ownsEvent(const OAM_EVT_DATA &evt, bool transfer);
    // Takes the board off the run and finishes the run when none is left.
    void boardEnded(unsigned char board);
    void finishRun();
    // Cancels the running boards' transfers, each told in report.
    void cancelTransfers(RuvWriteReport &report);
    // Ends the run when its node has left the model: no end will come.
    void endRunOfRemovedNode();
    // A board's run ended because its node left the MC's node list.
    void collectRemoved(unsigned char board);

    RUVBOARD board_{};
    bool hasBoard_ = false;
    unsigned char runNode_ = 255;
    unsigned char runBoardType_ = 255;
    QList<unsigned char> runningBoards_;
    QList<unsigned char> updatingBoards_;
    QList<unsigned char> resetDropped_;  // cancelled while writing: never reset
    QList<unsigned char> cancelled_;     // transfers the operator cancelled
    // One report per run: the boards updated, failed with why, not tried.
    RuvWriteReport runReport_{RuvWriteReport::OnFailure::GoOn};
    QString succeeded_;  // the success lines, in the order the boards ended
    bool active_ = false;
    bool closing_ = false;
    bool startBlocked_ = false;
    int frame_ = 0;
    QVector<QPixmap> pictures_;

    // Slot numbers per board type of the node shown.
    QVector<int> slotsByType_[15];
    // The board type the dialog was last prepared for (-1: none yet), and
    // the image name last given for each other type.
    int preparedType_ = -1;
    QHash<int, QString> imageByType_;

    RuvCodeCombo *nodeCombo_ = nullptr;
    RuvCodeCombo *boardTypeCombo_ = nullptr;
    RuvCodeCombo *boardNoCombo_ = nullptr;
    RuvCodeCombo *protocolCombo_ = nullptr;
    RuvCodeCombo *modeCombo_ = nullptr;
    QLineEdit *ipEdit_ = nullptr;
    QLineEdit *portEdit_ = nullptr;
    QLineEdit *userEdit_ = nullptr;
    QLineEdit *passwordEdit_ = nullptr;
    QLineEdit *imageEdit_ = nullptr;
    QCheckBox *resetCheck_ = nullptr;
    QPushButton *browseButton_ = nullptr;
    QPushButton *defaultFtpButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
    QPushButton *startButton_ = nullptr;
    QLabel *animationLabel_ = nullptr;
    QLabel *labels_[10] = {};
    QTimer *animationTimer_ = nullptr;
    RuvSetGate *startGate_ = nullptr;
    RuvFtpServerLauncher *ftpServer_ = nullptr;
    OamEventProcessor *events_ = nullptr;
};

#endif
