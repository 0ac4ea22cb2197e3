#include "ruvpri_d_channeltablewidget.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QItemSelection>
#include <QKeyEvent>
#include <QEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstring>

#include "ruv.h"
#include "ruvprid_channeltreewidget.h"
#include "ruvprid_channeltreewidgetitem.h"
#include "ruvspan_d_channel_configureinfoloaddlg.h"
#include "ss7/ruvhdlc_statedlg.h"
#include "widgets/ruvkeyboardmenu.h"
#include "widgets/ruvmcpass.h"
#include "widgets/ruvrefreshpassguard.h"
#include "widgets/ruvsquarepanel.h"
#include "widgets/ruvwritehold.h"
#include "widgets/ruvwritereport.h"

namespace {

constexpr int kRowHeight = 20;
constexpr unsigned char kStateUnread = 255;
const char *const kStoppedIcon = ":/images/stop_.bmp";

QString StateIcon(unsigned char state)
{
    static const char *const kIcons[] = {kStoppedIcon, ":/images/active_fail.PNG", ":/images/active_link_error_.bmp",
                                         ":/images/active_connect-ok_.bmp"};
    return QString::fromLatin1(state < 4 ? kIcons[state] : ":/images/Null.bmp");
}

QString SpanTypeText(unsigned char spanType)
{
    return spanType == 1 ? QStringLiteral("T1") : spanType == 2 ? QStringLiteral("J1") : QStringLiteral("E1");
}

DCH_VALUE DchOf(const DCH_CFG_ITEM &item)
{
    DCH_VALUE v{};
    v.nodeno = item.ch.nodeno;
    v.brdno = item.ch.brdno;
    v.spanno = item.ch.spanno;
    return v;
}

// Fills each "%d" in turn, then "%1" with the reason: a finished text that
// never becomes a format.
QString WithNumbers(QString text, std::initializer_list<int> numbers, const QString &reason = QString())
{
    for (int n : numbers) {
        const int at = text.indexOf(QLatin1String("%d"));
        if (at < 0)
            break;
        text.replace(at, 2, QString::number(n));
    }
    return reason.isNull() ? text : text.arg(reason);
}

// A D-channel as a write's outcome names it: its PRI board and its span.
QString DchName(const PRI_SPAN_D_CHANNEL_CFG_INFO &info)
{
    return QCoreApplication::translate("RuvPri_D_ChannelTableWidget", "[Board#%1] D-Channel(%2.%3.%4)")
        .arg(info.priBrdNo)
        .arg(info.cfg.ch.nodeno)
        .arg(info.cfg.ch.brdno)
        .arg(info.cfg.ch.spanno);
}

// The reason of the last failed request to node (that the node was removed, when it was).
// A call the gate left out after a time-out reads as not asked.
QString LastErrorText(unsigned char node)
{
    return nodeErrorText(node, RuvRefreshPassGuard::failureReason());
}

}  // namespace

// How activate, deactivate and delete treat one row.
struct RuvPri_D_ChannelTableWidget::RowActionTexts {
    enum Kind { Activate, Deactivate, Delete } kind;
    const char *success;
    const char *failure;
};

RuvPri_D_ChannelTableWidget::RuvPri_D_ChannelTableWidget(QWidget *parent)
    : QTableWidget(parent),
      dchs_(new DCH_CFG_ITEM[OAM_DCH_LIST_MAX]),
      ids_(new int32_t[OAM_DCH_LIST_MAX]),
      paramDlg_(new RuvSpan_D_Channel_ConfigureInfoLoadDlg(nullptr)),
      hdlcDlg_(new RuvHDLC_StateDlg(this)),
      menu_(new QMenu(this)),
      actions_{}
{
    setAcceptDrops(true);
    // The cells show what the MC holds: nothing typed there is ever sent.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    createContextMenu();
    // The keyboard's moves take their rows as a press does.
    RuvKeyboardMenu::attach(this, [this](const QPoint &at) { popupContextMenu(viewport()->mapToGlobal(at)); });
    retranslateUi();
}

RuvPri_D_ChannelTableWidget::~RuvPri_D_ChannelTableWidget()
{
    delete[] dchs_;
    delete[] ids_;
    delete paramDlg_;
    qDeleteAll(rows_);
}

void RuvPri_D_ChannelTableWidget::createContextMenu()
{
    static constexpr void (RuvPri_D_ChannelTableWidget::*kSlots[kMenuActions])(bool) = {
        &RuvPri_D_ChannelTableWidget::activeActionProc, &RuvPri_D_ChannelTableWidget::deactiveActionProc,
        &RuvPri_D_ChannelTableWidget::ok_HDLC_StateActionProc, &RuvPri_D_ChannelTableWidget::deleteActionProc,
        &RuvPri_D_ChannelTableWidget::defaultActionProc};
    for (int i = 0; i < kMenuActions; ++i) {
        actions_[i] = new QAction(this);
        actions_[i]->setEnabled(false);  // until a right click finds rows they act on
        connect(actions_[i], &QAction::triggered, this, kSlots[i]);
    }
    menu_->addAction(actions_[ActiveAction]);
    menu_->addAction(actions_[DeactiveAction]);
    menu_->addSeparator();
    menu_->addAction(actions_[HdlcAction]);
    menu_->addSeparator();
    menu_->addAction(actions_[DeleteAction]);
    menu_->addAction(actions_[DefaultAction]);
}

void RuvPri_D_ChannelTableWidget::retranslateUi()
{
    actions_[ActiveAction]->setText(tr("&Active"));
    actions_[DeactiveAction]->setText(tr("D&eactive"));
    actions_[HdlcAction]->setText(tr("&Ok HDLC State"));
    actions_[DeleteAction]->setText(tr("&Delete"));
    actions_[DefaultAction]->setText(tr("De&fault"));
}

void RuvPri_D_ChannelTableWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QTableWidget::changeEvent(event);
}

// ---- Rows -----------------------------------------------------------------

TABLE_D_CHANNEL_INFO *RuvPri_D_ChannelTableWidget::rowOfId(int id) const
{
    const auto it = std::find_if(rows_.begin(), rows_.end(), [id](const TABLE_D_CHANNEL_INFO *r) { return r->id == id; });
    return it == rows_.end() ? nullptr : *it;
}

BRD_VALUE RuvPri_D_ChannelTableWidget::priBrdOf(const PRI_SPAN_D_CHANNEL_CFG_INFO &info) const
{
    BRD_VALUE v{};
    v.nodeno = info.priNodeNo;
    v.brdno = info.priBrdNo;
    return v;
}

void RuvPri_D_ChannelTableWidget::showRowTexts(TABLE_D_CHANNEL_INFO *row, int32_t counter)
{
    const DCH_CFG_ITEM &c = row->info.cfg;
    const int values[TABLE_D_CHANNEL_INFO::kItems] = {c.Id, c.ch.nodeno, c.ch.brdno, c.ch.spanno, board_.brdNo, counter};
    for (int k = 0; k < TABLE_D_CHANNEL_INFO::kItems; ++k)
        row->items[k]->setText(QString::number(values[k]));
}

void RuvPri_D_ChannelTableWidget::insertD_ChannelRow(const DCH_CFG_ITEM &item, const RUVBOARD &board)
{
    QString typeText = SpanTypeText(0);
    if (OAM_mb_getspancfg(item.ch.nodeno, item.ch.brdno, item.ch.spanno, &spanCfg_, static_cast<unsigned char>(log2FileFlag)) == 0)
        typeText = SpanTypeText(spanCfg_.spantype);
    const auto after = std::find_if(rows_.begin(), rows_.end(),
                                    [&item](const TABLE_D_CHANNEL_INFO *r) { return r->id > item.Id; });
    const int at = static_cast<int>(after - rows_.begin());
    insertRow(at);
    setRowHeight(at, kRowHeight);
    auto *row = new TABLE_D_CHANNEL_INFO;
    row->id = item.Id;
    row->typeCell = new RuvSquarePanelForDisplayText(typeText, this);
    row->stateCell = new RuvSquarePanelForDisplayText(this);
    row->stateCell->setPixmap(QPixmap(kStoppedIcon));
    row->info.priNodeNo = board.nodeNo;
    row->info.priBrdNo = board.brdNo;
    row->info.cfg = item;
    for (auto &cell : row->items)
        cell = new QTableWidgetItem;
    setCellWidget(at, TypeColumn, row->typeCell);
    setCellWidget(at, StateColumn, row->stateCell);
    for (int k = 0; k < TABLE_D_CHANNEL_INFO::kItems; ++k)
        setItem(at, IdColumn + k, row->items[k]);
    rows_.insert(at, row);
    showRowTexts(row, 0);
}

void RuvPri_D_ChannelTableWidget::updateD_ChannelRow(const DCH_CFG_ITEM &item, const RUVBOARD &board)
{
    TABLE_D_CHANNEL_INFO *row = rowOfId(item.Id);
    if (!row)
        return;
    row->info.priNodeNo = board.nodeNo;
    row->info.priBrdNo = board.brdNo;
    row->info.cfg = item;
    row->stateCell->setPixmap(QPixmap(kStoppedIcon));
    showRowTexts(row, 0);
}

void RuvPri_D_ChannelTableWidget::removeRowAt(int row)
{
    selectedIds_.removeAll(rows_[row]->id);
    unreadIds_.remove(rows_[row]->id);
    // removeRow takes the row's items and cell widgets with it.
    delete rows_.takeAt(row);
    removeRow(row);
}

void RuvPri_D_ChannelTableWidget::emptyTable()
{
    selectedIds_.clear();
    unreadIds_.clear();
    haveCurrent_ = false;
    clearSelection();
    for (QAction *a : actions_)
        a->setEnabled(false);
    for (int r = rows_.size() - 1; r >= 0; --r)
        removeRowAt(r);
}

void RuvPri_D_ChannelTableWidget::setBoardRead(bool read)
{
    boardRead_ = read;
    emit boardReadTaken();
}

void RuvPri_D_ChannelTableWidget::tellListUnread(const QString &reason)
{
    unreadText_ = tr("Error: [Board#%1] get D-Channel list failure [%2]!").arg(board_.brdNo).arg(reason);
    if (unreadPending_)
        return;
    unreadPending_ = true;
    // One action may read the list more than once (a board chosen, then its
    // pages shown): it is told once, after the action, unless a read of it
    // succeeded since.
    QTimer::singleShot(0, this, [this] {
        unreadPending_ = false;
        if (!boardRead_)
            reportFailureText(unreadText_);
    });
}

void RuvPri_D_ChannelTableWidget::forgetBoard()
{
    emptyTable();
    // The next board read counts as another board.
    board_ = RUVBOARD{};
    board_.nodeNo = board_.brdNo = 0xff;
    setBoardRead(false);
    reads_.forget();
    emit selectionTaken();
}

void RuvPri_D_ChannelTableWidget::refreshD_ChannelTable(const RUVBOARD *board)
{
    if (!board)
        return;
    reads_.fill([&] {
        readList(board);
        return boardRead_;
    });
}

void RuvPri_D_ChannelTableWidget::readList(const RUVBOARD *board)
{
    // Ids are the board's own: another board's rows are other D-channels.
    const bool otherBoard = board->nodeNo != board_.nodeNo || board->brdNo != board_.brdNo;
    if (otherBoard) {
        selectedIds_.clear();
        unreadIds_.clear();
        clearSelection();
        for (QAction *a : actions_)
            a->setEnabled(false);
        emit selectionTaken();
    }
    board_ = *board;
    pribrd_ = BRD_VALUE{};
    pribrd_.nodeno = board->nodeNo;
    pribrd_.brdno = board->brdNo;
    std::memset(dchs_, 0, sizeof(DCH_CFG_ITEM) * OAM_DCH_LIST_MAX);
    std::memset(ids_, 0, sizeof(int32_t) * OAM_DCH_LIST_MAX);
    int32_t count = 0;
    if (OAM_pri_getalldchcfg(pribrd_, 0, &count, dchs_, static_cast<unsigned char>(log2FileFlag)) != 0) {
        // Nothing of a list not read shows (the board before's D-channels
        // are not this board's), and no span goes to it until a read works.
        tellListUnread(LastErrorText(board->nodeNo));
        emptyTable();
        setBoardRead(false);
        emit selectionTaken();
        return;
    }
    setBoardRead(true);
    count = std::clamp<int32_t>(count, 0, OAM_DCH_LIST_MAX);
    for (int i = 0; i < count; ++i) {
        ids_[i] = dchs_[i].Id;
        if (rowOfId(dchs_[i].Id))
            updateD_ChannelRow(dchs_[i], board_);
        else
            insertD_ChannelRow(dchs_[i], board_);
    }
    for (int r = rows_.size() - 1; r >= 0; --r)
        if (std::find(ids_, ids_ + count, rows_[r]->id) == ids_ + count)
            removeRowAt(r);

    for (int i = 0; i < count; ++i) {
        const DCH_CFG_ITEM &item = dchs_[i];
        uint8_t state = 0;
        int32_t counter = 0;
        if (OAM_pri_getdchstatus(pribrd_, DchOf(item), &state, &counter, static_cast<unsigned char>(log2FileFlag)) != 0)
            continue;
        TABLE_D_CHANNEL_INFO *row = rowOfId(item.Id);
        if (!row)
            continue;
        const QPixmap icon(StateIcon(state));
        // An unreadable span configuration reads as E1, as the insert shows it.
        const bool spanRead = OAM_mb_getspancfg(item.ch.nodeno, item.ch.brdno, item.ch.spanno, &spanCfg_,
                                                static_cast<unsigned char>(log2FileFlag)) == 0;
        row->typeCell->setText(SpanTypeText(spanRead ? spanCfg_.spantype : 0));
        row->stateCell->setPixmap(icon);
        row->stateCell->state = state;
        row->id = item.Id;
        showRowTexts(row, counter);
    }
}

// ---- Mouse and menu -------------------------------------------------------

void RuvPri_D_ChannelTableWidget::readRow(int r)
{
    if (r < 0 || r >= rows_.size())
        return;
    TABLE_D_CHANNEL_INFO *row = rows_[r];
    if (OAM_pri_getdchcfg(priBrdOf(row->info), DchOf(row->info.cfg), 0, &row->info.cfg,
                          static_cast<unsigned char>(log2FileFlag)) == 0) {
        unreadIds_.remove(row->id);
        current_ = row->info;
        haveCurrent_ = true;
        emit clickedTableRecordInfo(&current_);
        return;
    }
    unreadIds_.insert(row->id);
    haveCurrent_ = false;
    emit clickedRecordUnread();
}

bool RuvPri_D_ChannelTableWidget::selectionWritable() const
{
    for (int32_t id : selectedIds_)
        if (unreadIds_.contains(id))
            return false;
    return true;
}

void RuvPri_D_ChannelTableWidget::takeSelection()
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    selectedIds_.clear();
    for (const QModelIndex &index : selected)
        if (index.row() < rows_.size() && !selectedIds_.contains(rows_[index.row()]->id))
            selectedIds_.append(rows_[index.row()]->id);
    emit selectionTaken();
}

void RuvPri_D_ChannelTableWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        return;
    readRow(rowAt(event->pos().y()));
    QTableWidget::mousePressEvent(event);
}

void RuvPri_D_ChannelTableWidget::keyPressEvent(QKeyEvent *event)
{
    const int before = currentRow();
    const QItemSelection selectedBefore = selectionModel()->selection();
    QTableWidget::keyPressEvent(event);
    const int now = currentRow();
    if (now != before)
        readRow(now);
    if (now != before || selectionModel()->selection() != selectedBefore)
        takeSelection();
}

void RuvPri_D_ChannelTableWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        popupContextMenu(QCursor::pos());
        QTableWidget::mouseReleaseEvent(event);
        return;
    }
    if (!selectionModel()->hasSelection())
        return;
    // The view settles a press on an already selected row only at its
    // release, so the rows are taken after it.
    QTableWidget::mouseReleaseEvent(event);
    if (selectionModel()->selectedIndexes().isEmpty())
        return;
    takeSelection();
}

QList<int> RuvPri_D_ChannelTableWidget::selectedRowList() const
{
    QList<int> out;
    for (int32_t id : selectedIds_) {
        const auto it =
            std::find_if(rows_.begin(), rows_.end(), [id](const TABLE_D_CHANNEL_INFO *r) { return r->id == id; });
        if (it != rows_.end())
            out.append(static_cast<int>(it - rows_.begin()));
    }
    return out;
}

void RuvPri_D_ChannelTableWidget::updateMenuEnabling()
{
    // Active, Deactive, HDLC, Delete, Default.
    static constexpr bool kNone[kMenuActions] = {false, false, false, false, false};
    static constexpr bool kOneStopped[kMenuActions] = {true, false, true, true, true};
    static constexpr bool kOneActive[kMenuActions] = {false, true, true, false, false};
    static constexpr bool kSeveral[kMenuActions] = {true, true, false, true, true};
    const QList<int> valid = selectedRowList();
    const bool *enabling = valid.isEmpty() ? kNone : kSeveral;
    if (valid.size() == 1) {
        const PRI_SPAN_D_CHANNEL_CFG_INFO &info = rows_[valid.first()]->info;
        uint8_t state = 0;
        int32_t counter = 0;
        // A state not read opens nothing that acts on it.
        if (OAM_pri_getdchstatus(priBrdOf(info), DchOf(info.cfg), &state, &counter,
                                 static_cast<unsigned char>(log2FileFlag)) != 0)
            enabling = kNone;
        else
            enabling = state == 0 ? kOneStopped : kOneActive;
    }
    for (int i = 0; i < kMenuActions; ++i)
        actions_[i]->setEnabled(enabling[i]);
}

void RuvPri_D_ChannelTableWidget::popupContextMenu(const QPoint &globalPos)
{
    updateMenuEnabling();
    menu_->popup(globalPos);
}

// ---- Menu actions ---------------------------------------------------------

void RuvPri_D_ChannelTableWidget::runRowAction(const RowActionTexts &texts)
{
    if (warningMsgBoxText(tr("Warning: confirm to do this ?")) != QMessageBox::Ok)
        return;
    // Held to the list's fill: a row's read or the read after a write renews nothing.
    RuvWriteHold hold(reads_);
    // Each row is tried, whatever the rows before did; one box tells the run.
    RuvWriteReport report(RuvWriteReport::OnFailure::GoOn);
    QString successes;
    QString firstFailure;
    uint8_t state = kStateUnread;  // each row's own, read below
    for (int r : selectedRowList()) {
        const PRI_SPAN_D_CHANNEL_CFG_INFO info = rows_[r]->info;
        const BRD_VALUE pri = priBrdOf(info);
        const DCH_VALUE dch = DchOf(info.cfg);
        const QString name = DchName(info);
        const auto reason = [&info](int code) { return nodeErrorText(info.priNodeNo, code); };
        const auto line = [&](const char *text) {
            return tr(text).arg(info.priBrdNo).arg(info.cfg.ch.nodeno).arg(info.cfg.ch.brdno).arg(info.cfg.ch.spanno);
        };
        const auto fail = [&](const QString &text) {
            if (firstFailure.isEmpty())
                firstFailure = text.trimmed();
        };
        int32_t counter = 0;
        const bool read = OAM_pri_getdchstatus(pri, dch, &state, &counter, static_cast<unsigned char>(log2FileFlag)) == 0;
        // A D-channel whose state was not read is left as it is, with the read's reason.
        if (!read) {
            const QString why = LastErrorText(info.priNodeNo);
            fail(line(texts.failure).arg(why));
            report.failed(name, why);
            continue;
        }
        int ret = 0;
        switch (texts.kind) {
        case RowActionTexts::Activate:
            if (state == 2 || state == 3)
                continue;
            ret = OAM_pri_activedch(pri, dch);
            break;
        case RowActionTexts::Deactivate:
            if (state == 0)
                continue;
            ret = OAM_pri_deactivedch(pri, dch);
            break;
        case RowActionTexts::Delete:
            if (state != 0) {
                fail(line(QT_TR_NOOP("Error:[Board#%1] delete D-Channel(%2.%3.%4) failure ! for status error.")));
                report.failed(name, tr("it is active now"));
                continue;
            }
            ret = OAM_pri_deldch(pri, dch);
            break;
        }
        if (report.made(name, ret, reason))
            successes += line(texts.success);
        else
            fail(line(texts.failure).arg(LastErrorText(info.priNodeNo)));
    }
    // Rows already in the state asked for send nothing and tell nothing.
    if (report.anySent() || !report.failures().isEmpty())
        report.tell(successes, firstFailure);
    readList(&board_);
}

void RuvPri_D_ChannelTableWidget::activeActionProc(bool)
{
    runRowAction({RowActionTexts::Activate, QT_TR_NOOP("Info:[Board#%1] active D-Channel(%2.%3.%4) success !\n"),
                  QT_TR_NOOP("Error:[Board#%1] active D-Channel(%2.%3.%4) failure ! for [%5]")});
}

void RuvPri_D_ChannelTableWidget::deactiveActionProc(bool)
{
    runRowAction({RowActionTexts::Deactivate, QT_TR_NOOP("Info:[Board#%1] deactive D-Channel(%2.%3.%4) success !\n"),
                  QT_TR_NOOP("Error:[Board#%1] deactive D-Channel(%2.%3.%4) failure ! for [%5]")});
}

void RuvPri_D_ChannelTableWidget::deleteActionProc(bool)
{
    runRowAction({RowActionTexts::Delete, QT_TR_NOOP("Info:[Board#%1] delete D-Channel(%2.%3.%4) success !\n"),
                  QT_TR_NOOP("Error:[Board#%1] delete D-Channel(%2.%3.%4) failure ! for [%5]")});
}

void RuvPri_D_ChannelTableWidget::defaultActionProc(bool)
{
    // No row chosen, nothing written: no success to tell.
    const QList<int> chosen = selectedRowList();
    if (chosen.isEmpty())
        return;
    if (warningMsgBoxText(tr("Warning: confirm to do this ?")) != QMessageBox::Ok)
        return;
    unsigned char lastBoard = board_.brdNo;
    RuvWriteHold hold(reads_);
    // The first failure stops the run; the box names what was reset before it.
    RuvWriteReport report(RuvWriteReport::OnFailure::Stop);
    QString stoppedBy;
    for (int r : chosen) {
        TABLE_D_CHANNEL_INFO *row = rows_[r];
        const PRI_SPAN_D_CHANNEL_CFG_INFO &info = row->info;
        const QString name = DchName(info);
        if (report.stopped()) {
            report.notTried(name);
            continue;
        }
        lastBoard = info.priBrdNo;
        const BRD_VALUE pri = priBrdOf(info);
        const DCH_VALUE dch = DchOf(info.cfg);
        const auto failed = [&] {
            stoppedBy = WithNumbers(tr("Error:[Board#%d] default D-Channel(%d.%d.%d) failure [%1]!"),
                                    {info.priBrdNo, info.cfg.ch.nodeno, info.cfg.ch.brdno, info.cfg.ch.spanno},
                                    LastErrorText(info.priNodeNo));
        };
        // A read that fails stops the run with its reason: no success for a
        // D-channel that was not written.
        uint8_t state = 0;
        int32_t counter = 0;
        const auto reason = [&info](int code) { return nodeErrorText(info.priNodeNo, code); };
        const int read = OAM_pri_getdchstatus(pri, dch, &state, &counter, static_cast<unsigned char>(log2FileFlag));
        if (read != 0 || state != 0) {
            failed();
            if (read != 0)
                report.made(name, read, reason);
            else
                report.failed(name, tr("it is active now"));
            continue;
        }
        DCH_CFG_ITEM defaults{};
        int rc = OAM_pri_getdchcfg(pri, dch, 1, &defaults, static_cast<unsigned char>(log2FileFlag));
        if (rc == 0)
            rc = OAM_pri_modifydch(pri, defaults);
        if (!report.made(name, rc, reason)) {
            failed();
            continue;
        }
        row->info.cfg = defaults;
    }
    report.tell(WithNumbers(tr("Info:[Board#%d] default D-Channel success !"), {lastBoard}), stoppedBy);
}

void RuvPri_D_ChannelTableWidget::ok_HDLC_StateActionProc(bool)
{
    // Nothing to ask about before a row's configuration was read.
    if (!haveCurrent_)
        return;
    const auto named = [this](const QString &text) {
        const int channel = current_.cfg.ch.brdno * 8 + current_.cfg.ch.spanno;
        return text.arg(current_.priNodeNo).arg(current_.priBrdNo).arg(channel);
    };
    HM_HDLC_STAT stat{};
    // Counters not read are not shown, neither empty nor those of before.
    if (OAM_com_hdlcstat(current_.priNodeNo, current_.priBrdNo, 3, current_.cfg.ch.spanno, &stat,
                         static_cast<uint8_t>(log2FileFlag)) != 0) {
        const QString reason = LastErrorText(current_.priNodeNo);
        reportFailureText(named(tr("Error: failed to read the HDLC state @PRI(%1.%2.%3) [%4]!")).arg(reason));
        return;
    }
    hdlcDlg_->showCounters(named(tr("Signal Channel HDLC State @PRI(%1.%2.%3)")), stat);
    hdlcDlg_->exec();
}

// ---- Drops ----------------------------------------------------------------

void RuvPri_D_ChannelTableWidget::draged_D_ChannelItemProc(const QList<QTreeWidgetItem *> items)
{
    dragged_.clear();
    for (QTreeWidgetItem *item : items)
        dragged_.append(dynamic_cast<RuvPriD_ChannelTreeWidgetItem *>(item));
}

void RuvPri_D_ChannelTableWidget::removeDraggedItems(const QList<QTreeWidgetItem *> &items)
{
    dragged_.erase(std::remove_if(dragged_.begin(), dragged_.end(),
                                  [&items](const RuvPriD_ChannelTreeWidgetItem *item) {
                                      return item && isAmongOrUnder(item, items);
                                  }),
                   dragged_.end());
}

void RuvPri_D_ChannelTableWidget::clearAddedMarks()
{
    for (RuvPriD_ChannelTreeWidgetItem *item : qAsConst(dragged_)) {
        if (!item)
            continue;
        item->setAddedMark(0);
        for (int j = 0; j < item->childCount(); ++j)
            if (auto *span = dynamic_cast<RuvPriD_ChannelTreeWidgetItem *>(item->child(j)))
                span->setAddedMark(0);
    }
}

QList<RuvPri_D_ChannelTableWidget::DroppedSpan> RuvPri_D_ChannelTableWidget::droppedSpans() const
{
    QList<DroppedSpan> out;
    const auto add = [&out](RuvPriD_ChannelTreeWidgetItem *item, const PRI_SPAN_TREE_ITEM_INFO *where,
                            unsigned char span) {
        if (item && std::none_of(out.begin(), out.end(), [item](const DroppedSpan &d) { return d.item == item; }))
            out.append({item, where, span});
    };
    for (RuvPriD_ChannelTreeWidgetItem *item : dragged_) {
        if (!item)
            continue;
        if (item->kind() == RuvPriD_ChannelTreeWidgetItem::SpanItem) {
            add(item, item->info(), item->info()->span);
            continue;
        }
        for (int j = 0; j < item->childCount(); ++j)
            add(dynamic_cast<RuvPriD_ChannelTreeWidgetItem *>(item->child(j)), item->info(),
                static_cast<unsigned char>(j));
    }
    return out;
}

void RuvPri_D_ChannelTableWidget::myDropEvent()
{
    if (dragged_.isEmpty() || !boardRead_)
        return;
    // Every span is checked as a span dropped alone, a board's each: one
    // whose state cannot be read or that is not configured is left out.
    using SpanKey = std::array<unsigned char, 3>;  // trunk node, trunk board, span
    const auto keyOf = [](const DroppedSpan &d) {
        return SpanKey{d.where->spanBrd.nodeNo, d.where->spanBrd.brdNo, d.span};
    };
    QList<SpanKey> checked;
    QList<RuvPriD_ChannelTreeWidgetItem *> checkedItems;
    QString leftOut;  // each span left out, named, with its reason
    {
        // After a first time-out the other spans are left out unasked.
        RuvMcPass checks(RuvMcGate::Kind::Operator);
        for (const DroppedSpan &d : droppedSpans()) {
            const RUVBOARD &trunk = d.where->spanBrd;
            if (trunk.brdNo <= 7) {
                uint16_t alarm = 0;
                uint8_t active = 0;
                int32_t sslip = 0, rslip = 0;
                // A span of a node changed since the tree showed it is not read here as if it were the same.
                const bool read = RuvMcGate::mayWrite({RuvUnit::Node, trunk.nodeNo}) &&
                                  OAM_mb_getspanstatus(trunk.nodeNo, trunk.brdNo, d.span, &alarm, &active, &sslip,
                                                       &rslip, static_cast<unsigned char>(log2FileFlag)) == 0;
                if (!read || active > 2) {
                    const QString reason = read ? QString() : LastErrorText(trunk.nodeNo);
                    leftOut += read ? tr("Error: span(%1.%2.%3) not configure !\n")
                                          .arg(trunk.nodeNo)
                                          .arg(trunk.brdNo)
                                          .arg(d.span)
                                    : tr("Error: span(%1.%2.%3) state not read! for [%4] !\n")
                                          .arg(trunk.nodeNo)
                                          .arg(trunk.brdNo)
                                          .arg(d.span)
                                          .arg(reason);
                    continue;
                }
            }
            if (checked.isEmpty())
                paramDlg_->setSpanType(d.item->info()->spanCfg[0]);
            checked.append(keyOf(d));
            checkedItems.append(d.item);
        }
    }
    // Nothing left to add: the parameters would be asked for nothing. The
    // box names each span left out, with its reason.
    if (checked.isEmpty() && !leftOut.isEmpty()) {
        errorMsgBoxText(leftOut.trimmed());
        return;
    }
    // The rest go on; the operator learns first which spans get no D-channel.
    if (!leftOut.isEmpty())
        errorMsgBoxText(leftOut);
    // Items whose spans were all left out are taken off the list (the arrow offers the rest again).
    if (!leftOut.isEmpty())
        dragged_.erase(std::remove_if(dragged_.begin(), dragged_.end(),
                                      [&](RuvPriD_ChannelTreeWidgetItem *item) {
                                          if (!item)
                                              return false;
                                          if (checkedItems.contains(item))
                                              return false;
                                          for (int j = 0; j < item->childCount(); ++j)
                                              if (checkedItems.contains(
                                                      dynamic_cast<RuvPriD_ChannelTreeWidgetItem *>(item->child(j))))
                                                  return false;
                                          return true;
                                      }),
                       dragged_.end());
    if (paramDlg_->exec() != QDialog::Accepted)
        return;
    const DCH_PARAM param = paramDlg_->param();
    // Items may have gone while the dialog was open: the spans are found again.
    clearAddedMarks();
    // Each span is tried, whatever the spans before did. The table shows
    // what was added; a failure is told in one box with what was written.
    // The D-channels go to the board whose list was read: held to that read.
    RuvWriteHold hold(reads_);
    RuvWriteReport report(RuvWriteReport::OnFailure::GoOn);
    QString errors;
    for (const DroppedSpan &d : droppedSpans())
        if (checked.contains(keyOf(d)))
            errors += addD_Channel(param, d, report);
    if (!report.succeeded() && (report.anySent() || !report.failures().isEmpty()))
        report.tell(QString(), errors.trimmed());
    clearAddedMarks();
    readList(&board_);
}

QString RuvPri_D_ChannelTableWidget::addD_Channel(const DCH_PARAM &param, const DroppedSpan &span,
                                                  RuvWriteReport &report)
{
    if (span.item->addedMark())
        return QString();
    span.item->setAddedMark(1);
    const PRI_SPAN_TREE_ITEM_INFO *rec = span.where;
    // The D-channel goes to the board whose list was read and shows, whatever
    // board the span tree was filled for.
    BRD_VALUE pri{};
    pri.nodeno = board_.nodeNo;
    pri.brdno = board_.brdNo;
    // Virtual span boards carry their displayed number, which is the one the MC knows.
    DCH_CFG_ITEM cfg{};
    cfg.ch.nodeno = rec->spanBrd.nodeNo;
    cfg.ch.brdno = rec->spanBrd.brdNo;
    cfg.ch.spanno = span.span;
    cfg.ts = param.ts;
    cfg.l2 = param.l2;
    cfg.nf = param.nf;
    cfg.swt = param.swt;
    const QString name = tr("[Board#%1] D-Channel(%2.%3.%4)")
                             .arg(board_.brdNo)
                             .arg(cfg.ch.nodeno)
                             .arg(cfg.ch.brdno)
                             .arg(span.span);
    const unsigned char node = board_.nodeNo;
    if (report.made(name, OAM_pri_adddch(pri, cfg), [node](int code) { return nodeErrorText(node, code); }))
        return QString();
    return tr("Error: [Board#%1] add D-Channel(%2.%3.%4)failure! for [%5] !\n")
        .arg(board_.brdNo)
        .arg(cfg.ch.nodeno)
        .arg(cfg.ch.brdno)
        .arg(span.span)
        .arg(LastErrorText(board_.nodeNo));
}

void RuvPri_D_ChannelTableWidget::dragEnterEvent(QDragEnterEvent *event)
{
    event->acceptProposedAction();
}

void RuvPri_D_ChannelTableWidget::dragMoveEvent(QDragMoveEvent *)
{
}

void RuvPri_D_ChannelTableWidget::dragLeaveEvent(QDragLeaveEvent *event)
{
    QTableWidget::dragLeaveEvent(event);
}

void RuvPri_D_ChannelTableWidget::dropEvent(QDropEvent *event)
{
    myDropEvent();
    event->acceptProposedAction();
}
