/*
 * Puts together the MC property dialog from a general, an advanced and an extended page. The
 * general page reads nothing itself: it displays the IP and port its opener passes in, while the
 * other two pages handle their own data.
 */
#include "mcpropertydlg.h"

#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "mcadvancedtab.h"
#include "mcextendtab.h"
#include "unitconfig.h"

McGeneralTab::McGeneralTab(const QFileInfo &, QWidget *parent) : QWidget(parent)
{
    box_ = new QGroupBox(this);
    box_->setMinimumSize(350, 100);
    box_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    ipCaption_ = new QLabel(box_);
    portCaption_ = new QLabel(box_);
    // Empty until the opener hands in the address: never an account name.
    ipValue_ = new QLabel(box_);
    portValue_ = new QLabel(box_);
    // Both values share one sunken frame style, which marks them as fields although they are
    // labels and cannot be edited.
    for (QLabel *value : {ipValue_, portValue_})
        value->setFrameStyle(int(QFrame::Panel) | int(QFrame::Sunken));
    auto *form = new QFormLayout(box_);
    form->addRow(ipCaption_, ipValue_);
    form->addRow(portCaption_, portValue_);

    auto *content = new QVBoxLayout;
    content->addWidget(box_);
    centreOnPage(this, content);
    retranslateUi();
}

// Stores the text as given, without checking that it is an address.
void McGeneralTab::updateIp(QString ip) { ipValue_->setText(ip); }

void McGeneralTab::updatePort(int port) { portValue_->setText(QString::number(port)); }

void McGeneralTab::retranslateUi()
{
    box_->setTitle(tr("General Infomation"));
    ipCaption_->setText(tr("IP"));
    portCaption_->setText(tr("Port"));
}

void McGeneralTab::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

// The pages are created without a parent and handed over through setPages, in the order general,
// advanced, extended.
McPropertyDlg::McPropertyDlg(const QString &path, QWidget *parent) : RuvUnitPropertyDlg(parent)
{
    const QFileInfo fileInfo(path);
    general_ = new McGeneralTab(fileInfo);
    advanced_ = new McAdvancedTab(fileInfo);
    extend_ = new McExtendTab(fileInfo);
    setPages(general_, advanced_, extend_);
    // Called after setPages so that the pages are in place when setPageLabels runs.
    retranslateUi();
}

void McPropertyDlg::retranslateUi()
{
    setWindowTitle(tr("MC property"));
    setPageLabels();
}
