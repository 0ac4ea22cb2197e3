/*
 * Wraps the component tree in a window with a read-only node number and two buttons. The buttons
 * only forward to the tree's slots, which ask for confirmation and do the resetting, so the tree's
 * own context menu has the same effect. updateNodeNo() has to run before a reset, because until
 * then both the dialog and the tree hold 255.
 */
#include "ruvresetcomponentdialog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "mother/ruvresetcomponenttreeview.h"
#include "oammainwindow.h"
#include "ruv.h"

RuvResetComponentDialog::RuvResetComponentDialog(QWidget *parent) : RuvDialog(parent)
{
    if (OamMainWindow *main = mainWindow()) {
        // The flags are passed on because setParent() with a parent alone would clear them and
        // embed the dialog in the main window as a child widget.
        setParent(main, windowFlags());
        connect(main, &OamMainWindow::closeAllWindows, this, &QWidget::close);
    }
    setSizeGripEnabled(true);
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    nodeLabel_ = new QLabel(this);
    nodeEdit_ = new QLineEdit(this);
    nodeEdit_->setReadOnly(true);
    nodeEdit_->setMaximumWidth(80);
    resetButton_ = new QPushButton(this);
    resetAllButton_ = new QPushButton(this);
    tree_ = new RuvResetComponentTreeView(this);
    auto *top = new QHBoxLayout;
    top->addWidget(nodeLabel_);
    top->addWidget(nodeEdit_);
    top->addWidget(resetButton_);
    top->addWidget(resetAllButton_);
    top->addStretch(0);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(tree_);
    connect(resetButton_, &QPushButton::clicked, this, &RuvResetComponentDialog::resetBntProc);
    connect(resetAllButton_, &QPushButton::clicked, this, &RuvResetComponentDialog::resetAllBntProc);
    retranslateUi();
}

void RuvResetComponentDialog::retranslateUi()
{
    setWindowTitle(tr("Reset Components..."));
    nodeLabel_->setText(tr("RUV Node#"));
    resetButton_->setText(tr("Reset"));
    resetAllButton_->setText(tr("Reset All"));
}

void RuvResetComponentDialog::updateNodeNo(unsigned char no)
{
    nodeNo_ = no;
    // The tree resets by its own copy of the number, so it must change together with the one
    // shown.
    tree_->updateNodeNo(no);
    nodeEdit_->setText(QString::number(no));
}

void RuvResetComponentDialog::resetBntProc(bool) { tree_->resetActionProc(); }

void RuvResetComponentDialog::resetAllBntProc(bool) { tree_->resetAllActionProc(); }

void RuvResetComponentDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}
