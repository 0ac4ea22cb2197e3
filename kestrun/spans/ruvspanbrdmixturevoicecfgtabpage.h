// "Mix" tab: the voice-mixing parameters of the clicked span board (mix
// type and eight span time slots left unmixed), read on every click and
// written by "Set"; always addressed as a TRUNK board. A board whose read
// failed shows nothing and Set stays shut; Set waits for a whole byte in
// every slot field.
#ifndef KESTRUN_RUVSPANBRDMIXTUREVOICECFGTABPAGE_H
#define KESTRUN_RUVSPANBRDMIXTUREVOICECFGTABPAGE_H

#include <QWidget>

#include <array>

#include "ruvspanitemholder.h"
#include "telvord.h"

class RuvCodeCombo;
class RuvSetGate;
class QLabel;
class QLineEdit;
class QPushButton;

class RuvSpanBrdMixtureVoiceCfgTabPage : public QWidget, public RuvSpanItemHolder {
    Q_OBJECT
public:
    explicit RuvSpanBrdMixtureVoiceCfgTabPage(QWidget *parent = nullptr);

    RuvCodeCombo *mixTypeCombo() const { return combo_; }
    QLineEdit *slotEdit(int i) const { return edits_[i]; }
    QPushButton *setButton() const { return setButton_; }

    void forgetItems(const QList<QTreeWidgetItem *> &gone) override;

public slots:
    void storeClickedBoard(const RuvSpanChannelTreeWidgetItem *item);
    void settingProc(bool checked = false);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QLabel *typeLabel_;
    RuvCodeCombo *combo_;
    QLabel *slotsLabel_;
    std::array<QLineEdit *, 8> edits_{};
    QPushButton *setButton_;
    RuvSetGate *setGate_;
    MIX_PARAM record_{};
    bool read_ = false;
};

#endif
