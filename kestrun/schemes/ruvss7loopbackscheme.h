// "SS7-E1 Scheme1": one action writes an SS7 loop-back inside one node,
// two complete set-ups (side 1 and side 2), each with its own stack, link
// set towards the other side's point code, link, route set, route and CIC
// groups, so that the two sides wired back to back signal to each other.
// The spans and low-order paths of the ticked boards are prepared first.
// RUV4000 and RUV6000 nodes give each board to one side; on RUV1000 nodes
// one trunk board carries both sides, side 1 on its even spans and side 2
// on its odd ones. The node menus run it once per use.
#ifndef KESTRUN_RUVSS7LOOPBACKSCHEME_H
#define KESTRUN_RUVSS7LOOPBACKSCHEME_H

#include <array>

#include "ruvschemedialog.h"
#include "schemerules.h"
#include "schemesteps.h"
#include "schemewidgets.h"

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class RuvCheckBox;
class RuvCodeCombo;

class RuvSS7LoopBackSchemeBase : public RuvSchemeDialog {
    Q_OBJECT
public:
    ~RuvSS7LoopBackSchemeBase() override;

    void prepare() override;

    // side 0 is side 1 ("_1"), side 1 side 2 ("_2").
    RuvCheckBox *box(int side, LoopRow row, int index) const;
    const LoopBackBoxes &boxStates() const { return boxes_; }
    RuvCodeCombo *ss7BoardCombo(int side) const { return sides_[std::size_t(side)].ss7Board; }
    QLineEdit *opcField(int side, int i) const { return sides_[std::size_t(side)].opc[std::size_t(i)]; }
    QLineEdit *dpcField(int side, int i) const { return sides_[std::size_t(side)].dpc[std::size_t(i)]; }
    QLineEdit *baseCicEdit(int side) const { return sides_[std::size_t(side)].baseCic; }
    QLineEdit *nodeEdit(int side) const { return sides_[std::size_t(side)].node; }
    QLineEdit *boardEdit(int side) const { return sides_[std::size_t(side)].board; }
    QLineEdit *spanEdit(int side) const { return sides_[std::size_t(side)].span; }
    QLineEdit *chEdit(int side) const { return sides_[std::size_t(side)].ch; }
    RuvCodeCombo *dpcLengthCombo() const { return dpcLength_; }

public slots:
    void updateCurrentRuvNodeNo(int nodeno);
    // Every box of both sides: the pairing rule.
    void checkStateChangedProc(RuvCheckBox *box, int index, int state);
    void okBntProc(bool checked = false);
    void cancelBntProc(bool checked = false);

protected:
    RuvSS7LoopBackSchemeBase(QWidget *parent, LoopBackKind kind);
    void retranslateUi() override;

private:
    static constexpr int kLabels = 8;
    struct Side {
        RuvCodeCombo *ss7Board = nullptr;
        schemewidgets::PointCodeEdits opc{};
        schemewidgets::PointCodeEdits dpc{};
        QLineEdit *baseCic = nullptr;
        QLineEdit *node = nullptr;
        QLineEdit *board = nullptr;
        QLineEdit *span = nullptr;
        QLineEdit *ch = nullptr;
        std::array<QLabel *, kLabels> labels{};
        QGroupBox *link = nullptr;
        QGroupBox *spanBoard = nullptr;
        std::array<QGroupBox *, 2> fiber{};  // fibre interface 0 shown, 1 never shown
        std::array<RuvCheckBox *, 8> trunk{};
        std::array<RuvCheckBox *, 16> virt{};
    };

    bool ruv1000() const { return kind_ == LoopBackKind::Ss7Ruv1000; }
    void buildSide(int side, QWidget *outer, QGridLayout *grid);
    void showBoxes();
    void showBoards(const std::array<std::optional<QString>, 2> &texts);
    // Side s's SS7 part as the fields say.
    std::array<schemesteps::Ss7Side, 2> readSides() const;
    void addCicSteps(QVector<SchemeStep> &steps, const std::array<schemesteps::Ss7Side, 2> &sides) const;

    const LoopBackKind kind_;
    LoopBackBoxes boxes_;
    std::array<Side, 2> sides_;
    QLabel *dpcLengthLabel_ = nullptr;
    RuvCodeCombo *dpcLength_ = nullptr;
};

// RUV4000 and RUV6000 nodes.
class RuvSS7BrdSignalStackLoopBackSchemeConfigWidget : public RuvSS7LoopBackSchemeBase {
    Q_OBJECT
public:
    explicit RuvSS7BrdSignalStackLoopBackSchemeConfigWidget(QWidget *parent = nullptr);
};

// RUV1000 and RUV300 nodes: side 1 on the even spans, side 2 on the odd ones.
class Ruv1000SS7BrdSignalStackLoopBackSchemeConfigWidget : public RuvSS7LoopBackSchemeBase {
    Q_OBJECT
public:
    explicit Ruv1000SS7BrdSignalStackLoopBackSchemeConfigWidget(QWidget *parent = nullptr);
};

#endif
