// The statistics tab of the M3GC property dialog: the seven resource
// counters of one M3GC unit (node number = unit, board 0, type 2).
#ifndef KESTRUN_M3GCSTATINFOTABPAGE_H
#define KESTRUN_M3GCSTATINFOTABPAGE_H

#include "statinfotabpage.h"
#include "telvord.h"

class M3gcStatinfoTabPage : public StatinfoTabPage {
    Q_OBJECT
public:
    explicit M3gcStatinfoTabPage(QWidget *parent = nullptr);

public slots:
    // Points the page at a unit; another unit's values go.
    void updateM3gcBrdInfo(int nodeNo, int brdNo, int brdType);
    void updateM3gcStatinfo(const RUVDEV_STATINFO *statinfo);
    void resetM3gcStainfo();

protected:
    void changeEvent(QEvent *event) override;
};

#endif
