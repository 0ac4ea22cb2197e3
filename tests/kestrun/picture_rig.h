// Pictures compared as the same pixels, whatever format they were drawn in.
#ifndef KESTRUN_TESTS_PICTURE_RIG_H
#define KESTRUN_TESTS_PICTURE_RIG_H

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace krig {

inline QImage argbImage(const QPixmap &pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32); }

// An icon's first size (16 x 16 when it names none).
inline QImage argbImage(const QIcon &icon) { return argbImage(icon.pixmap(icon.availableSizes().value(0, QSize(16, 16)))); }

}  // namespace krig

#endif
