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

    // A least width that, unlike setMinimumWidth, never squeezes the layout:
    // the pane is as wide as this or as its layout needs, whichever is more.
    void setLeastWidth(int width);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

private:
    int leastWidth_ = 0;
};

#endif
