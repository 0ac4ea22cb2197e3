/*
 * Loads pictures with one colour masked out and draws frames on copies; a null picture comes back
 * null from either.
 */
#include "ruvpixmap.h"

#include <QBitmap>
#include <QPainter>
#include <QPen>

QPixmap RuvPixmap::masked(const QString &path, const QColor &transparent)
{
    QPixmap picture(path);
    if (!picture.isNull())
        picture.setMask(picture.createMaskFromColor(transparent, Qt::MaskInColor));
    return picture;
}

QPixmap RuvPixmap::framed(const QPixmap &picture, const QColor &colour)
{
    // The copy shares its pixels until painting detaches it, so the caller's picture stays
    // unframed.
    QPixmap copy = picture;
    if (copy.isNull())
        return copy;
    QPainter painter(&copy);
    QPen pen;
    pen.setWidth(4);
    pen.setColor(colour);
    painter.setPen(pen);
    painter.drawRect(0, 0, copy.width(), copy.height());
    return copy;
}
