// What the MC, PRD and M3GC property dialogs share: a non-modal window under
// the invisible main-window parent with its pages (MC and PRD: "General",
// "Advanced", "Extend"), shown again at the same place and in the normal state on each
// opening, closed (hidden) by "Close All". Its opener feeds the pages first.
#ifndef KESTRUN_RUVUNITPROPERTYDLG_H
#define KESTRUN_RUVUNITPROPERTYDLG_H

#include <QList>
#include <QStringList>

#include <initializer_list>

#include "widgets/ruvdialog.h"

class QTabWidget;

class RuvUnitPropertyDlg : public RuvDialog {
    Q_OBJECT
public:
    QTabWidget *tabWidget() const { return tabs_; }
    // The page at index, whether or not a scroll area holds it in its tab.
    QWidget *page(int index) const;

public slots:
    // Brings the dialog back at (200, 125) in the normal window state, also
    // when it is open or minimised.
    void show();

protected:
    explicit RuvUnitPropertyDlg(QWidget *parent);

    // The pages, in their order; the dialog's tab widget adopts them, each
    // in a scroll area while the dialog's size is capped.
    void setPages(QWidget *general, QWidget *advanced, QWidget *extend);
    void setPages(std::initializer_list<QWidget *> pages);
    // The window title and the page labels.
    virtual void retranslateUi() = 0;
    void setPageLabels();
    // Labels of the pages in their order (finished texts).
    void setPageLabels(const QStringList &labels);

    void changeEvent(QEvent *event) override;

private:
    QTabWidget *tabs_;
    QList<QWidget *> pages_;
};

#endif
