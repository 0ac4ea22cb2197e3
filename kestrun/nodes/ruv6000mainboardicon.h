// The mother-board icon of the RUV6000 board cards.
#ifndef KESTRUN_RUV6000MAINBOARDICON_H
#define KESTRUN_RUV6000MAINBOARDICON_H

#include "ruvmainboardicon.h"

class Ruv6000MainBoardIcon : public RuvMainBoardIcon {
    Q_OBJECT
public:
    explicit Ruv6000MainBoardIcon(QWidget *parent = nullptr);

signals:
    void showRuv6000MainBoardPropertyDialog(int nodeno);

protected:
    // Turns the base class hook into this class's own signal, which Ruv6000NodePropertyDlg
    // connects to its slot for the mother-board dialog.
    void emitPropertyWanted(int nodeno) override { emit showRuv6000MainBoardPropertyDialog(nodeno); }
};

#endif
