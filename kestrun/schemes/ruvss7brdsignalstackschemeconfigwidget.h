// "SS7-E1 Scheme2": one action writes a whole SS7 set-up on one node. The
// spans of the ticked trunk boards and the low-order paths of the ticked
// virtual trunk boards are prepared, then stack 0 on the chosen SS7 board
// gets link set, link, route set, route and one CIC group per span, and is
// activated. The node menus run it once per use.
#ifndef KESTRUN_RUVSS7BRDSIGNALSTACKSCHEMECONFIGWIDGET_H
#define KESTRUN_RUVSS7BRDSIGNALSTACKSCHEMECONFIGWIDGET_H

#include <array>

#include "ruvschemedialog.h"
#include "schemerules.h"
#include "schemewidgets.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class RuvCheckBox;
class RuvCodeCombo;

class RuvSS7BrdSignalStackSchemeConfigWidget : public RuvSchemeDialog {
    Q_OBJECT
public:
    // The three rows of boards: trunk boards 0-7, the virtual trunk boards
    // of fibre interface 0 (8-15) and of fibre interface 1 (16-23, never shown).
    enum Group { TrunkGroup, Fiber0Group, Fiber1Group, GroupCount };
    static constexpr int kAllBox = 8;  // the "All" box of a row

    explicit RuvSS7BrdSignalStackSchemeConfigWidget(QWidget *parent = nullptr);
    ~RuvSS7BrdSignalStackSchemeConfigWidget() override;

    void prepare() override;

    RuvCheckBox *box(Group group, int index) const { return boxes_[group][std::size_t(index)]; }
    RuvCodeCombo *ss7BoardCombo() const { return ss7Board_; }
    RuvCodeCombo *dpcLengthCombo() const { return dpcLength_; }
    QLineEdit *opcField(int i) const;
    QLineEdit *dpcField(int i) const;
    QLineEdit *baseCicEdit() const { return baseCic_; }
    QLineEdit *nodeEdit() const { return node_; }
    QLineEdit *boardEdit() const { return board_; }
    QLineEdit *spanEdit() const { return span_; }
    QLineEdit *chEdit() const { return ch_; }

public slots:
    void updateCurrentRuvNodeNo(int nodeno);
    void okBntProc(bool checked = false);
    void cancelBntProc(bool checked = false);
    // The eight board boxes of every row.
    void boardBoxStateChanged(RuvCheckBox *box, int index, int state);
    void trunkBrdAllCheckBoxStateChanged(int state);
    void fiber_0_AllVirtualTrunkBrdStateChanged(int state);
    void fiber_1_AllVirtualTrunkBrdStateChanged(int state);

protected:
    void retranslateUi() override;

private:
    void allChanged(Group group, int state);
    void showBoxes();
    void showBoard(const std::optional<QString> &text);

    std::array<SchemeBoardGroup, GroupCount> groups_;
    std::array<schemewidgets::BoardRow, GroupCount> boxes_{};
    std::array<QGroupBox *, GroupCount> groupBoxes_{};

    QGroupBox *link_ = nullptr;
    RuvCodeCombo *ss7Board_ = nullptr;
    RuvCodeCombo *dpcLength_ = nullptr;
    std::array<QLineEdit *, 3> opc_{};
    std::array<QLineEdit *, 3> dpc_{};
    QLineEdit *baseCic_ = nullptr;
    QLineEdit *node_ = nullptr;
    QLineEdit *board_ = nullptr;
    QLineEdit *span_ = nullptr;
    QLineEdit *ch_ = nullptr;
    std::array<QLabel *, 9> labels_{};
};

#endif
