/*
 * Builds the chassis picture from a Model record and keeps its icons in step with the board lists
 * of the node dialog behind context_. The constructor creates the icons and buttons once;
 * updateContext wires them to the dialog's slots, and a refresh changes only their pictures,
 * records and positions. Shares of the refresh meet in hold_, which stands for all of them with
 * one share at the node dialog. Without a context, refreshing and taking shares do nothing.
 */
#include "ruv1000frontview.h"

#include <QCloseEvent>
#include <QLabel>

#include <algorithm>
#include <cstring>

#include "ruv.h"
#include "ruv1000iconbutton.h"
#include "ruv1000nodepropertydlg.h"
#include "ruv1000rules.h"
#include "ruvboardtagicon.h"
#include "ruvchassisrules.h"
#include "ruvresetboardcontext.h"
#include "widgets/ruvpixmap.h"

namespace {

// Qt clips a child to its parent, so an icon of up to 100 by 100 pixels is out of sight here.
constexpr QPoint kOffPicture(-100, -100);
constexpr uint8_t kViewTypeXoip = 2;
constexpr uint8_t kViewTypeM3g = 14;
constexpr int kTopRow = 4;  // positions 0..3 lie above 4..7

}  // namespace

// Keeps a reference to model, so the record has to outlive the view.
Ruv1000FrontView::Ruv1000FrontView(QWidget *parent, const Model &model, int nodeType)
    : Ruv1000BoardView(parent, model.title, model.chassisPicture), model_(model), nodeType_(nodeType), hold_(this)
{
    QLabel *chassis = chassisLabel();
    for (const QPoint &at : model_.analogAt)
        analogIcons.append(makeIcon(chassis, at, Ruv1000Rules::kAgNull, true));
    const auto makeSpans = [this](QWidget *on) {
        for (const QPoint &at : model_.spanAt)
            spanIcons.append(makeIcon(on, at, RuvChassisRules::kNoSpanBoard, false));
    };
    // Siblings made later lie on top, so these spans end up under the mother-board picture; spans
    // on the mother board wait until it exists as their parent.
    if (!model_.spansOnMother)
        makeSpans(chassis);
    motherBoardButton_ = new Ruv1000IconButton(chassis);
    motherBoardButton_->setPixmap(picture(QString::fromLatin1(model_.motherPicture)));
    motherBoardButton_->adjustSize();
    motherBoardButton_->move(model_.motherAt);
    if (model_.memory) {
        memoryIcon_ = makeIcon(chassis, model_.memoryAt, Ruv1000Rules::kMemory, true);
        // The memory: board 255, a type that draws no signal bars and
        // leaves its loop-back entry on.
        RUVBOARD record;
        record.iconKind = RuvBoardTagIcon::KindMemory;
        record.brdNo = 255;
        record.brdType = 0;
        memoryIcon_->setBoardRecord(&record);
    }
    // Made with or without an arrow, so updateContext can connect it without a null test.
    extendBoardButton_ = new Ruv1000IconButton(chassis);
    if (model_.extendArrow) {
        extendBoardButton_->setPixmap(RuvPixmap::whiteMasked(QStringLiteral(":/images/right.bmp")));
        extendBoardButton_->adjustSize();
        extendBoardButton_->move(model_.extendAt);
    } else {
        extendBoardButton_->setEnabled(false);
        extendBoardButton_->hide();
    }
    for (const QPoint &at : model_.resourceAt)
        resourceIcons.append(makeIcon(motherBoardButton_, at, RuvChassisRules::kNoResourceBoard, false));
    if (model_.spansOnMother)
        makeSpans(motherBoardButton_);
    motherBoardButton_->setRole(Ruv1000IconButton::RoleMotherBoard);
    extendBoardButton_->setRole(Ruv1000IconButton::RoleToExtendBoard);
    connect(&hold_, &RuvRefreshHold::lastReleased, this, [this] {
        if (context_)
            context_->releaseRefreshTimer();
    });
    updateContext(context_);
}

void Ruv1000FrontView::updateContext(Ruv1000NodePropertyDlg *context)
{
    // The icons and buttons lead to the node dialog's windows.
    if (context_) {
        // Done while context_ still names the previous dialog. Otherwise setting the same dialog
        // twice would run its slots twice for one click.
        const QList<QObject *> senders = {motherBoardButton_, extendBoardButton_};
        for (QObject *sender : senders)
            disconnect(sender, nullptr, context_, nullptr);
        for (RuvBoardTagIcon *icon : resourceIcons + spanIcons)
            disconnect(icon, nullptr, context_, nullptr);
    }
    Ruv1000BoardView::updateContext(context);
    if (!context)
        return;
    connect(motherBoardButton_, &Ruv1000IconButton::executeRuv1000MotherBrdCfgDialog, context,
            &Ruv1000NodePropertyDlg::executeRuv1000MainBrdCfgDlg);
    connect(extendBoardButton_, &Ruv1000IconButton::executeRuv1000ExtendBrdDialog, context,
            &Ruv1000NodePropertyDlg::openRuv1000ExtendBoardDialog);
    for (RuvBoardTagIcon *icon : std::as_const(resourceIcons))
        connect(icon, &RuvBoardTagIcon::ruvSubResourceBoardPressed, context,
                &Ruv1000NodePropertyDlg::executeCommonBrdDialog);
    for (RuvBoardTagIcon *icon : std::as_const(spanIcons))
        connect(icon, &RuvBoardTagIcon::ruvSubSpanBoardPressed, context, &Ruv1000NodePropertyDlg::executeSpanBrdDialog);
}

void Ruv1000FrontView::setNodeNo(int nodeNo)
{
    // Only the low byte is kept: 257 becomes 1.
    nodeNo_ = static_cast<unsigned char>(nodeNo);
    motherBoardButton_->setNodeNo(nodeNo_);
    retranslateUi();
}

// ---- the refresh hold -------------------------------------------------------------

void Ruv1000FrontView::acquireRefreshTimer(int msec)
{
    if (!context_)
        return;
    // Read before the share is taken, while the timer still tells whether anyone held one. With
    // the view shown and two dialogs open, three calls arrive here and only the first goes on to
    // the node dialog.
    const bool idle = !hold_.timer()->isActive();
    hold_.acquire(msec);
    if (idle)
        context_->acquireRefreshTimer(msec);
}

void Ruv1000FrontView::releaseRefreshTimer() { hold_.release(); }

void Ruv1000FrontView::show()
{
    updateRuvMainBoardStateIcon();
    // The view's own share, once however often it is shown.
    if (!ownShare_ && context_) {
        acquireRefreshTimer(kRefreshMs);
        ownShare_ = true;
    }
    showInFront();
}

void Ruv1000FrontView::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event);
    // A second close finds no share and releases nothing; shares of open board dialogs keep the
    // refresh going.
    if (ownShare_) {
        ownShare_ = false;
        releaseRefreshTimer();
    }
}

// ---- refresh ---------------------------------------------------------------------------

void Ruv1000FrontView::updateRuvMainBoardStateIcon()
{
    if (!context_)
        return;
    // Copies for this pass; setBoardRecord gets addresses inside them, good only until the
    // function returns.
    const std::vector<RUVBOARD> resources = context_->resourceBoardList;
    const std::vector<RUVBOARD> spans = context_->spanBoardList;
    const std::vector<RUVBOARD> analogs = context_->analogBoardList;

    // Bounded by both sizes: with 6 icons and 4 records, icons 4 and 5 keep what they show, and a
    // longer list is cut off.
    for (int i = 0; i < resourceIcons.size() && i < int(resources.size()); ++i) {
        showPicture(resourceIcons.at(i), resourcePictureOf(i, resources[size_t(i)]));
        resourceIcons.at(i)->setBoardRecord(&resources[size_t(i)]);
    }
    showAnalogs(analogIcons, 0, analogs, model_.mobiles);
    if (model_.mobiles)
        for (int i = 0; i < analogIcons.size() && i < int(analogs.size()); ++i)
            placeMobileModule(i, analogs[size_t(i)].brdType);
    showLinks(analogIcons, 0, analogs, model_.mobiles);
    if (memoryIcon_)
        showMemory();
    for (int i = 0; i < spanIcons.size() && i < int(spans.size()); ++i) {
        showPicture(spanIcons.at(i), Ruv1000Rules::spanPicture(spans[size_t(i)].brdType));
        spanIcons.at(i)->setBoardRecord(&spans[size_t(i)]);
    }
}

QString Ruv1000FrontView::resourcePictureOf(int slot, const RUVBOARD &entry)
{
    if (entry.brdType == kViewTypeXoip)
        return xoipPicture(slot);
    if (entry.brdType == kViewTypeM3g) {
        // The call's result is not looked at: if it writes no subtype, the picture for 255 is
        // taken.
        uint8_t subType = 255;
        OAM_com_getbrdsubtype(entry.nodeNo, entry.brdNo, kViewTypeM3g, &subType, static_cast<unsigned char>(log2FileFlag));
        return m3gSubTypePicture(subType);
    }
    const char *path = Ruv1000Rules::resourcePicture(entry.brdType, model_.signalBoards);
    return path ? QString::fromLatin1(path) : QString();
}

QString Ruv1000FrontView::xoipPicture(int slot)
{
    // Also the answer when the query fails. The caller has already checked context_.
    const auto normal = QString::fromLatin1(RuvChassisRules::kXoipNormal);
    // A board being reset answers nothing sensible: not asked.
    if (motherBoardResetting(nodeNo_) || cslotBoardResetting(nodeNo_, static_cast<unsigned char>(slot)))
        return normal;
    COM_BOARD_INFO info;
    std::memset(&info, 0, sizeof info);
    if (OAM_com_getbrdinfo(context_->nodeNo(), slot, kViewTypeXoip, &info, static_cast<unsigned char>(log2FileFlag)) != 0)
        return normal;
    return RuvChassisRules::xoipMixes(info) ? QString::fromLatin1(RuvChassisRules::kXoipMix) : normal;
}

void Ruv1000FrontView::placeMobileModule(int position, uint8_t brdType)
{
    // With kTopRow 4, position 1 governs icon 5: a mobile type sends it off the picture, another
    // type puts it back at its Model place. Positions 4 and up govern nothing.
    if (position >= kTopRow || position + kTopRow >= analogIcons.size())
        return;
    const int below = position + kTopRow;
    analogIcons.at(below)->move(RuvBoardTagIcon::isMobileType(brdType) ? kOffPicture : model_.analogAt.at(below));
}

void Ruv1000FrontView::showMemory()
{
    const auto node = static_cast<unsigned char>(context_->nodeNo());
    // Set before the query, so a failed one leaves the plain picture and an earlier loop-back does
    // not linger.
    showPicture(memoryIcon_, Ruv1000Rules::kMemory);
    memoryIcon_->boardRecord.nodeNo = node;
    int32_t count = 0;
    AG_LOOP_STATUS loops[OAM_AG_LOOP_STATUS_MAX];
    std::memset(loops, 0, sizeof loops);
    if (OAM_ag_getloopback(node, &count, loops, static_cast<unsigned char>(log2FileFlag)) != 0)
        return;
    // The count comes from the call, so it is fitted to the array before use: -1 becomes 0, and a
    // value above OAM_AG_LOOP_STATUS_MAX becomes that maximum.
    if (Ruv1000Rules::memoryLooped(loops, std::clamp<int32_t>(count, 0, OAM_AG_LOOP_STATUS_MAX)))
        showPicture(memoryIcon_, Ruv1000Rules::kMemoryLoopBack);
}
