/*
 * Puts together a four-page property dialog and implements its General page. That page shows one
 * M3GC_CFG record as two editable numbers and two read-only version lines; loadM3gcCFG fills them
 * from the unit in m3gcNo_, and Set sends the whole record back. The dialog itself creates the
 * pages, labels them and ties the statistics refresh to being shown and closed.
 */
#include "m3gcpropertydlg.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstddef>

#include "boards/m3gcstatinfotabpage.h"
#include "m3gcadvancedtab.h"
#include "m3gch324mcnftab.h"
#include "ruv.h"
#include "unitconfig.h"
#include "widgets/ruvwritehold.h"
#include "widgets/ruvwritereport.h"

namespace {

// The order fixes the indexes that consoleOutEdit (0) and logLevelEdit (1) pass to edit().
const QVector<RecordField> kNumbers = {
    {QT_TRANSLATE_NOOP("M3gcGeneralTab", "Console Out"), offsetof(M3GC_CFG, ConsoleOut), 1},
    {QT_TRANSLATE_NOOP("M3gcGeneralTab", "Log Level"), offsetof(M3GC_CFG, LogLevel), 1},
};

}  // namespace

M3gcGeneralTab::M3gcGeneralTab(const QFileInfo &, QWidget *parent) : QWidget(parent)
{
    numbers_ = new RuvRecordEdits("M3gcGeneralTab", kNumbers, this);
    softwareCaption_ = new QLabel(this);
    softwareVer_ = new QLineEdit(this);
    // Read-only, yet its text is copied back into the record on Set, as is that of libVer_.
    softwareVer_->setReadOnly(true);
    libCaption_ = new QLabel(this);
    libVer_ = new QLineEdit(this);
    libVer_->setMinimumWidth(200);
    libVer_->setReadOnly(true);
    set_ = new QPushButton(this);
    auto *buttons = new QDialogButtonBox(Qt::Horizontal, this);
    buttons->addButton(set_, QDialogButtonBox::ActionRole);

    auto *form = new QFormLayout;
    numbers_->addRows(form);
    form->addRow(softwareCaption_, softwareVer_);
    form->addRow(libCaption_, libVer_);
    form->addRow(buttons);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch();

    connect(set_, &QPushButton::clicked, this, &M3gcGeneralTab::setM3gcGeneralCfg);
    // Set writes what a read showed, each number a whole byte.
    numbers_->gateWrite(set_, this);
    retranslateUi();
}

M3gcGeneralTab::~M3gcGeneralTab() { delete numbers_; }

QLineEdit *M3gcGeneralTab::consoleOutEdit() const { return numbers_->edit(0); }
QLineEdit *M3gcGeneralTab::logLevelEdit() const { return numbers_->edit(1); }

void M3gcGeneralTab::retranslateUi()
{
    numbers_->retranslate();
    softwareCaption_->setText(tr("Software Version"));
    libCaption_->setText(tr("Lib Version"));
    set_->setText(tr("Set"));
}

void M3gcGeneralTab::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void M3gcGeneralTab::updateM3gcIp(QString ip) { ip_ = ip; }
// Queries and writes go to this number; the fields keep the earlier record until loadM3gcCFG runs.
void M3gcGeneralTab::updateM3gcNo(int No) { m3gcNo_ = No; }
void M3gcGeneralTab::updateM3gcPort(int Port) { port_ = Port; }

void M3gcGeneralTab::loadM3gcCFG()
{
    RuvFormReads::Filling filling(reads_);
    // A failed read shows nothing (never the last unit's values) and Set
    // stays shut.
    cfg_ = M3GC_CFG{};
    const bool read = OAM_m3gc_getcfg(static_cast<unsigned char>(m3gcNo_ & 0xFF), &cfg_,
                                      static_cast<unsigned char>(log2FileFlag)) == 0;
    if (!read)
        cfg_ = M3GC_CFG{};
    softwareVer_->setText(read ? fromConsoleField(cfg_.SoftwareVer, sizeof cfg_.SoftwareVer) : QString());
    libVer_->setText(read ? fromConsoleField(cfg_.LibVer, sizeof cfg_.LibVer) : QString());
    numbers_->showRead(read, &cfg_);
}

void M3gcGeneralTab::setM3gcGeneralCfg()
{
    RuvWriteHold hold(reads_);
    // Filled apart from cfg_, so numbers that cannot be taken leave cfg_ as it was.
    M3GC_CFG cfg{};
    if (!numbers_->fill(&cfg))
        return;
    cfg_ = cfg;
    // The write carries the whole record and cfg started zeroed, so without these two copies the
    // version fields would go out empty.
    copyToField(cfg_.SoftwareVer, sizeof cfg_.SoftwareVer, softwareVer_->text());
    copyToField(cfg_.LibVer, sizeof cfg_.LibVer, libVer_->text());
    // A refusal or silence says so, with the reason, as every Set does.
    RuvWriteReport::tellOne(OAM_m3gc_setcfg(static_cast<unsigned char>(m3gcNo_ & 0xFF), cfg_),
                            tr("Error: failed setting M3GC's configure information [%1] !"),
                            tr("Info: successful setting M3GC configure information !"));
}

// ---- the dialog ---------------------------------------------------------------------

M3gcPropertyDlg::M3gcPropertyDlg(const QString &path, QWidget *parent) : RuvUnitPropertyDlg(parent)
{
    // Four pages, the H.324M grid among them: no size cap.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QFileInfo fileInfo(path);
    general_ = new M3gcGeneralTab(fileInfo);
    h324m_ = new M3gcH324mCnfTab(fileInfo);
    advanced_ = new M3gcAdvancedTab(fileInfo);
    statinfo_ = new M3gcStatinfoTabPage;
    // setPageLabels in retranslateUi lists its texts in this same order, so a page has to be moved
    // in both places.
    setPages({general_, h324m_, advanced_, statinfo_});
    // Called from this constructor because a virtual call made while the base constructor runs
    // does not reach this class's override.
    retranslateUi();
}

// A QWidget leaves its parent when it is destroyed, so deleting the page here does not lead to a
// second delete by the base class.
M3gcPropertyDlg::~M3gcPropertyDlg() { delete statinfo_; }

void M3gcPropertyDlg::retranslateUi()
{
    setWindowTitle(tr("M3GC Property"));
    setPageLabels({tr("General"), tr("H324M"), tr("Advanced"), tr("Statistical Info")});
}

void M3gcPropertyDlg::show()
{
    RuvUnitPropertyDlg::show();
    statinfo_->restartRefreshTimer();
}

void M3gcPropertyDlg::closeEvent(QCloseEvent *event)
{
    // The dialog is kept and shown again after closing, so the refresh stops here and show()
    // starts it anew; otherwise it would go on behind a closed window.
    statinfo_->stopRefreshTimer();
    event->accept();
    RuvUnitPropertyDlg::closeEvent(event);
}
