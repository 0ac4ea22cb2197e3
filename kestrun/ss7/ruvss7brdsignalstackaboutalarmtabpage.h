// The "About Alarm..." tab of the SS7 boards: a choice of the SS7 layers, a
// "Refresh" button and a text box. Nothing is connected: it asks the MC
// nothing and shows the same for every board.
#ifndef KESTRUN_RUVSS7BRDSIGNALSTACKABOUTALARMTABPAGE_H
#define KESTRUN_RUVSS7BRDSIGNALSTACKABOUTALARMTABPAGE_H

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QTextEdit;

class RuvSS7BrdSignalStackAboutAlarmTabPage : public QWidget {
    Q_OBJECT
public:
    explicit RuvSS7BrdSignalStackAboutAlarmTabPage(QWidget *parent);
    ~RuvSS7BrdSignalStackAboutAlarmTabPage() override;

    QGroupBox *layerBox() const { return layerBox_; }
    QCheckBox *mtp2Box() const { return mtp2Box_; }
    QCheckBox *mtp3Box() const { return mtp3Box_; }
    QCheckBox *isupBox() const { return isupBox_; }
    QPushButton *refreshButton() const { return refreshButton_; }
    QTextEdit *alarmText() const { return alarmText_; }

    void retranslateUi();

protected:
    void changeEvent(QEvent *event) override;

private:
    QGroupBox *layerBox_;
    QCheckBox *mtp2Box_;
    QCheckBox *mtp3Box_;
    QCheckBox *isupBox_;
    QPushButton *refreshButton_;
    QTextEdit *alarmText_;
};

#endif
