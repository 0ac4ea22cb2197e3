// "SS7-E1 Scheme2": one action writes a whole SS7 set-up on one node. The
// spans of the ticked trunk boards and the low-order paths of the ticked
// virtual trunk boards are prepared, then stack 0 on the chosen SS7 board
// gets link set, link, route set, route and one CIC group per span, and is
// activated. The node menus run it once per use.
#ifndef KESTRUN_RUVSS7BRDSIGNALSTACKSCHEMECONFIGWIDGET_H
#define KESTRUN_RUVSS7BRDSIGNALSTACKSCHEMECONFIGWIDGET_H

#include <array>

#include "schemerules.h"
#include "widgets/ruvdialog.h"

class CRuvDevManager;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RuvCheckBox;
class RuvCodeCombo;
class RuvSetGate;

class RuvSS7BrdSignalStackSchemeConfigWidget : public RuvDialog {
    Q_OBJECT
public:
    // The three rows of boards: trunk boards 0-7, the virtual trunk boards
    // of fibre interface 0 (8-15) and of fibre interface 1 (16-23, never shown).
    enum Group { TrunkGroup, Fiber0Group, Fiber1Group, GroupCount };
    static constexpr int kAllBox = 8;  // the "All" box of a row

    explicit RuvSS7BrdSignalStackSchemeConfigWidget(QWidget *parent = nullptr);
    ~RuvSS7BrdSignalStackSchemeConfigWidget() override;

    // Tests hand in a device model; else the main window's.
    void setDevManager(CRuvDevManager *manager) { devManager_ = manager; }
    // exec()'s set-up of the boxes, without running the dialog.
    void prepare();
    int nodeNo() const { return nodeNo_; }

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
    QPushButton *okButton() const { return ok_; }
    QPushButton *cancelButton() const { return cancel_; }

public slots:
    int exec() override;
    void updateCurrentRuvNodeNo(int nodeno);
    void okBntProc(bool checked = false);
    void cancelBntProc(bool checked = false);
    // The eight board boxes of every row.
    void boardBoxStateChanged(RuvCheckBox *box, int index, int state);
    void trunkBrdAllCheckBoxStateChanged(int state);
    void fiber_0_AllVirtualTrunkBrdStateChanged(int state);
    void fiber_1_AllVirtualTrunkBrdStateChanged(int state);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    void allChanged(Group group, int state);
    void showBoxes();
    void showBoard(const std::optional<QString> &text);
    CRuvDevManager *devManager() const;

    int nodeNo_ = 0;
    CRuvDevManager *devManager_ = nullptr;
    std::array<SchemeBoardGroup, GroupCount> groups_;
    std::array<std::array<RuvCheckBox *, kAllBox + 1>, GroupCount> boxes_{};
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
    QPushButton *ok_ = nullptr;
    QPushButton *cancel_ = nullptr;
    RuvSetGate *okGate_ = nullptr;
};

#endif
