// The "Capacity" tab of XOIP and M3G boards: the mix type, read
// asynchronously (the answer comes as an event) and written by a call that
// waits for the MC's answer, and the two-track capability, which keeps the
// mixing controls disabled while the board has it. A mix type that was not
// read (refused, unanswered, unknown) shows nothing and Set stays shut.
#ifndef KESTRUN_RUV_XOIP_BRDMIXTURECFGTABPAGE_H
#define KESTRUN_RUV_XOIP_BRDMIXTURECFGTABPAGE_H

#include <QWidget>

#include "boards/ruvboard.h"
#include "telvord.h"

class RuvCodeCombo;
class RuvSetGate;
class QLabel;
class QPushButton;
class QTableWidget;

class Ruv_XOIP_BrdMixtureCfgTabPage : public QWidget {
    Q_OBJECT
public:
    explicit Ruv_XOIP_BrdMixtureCfgTabPage(QWidget *parent = nullptr);
    ~Ruv_XOIP_BrdMixtureCfgTabPage() override;

    // The owning dialog copies the selected board's record in before
    // requestMixtureCfg.
    RUVBOARD board{};
    bool hasTwoTrackCap = false;

    // Enables the mixing controls when on and the board has no two-track
    // capability; disables them otherwise.
    void setControlsEnabled(bool on);
    // Asks for the mix type of an XOIP or M3G board and refreshes the
    // capability row; other board types are left alone.
    void requestMixtureCfg();
    void retranslateUi();

    RuvCodeCombo *mixTypeCombo() const { return combo_; }
    QPushButton *setButton() const { return setButton_; }
    QTableWidget *capabilityTable() const { return table_; }

public slots:
    void setXOIPMixture(bool checked = false);
    void ProcRUV_EVT_COM_GETMIXPARM(const OAM_EVT_DATA *pEvtData);

protected:
    void changeEvent(QEvent *event) override;

private:
    void showTwoTrackCap();

    QLabel *label_ = nullptr;
    RuvCodeCombo *combo_ = nullptr;
    QPushButton *setButton_ = nullptr;
    QTableWidget *table_ = nullptr;
    RuvSetGate *setGate_ = nullptr;
    bool controlsOn_ = true;
};

#endif
