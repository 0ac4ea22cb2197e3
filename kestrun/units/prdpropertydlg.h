// The PRD property dialog: the unit's number, address and port on
// "General", its immediate and deferred configuration on "Advanced" and its
// extended parameters on "Extend". The PRD menu keeps one for every PRD
// unit and re-targets it to the unit of each opening.
#ifndef KESTRUN_PRDPROPERTYDLG_H
#define KESTRUN_PRDPROPERTYDLG_H

#include <QString>
#include <QWidget>

#include "ruvunitpropertydlg.h"

class QFileInfo;
class QGroupBox;
class QLabel;
class QLineEdit;
class PrdAdvancedTab;
class PrdExtendTab;

class PrdGeneralTab : public QWidget {
    Q_OBJECT
public:
    PrdGeneralTab(const QFileInfo &fileInfo, QWidget *parent = nullptr);

    QLineEdit *numberEdit() const { return number_; }
    QLineEdit *ipEdit() const { return ip_; }
    QLineEdit *portEdit() const { return port_; }

public slots:
    void updatePrdNo(int NO);
    void updatePrdIp(QString value);
    void updatePrdPort(int port);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QLabel *numberCaption_;
    QLineEdit *number_;
    QGroupBox *box_;
    QLabel *ipCaption_;
    QLineEdit *ip_;
    QLabel *portCaption_;
    QLineEdit *port_;
};

class PrdPropertyDlg : public RuvUnitPropertyDlg {
    Q_OBJECT
public:
    PrdPropertyDlg(const QString &path, QWidget *parent);

    PrdGeneralTab *generalTab() const { return general_; }
    PrdAdvancedTab *advancedTab() const { return advanced_; }
    PrdExtendTab *extendTab() const { return extend_; }

protected:
    void retranslateUi() override;

private:
    PrdGeneralTab *general_;
    PrdAdvancedTab *advanced_;
    PrdExtendTab *extend_;
};

#endif
