/*
 * Lays out a plain page, with three layer check boxes and a button in a group box above a text
 * box, and sets its texts at the end of construction and again on each language change.
 */
#include "ruvss7brdsignalstackaboutalarmtabpage.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

RuvSS7BrdSignalStackAboutAlarmTabPage::RuvSS7BrdSignalStackAboutAlarmTabPage(QWidget *parent)
    : QWidget(parent),
      layerBox_(new QGroupBox(this)),
      mtp2Box_(new QCheckBox(this)),
      mtp3Box_(new QCheckBox(this)),
      isupBox_(new QCheckBox(this)),
      refreshButton_(new QPushButton(this)),
      alarmText_(new QTextEdit(this))
{
    auto *layers = new QHBoxLayout(layerBox_);
    layers->addWidget(mtp2Box_);
    layers->addWidget(mtp3Box_);
    layers->addWidget(isupBox_);
    // This stretch and the one after the button share the free width, so the button sits midway
    // between the check boxes and the right edge.
    layers->addStretch();
    layers->addWidget(refreshButton_);
    layers->addStretch();
    auto *page = new QVBoxLayout(this);
    page->addWidget(layerBox_);
    page->addWidget(alarmText_);
    retranslateUi();
}

RuvSS7BrdSignalStackAboutAlarmTabPage::~RuvSS7BrdSignalStackAboutAlarmTabPage() = default;

// Needs the boxes and the button to exist, so the constructor calls it last.
void RuvSS7BrdSignalStackAboutAlarmTabPage::retranslateUi()
{
    mtp2Box_->setText(tr("MTP2"));
    mtp3Box_->setText(tr("MTP3"));
    isupBox_->setText(tr("ISUP"));
    refreshButton_->setText(tr("Refresh"));
}

void RuvSS7BrdSignalStackAboutAlarmTabPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}
