// What a test reads off the work view's items: the colour of an item's
// line and a point of the view that hits the item's picture.
#ifndef KESTRUN_TESTS_WORKVIEW_RIG_H
#define KESTRUN_TESTS_WORKVIEW_RIG_H

#include <gtest/gtest.h>

#include <QColor>
#include <QGraphicsLineItem>
#include <QImage>
#include <QPen>
#include <QPoint>

#include "topology/ruvresourcemodule.h"
#include "topology/ruvresworkview.h"

namespace krig {

inline QColor penOf(const RuvResourceModule *item)
{
    return item->lines().isEmpty() ? QColor() : item->lines().first()->pen().color();
}

// A point of the viewport that hits the item (an opaque pixel of its picture).
inline QPoint viewPointOn(const RuvResWorkView &view, const RuvResourceModule *item)
{
    const QImage image = item->pixmap().toImage();
    for (int y = image.height() / 4; y < image.height(); ++y)
        for (int x = 0; x < image.width() - 8; ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return view.mapFromScene(item->mapToScene(QPointF(x + 0.5, y + 0.5)));
    ADD_FAILURE() << "no opaque pixel in the item's picture";
    return {};
}

}  // namespace krig

#endif
