// The line multiplex and high-order page of one fibre of the fibre board
// window: the line multiplex type, the line's settings and loop-backs
// (page 0), the one or three high-order paths (pages 1 to 3) and the
// fibre's alarms (page 4), chosen with a row of page buttons. "Set" writes
// the configuration, then the loop-back; "Default" fills the forms and sends
// nothing. Reads are silent; until the configuration and loop-back were read
// (or Default filled the forms) the forms show nothing and Set is shut, and
// a failed read empties them again; a board found unreadable shuts Default
// as well until a read works. A failed alarm read keeps the alarms.
// One engine for both node models; the model classes are thin twins that
// differ in their default trace (and the RUV6000 one in an alarm timer that
// nothing starts).
#ifndef KESTRUN_RUVFIBERLINEHIGHORDERPAGE_H
#define KESTRUN_RUVFIBERLINEHIGHORDERPAGE_H

#include <QList>
#include <QString>

#include "ruvfiberpages.h"
#include "widgets/ruvformreads.h"

class QEvent;
class QFrame;
class QHideEvent;
class QLabel;
class QPushButton;
class QTimer;
class RuvCodeCombo;
class RuvFiberBrdAboutAlarmInformationWidget;
class RuvFiberBrdHighOrderPath_0_Widget;
class RuvFiberBrdLineMultiplexConfigWidget;
class RuvFiberBrdTabPageButton;
class RuvSetGate;

class RuvFiberLineHighOrderPage : public RuvFiberHighOrderPage {
    Q_OBJECT
public:
    static constexpr int kPageCount = 5;
    static constexpr int kAlarmPage = 4;  // pages 1 to 3 are paths 0 to 2

    ~RuvFiberLineHighOrderPage() override;

    // The node of every call: the dialog's, copied at each read and Set.
    unsigned char nodeNo() const { return nodeNo_; }
    RuvFiberBrdCfgDialog *parentDialog() const { return dialog_; }
    const QString &defaultTrace() const { return defaultTrace_; }

    RuvCodeCombo *lineMultiplexTypeCombo() const { return typeCombo_; }
    const QList<RuvFiberBrdTabPageButton *> &pageButtons() const { return pageButtons_; }
    RuvFiberBrdLineMultiplexConfigWidget *lineMultiplexConfigWidget() const { return lineForm_; }
    const QList<RuvFiberBrdHighOrderPath_0_Widget *> &highOrderPathWidgets() const { return pathForms_; }
    RuvFiberBrdAboutAlarmInformationWidget *alarmInformationWidget() const { return alarms_; }
    QPushButton *setButton() const { return setButton_; }
    QPushButton *defaultButton() const { return defaultButton_; }
    QTimer *alarmTimer() const { return alarmTimer_; }

    void forgetSettings() override;

public slots:
    void retranslateUi();
    void pressedSignalProc(const RuvFiberBrdTabPageButton *button);
    void updateLineMultiplexAndHighOrderMultiplexConfigInfo() override;
    void updateAboutTheAlarmInformationTabPageInfo() override;
    void setBntProc(bool checked = false);
    void defaultBntProc(bool checked = false);

protected:
    // parent: the fibre board window (anything else: the page asks nothing).
    // timedAlarms: the alarm timer refreshes the alarms when it runs.
    RuvFiberLineHighOrderPage(QWidget *parent, const char *defaultTrace, bool timedAlarms);

    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void lineMultiplexTypeChanged();
    void alarmTimerTick();

private:
    void build();
    bool takeNode();
    // Nothing shown: every box without an item, traces and ticks empty.
    void clearForms();

    unsigned char nodeNo_ = 255;
    RuvFiberBrdCfgDialog *dialog_ = nullptr;
    const QString defaultTrace_;

    QLabel *typeLabel_ = nullptr;
    RuvCodeCombo *typeCombo_ = nullptr;
    QList<RuvFiberBrdTabPageButton *> pageButtons_;
    QList<QFrame *> buttonLines_;  // the line after each page button
    RuvFiberBrdLineMultiplexConfigWidget *lineForm_ = nullptr;
    QList<RuvFiberBrdHighOrderPath_0_Widget *> pathForms_;
    RuvFiberBrdAboutAlarmInformationWidget *alarms_ = nullptr;
    QPushButton *setButton_ = nullptr;
    QPushButton *defaultButton_ = nullptr;
    RuvSetGate *setGate_ = nullptr;
    QTimer *alarmTimer_ = nullptr;
    // A read or Default filled every field Set sends.
    bool formFilled_ = false;
    // The board could not be read since the last read of the page that
    // worked: Default stays shut too.
    bool forgotten_ = false;
    // The read that filled the forms: what Set is held to.
    RuvFormReads reads_{this};
};

#endif
