// "Span channel loop back" tab: loops back single channels (32 flags, CH0
// to CH31, whatever the line type) of the clicked span, or of all eight
// spans of the clicked board, whose state it reads first.
#ifndef KESTRUN_RUVSPANBRDCHANNELSELFLINKRINGTABPAGE_H
#define KESTRUN_RUVSPANBRDCHANNELSELFLINKRINGTABPAGE_H

#include <QWidget>

#include <array>

#include "ruvspanitemholder.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

class RuvSpanBrdChannelSelfLinkRingTabPage : public QWidget, public RuvSpanItemHolder {
    Q_OBJECT
public:
    static constexpr int kChannels = 32;

    explicit RuvSpanBrdChannelSelfLinkRingTabPage(QWidget *parent = nullptr);

    QCheckBox *channelBox(int c) const { return boxes_[c]; }
    QPushButton *saveButton() const { return saveButton_; }

public slots:
    // Reads the item's loop-back state and shows it: a board's when all its
    // spans hold the same channels, else no tick until the operator chooses.
    // Save opens once every span was read and the boxes show what to write.
    void storeClickedBoard(const RuvSpanChannelTreeWidgetItem *item);
    void saveSettingProc(bool checked = false);
    void selectAllProc(bool checked = false);
    void cancelSelectAllProc(bool checked = false);

public:
    void forgetItems(const QList<QTreeWidgetItem *> &gone) override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    // The operator chose what the boxes show.
    void chosen();
    void updateSave();

    QGroupBox *box_;
    std::array<QLabel *, kChannels> labels_{};
    std::array<QCheckBox *, kChannels> boxes_{};
    QPushButton *selectAllButton_;
    QPushButton *deselectAllButton_;
    QPushButton *saveButton_;
    bool read_ = false;   // every span of the clicked item read
    bool shown_ = false;  // the boxes show what the item holds, or the operator's choice
};

#endif
