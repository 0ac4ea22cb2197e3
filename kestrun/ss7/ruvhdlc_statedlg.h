// A passive view of one signalling channel's 17 HDLC counters under a
// heading naming the channel. Callers read the counters, write heading and
// values through the handles and run it; it keeps them until the next write.
#ifndef KESTRUN_RUVHDLC_STATEDLG_H
#define KESTRUN_RUVHDLC_STATEDLG_H

#include "widgets/ruvdialog.h"
#include <QDialog>
#include <QVector>

#include <telvord.h>

class QLabel;
class QLineEdit;

class RuvHDLC_StateDlg : public RuvDialog {
    Q_OBJECT
public:
    static constexpr int kCounters = 17;

    explicit RuvHDLC_StateDlg(QWidget *parent);
    ~RuvHDLC_StateDlg() override;

    // The heading label, then the 17 value fields in counter order.
    const QVector<QWidget *> &widgets() const { return widgets_; }
    QLabel *heading() const { return heading_; }
    QLineEdit *valueField(int row) const { return values_[row]; }

    // Writes heading and every counter as signed decimal.
    void showCounters(const QString &heading, const HM_HDLC_STAT &stat);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QLabel *heading_;
    QLabel *labels_[kCounters];
    QLineEdit *values_[kCounters];
    QVector<QWidget *> widgets_;
};

#endif
