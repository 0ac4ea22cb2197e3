/*
 * Shows the extend board's analogue positions on the chassis picture and keeps them current while
 * the window is open. show() draws once and starts a timer, whose ticks redraw from the node
 * dialog's list and the link status; closing stops it. While its own timer runs, the view also
 * holds one share of the node dialog's refresh, so that list keeps being renewed.
 */
#include "ruv1000extendboarddialog.h"

#include <QCloseEvent>
#include <QLabel>

#include <algorithm>
#include <cstring>

#include <telvord.h>

#include "ruv.h"
#include "ruv1000iconbutton.h"
#include "ruv1000nodepropertydlg.h"
#include "ruv1000rules.h"
#include "ruvboardtagicon.h"
#include "widgets/ruvmcpass.h"
#include "widgets/ruvpixmap.h"

namespace {

constexpr int kColumnX[] = {59, 144, 228, 312, 397};
constexpr int kRowY[] = {30, 105, 181, 257, 332};

}  // namespace

Ruv1000ExtendBoardDialog::Ruv1000ExtendBoardDialog(QWidget *parent)
    : Ruv1000BoardView(parent, QT_TRANSLATE_NOOP("Ruv1000ExtendBoardDialog", "RUV1000 Extend Board"),
                       ":/images/RUV1000_main_brd_ex.bmp"),
      refreshTimer_(this)
{
    // Positions fill the grid row by row, five to a row: position 7 goes to column 2, row 1, at
    // (228, 105). The coordinates are pixels within the chassis picture.
    for (int i = 0; i < kPositions; ++i)
        positionIcons.append(
            makeIcon(chassisLabel(), QPoint(kColumnX[i % 5], kRowY[i / 5]), Ruv1000Rules::kAgNull, true));
    mainBoardButton_ = new Ruv1000IconButton(chassisLabel());
    mainBoardButton_->setRole(Ruv1000IconButton::RoleBackToMainBoard);
    mainBoardButton_->setPixmap(RuvPixmap::whiteMasked(QStringLiteral(":/images/right.bmp")));
    mainBoardButton_->adjustSize();
    mainBoardButton_->move(500, 380);
    // Each second while shown; a hidden view asks nothing.
    connect(&refreshTimer_, &QTimer::timeout, this, [this] {
        // The pass stays in scope during the update, so the reads take place within it.
        RuvMcPass pass(RuvMcGate::Kind::Periodic);
        if (!pass.skipped() && isVisible())
            updateAGFXBoardStateIcon();
    });
    updateContext(context_);
    retranslateUi();
}

void Ruv1000ExtendBoardDialog::updateContext(Ruv1000NodePropertyDlg *context)
{
    // The old dialog is cut off first; otherwise a repeated call with the same one would open the
    // main board twice per click.
    if (context_)
        disconnect(mainBoardButton_, nullptr, context_, nullptr);
    Ruv1000BoardView::updateContext(context);
    if (context)
        connect(mainBoardButton_, &Ruv1000IconButton::executeRuv1000MotherBrdDialog, context,
                &Ruv1000NodePropertyDlg::openRuv1000MainBoardDialog);
}

void Ruv1000ExtendBoardDialog::show()
{
    updateAGFXBoardStateIcon();
    acquireRefreshTimer(kRefreshMs);
    showInFront();
}

void Ruv1000ExtendBoardDialog::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event);
    releaseRefreshTimer();
}

// One share of the node dialog's refresh at most, however often shown.
void Ruv1000ExtendBoardDialog::acquireRefreshTimer(int msec)
{
    // The running timer doubles as the record that a share is held, which keeps acquire and
    // release in balance. Without a context neither is started.
    if (!context_ || refreshTimer_.isActive())
        return;
    refreshTimer_.start(msec);
    context_->acquireRefreshTimer(kRefreshMs);
}

void Ruv1000ExtendBoardDialog::releaseRefreshTimer()
{
    if (!refreshTimer_.isActive())
        return;
    refreshTimer_.stop();
    // The pointer turns null if the node dialog has been destroyed; then there is no share to give
    // back.
    if (context_)
        context_->releaseRefreshTimer();
}

void Ruv1000ExtendBoardDialog::updateAGFXBoardStateIcon()
{
    if (!context_)
        return;
    // Copied into a member because showAnalogs() hands the icons addresses of its entries, which
    // must outlast this call.
    analogs_ = context_->analogBoardList;
    showAnalogs(positionIcons, kFirstPort, analogs_, false);
    showLinks(positionIcons, kFirstPort, analogs_, false);
    // Read as the view always has; nothing here shows the loop-backs.
    int32_t count = 0;
    AG_LOOP_STATUS loops[OAM_AG_LOOP_STATUS_MAX];
    std::memset(loops, 0, sizeof loops);
    OAM_ag_getloopback(static_cast<unsigned char>(context_->nodeNo()), &count, loops,
                       static_cast<unsigned char>(log2FileFlag));
}
