/*
 * Builds the column of unit icons the operator drags from. A table row supplies an icon's picture,
 * text and module type; the frame makes one icon per row and connects its hover signal to the work
 * view, which stores path and type. A press on the picture dims it, runs a drag that blocks until
 * the drop, then restores the picture or closes it. The drag carries picture and press offset but
 * no module type, so the hover signal has to come before the drop. Icons start disabled, and the
 * frame registers with the view, which can then switch them.
 */
#include "ruvresdragframe.h"

#include <QBitmap>
#include <QDataStream>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QIODevice>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <array>

#include "ruvresworkview.h"

namespace {

struct PaletteEntry {
    const char *image;
    const char *text;  // fixed, not translated
    RUVMODULETYPE type;
};

// Array order is the layout order from top to bottom. The image path is also the key
// moduleTypeOfImage searches by, so paths must stay unique; of two equal ones the first row would
// win.
constexpr std::array<PaletteEntry, 6> kPalette{{
    {":/images/ruv6000_active.bmp", "Ruv6000", RUV_MODULE_RUV6000},
    {":/images/ruv4000_active.bmp", "Ruv4000", RUV_MODULE_RUV4000},
    {":/images/ruv1000_active.bmp", "Ruv1000", RUV_MODULE_RUV1000},
    {":/images/ruv300_active.bmp", "Ruv300", RUV_MODULE_RUV300},
    {":/images/prd_active.bmp", "PRD", RUV_MODULE_PRD},
    {":/images/m3gc_active.bmp", "M3GC", RUV_MODULE_M3GC},
}};

constexpr int kIconSide = 50;
constexpr int kTextLeft = 4;

// The text shows whole inside the icon: with a font wider than the one the
// palette was laid out for, the label's font steps down until it fits.
void fitWithinIcon(QLabel *label)
{
    QFont font = label->font();
    const int room = kIconSide - kTextLeft;
    // The room is 50 - 4 = 46 pixels and a step is half a point. The loop also stops at 6 points
    // even if the text is still wider, and does not run for a font sized in pixels, whose
    // pointSizeF is -1.
    while (QFontMetrics(font).horizontalAdvance(label->text()) > room && font.pointSizeF() > 6)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    label->setFont(font);
}

}  // namespace

QByteArray paletteDragPayload(const QPixmap &pixmap, const QPoint &offset)
{
    QByteArray data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    stream << pixmap << offset;
    return data;
}

QMimeData *paletteDragMimeData(const QPixmap &pixmap, const QPoint &offset)
{
    auto *mime = new QMimeData;
    mime->setData(QString::fromLatin1(kPaletteDragMime), paletteDragPayload(pixmap, offset));
    return mime;
}

QPixmap dimmedPalettePixmap(const QPixmap &pixmap)
{
    // Painting detaches this copy, so the caller's pixmap keeps its colours and endDrag can put it
    // back.
    QPixmap dimmed = pixmap;
    QPainter painter(&dimmed);
    // Alpha 127 mixes about half and half: a white pixel ends near 191, a black one near 63.
    painter.fillRect(dimmed.rect(), QColor(127, 127, 127, 127));
    painter.end();
    return dimmed;
}

// ---- RuvResDragIcon ----------------------------------------------------------------

RUVMODULETYPE RuvResDragIcon::moduleTypeOfImage(const QString &imagePath)
{
    for (const PaletteEntry &entry : kPalette)
        if (imagePath == QLatin1String(entry.image))
            return entry.type;
    return RUV_MODULE_NONE;
}

RuvResDragIcon::RuvResDragIcon(const QString &imagePath, const QString &text, QWidget *parent)
    : QFrame(parent), imagePath_(imagePath)
{
    setMinimumSize(kIconSide, kIconSide);
    setMaximumSize(kIconSide, kIconSide);
    setFrameStyle(QFrame::StyledPanel);
    setAcceptDrops(true);
    moduleType_ = moduleTypeOfImage(imagePath);

    pictureLabel_ = new QLabel(this);
    textLabel_ = new QLabel(this);
    QPixmap picture(imagePath);
    // White becomes transparent. An image that failed to load stays null, and dragSourceAt then
    // refuses to start a drag from it.
    if (!picture.isNull())
        picture.setMask(picture.createMaskFromColor(QColor(255, 255, 255, 255), Qt::MaskInColor));
    pictureLabel_->setPixmap(picture);
    textLabel_->setText(text);
    fitWithinIcon(textLabel_);
    pictureLabel_->move(7, 0);
    textLabel_->move(kTextLeft, 32);
    pictureLabel_->show();
    // Makes close() in endDrag destroy the label instead of just hiding it; the QPointer then
    // turns null, which the tests of pictureLabel_ rely on.
    pictureLabel_->setAttribute(Qt::WA_DeleteOnClose);
    setFrameStyle(QFrame::NoFrame);
}

QLabel *RuvResDragIcon::dragSourceAt(const QPoint &pos) const
{
    // childAt gives the topmost child, so a press where the text label covers the picture finds
    // the text and starts nothing.
    auto *child = qobject_cast<QLabel *>(childAt(pos));
    if (!child || child != pictureLabel_.data())
        return nullptr;
    return child->pixmap(Qt::ReturnByValue).isNull() ? nullptr : child;
}

void RuvResDragIcon::beginDrag(const QPixmap &pixmap)
{
    if (pictureLabel_)
        pictureLabel_->setPixmap(dimmedPalettePixmap(pixmap));
}

void RuvResDragIcon::endDrag(Qt::DropAction result, const QPixmap &pixmap)
{
    if (!pictureLabel_)
        return;
    if (result == Qt::MoveAction) {
        pictureLabel_->close();  // deletes it: the icon keeps only its text
        return;
    }
    pictureLabel_->show();
    pictureLabel_->setPixmap(pixmap);
}

void RuvResDragIcon::mousePressEvent(QMouseEvent *event)
{
    QLabel *child = dragSourceAt(event->pos());
    if (!child)
        return;
    // Taken before beginDrag, which replaces the label's pixmap with the dimmed one; a later copy
    // would make endDrag restore the dimmed picture.
    const QPixmap pixmap = child->pixmap(Qt::ReturnByValue);
    // With the label at (7, 0), a press at (20, 15) gives (13, 15). The same point is the hot
    // spot, so the picture stays under the cursor where it was grabbed.
    const QPoint offset = event->pos() - child->pos();

    auto *drag = new QDrag(this);
    drag->setMimeData(paletteDragMimeData(pixmap, offset));
    drag->setPixmap(pixmap);
    drag->setHotSpot(offset);

    beginDrag(pixmap);
    // Returns when the drag is dropped or cancelled. Copy is the default action; a cancelled drag
    // gives IgnoreAction, which restores the picture just as a copy does.
    const Qt::DropAction result = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
    endDrag(result, pixmap);
}

void RuvResDragIcon::enterEvent(QEvent *event)
{
    emit dragResource(imagePath_, moduleType_);
    setFrameStyle(QFrame::StyledPanel);
    QFrame::enterEvent(event);
}

void RuvResDragIcon::leaveEvent(QEvent *event)
{
    setFrameStyle(QFrame::NoFrame);
    QFrame::leaveEvent(event);
}

void RuvResDragIcon::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasFormat(QString::fromLatin1(kPaletteAcceptMime)))
        event->acceptProposedAction();
    else
        event->ignore();
}

void RuvResDragIcon::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasFormat(QString::fromLatin1(kPaletteAcceptMime)))
        event->acceptProposedAction();
    else
        event->ignore();
}

void RuvResDragIcon::dropEvent(QDropEvent *event)
{
    // Never reached: no drag offers the one type the icon accepts.
    event->ignore();
}

void RuvResDragIcon::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
}

// ---- RuvResDragFrame -----------------------------------------------------------------

RuvResDragFrame::RuvResDragFrame(RuvResWorkView *view, QWidget *parent, Qt::WindowFlags flags)
    : QFrame(parent, flags), view_(view)
{
    setFrameStyle(int(QFrame::StyledPanel) | int(QFrame::Sunken));
    setMinimumSize(54, 400);
    for (const PaletteEntry &entry : kPalette)
        icons_.append(new RuvResDragIcon(QString::fromLatin1(entry.image), QString::fromLatin1(entry.text), this));
    // All texts in one size: the size the widest of them needed.
    QFont smallest = icons_.first()->textLabel()->font();
    // If the icons came out at 9, 8.5 and 8 points, all of them end at 8.
    for (RuvResDragIcon *icon : qAsConst(icons_))
        if (icon->textLabel()->font().pointSizeF() < smallest.pointSizeF())
            smallest = icon->textLabel()->font();
    for (RuvResDragIcon *icon : qAsConst(icons_))
        icon->textLabel()->setFont(smallest);

    auto *layout = new QVBoxLayout(this);
    for (RuvResDragIcon *icon : qAsConst(icons_))
        layout->addWidget(icon);
    layout->addStretch();

    if (view_) {
        for (RuvResDragIcon *icon : qAsConst(icons_))
            connect(icon, &RuvResDragIcon::dragResource, view_.data(), &RuvResWorkView::storeResource);
    }
    // A disabled widget receives no mouse presses, so no drag can start before the icons are
    // enabled.
    setIconsEnabled(false);
    if (view_)
        view_->setDragFrame(this);
}

// view_ is a QPointer, so a view destroyed first reads as null here. A view that has another frame
// registered by now keeps that one.
RuvResDragFrame::~RuvResDragFrame()
{
    // A view that outlives the palette must not switch dead icons.
    if (view_ && view_->dragFrame() == this)
        view_->setDragFrame(nullptr);
}

void RuvResDragFrame::setIconsEnabled(bool enabled)
{
    for (RuvResDragIcon *icon : qAsConst(icons_))
        icon->setEnabled(enabled);
}

void RuvResDragFrame::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
}
