// The span board dialog of RUV6000 nodes: no "Refresh" button; every click
// in the tree rebuilds it, and a language change resets the tabs to those
// of an empty slot.
#ifndef KESTRUN_RUV6000SPANSUBBOARDPROPERTIESCFGDLG_H
#define KESTRUN_RUV6000SPANSUBBOARDPROPERTIESCFGDLG_H

#include "ruvspansubboardpropertiescfgdlg.h"

class Ruv6000SpanSubBoardPropertiesCfgDlg : public RuvSpanSubBoardPropertiesCfgDlg {
    Q_OBJECT
public:
    explicit Ruv6000SpanSubBoardPropertiesCfgDlg(QWidget *parent)
        : RuvSpanSubBoardPropertiesCfgDlg(parent, Variant{true, false, true, true, true})
    {
    }
};

#endif
