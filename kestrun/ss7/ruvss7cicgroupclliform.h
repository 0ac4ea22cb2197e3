// The form both CLLI tabs show: trunk number, local and remote CLLI in a
// box without title, and the copy of their texts into a CLLI record.
#ifndef KESTRUN_RUVSS7CICGROUPCLLIFORM_H
#define KESTRUN_RUVSS7CICGROUPCLLIFORM_H

#include <QCoreApplication>

#include "ss7/ss7cicgrouprecords.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

class RuvSS7CicGroupClliForm {
    Q_DECLARE_TR_FUNCTIONS(RuvSS7CicGroupClliForm)
public:
    enum { kTrunkNumber, kLocalClli, kRemoteClli, kTexts };

    QGroupBox *build(QWidget *owner);
    void retranslate();
    QLineEdit *const *clliWidgets() const { return edits_; }
    // The three texts in the console codec, cut and zero-filled to their fields.
    void read(SS7_CICGRP_CLLI *cfg) const;

    // OAM_ss7_setclli with cfg and the finished result box; the call's result.
    static int send(const SS7_CICGRP_CLLI &cfg);
    // The same call without a box.
    static int set(const SS7_CICGRP_CLLI &cfg);

private:
    QLineEdit *edits_[kTexts] = {};
    QLabel *labels_[kTexts] = {};
};

#endif
