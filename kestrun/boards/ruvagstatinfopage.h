// The "FXO Statistics Info" and "FXS Statistics Info" tabs of the RUV1000
// mother-board dialogs: ring, pick-up and pick-down counts of a node's FXO
// (type 61) or FXS (type 62) lines. Labels follow the type; before a type
// is given they are empty.
#ifndef KESTRUN_RUVAGSTATINFOPAGE_H
#define KESTRUN_RUVAGSTATINFOPAGE_H

#include "nodestatinfopage.h"

class RuvAgStatinfoPage : public NodeStatinfoPage {
    Q_OBJECT
public:
    explicit RuvAgStatinfoPage(QWidget *parent = nullptr);

public slots:
    void resetAgStatinfo() { rows().reset(); }

protected:
    void retranslateUi() override;
};

#endif
