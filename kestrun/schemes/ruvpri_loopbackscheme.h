// "PRI-E1 Scheme1": one action provisions a PRI loop-back inside one node:
// the spans of some boards as the network side, those of others as the
// user side, each side with its own PRI board, so that the two sides can
// be wired back to back. On RUV1000 nodes one trunk board carries both
// sides (user side on the even spans, network side on the odd ones) and
// both fibre interfaces are offered. The node menus run it once per use.
#ifndef KESTRUN_RUVPRI_LOOPBACKSCHEME_H
#define KESTRUN_RUVPRI_LOOPBACKSCHEME_H

#include <array>

#include "ruvschemedialog.h"
#include "schemerules.h"

class QGroupBox;
class QLabel;
class RuvCheckBox;
class RuvCodeCombo;

class RuvPRI_LoopbackSchemeBase : public RuvSchemeDialog {
    Q_OBJECT
public:
    enum Side { NetworkSide, UserSide };

    ~RuvPRI_LoopbackSchemeBase() override;

    void prepare() override;

    RuvCheckBox *box(int side, LoopRow row, int index) const;
    const LoopBackBoxes &boxStates() const { return boxes_; }
    RuvCodeCombo *priBoardCombo(int side) const { return sides_[std::size_t(side)].priBoard; }
    // The group of fibre interface 1's boxes (RUV1000 nodes), null otherwise.
    QGroupBox *fiber1Group(int side) const { return sides_[std::size_t(side)].fiber[1]; }

public slots:
    void updateNodeNo(unsigned char no);
    void okBntProc(bool checked = false);
    void cancelBntProc(bool checked = false);
    // The pairing rule of the trunk and of the virtual trunk boxes.
    void trunkBoardStateChangedProc(RuvCheckBox *box, int index, int state);
    void virtualTrunkBoardStateChangedProc(RuvCheckBox *box, int index, int state);

protected:
    RuvPRI_LoopbackSchemeBase(QWidget *parent, LoopBackKind kind);
    void retranslateUi() override;

private:
    struct SideWidgets {
        QLabel *label = nullptr;
        RuvCodeCombo *priBoard = nullptr;
        QGroupBox *trunkGroup = nullptr;
        std::array<QGroupBox *, 2> fiber{};  // fibre interface 1: RUV1000 nodes only
        std::array<RuvCheckBox *, 8> trunk{};
        std::array<RuvCheckBox *, 16> virt{};
    };

    bool ruv1000() const { return kind_ == LoopBackKind::PriRuv1000; }
    int virtualBoxes() const { return loopBackVirtualBoxes(kind_); }
    QWidget *buildSide(int side, QWidget *parent);
    void pairingChanged(LoopRow row, RuvCheckBox *box, int index, int state);
    void showBoxes();

    const LoopBackKind kind_;
    LoopBackBoxes boxes_;
    std::array<SideWidgets, 2> sides_;
};

// RUV4000 and RUV6000 nodes.
class RuvPRI_LoopbackScheme : public RuvPRI_LoopbackSchemeBase {
    Q_OBJECT
public:
    explicit RuvPRI_LoopbackScheme(QWidget *parent = nullptr);
};

// RUV1000 and RUV300 nodes.
class Ruv1000PRI_LoopbackScheme : public RuvPRI_LoopbackSchemeBase {
    Q_OBJECT
public:
    explicit Ruv1000PRI_LoopbackScheme(QWidget *parent = nullptr);
};

#endif
