// The "General" tab of the RUV6000 mother-board dialog: the same tab as
// MotherGeneralTab under its own name (its own translation context).
#ifndef KESTRUN_RUV6000MOTHERGENERALTAB_H
#define KESTRUN_RUV6000MOTHERGENERALTAB_H

#include "mother/mothergeneraltab.h"

class Ruv6000MotherGeneralTab : public MotherGeneralTab {
    Q_OBJECT
public:
    explicit Ruv6000MotherGeneralTab(QWidget *parent = nullptr) : MotherGeneralTab(parent) { retranslateUi(); }
};

#endif
