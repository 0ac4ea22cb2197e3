/*
 * An event filter on the view recognises the keyboard's menu requests and calls the stored
 * callback with a place in viewport coordinates; other events pass on.
 */
#include "ruvkeyboardmenu.h"

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QKeyEvent>

RuvKeyboardMenu::RuvKeyboardMenu(QAbstractItemView *view, Open open)
    : QObject(view), view_(view), open_(std::move(open))
{
    view->installEventFilter(this);
}

void RuvKeyboardMenu::attach(QAbstractItemView *view, Open open)
{
    // The view is the parent and deletes the filter with itself.
    new RuvKeyboardMenu(view, std::move(open));
}

QPoint RuvKeyboardMenu::place(const QAbstractItemView *view)
{
    const QRect shown = view->viewport()->rect();
    // Clipped to what shows: a row from y 190 to 209 in a viewport 200 high gives 190 to 199, so
    // the menu opens at 194. With no current item, or one scrolled out of sight, the rectangle is
    // invalid and the corner is used.
    const QRect item = view->visualRect(view->currentIndex()).intersected(shown);
    return item.isValid() ? item.center() : shown.topLeft();
}

bool RuvKeyboardMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != view_)
        return QObject::eventFilter(watched, event);
    bool asked = false;
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The keypad flag is dropped, so it cannot spoil the exact comparisons below.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        asked = (key->key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
                (key->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
    } else if (event->type() == QEvent::ContextMenu) {
        // The mouse's menu event goes to the viewport: the view's own
        // mouse handling opens that one.
        asked = static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Keyboard;
    }
    if (!asked)
        return QObject::eventFilter(watched, event);
    open_(place(view_));
    // Handled here, so the view does not act on the key as well.
    return true;
}
