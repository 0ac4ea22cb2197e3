// The "MB Statistics Info" tab of the mother-board dialogs: the general
// counters and the synchronisation-clock switch count of a node (board 0,
// type 3 RUV4000, 4 RUV1000 or 8 RUV6000).
#ifndef KESTRUN_RUVMBSTATINFOPAGE_H
#define KESTRUN_RUVMBSTATINFOPAGE_H

#include "nodestatinfopage.h"

class RuvMbStatinfoPage : public NodeStatinfoPage {
    Q_OBJECT
public:
    explicit RuvMbStatinfoPage(QWidget *parent = nullptr);

public slots:
    void resetMbStatinfo() { rows().reset(); }

protected:
    void retranslateUi() override;
};

#endif
