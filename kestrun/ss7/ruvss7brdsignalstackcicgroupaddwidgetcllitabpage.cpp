/*
 * Puts one CLLI form on a page and passes its three texts on together with the group ids held in
 * clliCfg. The caller fills in those ids first; write() and modifyBntProc() then read the form
 * into the same record and hand it to the form class. hasText() lets the caller skip the sending
 * when nothing was typed.
 */
#include "ruvss7brdsignalstackcicgroupaddwidgetcllitabpage.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

RuvSS7BrdSignalStackCICGroupAddWidgetCLLITabPage::RuvSS7BrdSignalStackCICGroupAddWidgetCLLITabPage(QWidget *parent)
    : QWidget(parent)
{
    QGroupBox *box = form_.build(this);
    auto *column = new QVBoxLayout;
    column->addWidget(box);
    column->addStretch();
    auto *outer = new QHBoxLayout(this);
    outer->addLayout(column);
    outer->addStretch();
    form_.retranslate();
}

void RuvSS7BrdSignalStackCICGroupAddWidgetCLLITabPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        form_.retranslate();
    QWidget::changeEvent(event);
}

// A single blank already counts as text, since nothing is trimmed.
bool RuvSS7BrdSignalStackCICGroupAddWidgetCLLITabPage::hasText() const
{
    QLineEdit *const *edits = form_.clliWidgets();
    return std::any_of(edits, edits + RuvSS7CicGroupClliForm::kTexts,
                       [](const QLineEdit *e) { return !e->text().isEmpty(); });
}

void RuvSS7BrdSignalStackCICGroupAddWidgetCLLITabPage::clearTexts()
{
    QLineEdit *const *edits = form_.clliWidgets();
    std::for_each(edits, edits + RuvSS7CicGroupClliForm::kTexts, [](QLineEdit *e) { e->clear(); });
}

int RuvSS7BrdSignalStackCICGroupAddWidgetCLLITabPage::write()
{
    form_.read(&clliCfg);
    return RuvSS7CicGroupClliForm::set(clliCfg);
}

// Differs from write() only in handing the record to send() instead of set().
int RuvSS7BrdSignalStackCICGroupAddWidgetCLLITabPage::modifyBntProc(bool)
{
    form_.read(&clliCfg);
    return RuvSS7CicGroupClliForm::send(clliCfg);
}
