// "Extend" page of the PRD property dialog: one PRD unit's extended
// deferred parameters (maximum node number, play and record buffer sizes,
// FD maximum size), taken over after the unit restarts. The maximum node
// number is checked against the range and the MC's PRD units first. Until
// a read showed them the edits are empty and Apply is shut; each edit takes
// only its parameter's range.
#ifndef KESTRUN_PRDEXTENDTAB_H
#define KESTRUN_PRDEXTENDTAB_H

#include <QWidget>

#include <array>
#include <vector>

#include <telvord.h>

#include "widgets/ruvformreads.h"

class QFileInfo;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RuvSetGate;

class PrdExtendTab : public QWidget {
    Q_OBJECT
public:
    // The parameters by ParmId.
    enum Parm { MaxNodeNum, PlayBufSize, RecBufSize, FDMaxSize, ParmCount };

    PrdExtendTab(const QFileInfo &fileInfo, QWidget *parent = nullptr);

    int prdNo() const { return prdNo_; }
    QLineEdit *edit(Parm parm) const { return edits_[parm]; }
    QPushButton *defaultButton() const { return default_; }
    QPushButton *applyButton() const { return apply_; }

public slots:
    void loadDefferDefaultCfg();
    void saveDefferCfg();
    void updatePrdNo(int prdno);
    // flag 0: the values in force, 1: the MC's defaults; a failure is
    // reported and empties the edits.
    void loadDeferredCfg(int flag);
    // The write behind Apply and Default, without the question.
    void setDefferCfg();

protected:
    void changeEvent(QEvent *event) override;

private:
    // What the page's reads showed: its writes are held to them.
    RuvFormReads reads_{this};
    // The unit's list, reported when it failed.
    bool readDeferred(int flag, std::vector<PRD_DEFERRED_PARAM> *list) const;
    // What the list holds into the edits; null: nothing (a failed read).
    void showDeferred(const std::vector<PRD_DEFERRED_PARAM> *list);
    // The largest PRD number the MC has; -1 for none; false when the list
    // could not be read (reported).
    bool largestPrd(int *largest);
    void retranslateUi();

    int prdNo_ = -1;
    QGroupBox *box_;
    std::array<QLabel *, ParmCount> captions_{};
    std::array<QLineEdit *, ParmCount> edits_{};
    QPushButton *default_;
    QPushButton *apply_;
    RuvSetGate *gate_;
    bool read_ = false;
};

#endif
