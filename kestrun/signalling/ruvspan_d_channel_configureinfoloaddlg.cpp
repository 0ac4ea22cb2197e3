#include "ruvspan_d_channel_configureinfoloaddlg.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/ruvpixmap.h"

RuvSpan_D_Channel_ConfigureInfoLoadDlg::RuvSpan_D_Channel_ConfigureInfoLoadDlg(QWidget *parent)
    : RuvDialog(parent),
      labels_{new QLabel(this), new QLabel(this), new QLabel(this), new QLabel(this)},
      timeSlot_(new QComboBox(this)),
      layer_(new QComboBox(this)),
      networkFlag_(new QComboBox(this)),
      switchType_(new QComboBox(this)),
      okButton_(new QPushButton(this)),
      cancelButton_(new QPushButton(this)),
      fields_(timeSlot_, layer_, networkFlag_, switchType_)
{
    auto *box = new QGroupBox(this);
    auto *grid = new QGridLayout(box);
    QComboBox *const combos[4] = {timeSlot_, layer_, networkFlag_, switchType_};
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(labels_[i], i / 2, (i % 2) * 2);
        grid->addWidget(combos[i], i / 2, (i % 2) * 2 + 1);
    }
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addStretch();
    buttons->addWidget(cancelButton_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addLayout(buttons);
    connect(okButton_, SIGNAL(clicked()), this, SLOT(accept()));
    connect(cancelButton_, SIGNAL(clicked()), this, SLOT(reject()));
    retranslateUi();
    built_ = true;
}

RuvSpan_D_Channel_ConfigureInfoLoadDlg::~RuvSpan_D_Channel_ConfigureInfoLoadDlg() = default;

void RuvSpan_D_Channel_ConfigureInfoLoadDlg::setSpanType(unsigned char spanType)
{
    spanType_ = spanType;
    fields_.fillSwitchTypes(spanType == 1 || spanType == 2);
}

void RuvSpan_D_Channel_ConfigureInfoLoadDlg::accept()
{
    param_ = fields_.values();
    QDialog::accept();
}

void RuvSpan_D_Channel_ConfigureInfoLoadDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void RuvSpan_D_Channel_ConfigureInfoLoadDlg::retranslateUi()
{
    // A language change keeps what the operator has chosen so far.
    const DCH_PARAM chosen = fields_.values();
    labels_[0]->setText(tr("Time slot"));
    labels_[1]->setText(tr("Layer to access"));
    labels_[2]->setText(tr("Network flag"));
    labels_[3]->setText(tr("Switch type"));
    fields_.fillDefaults();
    setSpanType(spanType_);
    if (built_)
        fields_.show(chosen);
    okButton_->setIcon(QIcon(RuvPixmap::whiteMasked(QStringLiteral(":/images/ok.bmp"))));
    okButton_->setText(tr("OK"));
    cancelButton_->setIcon(QIcon(RuvPixmap::whiteMasked(QStringLiteral(":/images/cancel.bmp"))));
    cancelButton_->setText(tr("Cancel"));
}
