// "Span config" tab: the line configuration of one E1, T1 or J1 span as
// eight combo boxes, the three default sets, and a save that writes the
// form to every span or whole board selected in the span tree. A span whose
// read failed shows nothing and shuts Save (and the default sets) until a
// read works; nor is it written while it stays selected.
#ifndef KESTRUN_RUVSPANBRDCONFIGURETABPAGE_H
#define KESTRUN_RUVSPANBRDCONFIGURETABPAGE_H

#include <QList>
#include <QSet>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>

#include "ruvspanitemholder.h"
#include "telvord.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTreeWidgetItem;
class RuvSpanChannelTreeWidgetItem;

struct SPAN_ITEM_INFO;
using SPAN_CFG_INFO = SPAN_CFG;

class RuvSpanBrdConfigureTabPage : public QWidget, public RuvSpanItemHolder {
    Q_OBJECT
public:
    enum Row { TypeRow, CodingRow, SignallingRow, CheckingRow, LineRow, LawRow, ChannelRow, CasRow, kRows };
    enum Mode { NoMode = 0, E1Mode = 1, T1Mode = 2, J1Mode = 3 };

    explicit RuvSpanBrdConfigureTabPage(QWidget *parent = nullptr);

    QComboBox *combo(int row) const { return combos_[row]; }
    QLabel *label(int row) const { return labels_[row]; }
    int mode() const { return mode_; }
    const QList<QTreeWidgetItem *> &storedSelection() const { return selection_; }
    QPushButton *saveButton() const { return saveButton_; }

    void forgetItems(const QList<QTreeWidgetItem *> &gone) override;
    // Save and the default sets after the selection's span states were read again.
    void updateButtons();

    // CAS value as bits: the first character is the most significant, any
    // character but '0' a one; at most eight characters.
    static uint8_t packCasBits(const QString &text);
    // The low four bits, most significant first ("0101" for 0xF5).
    static QString unpackCasBits(uint8_t value);

public slots:
    void spanBoardConfigureInfo(const RuvSpanChannelTreeWidgetItem *item);
    void storeSelectedItemList(const QList<QTreeWidgetItem *> *itemList);
    void setSpanBoardConfigureToDefaultE1(bool checked = false);
    void setSpanBoardConfigureToDefaultT1(bool checked = false);
    void setSpanBoardConfigureToDefaultJ1(bool checked = false);
    void saveSpanBoardConfigureSetting(bool checked = false);
    void spanModeComboActivatedSlot(int index);

protected:
    void changeEvent(QEvent *event) override;

private:
    QStringList rowItems(int row, int mode) const;
    void fillRows(int mode);
    void applyDefaults(int mode);
    // The form as a record; false on bad input.
    bool formToRecord(SPAN_CFG_INFO &record) const;
    void loadRecord(const SPAN_CFG_INFO &record);
    // The form after a failed read: no type, no values.
    void showNothing();
    // Save may write: the form shows a span read or a board's fresh form,
    // and no span selected failed its read.
    bool saveOpen() const;
    void retranslateUi();

    std::array<QLabel *, kRows> labels_{};
    std::array<QComboBox *, kRows> combos_{};
    QGroupBox *box_;
    QPushButton *defaultE1_;
    QPushButton *defaultT1_;
    QPushButton *defaultJ1_;
    QPushButton *saveButton_;
    QList<QTreeWidgetItem *> selection_;
    SPAN_CFG_INFO record_{};
    int mode_ = -1;
    bool formRead_ = false;
    QSet<const QTreeWidgetItem *> unread_;
};

#endif
