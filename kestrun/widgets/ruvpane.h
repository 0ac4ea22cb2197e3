// A sunken pane for a splitter, with the look of the graphics views the
// console's panes always were, whose size hints come from its layout: a
// splitter or dialog then never squeezes the rows and texts it holds below
// what they need, in whatever language they are.
#ifndef KESTRUN_RUVPANE_H
#define KESTRUN_RUVPANE_H

#include <QGraphicsView>

class RuvPane : public QGraphicsView {
    Q_OBJECT
public:
    explicit RuvPane(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
};

#endif
