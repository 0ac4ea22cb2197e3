/*
 * Keeps the topology scene in step with the device model while the MC link is up. Link up creates
 * the MC item and starts a one-second timer; a sync pass takes snapshots from the model, removes
 * icons that no longer match, places new ones and applies their state. Places come from a table of
 * slots around the MC, and places_ remembers where a unit stood so that it can return there.
 * moduleList_ and lineList_ own the items; the mouse handlers point currentModule_ and
 * currentLine_ at them, so code that deletes an item has to clear those pointers too.
 */
#include "ruvresworkview.h"

#include <QAction>
#include <QLineF>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "oammainwindow.h"
#include "ruv.h"
#include "ruvdevmanager.h"

namespace {

// Positions are copied between slots and items, not recomputed, so this is close to plain
// equality. An icon dragged by a single pixel no longer stands on its slot.
constexpr double kSameEps = 1e-12;

bool samePosition(double x1, double y1, double x2, double y2)
{
    return std::fabs(x1 - x2) <= kSameEps && std::fabs(y1 - y2) <= kSameEps;
}

// ---- where the view places units ------------------------------------------------
//
// Slots lie on rings round the MC's centre. A unit's link line must not run
// through or along another unit, or two lines read as one: the first slots
// are those whose line passes clear of every nearer unit, then those whose
// line at least leaves the MC at its own angle, then any place that is free.

constexpr double kIconHalf = 15;      // a picture's centre lies 15 pixels in
constexpr double kLabelRight = 36;    // the number beside the picture
constexpr double kClearance = 4;      // room kept between a line and an icon
constexpr double kRingGap = 100;      // between neighbours of one ring in the first pass
constexpr double kMinAngle = 1.5;     // degrees between lines in the second pass

struct Box {
    double x0, y0, x1, y1;
};

// The space a unit takes with its picture centred on c, the number on the right included. For c =
// (100, 100) it runs from 82 to 136 across and from 82 to 118 down.
Box occupied(const QPointF &c)
{
    return {c.x() - kIconHalf - 3, c.y() - kIconHalf - 3, c.x() + kLabelRight, c.y() + kIconHalf + 3};
}

// The square another unit's line must stay out of: 15 + 1 + 4 = 20 pixels to each side of the
// centre. The number is not part of it.
Box iconBox(const QPointF &c)
{
    const double r = kIconHalf + 1 + kClearance;
    return {c.x() - r, c.y() - r, c.x() + r, c.y() + r};
}

// Boxes that merely touch count as overlapping.
bool overlaps(const Box &a, const Box &b)
{
    return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

// Whether the segment from a to b meets the box (clipping of the segment).
bool segmentMeets(const QPointF &a, const QPointF &b, const Box &box)
{
    // t0 to t1 is the part of the segment still inside the box, as fractions of its length.
    // Starting with 0 to 1 keeps a box beyond either end from counting. From (0, 0) to (10, 0)
    // against a box with x 4 to 6 and y -1 to 1, the x axis leaves 0.4 to 0.6 and the y axis
    // changes nothing, so they meet.
    double t0 = 0, t1 = 1;
    const double d[2] = {b.x() - a.x(), b.y() - a.y()};
    const double lo[2] = {box.x0 - a.x(), box.y0 - a.y()};
    const double hi[2] = {box.x1 - a.x(), box.y1 - a.y()};
    for (int axis = 0; axis < 2; ++axis) {
        // No extent along this axis, so there is nothing to divide by: the segment lies between
        // the two sides for its whole length or misses the box.
        if (d[axis] == 0) {
            if (lo[axis] > 0 || hi[axis] < 0)
                return false;
            continue;
        }
        double ta = lo[axis] / d[axis], tb = hi[axis] / d[axis];
        if (ta > tb)
            std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1)
            return false;
    }
    return true;
}

// Degrees from -180 to 180. Candidate slots lie between about 6 and 84 degrees, so their angles
// can be subtracted without wrapping round.
double angleFrom(const QPointF &origin, const QPointF &p)
{
    return std::atan2(p.y() - origin.y(), p.x() - origin.x()) * 180.0 / M_PI;
}

// Centres of the slots, in the order the view fills them.
std::vector<QPointF> slotCentres(const QPointF &mc)
{
    std::vector<QPointF> accepted;
    // Tested in all three passes, so no two slots overlap, whichever pass found them.
    auto free = [&](const QPointF &c) {
        return std::none_of(accepted.begin(), accepted.end(),
                            [&](const QPointF &a) { return overlaps(occupied(c), occupied(a)); });
    };
    // Checked both ways: the new line against the icons already accepted, and their lines against
    // the whole space of the new unit, number included.
    auto lineClear = [&](const QPointF &c) {
        return std::none_of(accepted.begin(), accepted.end(), [&](const QPointF &a) {
            return segmentMeets(mc, c, iconBox(a)) || segmentMeets(mc, a, occupied(c));
        });
    };
    auto ownAngle = [&](const QPointF &c) {
        return std::none_of(accepted.begin(), accepted.end(), [&](const QPointF &a) {
            return std::fabs(angleFrom(mc, c) - angleFrom(mc, a)) < kMinAngle;
        });
    };
    for (int pass = 0; pass < 3; ++pass) {
        // Fourteen rings, each swept from 84 down to 6 degrees in half-degree steps. With the MC's
        // centre at (0, 0) the first candidate is (16, 149), accepted at once because nothing
        // stands there yet.
        for (int r = 150; r <= 800; r += 50) {
            // Far outside, so the first candidate of a ring passes the gap test.
            QPointF lastOnRing(-1e9, -1e9);
            // Counted in whole tenths of a degree, so rounding errors cannot add up and lose the
            // last step.
            for (int tenths = 840; tenths >= 60; tenths -= 5) {
                const double t = tenths / 10.0 * M_PI / 180.0;
                const QPointF c(std::round(mc.x() + r * std::cos(t)), std::round(mc.y() + r * std::sin(t)));
                if (!free(c))
                    continue;
                if (pass == 0 && (QLineF(c, lastOnRing).length() < kRingGap || !lineClear(c)))
                    continue;
                if (pass == 1 && !ownAngle(c))
                    continue;
                accepted.push_back(c);
                lastOnRing = c;
            }
        }
    }
    return accepted;
}

// The address text of a device-model record (at most its field's length).
QString recordIp(const MODULE_INFO &record)
{
    // A full field may have no terminating zero, so the length is bounded by the field's size;
    // QByteArray then adds the terminator.
    const QByteArray raw(record.ip, static_cast<int>(strnlen(record.ip, sizeof record.ip)));
    return fromConsole(raw.constData());
}

bool isUnitOfKind(const RuvResourceModule *item, RUVMODULETYPE kind)
{
    const int type = item->moduleType();
    if (kind == RUV_MODULE_PRD || kind == RUV_MODULE_M3GC)
        return type == kind;
    // Node items: anything that is not the MC, a PRD or an M3GC unit.
    return type != RUV_MODULE_MC && type != RUV_MODULE_PRD && type != RUV_MODULE_M3GC;
}

// The active picture of a node type code; empty for an unknown code.
const char *nodeActiveImage(int mcNodeType)
{
    switch (mcNodeType) {
    case 0: return ":/images/ruv1000_active.bmp";
    case 1: return ":/images/ruv4000_active.bmp";
    case 2: return ":/images/ruv6000_active.bmp";
    case 3: return ":/images/ruv300_active.bmp";
    default: return nullptr;
    }
}

constexpr int kNodes = 8;
constexpr int kUnits = 32;

}  // namespace

// ---- RuvResWorkViewScene ---------------------------------------------------

RuvResWorkViewScene::RuvResWorkViewScene(QObject *parent) : QGraphicsScene(parent) {}
RuvResWorkViewScene::RuvResWorkViewScene(const QRectF &sceneRect, QObject *parent)
    : QGraphicsScene(sceneRect, parent)
{
}
RuvResWorkViewScene::RuvResWorkViewScene(qreal x, qreal y, qreal width, qreal height, QObject *parent)
    : QGraphicsScene(x, y, width, height, parent)
{
}

// ---- RuvResWorkView: construction ------------------------------------------------

RuvResWorkView::RuvResWorkView(QGraphicsScene *scene, QWidget *parent) : QGraphicsView(scene, parent)
{
    setAcceptDrops(true);
    setMinimumSize(750, 500);
    initPositionTable();
    createUnitDialogs();
    createContextMenus();
}

RuvResWorkView::~RuvResWorkView()
{
    deleteUnitDialogs();
    // A scene destroyed before the view has already deleted its items.
    if (scene()) {
        // Deleting an item also takes it off its scene. Modules may go before their lines because
        // neither destructor follows the pointers between them.
        qDeleteAll(moduleList_);
        qDeleteAll(lineList_);
    }
    moduleList_.clear();
    lineList_.clear();
}

// A model set on the view itself wins over the main window's. The result can be null, so callers
// have to test it.
CRuvDevManager *RuvResWorkView::deviceModel() const
{
    if (devManager_)
        return devManager_;
    OamMainWindow *window = mainWindow();
    return window ? window->devManager : nullptr;
}

// Connected to the palette icons' hover signal; the icon entered last overwrites the one before.
void RuvResWorkView::storeResource(QString resource, RUVMODULETYPE module)
{
    resourcePath_ = resource;
    resourceType_ = module;
}

// ---- position table -----------------------------------------------------------------

void RuvResWorkView::initPositionTable()
{
    positionTable_.clear();
    // Slots are computed as picture centres but stored as top-left corners, which is what
    // setPosition takes, so 15 pixels are added here and taken off below. The configured MC
    // position counts, not the place the MC icon was dragged to.
    const QPointF mcCentre(mcPosX_ + kIconHalf, mcPosY_ + kIconHalf);
    for (const QPointF &c : slotCentres(mcCentre))
        positionTable_.push_back({c.x() - kIconHalf, c.y() - kIconHalf, false});
}

// Looks first for a free slot that no absent unit last stood on, so a unit that is away can find
// its place open when it returns. If there is none, a held slot is taken after all. With every
// slot in use the first one is returned, and icons then share it.
QPointF RuvResWorkView::takeFreePosition()
{
    for (const bool takeHeld : {false, true}) {
        for (auto &slot : positionTable_) {
            if (!slot.used && (takeHeld || !heldByAbsentUnit({slot.x, slot.y}))) {
                slot.used = true;
                return {slot.x, slot.y};
            }
        }
    }
    return {positionTable_.front().x, positionTable_.front().y};
}

// Changes nothing when the position is not a slot, as for a unit that was dragged.
void RuvResWorkView::markSlotUsed(const QPointF &pos)
{
    for (auto &slot : positionTable_) {
        if (samePosition(slot.x, slot.y, pos.x(), pos.y())) {
            slot.used = true;
            return;
        }
    }
}

// ---- the places units had ---------------------------------------------------------------

RuvResWorkView::PlaceKey RuvResWorkView::placeKey(RUVMODULETYPE type, int number)
{
    // All node types share one kind, so node 3 keeps the key {2, 3}, and with it its place, when
    // it changes from RUV_MODULE_RUV4000 to RUV_MODULE_RUV1000. PRD 3 has {6, 3} and cannot
    // collide with it.
    const int kind = type == RUV_MODULE_PRD || type == RUV_MODULE_M3GC ? int(type) : int(RUV_MODULE_RUV6000);
    return {kind, number};
}

// Overwrites the unit's earlier place, so the latest position counts, dragged or not. The MC gets
// no entry.
void RuvResWorkView::notePlace(const RuvResourceModule *item)
{
    if (item->moduleType() != RUV_MODULE_MC)
        places_[placeKey(static_cast<RUVMODULETYPE>(item->moduleType()), item->nodeNo())] = item->position();
}

void RuvResWorkView::notePlaces()
{
    for (const RuvResourceModule *item : qAsConst(moduleList_))
        notePlace(item);
}

// Asks the icons rather than the slot table, so it also answers for places that are not slots.
bool RuvResWorkView::occupied(const QPointF &pos) const
{
    for (const RuvResourceModule *item : moduleList_) {
        const QPointF at = item->position();
        if (samePosition(at.x(), at.y(), pos.x(), pos.y()))
            return true;
    }
    return false;
}

// True when some unit remembered at this place has no icon now. If several units are remembered at
// the same place, one absent unit is enough.
bool RuvResWorkView::heldByAbsentUnit(const QPointF &pos) const
{
    for (const auto &[key, at] : places_) {
        if (!samePosition(at.x(), at.y(), pos.x(), pos.y()))
            continue;
        bool shown = false;
        for (const RuvResourceModule *item : moduleList_)
            shown = shown || (item->moduleType() != RUV_MODULE_MC &&
                              placeKey(static_cast<RUVMODULETYPE>(item->moduleType()), item->nodeNo()) == key);
        if (!shown)
            return true;
    }
    return false;
}

void RuvResWorkView::releasePosition(const QPointF &pos)
{
    for (auto &slot : positionTable_) {
        if (samePosition(slot.x, slot.y, pos.x(), pos.y())) {
            slot.used = false;
            return;
        }
    }
}

// Rebuilds the flags from the icons present. This is how a unit dragged off its slot frees it, and
// how one set down exactly on a slot claims it.
void RuvResWorkView::updateModulePositionState()
{
    for (auto &slot : positionTable_)
        slot.used = false;
    for (const RuvResourceModule *item : qAsConst(moduleList_)) {
        const QPointF pos = item->position();
        for (auto &slot : positionTable_) {
            if (samePosition(slot.x, slot.y, pos.x(), pos.y())) {
                slot.used = true;
                break;
            }
        }
    }
}

void RuvResWorkView::clearSelection()
{
    for (RuvResourceModule *item : qAsConst(moduleList_)) {
        if (!item->isSelected())
            continue;
        // The flag has to drop first, because setActive and setInactive choose the dotted picture
        // while it is set.
        item->setSelected(false);
        if (item->isActive())
            item->setActive();
        else
            item->setInactive();
    }
}

// ---- items ---------------------------------------------------------------------------

QPointF RuvResWorkView::mcCentre() const
{
    const QPointF mcPos = mcItem_ ? mcItem_->position() : QPointF(mcPosX_, mcPosY_);
    return mcPos + QPointF(kLineOffset, kLineOffset);
}

// The end points are stored beside the line so that moving the MC can redraw it from the known
// end.
void RuvResWorkView::redrawLine(RuvResLineItem *line, const QPointF &end)
{
    const QPointF start = mcCentre();
    line->setLine(QLineF(start, end));
    line->setStartPoint(start);
    line->setEndPoint(end);
}

// A null *item is created at pos; an existing item keeps its position, though its line is drawn to
// pos. When the result is false, nothing was created and the line still belongs to the caller. On
// success item and line are in the view's lists, which own them from then on.
bool RuvResWorkView::addModuleItem(RuvResourceModule **item, RuvResLineItem *line, RUVMODULETYPE type,
                                   const QString &image, qreal z, const QPointF &pos, int number,
                                   const QString &ip, int port)
{
    const bool isMc = type == RUV_MODULE_MC;
    if (!item || (!isMc && !line))
        return false;
    if (type < RUV_MODULE_MC || type > RUV_MODULE_M3GC) {
        warningMsgBox("Warning: invalidate module type [%d]", static_cast<int>(type));
        return false;
    }
    // A unit's line starts at the MC item; without one it cannot be placed.
    if (!isMc && !mcItem_)
        return false;
    const QPixmap picture(image);
    if (!*item) {
        *item = new RuvResourceModule(type, number, picture, nullptr);
        (*item)->setPosition(pos);
    }
    RuvResourceModule *module = *item;
    module->setZValue(z);
    // Type and number must be set before setIcons, which picks the grey picture by the type and
    // writes the number beside the picture.
    module->setModuleType(type);
    module->setIpAddress(ip);
    module->setPort(port);
    module->setNodeNo(number);
    module->setActive();
    module->setIcons(picture);

    QGraphicsScene *sc = scene();
    if (isMc) {
        if (sc && module->scene() != sc)
            sc->addItem(module);
        moduleList_.append(module);
    } else {
        if (isNodeModuleType(type))
            module->setNodeType(mcNodeTypeOfModule(type));
        const QPointF end = pos + QPointF(kLineOffset, kLineOffset);
        redrawLine(line, end);
        line->setRedPen();
        line->setStartItem(mcItem_);
        line->setEndItem(module);
        // Both ends list the line, so code that deletes it while they live has to make both forget
        // it.
        mcItem_->addLine(line);
        module->addLine(line);
        if (sc) {
            if (line->scene() != sc)
                sc->addItem(line);
            if (module->scene() != sc)
                sc->addItem(module);
        }
        moduleList_.append(module);
        lineList_.append(line);
    }
    setModuleToolTip(module);
    return true;
}

void RuvResWorkView::setModuleToolTip(RuvResourceModule *item)
{
    QString prefix;
    const int type = item->moduleType();
    if (type == RUV_MODULE_MC)
        prefix = tr("MC");
    else if (isNodeModuleType(type))
        prefix = tr("RUV Node ") + QString::number(item->nodeNo());
    else if (type == RUV_MODULE_PRD)
        prefix = tr("PRD ") + QString::number(item->nodeNo());
    else
        prefix = tr("M3GC ") + QString::number(item->nodeNo());
    // Node 3 on the default port reads "RUV Node 3[IP: address,9001]", with its own address in
    // place of the word.
    item->setToolTip(prefix + tr("[IP: ") + item->ipAddress() + tr(",%1").arg(item->port()) +
                     QStringLiteral("]"));
}

// index must be the item's current place in moduleList_, since the entry is removed by it after
// the item is deleted. Called for the MC item, this takes the lines of all units with it.
void RuvResWorkView::removeModule(RuvResourceModule *item, int index)
{
    if (QGraphicsScene *sc = item->scene())
        sc->removeItem(item);
    const QList<RuvResLineItem *> lines = item->lines();
    for (RuvResLineItem *line : lines) {
        if (QGraphicsScene *sc = line->scene())
            sc->removeItem(line);
        lineList_.removeOne(line);
        // The other end forgets the line too (the MC item for a unit).
        for (RuvResourceModule *end : {line->startItem(), line->endItem()})
            if (end && end != item && moduleList_.contains(end))
                end->removeLine(line);
        if (currentLine_ == line)
            currentLine_ = nullptr;
        delete line;
    }
    // Noted before the slot is released: takeFreePosition then passes the slot over while it has
    // others, so the unit can come back to it.
    notePlace(item);
    releasePosition(item->position());
    if (currentModule_ == item)
        currentModule_ = nullptr;
    if (mcItem_ == item)
        mcItem_ = nullptr;
    delete item;
    moduleList_.removeAt(index);
}

// Leaves the lines with start and end pointers to deleted items, so removeAllLines has to follow
// directly, as it does in both callers.
void RuvResWorkView::removeAllModules()
{
    for (RuvResourceModule *item : qAsConst(moduleList_)) {
        notePlace(item);
        releasePosition(item->position());
        if (QGraphicsScene *sc = item->scene())
            sc->removeItem(item);
        delete item;
    }
    moduleList_.clear();
    currentModule_ = nullptr;
    mcItem_ = nullptr;
}

// Does not tell items that their lines are gone, so it belongs after removeAllModules.
void RuvResWorkView::removeAllLines()
{
    for (RuvResLineItem *line : qAsConst(lineList_)) {
        if (QGraphicsScene *sc = line->scene())
            sc->removeItem(line);
        delete line;
    }
    lineList_.clear();
    currentLine_ = nullptr;
}

bool RuvResWorkView::removePixmapFromPixmapItem(RuvResourceModule *item)
{
    const int index = moduleList_.indexOf(item);
    // An unknown item is compared as a pointer and not read, so one that is already deleted does
    // no harm here; the model is refreshed instead.
    if (index < 0) {
        if (CRuvDevManager *model = deviceModel())
            model->refreshAll();
        return false;
    }
    if (currentModule_ == item)
        currentModule_ = nullptr;
    if (mcItem_ == item)
        mcItem_ = nullptr;
    moduleList_.removeAt(index);
    // The unit's line stays in lineList_ and still points to it. removeLineFromLineItem allows for
    // that by looking the end item up in moduleList_ before using it.
    delete item;  // also takes it off the scene
    return true;
}

bool RuvResWorkView::removeLineFromLineItem(RuvResLineItem *line)
{
    if (!lineList_.removeOne(line))
        return false;
    if (QGraphicsScene *sc = line->scene())
        sc->removeItem(line);
    if (mcItem_)
        mcItem_->removeLine(line);
    // The unit item, when it is still there, must not keep a dangling line.
    if (RuvResourceModule *end = line->endItem(); end && moduleList_.contains(end))
        end->removeLine(line);
    if (currentLine_ == line)
        currentLine_ = nullptr;
    delete line;
    return true;
}

// ---- MC link ---------------------------------------------------------------------------

void RuvResWorkView::sarnik_mc_link_ok()
{
    // Icons left from an earlier link (no failure came between) go first, so
    // there is only ever one MC icon.
    if (!moduleList_.isEmpty() || !lineList_.isEmpty()) {
        removeAllModules();
        removeAllLines();
    }
    mcConnected_ = true;
    mcItem_ = nullptr;
    // The places kept belong to the MC they were seen on.
    if (placesMc_ != mcIp_) {
        // Has to come after removeAllModules, which has just noted the places of the previous MC's
        // icons once more.
        places_.clear();
        placesMc_ = mcIp_;
    }
    addModuleItem(&mcItem_, nullptr, RUV_MODULE_MC, QStringLiteral(":/images/mc_A.bmp"), 10,
                  QPointF(mcPosX_, mcPosY_), 0, mcIp_, mcPort_);
    // The MC has no line yet, so this just sets the flag. With it set, setActive on the MC, as
    // when a selection is cleared, does not paint the first unit's line red.
    if (mcItem_)
        mcItem_->setWorking(true);
    setPaletteEnabled(true);
    if (OamMainWindow *window = mainWindow()) {
        if (QTimer *timer = window->moduleStateTimer())
            timer->start(1000);
        window->UserLogin(true);
    }
}

void RuvResWorkView::sarnik_mc_link_failure()
{
    if (OamMainWindow *window = mainWindow())
        window->closeAllActProc();
    markNotConnected();
}

// mcConnected_ turns false before the icons go, so updateRuvModuleState does nothing from then on.
// places_ is kept, and a new link to the same MC brings the units back to where they stood.
void RuvResWorkView::markNotConnected()
{
    dropDragLine();
    mcConnected_ = false;
    mcItem_ = nullptr;
    if (OamMainWindow *window = mainWindow()) {
        if (QTimer *timer = window->moduleStateTimer())
            timer->stop();
    }
    removeAllModules();
    removeAllLines();
    setPaletteEnabled(false);
}

// ---- synchronisation with the device model -------------------------------------------

void RuvResWorkView::updateRuvModuleState()
{
    if (mcConnected_)
        syncWithDeviceModel();
}

RuvResourceModule *RuvResWorkView::placeUnit(RUVMODULETYPE type, const QString &image, int number,
                                             const QString &ip, int port)
{
    RuvResourceModule *item = nullptr;
    auto *line = new RuvResLineItem();
    // The place the unit had, while nothing else stands there.
    const auto had = places_.find(placeKey(type, number));
    QPointF pos;
    // The remembered place may be one the unit was dragged to, outside the slot table;
    // markSlotUsed then finds nothing to mark.
    if (had != places_.end() && !occupied(had->second)) {
        pos = had->second;
        markSlotUsed(pos);
    } else {
        pos = takeFreePosition();
    }
    // Refused, for instance, while there is no MC item. The line was not taken over and the slot
    // is already marked, so both are given back here.
    if (!addModuleItem(&item, line, type, image, 10, pos, number, ip, port)) {
        delete line;
        delete item;
        releasePosition(pos);
        return nullptr;
    }
    return item;
}

void RuvResWorkView::syncNodes(CRuvDevManager *model)
{
    // The whole list at once: node by node, a poll publishing in between
    // would show the later nodes first and give them the first places.
    const std::array<MODULE_INFO, kNodes> records = model->nodeInfo->nodeSnapshots();
    NODE_BOARD_INFO boards[kNodes];
    for (int i = 0; i < kNodes; ++i)
        boards[i] = model->nodeInfo->boardSnapshot(static_cast<unsigned char>(i));
    // An icon stands for record i when number, address and type all agree. If node 2 changes its
    // type, its old icon is stale and a new one is placed, on the same spot because placeKey does
    // not tell node types apart.
    auto matches = [&](const RuvResourceModule *item, int i) {
        return records[i].exist && item->nodeNo() == i && item->ipAddress() == recordIp(records[i]) &&
               item->nodeType() == records[i].type;
    };

    // Stale node icons, last first.
    for (int index = moduleList_.size() - 1; index >= 0; --index) {
        RuvResourceModule *item = moduleList_.at(index);
        if (!isUnitOfKind(item, RUV_MODULE_RUV6000))
            continue;
        bool listed = false;
        for (int i = 0; i < kNodes && !listed; ++i)
            listed = matches(item, i);
        if (!listed)
            removeModule(item, index);
    }

    usedNodeNumbers_.clear();
    usedNodeAddresses_.clear();
    for (int i = 0; i < kNodes; ++i) {
        const MODULE_INFO &record = records[i];
        if (!record.exist) {
            // Forgets the warning, so a node that disappears and returns with an unknown type is
            // reported again.
            warnedNodeType_[i] = -1;
            continue;
        }
        // Entered before the type is looked at, so a node without an icon still counts as using
        // its number and address.
        usedNodeNumbers_.append(i);
        usedNodeAddresses_.insert(i, recordIp(record));
        RuvResourceModule *item = nullptr;
        for (RuvResourceModule *candidate : qAsConst(moduleList_)) {
            if (isUnitOfKind(candidate, RUV_MODULE_RUV6000) && matches(candidate, i)) {
                item = candidate;
                break;
            }
        }
        if (!item) {
            const char *image = nodeActiveImage(record.type);
            if (!image) {
                // No icon for a model the console does not know; warn once
                // per node and type, not every second.
                if (warnedNodeType_[i] != record.type) {
                    warnedNodeType_[i] = record.type;
                    ++pendingBadTypeWarnings_;
                }
                continue;
            }
            // addModuleItem turns the module type back into the same code, for example 1 to
            // RUV_MODULE_RUV4000 to 1, so the new icon matches its record in the next pass instead
            // of being replaced.
            item = placeUnit(moduleTypeOfMcNode(record.type), QString::fromLatin1(image), i,
                             recordIp(record), 9001);
            if (!item)
                continue;
        }
        warnedNodeType_[i] = -1;
        // 255 for a missing board equals none of the values tested below, so such a node is
        // neither working nor marked as a boot failure.
        const unsigned char mbStatus = boards[i].exist ? boards[i].mbStatus : 255;
        item->setWorking(mbStatus == 4);
        item->setBootFailure(mbStatus == 5 || mbStatus == 6);
        // Comes last because setWorking repaints the line and can show the active picture. With st
        // 2 and mbStatus 4 the line ends green, with st 2 and another status red, and with any
        // other st grey.
        if (record.st == 2)
            item->setActive();
        else
            item->setInactive();
    }
}

void RuvResWorkView::syncUnits(CRuvDevManager *model, RUVMODULETYPE type)
{
    const bool prd = type == RUV_MODULE_PRD;
    const std::array<MODULE_INFO, kUnits> records =
        prd ? model->nodeInfo->prdSnapshots() : model->nodeInfo->m3gcSnapshots();
    // Here the port takes the place of the node type: a unit that changes its port loses its icon
    // and gets a new one.
    auto matches = [&](const RuvResourceModule *item, int i) {
        return records[i].exist && item->nodeNo() == i && item->ipAddress() == recordIp(records[i]) &&
               item->port() == records[i].port;
    };

    // Runs backwards because removeModule takes the entry out of the list, which shifts the ones
    // after it.
    for (int index = moduleList_.size() - 1; index >= 0; --index) {
        RuvResourceModule *item = moduleList_.at(index);
        if (!isUnitOfKind(item, type))
            continue;
        bool listed = false;
        for (int i = 0; i < kUnits && !listed; ++i)
            listed = matches(item, i);
        if (!listed)
            removeModule(item, index);
    }

    QList<int> &used = prd ? usedPrdNumbers_ : usedM3gcNumbers_;
    used.clear();
    const QString image = prd ? QStringLiteral(":/images/prd_active.bmp") : QStringLiteral(":/images/m3gc_active.bmp");
    for (int i = 0; i < kUnits; ++i) {
        const MODULE_INFO &record = records[i];
        if (!record.exist)
            continue;
        used.append(i);
        RuvResourceModule *item = nullptr;
        for (RuvResourceModule *candidate : qAsConst(moduleList_)) {
            if (isUnitOfKind(candidate, type) && matches(candidate, i)) {
                item = candidate;
                break;
            }
        }
        if (!item)
            item = placeUnit(type, image, i, recordIp(record), record.port);
        if (!item)
            continue;
        // setWorking(true) also makes the unit active through its line. For st 1 both calls are
        // needed: setActive brings the picture back, and setWorking(false) clears the flag and
        // turns the line red. Any other st leaves the working flag as it was.
        if (record.st == 2) {
            item->setWorking(true);
        } else if (record.st == 1) {
            item->setActive();
            item->setWorking(false);
        } else {
            item->setInactive();
        }
    }
}

void RuvResWorkView::syncWithDeviceModel()
{
    CRuvDevManager *model = deviceModel();
    // syncing_ turns away a pass that would start while this one is still changing moduleList_.
    if (syncing_ || !model || !model->nodeInfo)
        return;
    syncing_ = true;
    syncNodes(model);
    syncUnits(model, RUV_MODULE_PRD);
    syncUnits(model, RUV_MODULE_M3GC);
    // The slot flags and then the places are taken from the icons as they now stand, including
    // those the operator dragged since the last pass.
    updateModulePositionState();
    notePlaces();
    feedUnitDialogs();
    syncing_ = false;

    // Shown after the pass, so the timer's next pass may run under the box
    // without finding the view half-updated.
    while (pendingBadTypeWarnings_ > 0) {
        // Counted down before the box opens: a pass running under the box reaches this loop too
        // and would otherwise show the same warning again.
        --pendingBadTypeWarnings_;
        warningMsgBox(QT_TRANSLATE_NOOP("QObject", "Warning: bad node type"));
    }
}

// ---- mouse -------------------------------------------------------------------------------

RuvResourceModule *RuvResWorkView::moduleAt(const QPoint &pos) const
{
    // A press on the number beside a picture counts as one on the picture.
    QGraphicsItem *hit = itemAt(pos);
    while (hit && hit->parentItem())
        hit = hit->parentItem();
    for (RuvResourceModule *item : moduleList_)
        if (item == hit)
            return item;
    return nullptr;
}

RuvResLineItem *RuvResWorkView::lineAt(const QPoint &pos) const
{
    QGraphicsItem *hit = itemAt(pos);
    for (RuvResLineItem *line : lineList_)
        if (line == hit)
            return line;
    return nullptr;
}

// For a unit the first line is its own link; for the MC it is the link of one of the units, or
// null. A line makes the unit at its end current, so a press on a line can drag that unit. With
// neither given, the current pointers stay as they are.
void RuvResWorkView::takeCurrentFrom(RuvResourceModule *item, RuvResLineItem *line)
{
    if (item) {
        currentModule_ = item;
        currentLine_ = item->lines().isEmpty() ? nullptr : item->lines().first();
    } else if (line) {
        currentLine_ = line;
        currentModule_ = line->endItem();
    }
}

void RuvResWorkView::mousePressEvent(QMouseEvent *event)
{
    currentLine_ = nullptr;
    currentModule_ = nullptr;
    RuvResourceModule *item = moduleAt(event->pos());
    RuvResLineItem *line = item ? nullptr : lineAt(event->pos());
    clearSelection();
    // By now the selection and the current item are cleared for the right button as well; the
    // delete action keeps its state.
    if (event->button() == Qt::RightButton)
        return;  // the right button acts on release

    QAction *deleteAction = mainWindow() ? mainWindow()->deleteNodeAction() : nullptr;
    if (deleteAction)
        deleteAction->setEnabled(false);
    takeCurrentFrom(item, line);
    // A press on a line makes its unit current but neither marks the unit nor enables the delete
    // action.
    if (item) {
        item->useAlternateIcon();
        if (deleteAction)
            deleteAction->setEnabled(true);
    }
}

void RuvResWorkView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::RightButton)
        return;
    RuvResourceModule *item = moduleAt(event->pos());
    RuvResLineItem *line = item ? nullptr : lineAt(event->pos());
    if (!item && !line)
        return;
    takeCurrentFrom(item, line);
    // An inactive unit gets its menu without the selection picture.
    if (item && item->isActive())
        item->useAlternateIcon();
    if (!currentModule_)
        return;
    popupContextMenu();
}

void RuvResWorkView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt sends a double click in place of the second press, so currentModule_ comes from the first
    // press.
    if (event->button() == Qt::RightButton || !currentModule_)
        return;
    if (!moduleAt(event->pos()) && !lineAt(event->pos()))
        return;
    switch (currentModule_->moduleType()) {
    case RUV_MODULE_RUV6000: emit ruv6000PropertyProcess(true); break;
    case RUV_MODULE_RUV4000: emit ruv4000PropertyProcess(true); break;
    case RUV_MODULE_RUV1000:
    case RUV_MODULE_RUV300: emit ruv1000PropertyProcess(true); break;
    case RUV_MODULE_PRD: emit prdPropertyProcess(true); break;
    case RUV_MODULE_M3GC:
        if (currentModule_->isWorking())
            emit m3gcPropertyProcess(true);
        break;
    case RUV_MODULE_MC: emit mcPropertyProcess(true); break;
    default: break;
    }
}

void RuvResWorkView::mouseMoveEvent(QMouseEvent *event)
{
    // Only a held button drags: the main window tracks hover moves over the
    // viewport for its status texts, and those must not move the item.
    if (!currentModule_ || event->buttons() == Qt::NoButton)
        return;
    const QPointF p = mapToScene(event->pos());
    emit saveActionValidate(true);
    // The line ends stay with their units and the starts follow the MC, because redrawLine asks
    // mcCentre again after the move.
    if (currentModule_ == mcItem_) {
        mcItem_->setPosition(p);
        for (RuvResLineItem *line : qAsConst(lineList_))
            redrawLine(line, line->endPoint());
    } else if (currentLine_) {
        // The pointer position becomes the picture's top-left corner. The offset is the one
        // addModuleItem uses, so the line keeps ending at the same point of the picture. A unit
        // without a current line is not moved.
        currentModule_->setPosition(p);
        redrawLine(currentLine_, p + QPointF(kLineOffset, kLineOffset));
    }
}
