/*
 * Lays out a fixed-size dialog with two tab pages above a row of check boxes and buttons, and
 * turns a click on OK into one call of the general tab's applyCicGroup(). The general tab receives
 * the dialog as its parent and reaches back through it, for the OK button while it is being built
 * and for the CLLI tab when the group is applied. The dialog's result follows that call: 0 gives
 * Accepted, anything else Rejected.
 */
#include "ruvss7brdsignalstackcicgroupaddwidget.h"

#include <QBitmap>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// White pixels become transparent. The mask is made from exactly that colour, so an almost white
// pixel such as 254,255,255 stays visible.
QIcon ButtonIcon(const char *path)
{
    QPixmap p(QString::fromLatin1(path));
    p.setMask(p.createMaskFromColor(QColor(255, 255, 255)));
    return QIcon(p);
}

}  // namespace

RuvSS7BrdSignalStackCICGroupAddWidget::RuvSS7BrdSignalStackCICGroupAddWidget(QWidget *parent)
    : RuvDialog(parent, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      tabWidget_(nullptr),
      generalTab_(nullptr),
      clliTab_(nullptr),
      optionsLabel_(new QLabel(this)),
      activeCheck_(new QCheckBox(this)),
      refreshCheck_(new QCheckBox(this)),
      cancelButton_(new QPushButton(this)),
      okButton_(new QPushButton(this))
{
    auto *mainLayout = new QVBoxLayout(this);
    auto *box = new QGroupBox(this);
    auto *boxLayout = new QVBoxLayout(box);
    tabWidget_ = new QTabWidget(box);
    boxLayout->addWidget(tabWidget_);
    // The OK button exists before the general tab, whose lists gate it.
    generalTab_ = new RuvSS7BrdSignalStackCICGroupAddWidgetGeneralTabPage(this);
    clliTab_ = new RuvSS7BrdSignalStackCICGroupAddWidgetCLLITabPage(this);
    // addTab() moves the page under the tab widget, so its parent is no longer the dialog; the
    // general tab therefore relies on the pointer its constructor stored. The titles stay empty
    // until retranslateUi() sets them by index.
    tabWidget_->addTab(generalTab_, QString());
    tabWidget_->addTab(clliTab_, QString());

    refreshCheck_->setChecked(true);
    cancelButton_->setIcon(ButtonIcon(":/images/cancel.bmp"));
    okButton_->setIcon(ButtonIcon(":/images/ok.bmp"));
    cancelButton_->setMaximumWidth(80);
    okButton_->setMaximumWidth(80);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(optionsLabel_);
    bottom->addWidget(activeCheck_);
    bottom->addWidget(refreshCheck_);
    bottom->addStretch();
    bottom->addWidget(cancelButton_);
    bottom->addWidget(okButton_);
    mainLayout->addWidget(box);
    mainLayout->addLayout(bottom);

    connect(okButton_, &QPushButton::clicked, this, &RuvSS7BrdSignalStackCICGroupAddWidget::okProc);
    connect(cancelButton_, &QPushButton::clicked, this, &RuvSS7BrdSignalStackCICGroupAddWidget::cancelProc);
    setMinimumSize(600, 320);
    setMaximumSize(600, 320);
    retranslateUi();
}

void RuvSS7BrdSignalStackCICGroupAddWidget::retranslateUi()
{
    setWindowTitle(tr("Add CIC Group"));
    tabWidget_->setTabText(0, tr("General"));
    tabWidget_->setTabText(1, tr("Common Language Location Identifier"));
    cancelButton_->setText(tr("Cancel"));
    okButton_->setText(tr("OK"));
    optionsLabel_->setText(tr("options"));
    activeCheck_->setText(tr("Active"));
    refreshCheck_->setText(tr("Refresh"));
}

void RuvSS7BrdSignalStackCICGroupAddWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void RuvSS7BrdSignalStackCICGroupAddWidget::refreshBoardSelection() { generalTab_->refreshSpanChoices(); }

void RuvSS7BrdSignalStackCICGroupAddWidget::okProc(bool)
{
    // Gone before the result boxes show; exec() reports the result set below.
    hide();
    // A group that was written but whose CLLI texts or activation failed still ends Accepted,
    // because applyCicGroup() returns 0 once the write itself succeeded.
    done(generalTab_->applyCicGroup(activeCheck_->isChecked()) == 0 ? Accepted : Rejected);
}

void RuvSS7BrdSignalStackCICGroupAddWidget::cancelProc(bool) { reject(); }
