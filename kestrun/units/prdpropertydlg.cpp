/*
 * Puts together the PRD property dialog from three pages and implements the general one, which
 * shows a unit's number, address and port in read-only edits. Values come in through the general
 * page's update slots, and nothing is read from the unit here. Both classes set their texts in
 * retranslateUi, run once at the end of construction.
 */
#include "prdpropertydlg.h"

#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "prdadvancedtab.h"
#include "prdextendtab.h"
#include "unitconfig.h"

namespace {

// Read-only rather than disabled, so the text can still be selected and copied.
QLineEdit *shownEdit(QWidget *parent, int maxWidth)
{
    auto *edit = new QLineEdit(parent);
    edit->setReadOnly(true);
    edit->setMaximumWidth(maxWidth);
    return edit;
}

}  // namespace

PrdGeneralTab::PrdGeneralTab(const QFileInfo &, QWidget *parent) : QWidget(parent)
{
    numberCaption_ = new QLabel(this);
    number_ = shownEdit(this, 40);
    box_ = new QGroupBox(this);
    box_->setMinimumSize(300, 100);
    ipCaption_ = new QLabel(box_);
    ip_ = shownEdit(box_, 200);
    portCaption_ = new QLabel(box_);
    port_ = shownEdit(box_, 50);

    auto *numberForm = new QFormLayout;
    numberForm->addRow(numberCaption_, number_);
    auto *boxForm = new QFormLayout(box_);
    boxForm->addRow(ipCaption_, ip_);
    boxForm->addRow(portCaption_, port_);

    auto *content = new QVBoxLayout;
    content->addLayout(numberForm);
    content->addWidget(box_);
    centreOnPage(this, content);
    retranslateUi();
}

// Changes the display only; the other two pages keep their own unit number and need their own
// updatePrdNo.
void PrdGeneralTab::updatePrdNo(int NO) { number_->setText(QString::number(NO)); }
void PrdGeneralTab::updatePrdIp(QString value) { ip_->setText(value); }
void PrdGeneralTab::updatePrdPort(int port) { port_->setText(QString::number(port)); }

void PrdGeneralTab::retranslateUi()
{
    numberCaption_->setText(tr("PRD No"));
    box_->setTitle(tr("Information"));
    ipCaption_->setText(tr("IP"));
    portCaption_->setText(tr("Port"));
}

void PrdGeneralTab::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

PrdPropertyDlg::PrdPropertyDlg(const QString &path, QWidget *parent) : RuvUnitPropertyDlg(parent)
{
    const QFileInfo fileInfo(path);
    general_ = new PrdGeneralTab(fileInfo);
    advanced_ = new PrdAdvancedTab(fileInfo);
    extend_ = new PrdExtendTab(fileInfo);
    // The pages must be handed over before retranslateUi, which labels them.
    setPages(general_, advanced_, extend_);
    // Called here because a virtual call from the base constructor would not reach this override.
    retranslateUi();
}

void PrdPropertyDlg::retranslateUi()
{
    setWindowTitle(tr("PRD Property"));
    setPageLabels();
}
