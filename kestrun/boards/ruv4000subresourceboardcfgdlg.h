// "RUV4000 Resource Daughter Board Property(DSP/XOIP)": the resource board
// dialog of an RUV4000 node (see RuvSubResourceBoardCfgDlg).
#ifndef KESTRUN_RUV4000SUBRESOURCEBOARDCFGDLG_H
#define KESTRUN_RUV4000SUBRESOURCEBOARDCFGDLG_H

#include "ruvsubresourceboardcfgdlg.h"

class Ruv4000SubResourceBoardCfgDlg : public RuvSubResourceBoardCfgDlg {
    Q_OBJECT
public:
    explicit Ruv4000SubResourceBoardCfgDlg(QWidget *parent)
        : RuvSubResourceBoardCfgDlg(
              parent, QT_TRANSLATE_NOOP("RuvSubResourceBoardCfgDlg", "RUV4000 Resource Daughter Board Property(DSP/XOIP)"))
    {
    }
};

#endif
