#include "ruvsetnodeparamterdlg.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include <telvord.h>

#include "mcconfig/inputdialog.h"
#include "errorreason.h"
#include "ruv.h"
#include "unitconfig.h"
#include "widgets/ruvwritereport.h"

namespace {

constexpr uint16_t kBrdsDbgFlag = 0;

}  // namespace

RuvSetNodeParamterDlg::RuvSetNodeParamterDlg(QWidget *parent) : RuvDialog(parent)
{
    prepareInputDialog(this);
    setMinimumSize(250, 50);
    debug_ = new QCheckBox(this);
    ok_ = new QPushButton(this);
    cancel_ = new QPushButton(this);
    setupOkCancelButtons(ok_, cancel_);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel_);
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(debug_);
    layout->addLayout(buttons);

    connect(ok_, &QPushButton::pressed, this, &RuvSetNodeParamterDlg::okBtnProc);
    connect(cancel_, &QPushButton::pressed, this, &QDialog::reject);
    // OK writes the flag a read showed: shut until one did.
    ok_->setEnabled(false);
    retranslateUi();
}

void RuvSetNodeParamterDlg::retranslateUi()
{
    setWindowTitle(tr("Set Node Parameter..."));
    debug_->setText(tr("Start Debug"));
    ok_->setText(tr("OK"));
    cancel_->setText(tr("Cancel"));
}

void RuvSetNodeParamterDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    RuvDialog::changeEvent(event);
}

bool RuvSetNodeParamterDlg::load(unsigned char nodeno)
{
    nodeNo_ = nodeno;
    // Nothing shown, nothing to write, until the flag is read.
    debug_->setChecked(false);
    ok_->setEnabled(false);
    std::vector<RUVNODE_PARAM> list(kParamListRoom);
    uint16_t count = 0;
    if (OAM_mc_getnodeparms(nodeno, &count, list.data(), static_cast<unsigned char>(log2FileFlag)) != 0) {
        errorMsgBoxText(tr("Error: failed to get node[%1] parms.[%2]").arg(QString::number(nodeNo_), telvordFailureText()));
        return false;
    }
    const auto end = list.begin() + std::min<std::size_t>(count, list.size());
    const auto flag = std::find_if(list.begin(), end, [](const RUVNODE_PARAM &p) { return p.ParmId == kBrdsDbgFlag; });
    // A list without the flag read nothing the box could show.
    if (flag != end) {
        debug_->setChecked(flag->Values.BrdsDbgFlag == 1);
        ok_->setEnabled(true);
    }
    return true;
}

void RuvSetNodeParamterDlg::show(unsigned char nodeno)
{
    if (load(nodeno))
        exec();
}

void RuvSetNodeParamterDlg::okBtnProc()
{
    if (!ok_->isEnabled())
        return;
    RUVNODE_PARAM param{};
    param.ParmId = kBrdsDbgFlag;
    param.Values.BrdsDbgFlag = debug_->isChecked() ? 1 : 0;
    // Cleared: a result Telvord leaves unwritten reads as accepted.
    uint16_t result = 0;
    const int sent = OAM_mc_setnodeparms(static_cast<unsigned char>(nodeNo_ & 0xFF), 1, &param, &result);
    // A refused flag (result): the MC keeps the one it had. Success shows
    // itself, the dialog closing.
    const bool written =
        RuvWriteReport::tellOne(sent, result, tr("Error: failed to set node[%1] parameter.[%2]").arg(nodeNo_), QString(),
                                [sent](int code) { return sent != 0 ? bareErrorText(code) : errorText(code); });
    // Closed either way: the operator repeats the whole action to retry.
    done(written ? Accepted : Rejected);
}
