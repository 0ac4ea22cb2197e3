/*
 * Shows a unit and its link line according to the unit's state. setIcons builds four pictures,
 * active and grey, each plain and with selection dots, and the state calls then switch between
 * them by the active and selected flags. The same calls colour the item's first line: green while
 * working, red when active but not working, grey when inactive. Items hold their lines as plain
 * pointers and delete none of them. Two lookups translate between module types and the MC's node
 * type codes.
 */
#include "ruvresourcemodule.h"

#include <QColor>
#include <QGraphicsSimpleTextItem>
#include <QPainter>
#include <QPen>
#include <QRectF>

#include "ruv.h"

namespace {

// Module type 2..5 against the MC's node type code.
struct NodeTypeCode {
    RUVMODULETYPE module;
    int mcNodeType;
};
// Searched in both directions, so modules and codes must both be unique. The codes do not rise
// with the module type: RUV_MODULE_RUV1000 is 4 but has code 0.
constexpr NodeTypeCode kNodeTypeCodes[] = {
    {RUV_MODULE_RUV6000, 2},
    {RUV_MODULE_RUV4000, 1},
    {RUV_MODULE_RUV1000, 0},
    {RUV_MODULE_RUV300, 3},
};

// The grey picture of a unit type; empty for the MC. Any other type is
// reported with the caller's line number and gives an empty picture.
QPixmap inactivePicture(RUVMODULETYPE type, int line)
{
    // Indexed by type - RUV_MODULE_RUV6000, so the order must follow the enum: RUV_MODULE_PRD
    // gives 6 - 2 = 4, the fifth picture.
    static const char *const kPictures[] = {
        ":/images/ruv6000_deactive_.png", ":/images/ruv4000_deactive_.png",
        ":/images/ruv1000_deactive_.png", ":/images/ruv300_deactive_.png",
        ":/images/prd_deactive_.png",     ":/images/m3gc_deactive_.png",
    };
    if (type == RUV_MODULE_MC)
        return QPixmap();
    if (type < RUV_MODULE_RUV6000 || type > RUV_MODULE_M3GC) {
        errorMsgBox("|%s|%d|Error:invalidate resource module type[%d] !", "ruvresourcemodule", line,
                    static_cast<int>(type));
        return QPixmap();
    }
    return QPixmap(QString::fromLatin1(kPictures[type - RUV_MODULE_RUV6000]));
}

// White pixels become transparent; returns the mask that was applied.
QBitmap makeWhiteTransparent(QPixmap &picture)
{
    if (picture.isNull())
        return QBitmap();
    QBitmap mask = picture.createMaskFromColor(QColor(255, 255, 255), Qt::MaskInColor);
    picture.setMask(mask);
    return mask;
}

// Eight black dots round the edge of a selected picture.
void drawSelectionDots(QPixmap &picture)
{
    if (picture.isNull())
        return;
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black));
    painter.setBrush(QBrush(Qt::black));
    const int w = picture.width();
    const int h = picture.height();
    // Left, middle and right column. For a picture 30 pixels wide they are 0, 13 and 25; the last
    // dot, 4 pixels plus its outline, ends at pixel 29.
    const int xs[] = {0, w / 2 - 2, w - 5};
    const int ys[] = {0, h / 2 - 2, h - 5};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            if (row != 1 || col != 1)
                painter.drawEllipse(xs[col], ys[row], 4, 4);
}

}  // namespace

int mcNodeTypeOfModule(int moduleType)
{
    for (const auto &code : kNodeTypeCodes)
        if (code.module == moduleType)
            return code.mcNodeType;
    return -1;
}

RUVMODULETYPE moduleTypeOfMcNode(int mcNodeType)
{
    for (const auto &code : kNodeTypeCodes)
        if (code.mcNodeType == mcNodeType)
            return code.module;
    return RUV_MODULE_NONE;
}

// ---- RuvResourceModule ------------------------------------------------------

RuvResourceModule::RuvResourceModule(RUVMODULETYPE type, int number, QPixmap image, QGraphicsItem *parent)
    : QGraphicsPixmapItem(image, parent), activeIcon_(image), moduleType_(type), nodeNo_(number)
{
}

RuvResourceModule::RuvResourceModule(RUVMODULETYPE type, int number, QGraphicsItem *parent)
    : QGraphicsPixmapItem(parent), moduleType_(type), nodeNo_(number)
{
}

RuvResourceModule::~RuvResourceModule() = default;

void RuvResourceModule::setPosition(const QPointF &pos)
{
    position_ = pos;
    setPos(pos);
}

void RuvResourceModule::showSelectedIcon()
{
    setPixmap(active_ ? selectedActiveIcon_ : selectedInactiveIcon_);
}

void RuvResourceModule::useAlternateIcon()
{
    selected_ = true;
    showSelectedIcon();
}

// A selected item returns before the line is touched, so its line keeps its colour. Otherwise the
// line turns red unless working_ is set, which leaves the green of setWorking in place.
void RuvResourceModule::setActive()
{
    active_ = true;
    if (selected_) {
        showSelectedIcon();
        return;
    }
    setPixmap(activeIcon_);
    if (RuvResLineItem *line = firstLine(); line && !working_)
        line->setRedPen();
}

// The line turns grey for a selected item too. working_ stays as it was, so isWorking can be true
// for an inactive item.
void RuvResourceModule::setInactive()
{
    active_ = false;
    if (selected_)
        showSelectedIcon();
    else
        setPixmap(inactiveIcon_);
    if (RuvResLineItem *line = firstLine())
        line->setGreyPen();
}

void RuvResourceModule::setWorking(bool on)
{
    // Set before setActive is called, which would otherwise paint the line red again.
    working_ = on;
    RuvResLineItem *line = firstLine();
    // Without a line the flag is all that changes, and setActive is not called.
    if (!line)
        return;
    if (on) {
        line->setGreenPen();
        setActive();
    } else {
        // Paints red whatever active_ says and leaves the picture alone, so a caller that wants
        // the unit inactive calls setInactive afterwards.
        line->setRedPen();
    }
}

void RuvResourceModule::setIcons(const QPixmap &image)
{
    const bool isMc = moduleType_ == RUV_MODULE_MC;

    activeIcon_ = image;
    mask_ = makeWhiteTransparent(activeIcon_);

    inactiveIcon_ = inactivePicture(moduleType_, 170);
    if (!inactiveIcon_.isNull())
        mask_ = makeWhiteTransparent(inactiveIcon_);

    // The dotted pictures are copies of their own, since the dots are painted into the pixels.
    selectedActiveIcon_ = image;
    mask_ = makeWhiteTransparent(selectedActiveIcon_);
    drawSelectionDots(selectedActiveIcon_);

    selectedInactiveIcon_ = inactivePicture(moduleType_, 109);
    if (!selectedInactiveIcon_.isNull())
        mask_ = makeWhiteTransparent(selectedInactiveIcon_);
    drawSelectionDots(selectedInactiveIcon_);

    // Shows the active picture whatever active_ and selected_ say, so calls that set another state
    // belong after setIcons.
    setPixmap(activeIcon_);
    if (!isMc)
        showNumberBeside(image.size());
}

// The number stands right of the picture, clear of the picture and of the
// link line that ends in the picture's centre, whatever the state shows.
void RuvResourceModule::showNumberBeside(const QSize &picture)
{
    if (!numberLabel_)
        numberLabel_ = new QGraphicsSimpleTextItem(this);
    numberLabel_->setText(QString::number(nodeNo_));
    const QRectF text = numberLabel_->boundingRect();
    // For a 30 by 30 picture and a text 16 high this is (32, 7).
    numberLabel_->setPos(picture.width() + 2, (picture.height() - text.height()) / 2);
}

// ---- RuvResLineItem -----------------------------------------------------------

RuvResLineItem::RuvResLineItem(qreal x1, qreal y1, qreal x2, qreal y2, QGraphicsItem *parent)
    : QGraphicsLineItem(x1, y1, x2, y2, parent)
{
}

RuvResLineItem::RuvResLineItem(const QLineF &line, QGraphicsItem *parent) : QGraphicsLineItem(line, parent) {}

RuvResLineItem::RuvResLineItem(QGraphicsItem *parent) : QGraphicsLineItem(parent) {}

RuvResLineItem::~RuvResLineItem() = default;

void RuvResLineItem::setPenColour(const QColor &colour)
{
    // Starts from the current pen, so its style survives the change of colour.
    QPen p = pen();
    p.setColor(colour);
    p.setWidthF(2.0);
    setPen(p);
}

void RuvResLineItem::setRedPen() { setPenColour(QColor(255, 0, 0, 255)); }
void RuvResLineItem::setGreenPen() { setPenColour(QColor(0, 255, 0, 255)); }
void RuvResLineItem::setGreyPen() { setPenColour(QColor(192, 192, 192, 255)); }
