// The console's real message boxes answered from the keyboard, as an
// operator answers them: while a KeyInBoxes lives, every modal message box
// that comes up gets one key press, sent where the keyboard's focus is in
// the box. The test seam (setMsgBoxHook) is taken off meanwhile, so the
// boxes are the ones the operator sees.
#ifndef KESTRUN_TESTS_BOX_RIG_H
#define KESTRUN_TESTS_BOX_RIG_H

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <vector>

#include "ruv.h"

namespace krig {

class KeyInBoxes {
public:
    struct Answered {
        QString text;
        QString title;
        QString defaultButton;  // the box's default button's text
        QStringList buttons;    // the texts of all its buttons, in the box's order
        QString focused;        // the text of the button the key went to, if any
        bool stayed = false;    // the key left the box up (the rig closed it)
    };

    explicit KeyInBoxes(Qt::Key key = Qt::Key_Return) : key_(key)
    {
        setMsgBoxHook({});
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start();
    }
    ~KeyInBoxes() { timer_.stop(); }
    KeyInBoxes(const KeyInBoxes &) = delete;
    KeyInBoxes &operator=(const KeyInBoxes &) = delete;

    std::vector<Answered> answered;

private:
    void answer()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (box == last_) {
            // A key that did nothing must not hang the test: the box goes
            // as its close button would make it go, and the test is told.
            if (++ticksSince_ > kStayTicks) {
                answered.back().stayed = true;
                box->reject();
            }
            return;
        }
        last_ = box;
        ticksSince_ = 0;
        Answered a;
        a.text = box->text();
        a.title = box->windowTitle();
        if (const QPushButton *button = box->defaultButton())
            a.defaultButton = button->text();
        for (const QAbstractButton *button : box->buttons())
            a.buttons << button->text();
        QWidget *target = box->focusWidget() ? box->focusWidget() : box;
        if (auto *button = qobject_cast<QAbstractButton *>(target))
            a.focused = button->text();
        answered.push_back(a);
        QKeyEvent press(QEvent::KeyPress, key_, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key_, Qt::NoModifier);
        if (target)
            QApplication::sendEvent(target, &release);
    }

    static constexpr int kStayTicks = 200;  // about a second

    Qt::Key key_;
    int ticksSince_ = 0;
    QTimer timer_;
    QPointer<QMessageBox> last_;
};

}  // namespace krig

#endif
