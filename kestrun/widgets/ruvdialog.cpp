#include "ruvdialog.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>

#include "base/ruv.h"
#include "base/ruvconsolehost.h"

RuvDialog::RuvDialog(QWidget *parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

void RuvDialog::setVisible(bool visible)
{
    if (visible) {
        // Before QDialog picks its first auto-default button as default.
        for (QPushButton *button : findChildren<QPushButton *>())
            if (!button->isDefault())
                button->setAutoDefault(false);
        // exec() makes the dialog modal before it shows it.
        if (isModal() && closesWithOthers_)
            if (RuvConsoleHost *host = consoleHost())
                connect(host, &RuvConsoleHost::closeAllWindows, this, &QWidget::close, Qt::UniqueConnection);
        holdLayoutMinimum();
    }
    QDialog::setVisible(visible);
}

bool RuvDialog::event(QEvent *event)
{
    // The children translate after the dialog hears of the change: their
    // new texts are measured once every one of them has them.
    if (event->type() == QEvent::LanguageChange)
        QMetaObject::invokeMethod(this, &RuvDialog::holdLayoutMinimum, Qt::QueuedConnection);
    // A least size set by hand stops the layout from raising the window's
    // own: content that needs more room after showing (a page added, a
    // view widened to its entries) grows the window here instead.
    const bool relaid = event->type() == QEvent::LayoutRequest;
    const bool handled = QDialog::event(event);
    if (relaid && isVisible())
        holdLayoutMinimum();
    return handled;
}

void RuvDialog::holdLayoutMinimum()
{
    if (!layout())
        return;
    const QSize need = minimumSize().expandedTo(layout()->totalMinimumSize());
    if (need != minimumSize())
        setMinimumSize(need);
}

void RuvDialog::keyPressEvent(QKeyEvent *event)
{
    // QDialog would reject(), which hides without a closeEvent.
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

QString RuvDialog::unsavedQuestion() const
{
    return tr("Warning: the window holds input that is not saved. Close the window and discard it?");
}

bool RuvDialog::closeConfirmed(QCloseEvent *event)
{
    if (discarding_ || !holdsUnsaved() || warningMsgBoxText(unsavedQuestion()) == QMessageBox::Ok)
        return true;
    event->ignore();
    return false;
}

void RuvDialog::closeEvent(QCloseEvent *event)
{
    if (closeConfirmed(event))
        QDialog::closeEvent(event);
}

void RuvDialog::closeDiscarding()
{
    discarding_ = true;
    close();
    discarding_ = false;
}
