/*
 * Builds and labels the form of one high-order path. The constructor makes the widgets, keeps
 * those that carry values in c_ and sets them out in two centred columns, then lets
 * retranslateUi() put in the texts. A language change runs retranslateUi() again; it sets captions
 * only, so entered values stay. The position of a check box in c_.rdiChecks ties its caption in
 * kPathDefects to its bit.
 */
#include "ruvfiberbrdhighorderpath_0_widget.h"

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

// The path RDI check boxes, by bit.
const char *const kPathDefects[] = {
    QT_TRANSLATE_NOOP("RuvFiberBrdHighOrderPath_0_Widget", "Path Trace Message Mismatch"),
    QT_TRANSLATE_NOOP("RuvFiberBrdHighOrderPath_0_Widget", "Path Trace Message Unstatble"),
    QT_TRANSLATE_NOOP("RuvFiberBrdHighOrderPath_0_Widget", "Loss Of Multiframe"),
    QT_TRANSLATE_NOOP("RuvFiberBrdHighOrderPath_0_Widget", "Loss Of Poiter"),
    QT_TRANSLATE_NOOP("RuvFiberBrdHighOrderPath_0_Widget", "Path Signal Label Mismatch"),
    QT_TRANSLATE_NOOP("RuvFiberBrdHighOrderPath_0_Widget", "Path Signal Label Unstable")};

// The code of "(2)TUG Structure" in c2Labels(); both C2 boxes start on it.
constexpr int kPathTugStructure = 2;

}  // namespace

RuvFiberBrdHighOrderPath_0_Widget::RuvFiberBrdHighOrderPath_0_Widget(QWidget *parent) : QWidget(parent)
{
    using namespace RuvFiberBrdForms;
    // Puts each label in column 0 and its field in column 1, one row per pair. The layout belongs
    // to the group box, so adding a widget also makes the group box its parent in place of the
    // form.
    const auto grid = [this](QGroupBox *group, std::initializer_list<std::pair<QWidget *, QWidget *>> rows) {
        auto *layout = new QGridLayout(group);
        int r = 0;
        for (const auto &[label, field] : rows) {
            layout->addWidget(label, r, 0);
            layout->addWidget(field, r, 1);
            ++r;
        }
    };
    j1Group_ = new QGroupBox(this);
    j1SendingLabel_ = new QLabel(this);
    j1ExpectationLabel_ = new QLabel(this);
    c_.j1SendingApIdEdit = new QLineEdit(this);
    c_.j1ExpectationApIdEdit = new QLineEdit(this);
    grid(j1Group_, {{j1SendingLabel_, c_.j1SendingApIdEdit}, {j1ExpectationLabel_, c_.j1ExpectationApIdEdit}});

    b3Group_ = new QGroupBox(this);
    b3Label_ = new QLabel(this);
    c_.b3DetectorTypeCombo = codeCombo(this, detectorTypes(), 0);
    grid(b3Group_, {{b3Label_, c_.b3DetectorTypeCombo}});

    c2Group_ = new QGroupBox(this);
    c2SendingLabel_ = new QLabel(this);
    c2ExpectationLabel_ = new QLabel(this);
    c_.c2SendingApIdCombo = codeCombo(this, c2Labels(), kPathTugStructure);
    c_.c2ExpectationApIdCombo = codeCombo(this, c2Labels(), kPathTugStructure);
    grid(c2Group_, {{c2SendingLabel_, c_.c2SendingApIdCombo}, {c2ExpectationLabel_, c_.c2ExpectationApIdCombo}});

    rdiGroup_ = new QGroupBox(this);
    auto *rdiColumn = new QVBoxLayout(rdiGroup_);
    // The loop variable refers to the array slot itself, so the new box is stored in c_; with a
    // copy of the pointer the slots would stay null.
    for (QCheckBox *&check : c_.rdiChecks) {
        check = new QCheckBox(this);
        rdiColumn->addWidget(check);
    }

    auto *left = new QVBoxLayout;
    left->addWidget(j1Group_);
    left->addWidget(b3Group_);
    left->addWidget(c2Group_);
    auto *right = new QVBoxLayout;
    right->addWidget(rdiGroup_);
    auto *columns = new QHBoxLayout;
    columns->addStretch();
    columns->addLayout(left);
    columns->addLayout(right);
    columns->addStretch();
    auto *outer = new QVBoxLayout(this);
    outer->addLayout(columns);
    // Has to come after all widgets are made, since it dereferences the labels, group boxes and
    // check boxes.
    retranslateUi();
}

RuvFiberBrdHighOrderPath_0_Widget::~RuvFiberBrdHighOrderPath_0_Widget() = default;

// The boxes translate their own items and keep their choice.
void RuvFiberBrdHighOrderPath_0_Widget::retranslateUi()
{
    j1Group_->setTitle(tr("J1 Configure"));
    // tr() looks a text up by its exact spelling, so the trailing space makes the J1 captions
    // entries of their own beside the C2 captions below.
    j1SendingLabel_->setText(tr("Seding APId "));
    j1ExpectationLabel_->setText(tr("Expectation APId "));
    b3Group_->setTitle(tr("B3 Configure"));
    b3Label_->setText(tr("B3 Detector Type"));
    c2Group_->setTitle(tr("C2 Configure"));
    c2SendingLabel_->setText(tr("Seding APId"));
    c2ExpectationLabel_->setText(tr("Expectation APId"));
    rdiGroup_->setTitle(tr("High Order Path RDI Alarm Configure"));
    // kPathDefects needs a text for every box. Index 2, for example, puts "Loss Of Multiframe" on
    // the box that bitsOf() reads as bit 2, value 4.
    for (std::size_t i = 0; i < c_.rdiChecks.size(); ++i)
        c_.rdiChecks[i]->setText(tr(kPathDefects[i]));
}

void RuvFiberBrdHighOrderPath_0_Widget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}
