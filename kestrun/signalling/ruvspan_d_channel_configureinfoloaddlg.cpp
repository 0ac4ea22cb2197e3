/*
 * Lets the operator choose the four D-channel parameters and keeps them for the caller to read
 * through param(). The combo boxes are handed to fields_, which fills them, tells whether each has
 * a choice and turns them into a DCH_PARAM. Values move to param_ only in accept(), so Cancel
 * leaves those of the last OK. A caller sets the span type before showing the dialog, because it
 * decides which switch types are offered.
 */
#include "ruvspan_d_channel_configureinfoloaddlg.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/ruvcodecombo.h"
#include "widgets/ruvpixmap.h"
#include "widgets/ruvsetgate.h"

RuvSpan_D_Channel_ConfigureInfoLoadDlg::RuvSpan_D_Channel_ConfigureInfoLoadDlg(QWidget *parent)
    : RuvDialog(parent),
      labels_{new QLabel(this), new QLabel(this), new QLabel(this), new QLabel(this)},
      timeSlot_(new RuvCodeCombo(this)),
      layer_(new RuvCodeCombo(this)),
      networkFlag_(new RuvCodeCombo(this)),
      switchType_(new RuvCodeCombo(this)),
      okButton_(new QPushButton(this)),
      cancelButton_(new QPushButton(this)),
      fields_(timeSlot_, layer_, networkFlag_, switchType_)
{
    auto *box = new QGroupBox(this);
    auto *grid = new QGridLayout(box);
    // Same order as labels_, whose texts retranslateUi sets by index; the two must change
    // together.
    RuvCodeCombo *const combos[4] = {timeSlot_, layer_, networkFlag_, switchType_};
    for (int i = 0; i < 4; ++i) {
        // Two label and box pairs to a row: i = 3 puts the label at row 1, column 2 and its box at
        // column 3.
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
    // Filled once: the boxes translate themselves again at a language
    // change and keep what the operator chose.
    fields_.fillDefaults();
    setSpanType(spanType_);
    new RuvSetGate(okButton_, fields_.boxes(), this);
    retranslateUi();
}

RuvSpan_D_Channel_ConfigureInfoLoadDlg::~RuvSpan_D_Channel_ConfigureInfoLoadDlg() = default;

// Types 1 and 2 share one list of switch types, any other value gets the second list. Refilling
// replaces an earlier choice of switch type.
void RuvSpan_D_Channel_ConfigureInfoLoadDlg::setSpanType(unsigned char spanType)
{
    spanType_ = spanType;
    fields_.fillSwitchTypes(spanType == 1 || spanType == 2);
}

// Checks again here because accept() is a public slot and can be reached without the OK button's
// gate.
void RuvSpan_D_Channel_ConfigureInfoLoadDlg::accept()
{
    if (!fields_.complete())
        return;  // a box shows nothing: nothing to add with
    // Stored before the base call, so whoever acts on the accepted signal already reads the new
    // values.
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
    setWindowTitle(tr("D-Channel Parameters"));
    labels_[0]->setText(tr("Time slot"));
    labels_[1]->setText(tr("Layer to access"));
    labels_[2]->setText(tr("Network flag"));
    labels_[3]->setText(tr("Switch type"));
    okButton_->setIcon(QIcon(RuvPixmap::whiteMasked(QStringLiteral(":/images/ok.bmp"))));
    okButton_->setText(tr("OK"));
    cancelButton_->setIcon(QIcon(RuvPixmap::whiteMasked(QStringLiteral(":/images/cancel.bmp"))));
    cancelButton_->setText(tr("Cancel"));
}
