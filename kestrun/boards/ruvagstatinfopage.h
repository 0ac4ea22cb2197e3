// The "FXO Statistics Info" and "FXS Statistics Info" tabs of the RUV1000
// mother-board dialogs: ring, pick-up and pick-down counts of a node's FXO
// (type 61) or FXS (type 62) lines. Labels follow the type; before a type
// is given they are empty.
#ifndef KESTRUN_RUVAGSTATINFOPAGE_H
#define KESTRUN_RUVAGSTATINFOPAGE_H

#include "statinforows.h"
#include "statinfotabpage.h"
#include "telvord.h"

class RuvAgStatinfoPage : public StatinfoTabPage {
    Q_OBJECT
public:
    explicit RuvAgStatinfoPage(QWidget *parent = nullptr);

    // Board 0 always; then the labels follow the type.
    void updateNodeNo(int nodeNo, int statType);
    QLineEdit *valueEdit(int row) const { return rows_.edit(row); }
    QLabel *rowLabel(int row) const { return rows_.label(row); }

public slots:
    void resetAgStatinfo();
    void updateStatinfo(const RUVDEV_STATINFO *statinfo);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    StatinfoRows rows_;
};

#endif
