/*
 * Builds and labels the line multiplex form of a fibre. The constructor fills c_ with the widgets
 * that carry values and arranges the traces, detector types and loop-backs on the left and the two
 * alarm groups on the right. retranslateUi() then sets the captions, and changeEvent() calls it
 * again on a language change without touching any value. The check boxes depend on order: position
 * i in an array of c_ takes text i of the matching table and stands for bit i.
 */
#include "ruvfiberbrdlinemultiplexconfigwidget.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ruvfiberbrdformkit.h"

namespace {

// The MS RDI and MS AIS check boxes, by bit.
const char *const kMsDefects[] = {
    QT_TRANSLATE_NOOP("RuvFiberBrdLineMultiplexConfigWidget", "Receive Section Trace Identifier Message Unstable"),
    QT_TRANSLATE_NOOP("RuvFiberBrdLineMultiplexConfigWidget", "Receive Section Trace Identifier Message Mismatch"),
    QT_TRANSLATE_NOOP("RuvFiberBrdLineMultiplexConfigWidget", "Signal Fail"),
    QT_TRANSLATE_NOOP("RuvFiberBrdLineMultiplexConfigWidget", "Signal Degrade")};
// In bit order, so LINE counts 1, DIAGNOSTIC 2 and SYSTEM 4. The boxes are not exclusive: with
// LINE and SYSTEM checked, bitsOf() gives 5.
const char *const kLoopbacks[] = {QT_TRANSLATE_NOOP("RuvFiberBrdLineMultiplexConfigWidget", "LINE"),
                                  QT_TRANSLATE_NOOP("RuvFiberBrdLineMultiplexConfigWidget", "DIAGNOSTIC"),
                                  QT_TRANSLATE_NOOP("RuvFiberBrdLineMultiplexConfigWidget", "SYSTEM")};

// Fills every slot of the array, through a reference to it, with a new box and adds the boxes to
// the layout in bit order. Taking the base class QBoxLayout lets one function serve the loop-back
// row and the alarm columns.
template <std::size_t N>
void makeChecks(QWidget *parent, std::array<QCheckBox *, N> &checks, QBoxLayout *into)
{
    for (QCheckBox *&check : checks) {
        check = new QCheckBox(parent);
        into->addWidget(check);
    }
}

}  // namespace

RuvFiberBrdLineMultiplexConfigWidget::RuvFiberBrdLineMultiplexConfigWidget(QWidget *parent) : QWidget(parent)
{
    using namespace RuvFiberBrdForms;
    j0Group_ = new QGroupBox(this);
    j0SendingLabel_ = new QLabel(this);
    j0ExpectationLabel_ = new QLabel(this);
    c_.j0SendingApIdEdit = new QLineEdit(this);
    c_.j0ExpectationApIdEdit = new QLineEdit(this);
    auto *j0Grid = new QGridLayout(j0Group_);
    j0Grid->addWidget(j0SendingLabel_, 0, 0);
    j0Grid->addWidget(c_.j0SendingApIdEdit, 0, 1);
    j0Grid->addWidget(j0ExpectationLabel_, 1, 0);
    j0Grid->addWidget(c_.j0ExpectationApIdEdit, 1, 1);

    bipGroup_ = new QGroupBox(this);
    b1Label_ = new QLabel(this);
    b2Label_ = new QLabel(this);
    c_.b1DetectorTypeCombo = codeCombo(this, detectorTypes(), 0);
    // B2 starts on code 1, "Accumulate One More BIP errors", while B1 above starts on code 0.
    c_.b2DetectorTypeCombo = codeCombo(this, detectorTypes(), 1);
    auto *bipGrid = new QGridLayout(bipGroup_);
    bipGrid->addWidget(b1Label_, 0, 0);
    bipGrid->addWidget(c_.b1DetectorTypeCombo, 0, 1);
    bipGrid->addWidget(b2Label_, 1, 0);
    bipGrid->addWidget(c_.b2DetectorTypeCombo, 1, 1);

    loopbackGroup_ = new QGroupBox(this);
    // Making the layout with the group box as its parent installs it there, so the check boxes,
    // created as children of the form, move into the group box when they are added.
    makeChecks(this, c_.loopbackChecks, new QHBoxLayout(loopbackGroup_));
    msRdiGroup_ = new QGroupBox(this);
    makeChecks(this, c_.msRdiChecks, new QVBoxLayout(msRdiGroup_));
    msAisGroup_ = new QGroupBox(this);
    makeChecks(this, c_.msAisChecks, new QVBoxLayout(msAisGroup_));

    auto *left = new QVBoxLayout;
    left->addWidget(j0Group_);
    left->addWidget(bipGroup_);
    left->addWidget(loopbackGroup_);
    auto *right = new QVBoxLayout;
    right->addWidget(msRdiGroup_);
    right->addWidget(msAisGroup_);
    // The stretches on both sides take up spare width equally and keep the two columns in the
    // middle.
    auto *columns = new QHBoxLayout;
    columns->addStretch();
    columns->addLayout(left);
    columns->addLayout(right);
    columns->addStretch();
    auto *outer = new QVBoxLayout(this);
    outer->addLayout(columns);
    // Runs last, because it writes to the widgets made above, including those in the check-box
    // arrays.
    retranslateUi();
}

RuvFiberBrdLineMultiplexConfigWidget::~RuvFiberBrdLineMultiplexConfigWidget() = default;

// The boxes translate their own items and keep their choice.
void RuvFiberBrdLineMultiplexConfigWidget::retranslateUi()
{
    j0Group_->setTitle(tr("Regenerator Section Trace J0 Configure"));
    j0SendingLabel_->setText(tr("Seding APId"));
    j0ExpectationLabel_->setText(tr("Expectation APId"));
    bipGroup_->setTitle(tr("Bit Interleaved Parity(BIP8) Byte B1/B2 Configure"));
    b1Label_->setText(tr("B1 Detector Type"));
    b2Label_->setText(tr("B2 Detector Type"));
    loopbackGroup_->setTitle(tr("Line Multiplex/High Order Path Multiplex Loopback"));
    for (std::size_t i = 0; i < c_.loopbackChecks.size(); ++i)
        c_.loopbackChecks[i]->setText(tr(kLoopbacks[i]));
    msRdiGroup_->setTitle(tr("MS RDI Alarm Configure"));
    msAisGroup_->setTitle(tr("MS AIS Alarm Configure"));
    // One loop serves both groups, as their arrays have the same size and share kMsDefects. If
    // either array grew, the table and this loop would have to follow.
    for (std::size_t i = 0; i < c_.msRdiChecks.size(); ++i) {
        // Here bit 0 is trace unstable and bit 1 trace mismatch, the reverse of the high-order and
        // low-order path forms, so their bits can't be carried over unchanged.
        c_.msRdiChecks[i]->setText(tr(kMsDefects[i]));
        c_.msAisChecks[i]->setText(tr(kMsDefects[i]));
    }
}

void RuvFiberBrdLineMultiplexConfigWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}
