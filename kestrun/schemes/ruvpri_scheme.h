// "PRI-E1 Scheme2": one action provisions ISDN-PRI on one node. Every span
// of the ticked trunk boards gets the E1 configuration and an activated
// D-channel on the chosen PRI board; the ticked virtual trunk boards of
// fibre interface 0 get their low-order paths re-activated and a
// D-channel per span. The node menus run it once per use.
#ifndef KESTRUN_RUVPRI_SCHEME_H
#define KESTRUN_RUVPRI_SCHEME_H

#include <array>

#include "ruvschemedialog.h"
#include "schemerules.h"
#include "schemewidgets.h"

class QGroupBox;
class QLabel;
class QRadioButton;
class RuvCheckBox;
class RuvCodeCombo;

class RuvPRI_Scheme : public RuvSchemeDialog {
    Q_OBJECT
public:
    enum Group { TrunkGroup, FiberGroup, GroupCount };
    static constexpr int kAllBox = 8;

    explicit RuvPRI_Scheme(QWidget *parent = nullptr);
    ~RuvPRI_Scheme() override;

    void prepare() override;

    RuvCheckBox *box(Group group, int index) const { return boxes_[group][std::size_t(index)]; }
    RuvCodeCombo *priBoardCombo() const { return priBoard_; }
    QRadioButton *userSideButton() const { return userSide_; }
    QRadioButton *networkSideButton() const { return networkSide_; }

public slots:
    void updateNodeNo(unsigned char no);
    void okBntProc(bool checked = false);
    void cancelBntProc(bool checked = false);
    void boardBoxStateChanged(RuvCheckBox *box, int index, int state);
    void trunkBoardCheckBoxStateChanged(int state);
    void fiberInterface0VirtualTrunkBoardCheckBoxStateChanged(int state);

protected:
    void retranslateUi() override;

private:
    void showBoxes();

    std::array<SchemeBoardGroup, GroupCount> groups_;
    std::array<schemewidgets::BoardRow, GroupCount> boxes_{};
    std::array<QGroupBox *, GroupCount> groupBoxes_{};
    QLabel *priLabel_ = nullptr;
    RuvCodeCombo *priBoard_ = nullptr;
    QRadioButton *userSide_ = nullptr;
    QRadioButton *networkSide_ = nullptr;
};

#endif
