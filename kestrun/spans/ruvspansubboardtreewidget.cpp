#include "ruvspansubboardtreewidget.h"

#include <QAction>
#include <QCursor>
#include "widgets/ruvkeyboardmenu.h"
#include "widgets/ruvdialog.h"
#include <QEvent>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "ruv.h"
#include "ruvresetboardcontext.h"
#include "ruvspanchanneltreewidgetitem.h"
#include "telvord.h"
#include "widgets/ruvpixmap.h"
#include "widgets/ruvwritehold.h"
#include "widgets/ruvwritereport.h"

namespace {

constexpr int kSubBoardSpans = 8;
constexpr int kSpanComponentBase = 128;

}  // namespace

RuvSpanSubBoardTreeWidget::RuvSpanSubBoardTreeWidget(QWidget *parent) : QTreeWidget(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setColumnCount(1);

    menu_ = new QMenu(this);
    activeAct_ = new QAction(this);
    deactiveAct_ = new QAction(this);
    resetAct_ = new QAction(this);
    aliasAct_ = new QAction(this);

    aliasDlg_ = new RuvDialog(this);
    auto *column = new QVBoxLayout(aliasDlg_);
    auto *row = new QHBoxLayout;
    aliasLabel_ = new QLabel(aliasDlg_);
    aliasEdit_ = new QLineEdit(aliasDlg_);
    row->addWidget(aliasLabel_);
    row->addWidget(aliasEdit_);
    column->addLayout(row);
    auto *buttons = new QHBoxLayout;
    okButton_ = new QPushButton(aliasDlg_);
    cancelButton_ = new QPushButton(aliasDlg_);
    okButton_->setIcon(QIcon(RuvPixmap::whiteMasked(QStringLiteral(":/images/ok.bmp"))));
    cancelButton_->setIcon(QIcon(RuvPixmap::whiteMasked(QStringLiteral(":/images/cancel.bmp"))));
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    column->addLayout(buttons);
    connect(okButton_, &QPushButton::clicked, aliasDlg_, &QDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, aliasDlg_, &QDialog::reject);

    createMenu();
    retranslateUi();
    connect(this, &QTreeWidget::itemSelectionChanged, this, &RuvSpanSubBoardTreeWidget::selectionMoved);
    enableActions();
    // The keyboard moves take their entry as a press does: its menu opens at it.
    RuvKeyboardMenu::attach(this, [this](const QPoint &) {
        if (pressedItem)
            popupMenu(viewport()->mapToGlobal(visualItemRect(pressedItem).center()));
    });
}

void RuvSpanSubBoardTreeWidget::createMenu()
{
    menu_->addAction(activeAct_);
    menu_->addAction(deactiveAct_);
    menu_->addSeparator();
    menu_->addAction(resetAct_);
    menu_->addSeparator();
    menu_->addAction(aliasAct_);
    connect(activeAct_, &QAction::triggered, this, &RuvSpanSubBoardTreeWidget::activeActionProc);
    connect(deactiveAct_, &QAction::triggered, this, &RuvSpanSubBoardTreeWidget::deactiveActionProc);
    connect(resetAct_, &QAction::triggered, this, &RuvSpanSubBoardTreeWidget::resetActionProc);
    connect(aliasAct_, &QAction::triggered, this, &RuvSpanSubBoardTreeWidget::aliasActionProc);
}

void RuvSpanSubBoardTreeWidget::retranslateUi()
{
    activeAct_->setText(tr("&Active"));
    deactiveAct_->setText(tr("&Deactive"));
    resetAct_->setText(tr("&Reset"));
    aliasAct_->setText(tr("A&lias"));
    aliasDlg_->setWindowTitle(tr("Setting Alias"));
    aliasLabel_->setText(tr("Alias"));
    okButton_->setText(tr("OK"));
    cancelButton_->setText(tr("Cancel"));
}

void RuvSpanSubBoardTreeWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QTreeWidget::changeEvent(event);
}

void RuvSpanSubBoardTreeWidget::mousePressEvent(QMouseEvent *event)
{
    pressedItem = dynamic_cast<RuvSpanChannelTreeWidgetItem *>(itemAt(event->pos()));
    QTreeWidget::mousePressEvent(event);
    // A press on an arrow only expands: the highlight, and so the tabs and
    // Save's target, stay where they were.
    if (pressedItem && currentItem() == pressedItem)
        emit clickedBoard(pressedItem);
}

void RuvSpanSubBoardTreeWidget::keyPressEvent(QKeyEvent *event)
{
    QTreeWidgetItem *before = currentItem();
    const QList<QTreeWidgetItem *> selectedBefore = selectedItems();
    QTreeWidget::keyPressEvent(event);
    auto *now = dynamic_cast<RuvSpanChannelTreeWidgetItem *>(currentItem());
    if (now && now != before) {
        pressedItem = now;
        emit clickedBoard(now);
    }
    // Ctrl+A and Shift moves change what Save writes without moving the highlight.
    if ((now && now != before) || selectedItems() != selectedBefore) {
        selection = selectedItems();
        emit selectedBorads(&selection);
    }
}

void RuvSpanSubBoardTreeWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // A press on an item already selected narrows the selection to it only
    // at the release: what Save writes is read after the view settled it.
    QTreeWidget::mouseReleaseEvent(event);
    selection = selectedItems();
    emit selectedBorads(&selection);
    if (event->button() == Qt::RightButton && pressedItem)
        popupMenu(QCursor::pos());
}

// The selection changes also while items are deleted (a refill, the tree's
// end): nothing of an item is read here. Active, Deactive and Reset shut
// until the check, once the change is done, had the new spans read.
void RuvSpanSubBoardTreeWidget::selectionMoved()
{
    activeAct_->setEnabled(false);
    deactiveAct_->setEnabled(false);
    resetAct_->setEnabled(false);
    if (checkPending_)
        return;
    checkPending_ = true;
    QMetaObject::invokeMethod(this, &RuvSpanSubBoardTreeWidget::checkSelection, Qt::QueuedConnection);
}

void RuvSpanSubBoardTreeWidget::checkSelection()
{
    checkPending_ = false;
    QSet<int> entries;
    QSet<int> taken;
    QList<RuvSpanChannelTreeWidgetItem *> fresh;
    // A span is read when an entry standing for it is newly selected (a
    // span selected with its board still is, on its own), and whenever its
    // last read failed, however long it was selected.
    const auto take = [&](RuvSpanChannelTreeWidgetItem *span, bool entryNew) {
        const int key = span->info->board.brdNo * kSubBoardSpans + span->info->spanNo;
        if (taken.contains(key) || (!entryNew && span->info->stateRead()))
            return;
        taken.insert(key);
        fresh << span;
    };
    for (QTreeWidgetItem *entry : selectedItems()) {
        auto *item = dynamic_cast<RuvSpanChannelTreeWidgetItem *>(entry);
        if (!item)
            continue;
        // Spans by board * 8 + span, boards below zero.
        const int key = item->isSpan ? item->info->board.brdNo * kSubBoardSpans + item->info->spanNo
                                     : -1 - item->info->board.brdNo;
        entries.insert(key);
        const bool entryNew = !checkedEntries_.contains(key);
        if (item->isSpan) {
            take(item, entryNew);
            continue;
        }
        for (int j = 0; j < kSubBoardSpans; ++j)
            if (RuvSpanChannelTreeWidgetItem *span = item->spanItem(j))
                take(span, entryNew);
    }
    checkedEntries_ = entries;
    if (!fresh.isEmpty())
        emit spansSelected(fresh);
    enableActions();
}

// Every span the selected entries stand for had its state read (an empty
// slot has none to read when emptySlotsRead).
bool RuvSpanSubBoardTreeWidget::selectionRead(const QList<QTreeWidgetItem *> &items, bool emptySlotsRead) const
{
    if (items.isEmpty())
        return false;
    for (QTreeWidgetItem *entry : items) {
        const auto *item = dynamic_cast<const RuvSpanChannelTreeWidgetItem *>(entry);
        if (item && emptySlotsRead && !item->isSpan && item->info->board.brdType == 255)
            continue;
        if (!item || !item->statesRead(kSubBoardSpans))
            return false;
    }
    return true;
}

void RuvSpanSubBoardTreeWidget::enableActions()
{
    // The pressed item counts only while it is selected: the tree's own
    // items are whole, a kept pointer may not be.
    const QList<QTreeWidgetItem *> items = selectedItems();
    RuvSpanChannelTreeWidgetItem *pressed = nullptr;
    for (QTreeWidgetItem *entry : items)
        if (entry == pressedItem)
            pressed = dynamic_cast<RuvSpanChannelTreeWidgetItem *>(entry);
    const bool read = !checkPending_ && selectionRead(items);
    bool active = false;
    bool deactive = false;
    bool alias = false;
    if (pressed && pressed->isSpan) {
        const uint8_t state = pressed->info->active;
        active = read && state == 0;
        deactive = read && (state == 1 || state == 2);
        alias = true;
    } else if (pressed && pressed->info->board.brdType != 255) {
        active = deactive = read;
    }
    activeAct_->setEnabled(active);
    deactiveAct_->setEnabled(deactive);
    // A span is reset only once its state was read.
    resetAct_->setEnabled(pressed && !checkPending_ && selectionRead(items, true));
    aliasAct_->setEnabled(alias);
}

void RuvSpanSubBoardTreeWidget::popupMenu(const QPoint &globalPos)
{
    enableActions();
    menu_->popup(globalPos);
}

void RuvSpanSubBoardTreeWidget::forgetItems(const QList<QTreeWidgetItem *> &gone)
{
    for (QTreeWidgetItem *item : gone) {
        if (item == pressedItem)
            pressedItem = nullptr;
        selection.removeAll(item);
    }
}

// A shut entry does nothing, however it was triggered.
void RuvSpanSubBoardTreeWidget::activeActionProc(bool)
{
    if (activeAct_->isEnabled())
        runAction(Action::Activate);
}

void RuvSpanSubBoardTreeWidget::deactiveActionProc(bool)
{
    if (deactiveAct_->isEnabled())
        runAction(Action::Deactivate);
}

void RuvSpanSubBoardTreeWidget::resetActionProc(bool)
{
    if (resetAct_->isEnabled())
        runAction(Action::Reset);
}

void RuvSpanSubBoardTreeWidget::runAction(Action action)
{
    if (!pressedItem)
        return;
    // The menu acts on what the tree showed when it opened: its last fill.
    const RuvFormReads::Stamp shown = reads_.stamp();
    if (warningMsgBoxText(tr("Warning: Confirm to do this ?")) != QMessageBox::Ok)
        return;
    // The selection may have moved while the question was open.
    if ((action == Action::Activate && !activeAct_->isEnabled()) ||
        (action == Action::Deactivate && !deactiveAct_->isEnabled()) ||
        (action == Action::Reset && !resetAct_->isEnabled()))
        return;
    const QList<QTreeWidgetItem *> items = selectedItems();
    struct Told {
        RuvSpanSubBoardTreeWidget *tree;
        bool sent = false;
        ~Told()
        {
            if (sent)
                emit tree->spansChanged();
        }
    } told{this};
    RuvWriteHold hold(shown);
    // The first failure ends the writes: the spans after it are told as not tried.
    RuvWriteReport report(RuvWriteReport::OnFailure::Stop);
    if (action == Action::Reset)
        report.setDoneText(tr("Reset: %1"));
    for (QTreeWidgetItem *entry : items) {
        auto *item = dynamic_cast<RuvSpanChannelTreeWidgetItem *>(entry);
        if (!item)
            break;
        if (!report.stopped())
            pressedItem = item;
        const int n = item->info->board.nodeNo;
        const int b = item->info->board.brdNo;
        QList<int> spans;
        if (item->isSpan) {
            spans << item->info->spanNo;
        } else {
            for (int j = 0; j < kSubBoardSpans; ++j) {
                const RuvSpanChannelTreeWidgetItem *span = item->spanItem(j);
                // A span whose state was not read is neither activated nor deactivated.
                const bool wanted = action == Action::Reset ||
                                    (span && span->info->stateRead() &&
                                     (action == Action::Activate ? span->info->active != 2 : span->info->active == 2));
                if (wanted)
                    spans << j;
            }
        }
        for (int s : spans) {
            const bool done = report.attempt(QStringLiteral("[%1.%2]").arg(b).arg(s), [&] {
                return action == Action::Activate     ? OAM_mb_activespan(n, b, s)
                       : action == Action::Deactivate ? OAM_mb_deactivespan(n, b, s)
                                                      : OAM_mb_resetcomponent(n, kSpanComponentBase + 8 * b + s);
            });
            told.sent = told.sent || done;
            if (done && action == Action::Reset)
                addResetSpanInfo(static_cast<unsigned char>(n), static_cast<unsigned char>(b),
                                 static_cast<unsigned char>(s));
        }
    }
    // Every span already as asked: nothing was sent, and no success is told.
    switch (action) {
    case Action::Activate:
        report.tell(tr("Info: active successful !"), tr("Error: failed to active span channel"));
        break;
    case Action::Deactivate:
        report.tell(tr("Info: successful deactive !"), tr("Error: failed to deactive span channel"));
        break;
    case Action::Reset:
        report.tell(tr("Info: reset successful !"), tr("Error: failed to reset span channel"));
        break;
    }
}

int RuvSpanSubBoardTreeWidget::execAliasDialog() { return aliasDlg_->exec(); }

void RuvSpanSubBoardTreeWidget::aliasActionProc(bool)
{
    // The span the alias goes to is the one the tree showed when asked, not
    // one a refresh read while the alias was typed.
    const RuvFormReads::Stamp shown = reads_.stamp();
    if (execAliasDialog() != QDialog::Accepted)
        return;
    if (!pressedItem || !pressedItem->isSpan)
        return;
    const SPAN_ITEM_INFO *info = pressedItem->info;
    RuvWriteHold hold(shown);
    const int rc = OAM_mb_setspanalias(info->board.nodeNo, info->board.brdNo, info->spanNo,
                                       toConsole(aliasEdit_->text()).constData());
    // Success tells nothing: the tree shows the alias.
    if (rc == 0)
        emit spansChanged();
    else
        RuvWriteReport::tellOne(rc,
                                tr("Error: failed to set the alias of span channel") +
                                    QStringLiteral("[No:%1] ").arg(info->spanNo) + "[%1]!",
                                QString());
}
