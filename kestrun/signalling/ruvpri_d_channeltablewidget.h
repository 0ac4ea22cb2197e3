// The "D-Channel List" of a PRI board: one row per D-channel in ascending
// id with its span type, state icon and link-up counter. Spans dropped from
// the span tree (or sent by the tab's arrow button) become D-channels; the
// context menu activates, deactivates, deletes, resets to defaults and shows
// the HDLC counters of D-channels.
#ifndef KESTRUN_RUVPRI_D_CHANNELTABLEWIDGET_H
#define KESTRUN_RUVPRI_D_CHANNELTABLEWIDGET_H

#include <QList>
#include <QMetaType>
#include <QSet>
#include <QTableWidget>

#include <telvord.h>

#include "boards/ruvboard.h"
#include "dchparamfields.h"
#include "widgets/ruvformreads.h"

class QAction;
class QMenu;
class QTreeWidgetItem;
class RuvHDLC_StateDlg;
class RuvPriD_ChannelTreeWidgetItem;
struct PRI_SPAN_TREE_ITEM_INFO;
class RuvSpan_D_Channel_ConfigureInfoLoadDlg;
class RuvSquarePanelForDisplayText;
class RuvWriteReport;

#pragma pack(push, 1)
struct PRI_SPAN_D_CHANNEL_CFG_INFO {
    unsigned char priNodeNo = 0;
    unsigned char priBrdNo = 0;
    DCH_CFG_ITEM cfg{};  // D-channel node, board, span, ts, l2, nf, swt, Id
};
#pragma pack(pop)

Q_DECLARE_METATYPE(const PRI_SPAN_D_CHANNEL_CFG_INFO *)

struct TABLE_D_CHANNEL_INFO {
    static constexpr int kItems = 6;  // "ID", "N", "B", "S", "P", "C"
    int32_t id = 0;
    RuvSquarePanelForDisplayText *typeCell = nullptr;
    RuvSquarePanelForDisplayText *stateCell = nullptr;
    QTableWidgetItem *items[kItems] = {};
    PRI_SPAN_D_CHANNEL_CFG_INFO info;
};

class RuvPri_D_ChannelTableWidget : public QTableWidget {
    Q_OBJECT
public:
    enum Column { TypeColumn = 0, StateColumn = 1, IdColumn = 2, CounterColumn = 7, kColumns = 8 };
    enum MenuAction { ActiveAction, DeactiveAction, HdlcAction, DeleteAction, DefaultAction, kMenuActions };

    explicit RuvPri_D_ChannelTableWidget(QWidget *parent);
    ~RuvPri_D_ChannelTableWidget() override;

    // Loads the D-channels of the PRI board; null does nothing. The list's
    // fill: the table's writes and the tab's Save are held to it.
    void refreshD_ChannelTable(const RUVBOARD *board);
    // When the list on show was read.
    const RuvFormReads &formReads() const { return reads_; }
    // No board: no rows, nothing selected, the menu shut.
    void forgetBoard();

    // Rows in ascending id, in table order.
    const QList<TABLE_D_CHANNEL_INFO *> &rowList() const { return rows_; }
    // Rows of the D-channels selected at the last release of a button other
    // than the right one, in the order taken; a D-channel whose row went is
    // no longer selected.
    QList<int> selectedRowList() const;
    // Filled by the tab's save from the selected rows.
    QList<PRI_SPAN_D_CHANNEL_CFG_INFO> &editedRecordList() { return edited_; }
    const QList<RuvPriD_ChannelTreeWidgetItem *> &draggedItemList() const { return dragged_; }
    // Call before deleting tree items: drops them, and items under them,
    // from the dragged-item list.
    void removeDraggedItems(const QList<QTreeWidgetItem *> &items);

    const RUVBOARD &board() const { return board_; }
    // The board's D-channel list was read: spans may be added to it.
    bool boardRead() const { return boardRead_; }
    const PRI_SPAN_D_CHANNEL_CFG_INFO &currentRecord() const { return current_; }
    RuvSpan_D_Channel_ConfigureInfoLoadDlg *paramDialog() const { return paramDlg_; }
    RuvHDLC_StateDlg *hdlcDialog() const { return hdlcDlg_; }
    QMenu *contextMenu() const { return menu_; }
    QAction *menuAction(MenuAction which) const { return actions_[which]; }
    // Enables the menu entries for the selected-row list (what a right
    // click does before the menu pops up).
    void updateMenuEnabling();
    // No selected D-channel is one whose configuration read failed when it
    // was pressed or reached by the keyboard: the editor may write them.
    bool selectionWritable() const;

signals:
    void clickedTableRecordInfo(const PRI_SPAN_D_CHANNEL_CFG_INFO *info);
    // The pressed (or keyboard-reached) D-channel's configuration could not
    // be read: the editor shows nothing of another one.
    void clickedRecordUnread();
    // The selected D-channels were taken anew.
    void selectionTaken();
    // boardRead() was set anew.
    void boardReadTaken();

public slots:
    void draged_D_ChannelItemProc(const QList<QTreeWidgetItem *> items);
    void activeActionProc(bool checked = false);
    void deactiveActionProc(bool checked = false);
    void ok_HDLC_StateActionProc(bool checked = false);
    void deleteActionProc(bool checked = false);
    void defaultActionProc(bool checked = false);
    void myDropEvent();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // Arrows, Home/End, Page keys and their Shift and Ctrl forms: the row
    // reached is read as a press reads it and the selection is taken.
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct RowActionTexts;

    TABLE_D_CHANNEL_INFO *rowOfId(int id) const;
    // Reads row r's configuration into the editor, or says it could not.
    void readRow(int r);
    void takeSelection();
    void insertD_ChannelRow(const DCH_CFG_ITEM &item, const RUVBOARD &board);
    void updateD_ChannelRow(const DCH_CFG_ITEM &item, const RUVBOARD &board);
    void removeRowAt(int row);
    void showRowTexts(TABLE_D_CHANNEL_INFO *row, int32_t counter);
    // One span a drop stands for: its item, the record that names its PRI
    // and trunk boards (its own, or its board's) and its number.
    struct DroppedSpan {
        RuvPriD_ChannelTreeWidgetItem *item;
        const PRI_SPAN_TREE_ITEM_INFO *where;
        unsigned char span;
    };
    // The spans of the dragged items, a board's each, every span once.
    QList<DroppedSpan> droppedSpans() const;
    // Adds the span's D-channel unless added in this drop already; its failure text, or nothing.
    QString addD_Channel(const DCH_PARAM &param, const DroppedSpan &span, RuvWriteReport &report);
    void popupContextMenu(const QPoint &globalPos);
    void createContextMenu();
    void retranslateUi();
    void runRowAction(const RowActionTexts &texts);
    BRD_VALUE priBrdOf(const PRI_SPAN_D_CHANNEL_CFG_INFO &info) const;
    void clearAddedMarks();
    // Takes every row, the selection and the pressed record away.
    void emptyTable();
    // The list read again (after a write), renewing nothing the writes hold to.
    void readList(const RUVBOARD *board);
    void setBoardRead(bool read);
    // Tells that the list of board_ could not be read, with reason.
    void tellListUnread(const QString &reason);

    RUVBOARD board_;
    bool boardRead_ = false;
    RuvFormReads reads_{this};
    QString unreadText_;     // the last failure of the list's read, told after the action
    bool unreadPending_ = false;  // its telling waits for the action to end
    BRD_VALUE pribrd_{};
    QList<TABLE_D_CHANNEL_INFO *> rows_;
    QList<int32_t> selectedIds_;  // by D-channel id: rows move with every refresh
    QSet<int32_t> unreadIds_;     // pressed or reached, their read failed
    QList<RuvPriD_ChannelTreeWidgetItem *> dragged_;
    QList<PRI_SPAN_D_CHANNEL_CFG_INFO> edited_;
    PRI_SPAN_D_CHANNEL_CFG_INFO current_;
    bool haveCurrent_ = false;
    SPAN_CFG spanCfg_{};
    DCH_CFG_ITEM *dchs_;
    int32_t *ids_;
    RuvSpan_D_Channel_ConfigureInfoLoadDlg *paramDlg_;
    RuvHDLC_StateDlg *hdlcDlg_;
    QMenu *menu_;
    QAction *actions_[kMenuActions];
};

#endif
