// The mother-board icon of the RUV4000 board cards.
#ifndef KESTRUN_RUV4000MAINBOARDICON_H
#define KESTRUN_RUV4000MAINBOARDICON_H

#include "ruvmainboardicon.h"

class Ruv4000MainBoardIcon : public RuvMainBoardIcon {
    Q_OBJECT
public:
    explicit Ruv4000MainBoardIcon(QWidget *parent = nullptr);

signals:
    void showRuv4000MainBoardPropertyDialog(int nodeno);

protected:
    // Turns the base class hook into this class's own signal, which Ruv4000NodePropertyDlg
    // connects to its slot for the mother-board dialog.
    void emitPropertyWanted(int nodeno) override { emit showRuv4000MainBoardPropertyDialog(nodeno); }
};

#endif
