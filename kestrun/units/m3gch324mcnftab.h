// "H324M" page of the M3GC property dialog: an M3GC unit's H.324M call
// parameters (time-outs, manual modes, terminal and link type, logical
// channel policy, codecs, DTMF signalling), read and written as one record.
// Until a read worked the page shows nothing and Set is shut; a refused Set
// says so.
#ifndef KESTRUN_M3GCH324MCNFTAB_H
#define KESTRUN_M3GCH324MCNFTAB_H

#include <QVector>
#include <QWidget>

#include <telvord.h>

#include "widgets/ruvformreads.h"

class QFileInfo;
class QLabel;
class QLineEdit;
class QPushButton;
class RuvCodeCombo;
class RuvRecordEdits;
class RuvSetGate;

class M3gcH324mCnfTab : public QWidget {
    Q_OBJECT
public:
    // The boxes, each standing for one byte of the record.
    enum Box {
        IsMSDManual, IsTCSManual, IsOLCManual, LinkType, OLCPolicy,
        Audio0, Audio1, Audio2, Audio3, Video0, Video1, Video2, Video3,
        DtmfByString, DtmfByUi, BoxCount
    };
    // The line edits: the five time-outs, then the local terminal type.
    enum Number { MSDTimeout, TCSTimeout, OLCTimeout, RTDTimeout, RMTimeout, LocalTermType, NumberCount };

    M3gcH324mCnfTab(const QFileInfo &fileInfo, QWidget *parent = nullptr);
    ~M3gcH324mCnfTab() override;

    int m3gcNo() const { return m3gcNo_; }
    RuvCodeCombo *box(Box box) const { return boxes_[box]; }
    QLineEdit *edit(Number number) const;
    QPushButton *setButton() const { return set_; }
    // The record the controls stand for now (what Set sends).
    H324mCfg recordFromControls() const;

public slots:
    void setH324mCfg();
    void updateM3gcNo(int No);
    void loadM3gcH324mCfg();

protected:
    void changeEvent(QEvent *event) override;

private:
    // What the page's reads showed: its writes are held to them.
    RuvFormReads reads_{this};
    void retranslateUi();
    // Shows the record in the edits and boxes, or nothing when not read.
    void showRecord(bool read);

    int m3gcNo_ = -1;
    H324mCfg cfg_{};
    RuvRecordEdits *timeouts_;
    RuvRecordEdits *termType_;
    QVector<QLabel *> boxCaptions_;
    QVector<RuvCodeCombo *> boxes_;
    QPushButton *set_;
    RuvSetGate *gate_;
};

#endif
