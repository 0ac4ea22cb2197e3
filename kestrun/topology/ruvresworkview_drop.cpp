// Adding units by drag and drop: the view decides what a drop adds by the
// palette icon last hovered (storeResource), never by the drag's data.
#include <QBitmap>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>

#include <array>
#include <cstdint>

#include <telvord.h>

#include "ruv.h"
#include "ruvresdragframe.h"
#include "ruvresworkview.h"
#include "topology/ruvm3gcinfoloaddlg.h"
#include "topology/ruvnodeinfoloaddlg.h"
#include "topology/ruvprdinfoloaddlg.h"
#include "widgets/ruvwritereport.h"

namespace {

// Names of the unit kinds in the add-failure message, by module type.
const char *unitName(int type)
{
    static constexpr std::array<const char *, 8> kNames{
        nullptr, nullptr, "Ruv6000", "Ruv4000", "Ruv1000", "Ruv300", "PRD", "M3GC"};
    return type >= 0 && type < static_cast<int>(kNames.size()) ? kNames[static_cast<std::size_t>(type)]
                                                                : nullptr;
}

bool isAddableType(int type)
{
    return type >= RUV_MODULE_MC && type <= RUV_MODULE_M3GC;
}

}  // namespace

// ---- unit dialogs and palette -----------------------------------------------------

void RuvResWorkView::createUnitDialogs()
{
    nodeInfoDlg_ = new RuvNodeInfoLoadDlg(nullptr);
    prdInfoDlg_ = new RuvPrdInfoLoadDlg(nullptr);
    m3gcInfoDlg_ = new RuvM3gcInfoLoadDlg(nullptr);
}

void RuvResWorkView::deleteUnitDialogs()
{
    delete nodeInfoDlg_;
    delete prdInfoDlg_;
    delete m3gcInfoDlg_;
    nodeInfoDlg_ = nullptr;
    prdInfoDlg_ = nullptr;
    m3gcInfoDlg_ = nullptr;
}

void RuvResWorkView::feedUnitDialogs()
{
    if (nodeInfoDlg_) {
        nodeInfoDlg_->setUsedNumbers(usedNodeNumbers_);
        nodeInfoDlg_->setUsedAddresses(usedNodeAddresses_);
    }
    if (prdInfoDlg_)
        prdInfoDlg_->setUsedNumbers(usedPrdNumbers_);
    if (m3gcInfoDlg_)
        m3gcInfoDlg_->setUsedNumbers(usedM3gcNumbers_);
}

void RuvResWorkView::setPaletteEnabled(bool enabled)
{
    if (dragFrame_)
        dragFrame_->setIconsEnabled(enabled);
}

// ---- the drag ------------------------------------------------------------------------

RuvResLineItem *RuvResWorkView::dragLine() const
{
    // A unit's link line (selected by a press) is never the drag's line.
    return currentLine_ && !lineList_.contains(currentLine_) ? currentLine_ : nullptr;
}

void RuvResWorkView::startDragLine(const QPointF &pos)
{
    dropDragLine();
    auto *line = new RuvResLineItem();
    redrawLine(line, pos);
    currentLine_ = line;
    if (scene())
        scene()->addItem(line);
}

void RuvResWorkView::dropDragLine()
{
    RuvResLineItem *line = dragLine();
    if (!line)
        return;
    if (QGraphicsScene *sc = line->scene())
        sc->removeItem(line);
    delete line;
    currentLine_ = nullptr;
}

void RuvResWorkView::dragEnterEvent(QDragEnterEvent *event)
{
    if (!mcConnected_ || !mcItem_ || !isAddableType(resourceType_)) {
        event->ignore();
        return;
    }
    startDragLine(mapToScene(event->pos()));
    event->acceptProposedAction();
}

void RuvResWorkView::dragMoveEvent(QDragMoveEvent *event)
{
    // The link may have gone since the drag entered: then nothing can be added.
    if (!mcConnected_ || !mcItem_ || !isAddableType(resourceType_)) {
        dropDragLine();
        event->ignore();
        return;
    }
    const QPointF pos = mapToScene(event->pos());
    if (!dragLine())
        startDragLine(pos);
    currentLine_->setRedPen();
    redrawLine(currentLine_, pos);
    event->acceptProposedAction();
}

void RuvResWorkView::dragLeaveEvent(QDragLeaveEvent *event)
{
    dropDragLine();
    event->accept();
}

// ---- the drop --------------------------------------------------------------------------

void RuvResWorkView::dropEvent(QDropEvent *event)
{
    if (!mcConnected_ || !mcItem_ || !isAddableType(resourceType_)) {
        dropDragLine();
        event->ignore();
        return;
    }
    clearSelection();
    const QPointF p = mapToScene(event->pos());
    // Kept here: the dialog's event loop may run a link failure, which clears
    // currentModule/currentLine without knowing these two.
    const RUVMODULETYPE type = resourceType_;
    const QString imagePath = resourcePath_;
    RuvResLineItem *line = dragLine();
    currentLine_ = nullptr;  // held here, out of reach of a link failure's clean-up

    QPixmap image(imagePath);
    if (!image.isNull())
        image.setMask(image.createMaskFromColor(QColor(255, 255, 255), Qt::MaskInColor));
    auto *item = new RuvResourceModule(type, 0, image, nullptr);
    currentModule_ = item;
    item->setPosition(p);
    if (scene())
        scene()->addItem(item);

    RuvUnitInfoLoadDlg *dialog = nullptr;
    if (isNodeModuleType(type))
        dialog = nodeInfoDlg_;
    else if (type == RUV_MODULE_PRD)
        dialog = prdInfoDlg_;
    else if (type == RUV_MODULE_M3GC)
        dialog = m3gcInfoDlg_;
    bool added = dialog && dialog->exec() == 1;
    // A link that failed while the dialog was open leaves no MC to add to.
    added = added && mcConnected_ && mcItem_;

    if (added) {
        const QString ip = dialog->getIp();
        int number = 0;
        int port = 0;
        if (isNodeModuleType(type)) {
            number = nodeInfoDlg_->getNodeNo();
            port = nodeInfoDlg_->getConnectPort();
        } else if (type == RUV_MODULE_PRD) {
            number = prdInfoDlg_->getPrdNo();
            port = prdInfoDlg_->getPort();
        } else {
            number = m3gcInfoDlg_->getM3gcNo();
            port = m3gcInfoDlg_->getPort();
        }
        if (!line)
            line = new RuvResLineItem();  // a drop with no move before it
        added = addModuleItem(&item, line, type, imagePath, 10, p, number, ip, port);
        if (added) {
            currentModule_ = nullptr;
            currentLine_ = nullptr;
            event->acceptProposedAction();
            // The box it may show runs an event loop; item is not used after.
            addModuleToMc(item, ip, number, port);
            return;
        }
    }

    // Not added: the line and the item go.
    if (line) {
        if (QGraphicsScene *sc = line->scene())
            sc->removeItem(line);
        delete line;
    }
    if (QGraphicsScene *sc = item->scene())
        sc->removeItem(item);
    delete item;
    currentModule_ = nullptr;
    currentLine_ = nullptr;
    event->ignore();
}

void RuvResWorkView::setUpAddedNode(int number, const QString &ip, int port)
{
    // Board debug on, and the mother board's first network port at this
    // address. The node stays added whatever they get; a refusal is told.
    const auto n = static_cast<unsigned char>(number);
    const QByteArray address = toConsole(ip);
    RuvWriteReport report(RuvWriteReport::OnFailure::GoOn);
    RUVNODE_PARAM param{};
    param.ParmId = 0;
    param.Values.BrdsDbgFlag = 1;
    // Cleared: a result Telvord leaves unwritten reads as accepted.
    std::uint16_t result[1] = {0};
    const QString debugFlag = tr("board debug flag");
    const int sent = OAM_mc_setnodeparms(n, 1, &param, result);
    if (sent == 0 && result[0] != 0)
        report.failed(debugFlag, errorText(result[0]));  // the message answered 0, the item refused
    else
        report.made(debugFlag, sent);
    report.made(tr("Net1 connect IP %1, port %2").arg(ip).arg(port),
                OAM_mc_setnet1conncfg(number, 0, 0, address.constData(), port));
    if (!report.succeeded())
        report.tell(QString(), tr("Error: RUV Node# %1 was added at %2; not all of its connect port settings were made.")
                                   .arg(number)
                                   .arg(ip));
}

bool RuvResWorkView::addModuleToMc(RuvResourceModule *item, const QString &ip, int number, int port)
{
    if (!item)
        return false;
    const int type = item->moduleType();
    const char *name = unitName(type);
    if (!name)
        return false;
    const QByteArray address = toConsole(ip);
    const auto n = static_cast<unsigned char>(number);

    int ret = 0;
    if (isNodeModuleType(type)) {
        const std::uint8_t extra[4] = {0, 0, 0, 0};
        ret = OAM_mc_addnode(n, address.constData(), static_cast<unsigned char>(mcNodeTypeOfModule(type)), extra);
        if (ret == 0 && port >= 1)
            setUpAddedNode(number, ip, port);
    } else if (type == RUV_MODULE_PRD) {
        ret = OAM_mc_addprd(n, address.constData(), port);
    } else {
        ret = OAM_mc_addm3gc(n, address.constData(), port);
    }
    if (ret == 0)
        return true;
    errorMsgBoxText(tr("Error add %1(%2)failure! for[%3]")
                        .arg(QString::fromLatin1(name))
                        .arg(number)
                        .arg(errorText(OAM_sr_lasterr())));
    return false;
}
