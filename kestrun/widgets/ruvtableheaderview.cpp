/*
 * Makes a header deaf to the mouse by giving its four mouse handlers empty bodies; code can still
 * resize the sections.
 */
#include "widgets/ruvtableheaderview.h"

#include <QMouseEvent>

RuvTableHeaderView::RuvTableHeaderView(Qt::Orientation orientation, QWidget *parent)
    : QHeaderView(orientation, parent)
{
    setSectionsClickable(false);
}

void RuvTableHeaderView::mousePressEvent(QMouseEvent *) {}
void RuvTableHeaderView::mouseReleaseEvent(QMouseEvent *) {}
void RuvTableHeaderView::mouseDoubleClickEvent(QMouseEvent *) {}
void RuvTableHeaderView::mouseMoveEvent(QMouseEvent *) {}
