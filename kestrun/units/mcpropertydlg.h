// The MC property dialog: the MC's address on "General", its immediate and
// deferred configuration on "Advanced" and its extended parameters on
// "Extend". The MC menu keeps one for the whole run and feeds it on each
// opening.
#ifndef KESTRUN_MCPROPERTYDLG_H
#define KESTRUN_MCPROPERTYDLG_H

#include <QString>
#include <QWidget>

#include "ruvunitpropertydlg.h"

class QFileInfo;
class QGroupBox;
class QLabel;
class McAdvancedTab;
class McExtendTab;

class McGeneralTab : public QWidget {
    Q_OBJECT
public:
    McGeneralTab(const QFileInfo &fileInfo, QWidget *parent = nullptr);

    QLabel *ipLabel() const { return ipValue_; }
    QLabel *portLabel() const { return portValue_; }

public slots:
    void updateIp(QString ip);
    void updatePort(int port);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QGroupBox *box_;
    QLabel *ipCaption_;
    QLabel *ipValue_;
    QLabel *portCaption_;
    QLabel *portValue_;
};

class McPropertyDlg : public RuvUnitPropertyDlg {
    Q_OBJECT
public:
    McPropertyDlg(const QString &path, QWidget *parent);

    McGeneralTab *generalTab() const { return general_; }
    McAdvancedTab *advancedTab() const { return advanced_; }
    McExtendTab *extendTab() const { return extend_; }

protected:
    void retranslateUi() override;

private:
    McGeneralTab *general_;
    McAdvancedTab *advanced_;
    McExtendTab *extend_;
};

#endif
