// A table header the operator cannot click, sort, resize or move: status and
// configuration tables set their columns in code and keep them.
#ifndef KESTRUN_RUVTABLEHEADERVIEW_H
#define KESTRUN_RUVTABLEHEADERVIEW_H

#include <QHeaderView>

class QMouseEvent;

class RuvTableHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    RuvTableHeaderView(Qt::Orientation orientation, QWidget *parent = nullptr);

protected:
    // All mouse input is swallowed; the base handlers never see it.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
};

#endif
