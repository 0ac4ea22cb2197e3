// "PRI-E1 Scheme2": one action provisions ISDN-PRI on one node. Every span
// of the ticked trunk boards gets the E1 configuration and an activated
// D-channel on the chosen PRI board; the ticked virtual trunk boards of
// fibre interface 0 get their low-order paths re-activated and a
// D-channel per span. The node menus run it once per use.
#ifndef KESTRUN_RUVPRI_SCHEME_H
#define KESTRUN_RUVPRI_SCHEME_H

#include <array>

#include "schemerules.h"
#include "widgets/ruvdialog.h"

class CRuvDevManager;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class RuvCheckBox;
class RuvCodeCombo;
class RuvSetGate;

class RuvPRI_Scheme : public RuvDialog {
    Q_OBJECT
public:
    enum Group { TrunkGroup, FiberGroup, GroupCount };
    static constexpr int kAllBox = 8;

    explicit RuvPRI_Scheme(QWidget *parent = nullptr);
    ~RuvPRI_Scheme() override;

    // Tests hand in a device model; else the main window's.
    void setDevManager(CRuvDevManager *manager) { devManager_ = manager; }
    // exec()'s set-up of the boxes, without running the dialog.
    void prepare();
    unsigned char nodeNo() const { return nodeNo_; }

    RuvCheckBox *box(Group group, int index) const { return boxes_[group][std::size_t(index)]; }
    RuvCodeCombo *priBoardCombo() const { return priBoard_; }
    QRadioButton *userSideButton() const { return userSide_; }
    QRadioButton *networkSideButton() const { return networkSide_; }
    QPushButton *okButton() const { return ok_; }
    QPushButton *cancelButton() const { return cancel_; }

public slots:
    int exec() override;
    void updateNodeNo(unsigned char no);
    void okBntProc(bool checked = false);
    void cancelBntProc(bool checked = false);
    void boardBoxStateChanged(RuvCheckBox *box, int index, int state);
    void trunkBoardCheckBoxStateChanged(int state);
    void fiberInterface0VirtualTrunkBoardCheckBoxStateChanged(int state);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    void showBoxes();
    CRuvDevManager *devManager() const;

    unsigned char nodeNo_ = 255;
    CRuvDevManager *devManager_ = nullptr;
    std::array<SchemeBoardGroup, GroupCount> groups_;
    std::array<std::array<RuvCheckBox *, kAllBox + 1>, GroupCount> boxes_{};
    std::array<QGroupBox *, GroupCount> groupBoxes_{};
    QLabel *priLabel_ = nullptr;
    RuvCodeCombo *priBoard_ = nullptr;
    QRadioButton *userSide_ = nullptr;
    QRadioButton *networkSide_ = nullptr;
    QPushButton *ok_ = nullptr;
    QPushButton *cancel_ = nullptr;
    RuvSetGate *okGate_ = nullptr;
};

#endif
