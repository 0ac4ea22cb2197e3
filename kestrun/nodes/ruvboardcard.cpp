/*
 * Shows a small board window on which a node dialog's slot icons are borrowed. execute() places
 * the icons, shows the window and starts a timer; each tick runs updateMainBoard(), which copies
 * the node dialog's icon lists afresh and hangs the icons on the card's picture. Starting the
 * timer also takes a share of the node dialog's refresh, and closing the card gives it back.
 * setMainBoardIcon() has to run before icons are placed, because they become children of that
 * picture.
 */
#include "ruvboardcard.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPixmap>

#include "oammainwindow.h"
#include "ruv.h"
#include "ruvchassisnodedialog.h"
#include "ruvmainboardicon.h"
#include "widgets/ruvmcpass.h"

namespace {

constexpr int kCardMs = 1000;

}  // namespace

// traits is kept as a reference and read again on every language change, so the caller's Traits
// has to outlive the card.
RuvBoardCard::RuvBoardCard(QWidget *parent, const Traits &traits, Qt::WindowFlags f)
    : RuvDialog(parent, f), traits_(traits), cardTimer_(this)
{
    // Qt::Window keeps the card a window of its own although it gets a parent.
    setParent(mainWindowParent(), Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    if (OamMainWindow *window = mainWindow())
        connect(window, &OamMainWindow::closeAllWindows, this, &QDialog::close);
    setSizeGripEnabled(true);
    setMaximumSize(300, 150);
    connect(&cardTimer_, &QTimer::timeout, this, &RuvBoardCard::updateMainBoard);
    retranslateUi();
}

// The borrowed icons belong to the node dialog; the refresh share is not
// given back here (the node dialog goes with the card).
RuvBoardCard::~RuvBoardCard()
{
    cardTimer_.stop();
    // A widget deletes its children, so icons still on the picture would go with it and leave
    // dangling pointers in the node dialog's lists.
    if (mainBoardIcon_)
        for (RuvBoardTagIcon *icon : mainBoardIcon_->findChildren<RuvBoardTagIcon *>(QString(), Qt::FindDirectChildrenOnly))
            icon->setParent(nullptr);
}

void RuvBoardCard::setMainBoardIcon(RuvMainBoardIcon *icon)
{
    mainBoardIcon_ = icon;
    // For one call per card: a widget that already has a layout does not take a second one.
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(icon);
    icon->setBoardKind(traits_.boardKind);
    icon->setPixmap(QPixmap(QString::fromLatin1(traits_.picture)));
}

void RuvBoardCard::retranslateUi()
{
    setWindowTitle(traits_.translatedTitle ? tr(traits_.title) : QString::fromLatin1(traits_.title));
}

void RuvBoardCard::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void RuvBoardCard::updateNodeNo(int No)
{
    // The full int is kept here while the picture gets the low byte: -1 arrives there as 255.
    nodeNo_ = No;
    if (mainBoardIcon_)
        mainBoardIcon_->setNodeNo(static_cast<unsigned char>(No));
}

void RuvBoardCard::reportAt(const char *format, int line, bool error)
{
    QString text = tr(format);
    // Replaced by name and not by position, so a translation may put file and line in either
    // order.
    text.replace(QLatin1String("%s"), QFileInfo(QStringLiteral(__FILE__)).fileName());
    text.replace(QLatin1String("%d"), QString::number(line));
    if (error)
        errorMsgBoxText(text);
    else
        infoMsgBoxText(text);
}

void RuvBoardCard::execute()
{
    // A card without its node dialog has nothing to show.
    if (!nodeDialog_) {
        // Called for its message: it finds no node dialog, reports that and places nothing.
        updateMainBoard();
        return;
    }
    updateMainBoard();
    hide();
    setWindowState(Qt::WindowNoState);
    move(200, 125);
    show();
    startCardTimer(kCardMs);
}

void RuvBoardCard::updateMainBoard()
{
    if (!nodeDialog_) {
        reportAt(traits_.missingNodeDialog, __LINE__, false);
        return;
    }
    RuvMcPass pass(RuvMcGate::Kind::Periodic);
    if (pass.skipped())
        return;  // the node dialog's icons wait for the MC as well
    tSlotIconsCopy_ = nodeDialog_->tSlotIcons;
    cSlotIconsCopy_ = nodeDialog_->cSlotIcons;
    // The placing below reads T-slots 0 to 7 and C-slots up to 8 + 7 = 15; the lists are empty
    // until the node dialog's refresh has made its icons.
    if (tSlotIconsCopy_.size() < 8 || cSlotIconsCopy_.size() < 16) {
        reportAt(QT_TR_NOOP("Error: [%s][line%d]"), __LINE__, true);
        return;
    }
    const auto place = [this](RuvBoardTagIcon *icon, int x, int y) {
        if (icon->parent() != mainBoardIcon_)
            icon->setParent(mainBoardIcon_);
        icon->move(x, y);
        // Needed after the reparenting, since setParent() hides a widget.
        icon->show();
    };
    const bool extend = traits_.boardKind != 0;
    if (!extend)
        for (int i = 0; i < 8; ++i)
            place(tSlotIconsCopy_.at(i), 28 + 42 * i, 38);
    // Two rows of four: k = 5 gives x = 28 + 84 * 1 = 112 and y = 156 + 117 = 273. On an extend
    // card that place shows C-slot 13, on a mother-board card C-slot 5.
    for (int k = 0; k < 8; ++k)
        place(cSlotIconsCopy_.at(extend ? 8 + k : k), 28 + 84 * (k % 4), 156 + 117 * (k / 4));
}

void RuvBoardCard::startCardTimer(int intervalMs)
{
    // A running timer means the share is already taken, so a repeated execute() does not take a
    // second one that stopCardTimer() would never give back.
    if (cardTimer_.isActive() || !nodeDialog_)
        return;
    nodeDialog_->acquireRefreshTimer(intervalMs);
    cardTimer_.start(intervalMs);
}

void RuvBoardCard::stopCardTimer()
{
    if (!cardTimer_.isActive())
        return;
    cardTimer_.stop();
    if (nodeDialog_)
        nodeDialog_->releaseRefreshTimer();
}

void RuvBoardCard::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event);
    stopCardTimer();
}
