// "Span loop back" tab: sets one line loop-back mode (the first ticked of
// FLB, PLB, RLB, LLB, or none) on the clicked span, or on all eight spans
// of the clicked board, whose state it reads first.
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
    // Reads the item's loop-back state: a span's shows in the boxes; a
    // board's boxes stay the operator's. Save opens once every span read.
    void storeClickedBoard(const RuvSpanChannelTreeWidgetItem *item);
    void saveSettingProc(bool checked = false);

public:
    void forgetItems(const QList<QTreeWidgetItem *> &gone) override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QGroupBox *box_;
    std::array<QLabel *, 4> labels_{};
    std::array<QCheckBox *, 4> boxes_{};
    QPushButton *saveButton_;
    bool read_ = false;  // every span of the clicked item read
};

#endif
