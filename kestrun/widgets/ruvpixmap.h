// Pictures with one colour made transparent, the way every chassis view,
// tree and legend shows its ":/images/" resources.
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
};

#endif
