// Pictures with one colour made transparent, the way every chassis view,
// tree and legend shows its ":/images/" resources, and framed pictures.
#ifndef KESTRUN_RUVPIXMAP_H
#define KESTRUN_RUVPIXMAP_H

#include <QColor>
#include <QPixmap>
#include <QString>

class RuvPixmap {
public:
    // The picture with every pixel of `transparent` masked out.
    static QPixmap masked(const QString &path, const QColor &transparent);
    static QPixmap whiteMasked(const QString &path) { return masked(path, QColor(255, 255, 255)); }
    static QPixmap blackMasked(const QString &path) { return masked(path, QColor(0, 0, 0)); }
    // A copy with a 4-pixel frame of colour along its whole rectangle (a
    // clickable picture under the pointer).
    static QPixmap framed(const QPixmap &picture, const QColor &colour);
};

#endif
