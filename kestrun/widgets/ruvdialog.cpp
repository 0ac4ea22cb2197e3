#include "ruvdialog.h"

#include <QKeyEvent>
#include <QPushButton>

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
    }
    QDialog::setVisible(visible);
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
