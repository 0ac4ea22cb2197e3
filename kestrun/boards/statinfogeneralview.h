// The "Public Info" block of every statistics page: the five general
// counters of a statistics record.
#ifndef KESTRUN_STATINFOGENERALVIEW_H
#define KESTRUN_STATINFOGENERALVIEW_H

#include <QWidget>

#include "telvord.h"

class QGroupBox;
class QLabel;
class QLineEdit;

class StatinfoGeneralView : public QWidget {
    Q_OBJECT
public:
    explicit StatinfoGeneralView(QWidget *parent = nullptr);

    // Writes the five counters (rates as the record carries them).
    void updateGeneralStatInfo(const GENERAL_STATISTICS *general);
    QLineEdit *edit(int row) const { return edits_[row]; }

public slots:
    // "0" in every counter: what the MC holds after a reset.
    void resetGeneralStatInfo();
    // No counter shown: none read for the device, or the last read failed.
    void clearGeneralStatInfo();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    static constexpr int kRows = 5;
    QGroupBox *box_;
    QLabel *labels_[kRows];
    QLineEdit *edits_[kRows];
};

#endif
