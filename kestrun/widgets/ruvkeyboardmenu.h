// The keyboard's way to a table's or tree's context menu: the Menu key and
// Shift+F10 (and a keyboard menu event of the platform) open the menu the
// right button opens, at the current item, as if the button were released
// there. Attached once; it lives as long as the view.
#ifndef KESTRUN_RUVKEYBOARDMENU_H
#define KESTRUN_RUVKEYBOARDMENU_H

#include <QObject>
#include <QPoint>

#include <functional>

class QAbstractItemView;
class QEvent;

class RuvKeyboardMenu : public QObject {
    Q_OBJECT
public:
    // open: what the right button does at a place of the view's viewport
    // (viewport coordinates); the keyboard hands it the current item's place.
    using Open = std::function<void(const QPoint &viewportPos)>;
    static void attach(QAbstractItemView *view, Open open);

    // Where the keyboard opens the menu: the middle of the current item's
    // visible part, else the viewport's top-left corner.
    static QPoint place(const QAbstractItemView *view);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    RuvKeyboardMenu(QAbstractItemView *view, Open open);

    QAbstractItemView *view_;
    Open open_;
};

#endif
