/*
 * Builds and labels the settings form of one low-order path. The constructor creates the widgets,
 * keeps the value carriers in c_ and stacks the groups from top to bottom, with the RDI and
 * loop-back groups side by side at the end. The combo boxes take their lists from the form kit and
 * are set by code, not by position. retranslateUi() writes the captions at the end of construction
 * and again on each language change, leaving the values alone.
 */
#include "ruvfiberbrdloworderpathmultiplexmappinggeneraltabpage.h"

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

// The first item of each list is shown at the start.
constexpr int kVc3 = 1;

}  // namespace

RuvFiberBrdLowOrderPathMultiplexMappingGeneralTabPage::RuvFiberBrdLowOrderPathMultiplexMappingGeneralTabPage(
    QWidget *parent)
    : QWidget(parent)
{
    using namespace RuvFiberBrdForms;
    // Lays out one row per pair, label left and field right. Because the layout is installed on
    // the group box, the added widgets become children of the group box.
    const auto grid = [](QGroupBox *group, std::initializer_list<std::pair<QWidget *, QWidget *>> rows) {
        auto *layout = new QGridLayout(group);
        int r = 0;
        for (const auto &row : rows) {
            layout->addWidget(row.first, r, 0);
            layout->addWidget(row.second, r, 1);
            ++r;
        }
    };
    mappingTypeLabel_ = new QLabel(this);
    // Code 1 is "VC-3 --> C-12", which the list holds at position 0; code 0 would start the box on
    // the second item, VC-4.
    c_.mappingTypeCombo = codeCombo(this, lowOrderMappingTypes(), kVc3);
    auto *typeRow = new QHBoxLayout;
    typeRow->addWidget(mappingTypeLabel_);
    typeRow->addWidget(c_.mappingTypeCombo);
    typeRow->addStretch();

    j2Group_ = new QGroupBox(this);
    j2SendingLabel_ = new QLabel(this);
    j2ExpectationLabel_ = new QLabel(this);
    c_.j2SendingApIdEdit = new QLineEdit(this);
    c_.j2ExpectationApIdEdit = new QLineEdit(this);
    grid(j2Group_, {{j2SendingLabel_, c_.j2SendingApIdEdit}, {j2ExpectationLabel_, c_.j2ExpectationApIdEdit}});

    v5Group_ = new QGroupBox(this);
    v5SendingLabel_ = new QLabel(this);
    v5ExpectationLabel_ = new QLabel(this);
    // In the V5 and frame type lists code and position agree, so code 0 is the first item:
    // "(0)Unequipped or supervisory-unequipped" here and "CAS No CRC" below.
    c_.v5SendingApIdCombo = codeCombo(this, v5Labels(), 0);
    c_.v5ExpectationApIdCombo = codeCombo(this, v5Labels(), 0);
    grid(v5Group_, {{v5SendingLabel_, c_.v5SendingApIdCombo}, {v5ExpectationLabel_, c_.v5ExpectationApIdCombo}});

    frameGroup_ = new QGroupBox(this);
    frameLabel_ = new QLabel(this);
    c_.frameTypeCombo = codeCombo(this, frameTypes(), 0);
    grid(frameGroup_, {{frameLabel_, c_.frameTypeCombo}});

    // Takes the array by reference, so that the new boxes end up in c_. The size of 2 is part of
    // the parameter type: a third box would need a change here, in Controls and in
    // retranslateUi(), which labels the boxes one by one.
    const auto checkColumn = [this](QGroupBox *group, std::array<QCheckBox *, 2> &checks) {
        auto *column = new QVBoxLayout(group);
        for (QCheckBox *&check : checks) {
            check = new QCheckBox(this);
            column->addWidget(check);
        }
    };
    rdiGroup_ = new QGroupBox(this);
    checkColumn(rdiGroup_, c_.rdiChecks);
    loopbackGroup_ = new QGroupBox(this);
    checkColumn(loopbackGroup_, c_.loopbackChecks);
    auto *checkRow = new QHBoxLayout;
    checkRow->addWidget(rdiGroup_);
    checkRow->addWidget(loopbackGroup_);

    auto *column = new QVBoxLayout(this);
    column->addLayout(typeRow);
    column->addWidget(j2Group_);
    column->addWidget(v5Group_);
    column->addWidget(frameGroup_);
    column->addLayout(checkRow);
    // The captions come last, as retranslateUi() uses every label, group box and check box without
    // a null check.
    retranslateUi();
}

RuvFiberBrdLowOrderPathMultiplexMappingGeneralTabPage::~RuvFiberBrdLowOrderPathMultiplexMappingGeneralTabPage() =
    default;

// The boxes translate their own items and keep their choice.
void RuvFiberBrdLowOrderPathMultiplexMappingGeneralTabPage::retranslateUi()
{
    mappingTypeLabel_->setText(tr("VC-12 Mapping Type"));
    j2Group_->setTitle(tr("J2 Configure"));
    // One English caption for two things: the J2 trace (an access point
    // identifier) and the V5 signal label each translate on their own.
    j2SendingLabel_->setText(tr("Sending APId ", "J2 trace"));
    // The second argument of tr() is part of the lookup, as is the trailing space. Changing either
    // one makes this a different entry, and the caption falls back to English until it is
    // translated again.
    j2ExpectationLabel_->setText(tr("Expectation APId ", "J2 trace"));
    v5Group_->setTitle(tr("V5 Configure"));
    v5SendingLabel_->setText(tr("Sending APId", "V5 signal label"));
    v5ExpectationLabel_->setText(tr("Expectation APId", "V5 signal label"));
    frameGroup_->setTitle(tr("Span Frame Type Configure"));
    frameLabel_->setText(tr("Frame Type"));
    rdiGroup_->setTitle(tr("VC-12 RDI Alarm Configure"));
    // Index 0 is bit 0 and index 1 is bit 1, so with only "Trace Message Unstable" checked
    // bitsOf() gives 2.
    c_.rdiChecks[0]->setText(tr("Trace Message Mismatch"));
    c_.rdiChecks[1]->setText(tr("Trace Message Unstable"));
    loopbackGroup_->setTitle(tr("VC-12 Loopback"));
    // Both loop-backs can be checked at once, which bitsOf() reads as 3.
    c_.loopbackChecks[0]->setText(tr("LINE"));
    c_.loopbackChecks[1]->setText(tr("DIAGNOSTIC"));
}

void RuvFiberBrdLowOrderPathMultiplexMappingGeneralTabPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    // The base class gets every change event, also the language change handled above, so its own
    // handling still takes place.
    QWidget::changeEvent(event);
}
