// The "Ping" tab of the board dialogs: makes a board ping a destination
// (started and stopped with synchronous calls) and prints what the MC
// reports back as ping events of that board.
#ifndef KESTRUN_RUVPINGTABPAGE_H
#define KESTRUN_RUVPINGTABPAGE_H

#include <QWidget>

#include <cstdint>

#include "boards/ruvboardaddress.h"
#include "telvord.h"

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;
class RuvSetGate;

// The options sent with a start and repeated with the stop.
struct PING_PARM {
    uint8_t TTL;
    int32_t Count;
    int32_t Size;
    int32_t Interval;
    int32_t Timeout;
};

class RuvPingTabPage : public QWidget {
    Q_OBJECT
public:
    // Characters of the destination kept at a start.
    static constexpr int kDestinationMax = 34;

    explicit RuvPingTabPage(QWidget *parent = nullptr);
    ~RuvPingTabPage() override;

    // Re-targets the page; a running ping is stopped on the old board first.
    void updateBrdInfo(int nodeNo, int brdNo, int brdType);
    // True when the page ends in the wanted state (or was in it already).
    bool startPing();
    bool stopPing();
    void setDefaultPingParameters();
    void retranslateUi();

    bool isRunning() const { return running_; }
    const RuvBoardAddress &board() const { return board_; }
    bool isParameterRowHidden() const { return parameterRowHidden_; }
    QLineEdit *destinationEdit() const { return destinationEdit_; }
    QPushButton *operButton() const { return operButton_; }
    QPushButton *advancedButton() const { return advancedButton_; }
    QPushButton *clearButton() const { return clearButton_; }
    QTextBrowser *output() const { return output_; }
    QAbstractButton *networkButton(int id) const;
    // TTL, Count, Size, Interval, Timeout in that order.
    QLineEdit *parameterEdit(int i) const { return i >= 0 && i < kParameters ? parameterEdits_[i] : nullptr; }

public slots:
    void OperBtnSlot(bool checked = false);
    void AdvancedBtnSlot(bool checked = false);
    void ClearPingInfoBtnSlot(bool checked = false);
    void ProcPingSlot(const OAM_EVT_DATA *pEvtData);
    void ProcPingResultSlot(const OAM_EVT_DATA *pEvtData);
    void ProcPingStatinfoSlot(const OAM_EVT_DATA *pEvtData);

protected:
    void changeEvent(QEvent *event) override;

private:
    static constexpr int kParameters = 5;

    bool switchPing(bool run);
    void appendLine(const QString &line);

    bool running_ = false;
    RuvBoardAddress board_;
    uint8_t networkNo_ = 0;
    PING_PARM parameters_{};
    char destination_[kDestinationMax + 1] = {};
    bool parameterRowHidden_ = false;

    QLabel *ipLabel_ = nullptr;
    QLineEdit *destinationEdit_ = nullptr;
    QPushButton *operButton_ = nullptr;
    QPushButton *advancedButton_ = nullptr;
    QLabel *networkLabel_ = nullptr;
    QButtonGroup *networkGroup_ = nullptr;
    QLabel *parameterLabels_[kParameters] = {};
    QLineEdit *parameterEdits_[kParameters] = {};
    QTextBrowser *output_ = nullptr;
    QPushButton *clearButton_ = nullptr;
    RuvSetGate *startGate_ = nullptr;
};

#endif
