// The "MB Statistics Info" tab of the mother-board dialogs: the general
// counters and the synchronisation-clock switch count of a node (board 0,
// type 3 RUV4000, 4 RUV1000 or 8 RUV6000).
#ifndef KESTRUN_RUVMBSTATINFOPAGE_H
#define KESTRUN_RUVMBSTATINFOPAGE_H

#include "statinforows.h"
#include "statinfotabpage.h"
#include "telvord.h"

class RuvMbStatinfoPage : public StatinfoTabPage {
    Q_OBJECT
public:
    explicit RuvMbStatinfoPage(QWidget *parent = nullptr);

    // Board 0 always; clears nothing and asks for nothing.
    void updateNodeNo(int nodeNo, int statType);
    QLineEdit *valueEdit(int row) const { return rows_.edit(row); }
    QLabel *rowLabel(int row) const { return rows_.label(row); }

public slots:
    void resetMbStatinfo();
    void updateStatinfo(const RUVDEV_STATINFO *statinfo);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    StatinfoRows rows_;
};

#endif
