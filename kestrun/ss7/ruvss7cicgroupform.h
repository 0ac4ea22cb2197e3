// What the pane's general tab and the add dialog's general tab share: the
// CIC-group form (fields, the three choice lists and their codes, reading
// the form into the record), the trunk-board list of a node, the spans
// the page's groups use on a board, the base-CIC formula and the bounded
// copy of a CLLI text.
#ifndef KESTRUN_RUVSS7CICGROUPFORM_H
#define KESTRUN_RUVSS7CICGROUPFORM_H

#include <QCoreApplication>
#include <QString>
#include <QVector>

#include <cstddef>
#include <functional>
#include <vector>

#include "ss7/ss7cicgrouprecords.h"

class CRuvDevManager;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;
class RuvCodeCombo;

class RuvSS7CicGroupForm {
    Q_DECLARE_TR_FUNCTIONS(RuvSS7CicGroupForm)
public:
    // Order of fieldWidgets.
    enum Field {
        kCicGroupId, kStackId, kDpc0, kDpc1, kDpc2, kBaseCic, kUserPart, kTypeControl, kContCheck,
        kNode, kBoard, kSpan, kStartTimeSlot, kTimeSlotNumber, kFieldCount
    };
    enum Choice { kUserPartList, kTypeControlList, kContCheckList, kChoiceLists };

    // Builds the form into owner: the grid of rows 0 to 6 (idWidget in
    // row 0) and the "Span" box with rows 0 to 4. The caller puts grid()
    // into owner's layout, which then owns it.
    void build(QWidget *owner, QWidget *idWidget);

    QGridLayout *grid() const { return grid_; }
    QGroupBox *spanBox() const { return spanBox_; }
    QGridLayout *spanGrid() const { return spanGrid_; }
    QWidget *const *fieldWidgets() const { return fieldWidgets_; }
    QLineEdit *edit(Field f) const;
    RuvCodeCombo *combo(Field f) const;

    // Labels and box title in the current language; the choice lists are
    // filled on the first run (first items chosen) and from then on
    // translate their own items, keeping the code they show.
    void retranslate();
    // The entry of code; none when the list has no such code.
    void selectCode(Choice list, int code);
    // The chosen code; the list's fallback when none is chosen.
    int code(Choice list) const;
    // Every choice, node, board and span list shows an entry and every
    // number field holds a whole number of its range (what the Set sends).
    bool complete() const;
    // The number fields: DPC, base CIC, start time slot, time slot count.
    QVector<QLineEdit *> numberEdits() const;
    // The DPC fields take the widths of format dpcLen (a byte each until known).
    void setFormat(int dpcLen);

    // Reads DPC, base CIC, codes, trunk node, board, span and time slots
    // into info; false (info untouched) while the form is not complete or
    // the DPC does not fit info's DPC length.
    bool read(SS7_CICGRP_EDIT_INFO *info) const;
    // The group's slots lie in one span (start + count at most 32); an
    // error box when they do not.
    static bool timeSlotsFit(const SS7_CICGRP_EDIT_INFO &info);
    // "Base CIC" from the board and span shown, and the node when withNode.
    void showBaseCic(bool withNode);
    // Refills "Span#" with the spans 0-7 not in used that offer() accepts.
    void fillFreeSpans(const std::vector<unsigned char> &used, const std::function<bool(unsigned char)> &offer);
    // OAM_ss7_setcicgrp with the record, its outcome told in one box
    // (success the finished text). True when the MC took it.
    static bool write(const SS7_CICGRP_EDIT_INFO &info, const QString &success);
    // The same call without a box (the caller tells the outcome).
    static int set(const SS7_CICGRP_EDIT_INFO &info);

    // ---- Shared rules
    static int number(const QString &text) { return text.toInt(); }
    // Refills list with the numbers (each the item's code) as the operator
    // would change it: every change of entry is announced.
    static void fillNumbers(RuvCodeCombo *list, const QVector<int> &numbers);
    // The node's T-slot trunk boards, then its fibre board's virtual
    // trunk boards (8-15 for the first fibre, 19-26 for the second).
    static QVector<int> trunkBoards(unsigned char node, CRuvDevManager *manager);
    // Every board number a span can sit on: 0-15 and 19-26.
    static QVector<int> allBoards();
    // Spans of the page's groups on trunk board board (and node, when
    // node >= 0), in model order, at most eight.
    static std::vector<unsigned char> usedSpans(const RuvSS7BrdSignalStackCfgTabPage *page, unsigned char board,
                                                int node = -1);
    static uint16_t baseCic(unsigned node, unsigned board, unsigned span)
    {
        return static_cast<uint16_t>(32 * (128 * node + 8 * board + span) + 1);
    }
    // text in the console codec, cut to size bytes, zero-filled.
    static void copyText(const QString &text, char *field, std::size_t size);

private:
    void fillChoice(Choice list);

    QWidget *fieldWidgets_[kFieldCount] = {};
    QLabel *labels_[12] = {};
    QGridLayout *grid_ = nullptr;
    QGroupBox *spanBox_ = nullptr;
    QGridLayout *spanGrid_ = nullptr;
    bool translated_ = false;
};

#endif
