#include "ruvss7brdsignalstackcicgroupaddwidgetgeneraltabpage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <telvord.h>

#include "ruv.h"
#include "ss7/ruvss7brdsignalstackcicgroupaddwidget.h"
#include "ss7/ruvss7brdsignalstackcicgroupaddwidgetcllitabpage.h"
#include "widgets/ruvconsolewindow.h"

namespace {
constexpr int kMaxTimeSlots = 32;
constexpr int kLastRealTrunkBoard = 7;
constexpr uint8_t kSpanDeactive = 0, kSpanActive = 2;
}  // namespace

using Form = RuvSS7CicGroupForm;

RuvSS7BrdSignalStackCICGroupAddWidgetGeneralTabPage::RuvSS7BrdSignalStackCICGroupAddWidgetGeneralTabPage(
    QWidget *parent)
    : QWidget(parent),
      showAllSpan_(new QCheckBox(this)),
      ownerDialog_(qobject_cast<RuvSS7BrdSignalStackCICGroupAddWidget *>(parent))
{
    form_.build(this, new QComboBox(this));
    form_.spanGrid()->addWidget(showAllSpan_, 5, 0, 1, 2, Qt::AlignLeft);
    auto *right = new QVBoxLayout;
    right->addStretch();
    right->addWidget(form_.spanBox());
    auto *columns = new QHBoxLayout;
    columns->addLayout(form_.grid());
    columns->addLayout(right);
    columns->addStretch();
    auto *outer = new QVBoxLayout(this);
    outer->addLayout(columns);
    outer->addStretch();

    for (int f = Form::kDpc0; f <= Form::kDpc2; ++f)
        form_.edit(static_cast<Form::Field>(f))->setText(QStringLiteral("0"));
    form_.edit(Form::kStartTimeSlot)->setText(QStringLiteral("1"));
    form_.edit(Form::kTimeSlotNumber)->setText(QStringLiteral("31"));

    using Self = RuvSS7BrdSignalStackCICGroupAddWidgetGeneralTabPage;
    QComboBox *node = form_.combo(Form::kNode);
    QComboBox *board = form_.combo(Form::kBoard);
    connect(node, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this, node](int index) { ruvNodeNumberComboCurrentIndexChanged(node->itemText(index)); });
    // A board change recomputes the base CIC first, then the span list.
    connect(board, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &Self::baseCICProc);
    connect(board, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this, board](int index) { boardNumberComboCurrentIndexChanged(board->itemText(index)); });
    connect(form_.combo(Form::kSpan), QOverload<int>::of(&QComboBox::currentIndexChanged), this, &Self::baseCICProc);
    connect(showAllSpan_, &QCheckBox::stateChanged, this, &Self::showAllSpanStateChangedSlots);
    retranslateUi();
    form_.selectCode(Form::kTypeControlList, 2);
}

void RuvSS7BrdSignalStackCICGroupAddWidgetGeneralTabPage::retranslateUi()
{
    form_.retranslate();
    showAllSpan_->setText(tr("Show All Span"));
}

void RuvSS7BrdSignalStackCICGroupAddWidgetGeneralTabPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void RuvSS7BrdSignalStackCICGroupAddWidgetGeneralTabPage::baseCICProc(int)
{
    form_.showBaseCic(true);
}

void RuvSS7BrdSignalStackCICGroupAddWidgetGeneralTabPage::ruvNodeNumberComboCurrentIndexChanged(const QString &text)
{
    if (!entityInfo.stackPage)
        return;
    QComboBox *boards = form_.combo(Form::kBoard);
    boards->clear();
    form_.combo(Form::kSpan)->clear();
    boards->addItems(showAllSpan_->isChecked()
                         ? Form::allBoards()
                         : Form::trunkBoards(static_cast<unsigned char>(Form::number(text)),
                                             RuvConsoleWindow::devManager(devManager_)));
    if (ownerDialog_)
        ownerDialog_->okButton()->setEnabled(true);
}

void RuvSS7BrdSignalStackCICGroupAddWidgetGeneralTabPage::boardNumberComboCurrentIndexChanged(const QString &text)
{
    if (!entityInfo.stackPage)
        return;
    const auto node = static_cast<unsigned char>(Form::number(form_.combo(Form::kNode)->currentText()));
    const auto board = static_cast<unsigned char>(Form::number(text));
    const auto used = Form::usedSpans(entityInfo.stackPage, board, node);
    // A real trunk board offers a span only when its state reads deactivated or active.
    form_.fillFreeSpans(used, [&](unsigned char s) {
        if (board > kLastRealTrunkBoard)
            return true;
        uint16_t alarm = 0;
        uint8_t state = 0;
        int32_t txSlip = 0, rxSlip = 0;
        return OAM_mb_getspanstatus(node, board, s, &alarm, &state, &txSlip, &rxSlip,
                                    static_cast<unsigned char>(log2FileFlag)) == 0 &&
               (state == kSpanDeactive || state == kSpanActive);
    });
}

void RuvSS7BrdSignalStackCICGroupAddWidgetGeneralTabPage::showAllSpanStateChangedSlots(int)
{
    ruvNodeNumberComboCurrentIndexChanged(form_.combo(Form::kNode)->currentText());
}

void RuvSS7BrdSignalStackCICGroupAddWidgetGeneralTabPage::refreshSpanChoices()
{
    const QString board = form_.combo(Form::kBoard)->currentText();
    if (!board.isEmpty())
        boardNumberComboCurrentIndexChanged(board);
}

int RuvSS7BrdSignalStackCICGroupAddWidgetGeneralTabPage::applyCicGroup(bool active)
{
    SS7_CICGRP_EDIT_INFO &e = entityInfo;
    e.cicGrpId = static_cast<uint16_t>(Form::number(form_.combo(Form::kCicGroupId)->currentText()));
    form_.read(&e);
    if (e.timeSlot + e.tsNum > kMaxTimeSlots) {
        e.timeSlot = 1;
        e.tsNum = 31;
    }
    const QString stack = QString::number(e.stackId);
    const QString id = QString::number(e.cicGrpId);
    if (Form::write(e) != 0)
        return -1;
    // The texts typed on the CLLI tab belong to the group just written.
    if (ownerDialog_ && ownerDialog_->clliTab()->hasText()) {
        SS7_CICGRP_CLLI &cfg = ownerDialog_->clliTab()->clliCfg;
        cfg.ss7Brd = e.ss7Brd;
        cfg.stackId = e.stackId;
        cfg.cicGrpId = e.cicGrpId;
        if (ownerDialog_->clliTab()->modifyBntProc(false) != 0)
            return -1;
    }
    if (!active) {
        infoMsgBoxText(tr("Info: set CIC group[%1.%2] successful !").arg(stack, id));
        return 0;
    }
    if (OAM_ss7_activeentity(e.ss7Brd.value(), SS7_ENTITY_CICGRP, Ss7CicEntity(e.stackId, e.cicGrpId)) != 0) {
        errorMsgBoxText(tr("Error: active CIC group[%1.%2] failure [%3]!").arg(stack, id, errorText(OAM_sr_lasterr())));
        return -1;
    }
    infoMsgBoxText(tr("Info: set and active CIC group[%1.%2] successful !").arg(stack, id));
    return 0;
}
