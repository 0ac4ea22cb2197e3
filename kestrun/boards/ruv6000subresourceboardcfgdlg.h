// "RUV6000 Resource Daughter Board Property(DSP/XOIP)": the resource board
// dialog of an RUV6000 node (see RuvSubResourceBoardCfgDlg).
#ifndef KESTRUN_RUV6000SUBRESOURCEBOARDCFGDLG_H
#define KESTRUN_RUV6000SUBRESOURCEBOARDCFGDLG_H

#include "ruvsubresourceboardcfgdlg.h"

class Ruv6000SubResourceBoardCfgDlg : public RuvSubResourceBoardCfgDlg {
    Q_OBJECT
public:
    explicit Ruv6000SubResourceBoardCfgDlg(QWidget *parent)
        : RuvSubResourceBoardCfgDlg(
              parent, QT_TRANSLATE_NOOP("RuvSubResourceBoardCfgDlg", "RUV6000 Resource Daughter Board Property(DSP/XOIP)"))
    {
    }
};

#endif
