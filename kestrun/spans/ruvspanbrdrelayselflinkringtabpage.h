// "Span loop back" tab: sets one line loop-back mode (FLB, PLB, RLB, LLB,
// or none) on the clicked span, or on all eight spans of the clicked board,
// whose state it reads first. A span has one mode: the boxes hold one at a
// time, so what they show is what Save writes.
#ifndef KESTRUN_RUVSPANBRDRELAYSELFLINKRINGTABPAGE_H
#define KESTRUN_RUVSPANBRDRELAYSELFLINKRINGTABPAGE_H

#include <QWidget>

#include <array>

#include "ruvspanitemholder.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

class RuvSpanBrdRelaySelfLinkRingTabPage : public QWidget, public RuvSpanItemHolder {
    Q_OBJECT
public:
    explicit RuvSpanBrdRelaySelfLinkRingTabPage(QWidget *parent = nullptr);

    // FLB, PLB, RLB, LLB.
    QCheckBox *modeBox(int i) const { return boxes_[i]; }
    QPushButton *saveButton() const { return saveButton_; }

public slots:
    // Reads the item's loop-back state and shows it: a board's when all its
    // spans hold the same mode, else no mode until the operator chooses one.
    // Save opens once every span was read and the boxes show a mode to write.
    void storeClickedBoard(const RuvSpanChannelTreeWidgetItem *item);
    void saveSettingProc(bool checked = false);

public:
    void forgetItems(const QList<QTreeWidgetItem *> &gone) override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    // A box ticked: the others are cleared.
    void keepOneMode(int ticked);
    void updateSave();

    QGroupBox *box_;
    static constexpr int kModes = 4;
    std::array<QLabel *, kModes> labels_{};
    std::array<QCheckBox *, kModes> boxes_{};
    QPushButton *saveButton_;
    bool read_ = false;   // every span of the clicked item read
    bool shown_ = false;  // the boxes show what the item holds, or the operator's choice
};

#endif
