#include "ruvpixmap.h"

#include <QBitmap>

QPixmap RuvPixmap::masked(const QString &path, const QColor &transparent)
{
    QPixmap picture(path);
    if (!picture.isNull())
        picture.setMask(picture.createMaskFromColor(transparent, Qt::MaskInColor));
    return picture;
}
