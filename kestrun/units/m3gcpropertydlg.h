// The M3GC property dialog: an M3GC unit's console output, log level and
// versions on "General", its H.324M call parameters on "H324M", the 3G
// boards assigned to it on "Advanced" and its statistics. The M3GC menu
// keeps one for every M3GC unit and re-targets it to the unit of each
// opening.
#ifndef KESTRUN_M3GCPROPERTYDLG_H
#define KESTRUN_M3GCPROPERTYDLG_H

#include <QString>
#include <QWidget>

#include <telvord.h>

#include "ruvunitpropertydlg.h"

#include "widgets/ruvformreads.h"

class QCloseEvent;
class QFileInfo;
class QLabel;
class QLineEdit;
class QPushButton;
class M3gcAdvancedTab;
class M3gcH324mCnfTab;
class M3gcStatinfoTabPage;
class RuvRecordEdits;

class M3gcGeneralTab : public QWidget {
    Q_OBJECT
public:
    M3gcGeneralTab(const QFileInfo &fileInfo, QWidget *parent = nullptr);
    ~M3gcGeneralTab() override;

    int m3gcNo() const { return m3gcNo_; }
    QLineEdit *consoleOutEdit() const;
    QLineEdit *logLevelEdit() const;
    QLineEdit *softwareVerEdit() const { return softwareVer_; }
    QLineEdit *libVerEdit() const { return libVer_; }
    QPushButton *setButton() const { return set_; }

public slots:
    void setM3gcGeneralCfg();
    // Kept for the opener's signals of these names; nothing reads them.
    void updateM3gcIp(QString ip);
    void updateM3gcNo(int No);
    void updateM3gcPort(int Port);
    void loadM3gcCFG();

protected:
    void changeEvent(QEvent *event) override;

private:
    // What the page's reads showed: its writes are held to them.
    RuvFormReads reads_{this};
    void retranslateUi();

    QString ip_;
    int m3gcNo_ = -1;
    int port_ = -1;
    M3GC_CFG cfg_{};
    RuvRecordEdits *numbers_;
    QLabel *softwareCaption_;
    QLineEdit *softwareVer_;
    QLabel *libCaption_;
    QLineEdit *libVer_;
    QPushButton *set_;
};

class M3gcPropertyDlg : public RuvUnitPropertyDlg {
    Q_OBJECT
public:
    M3gcPropertyDlg(const QString &path, QWidget *parent);
    ~M3gcPropertyDlg() override;

    M3gcGeneralTab *generalTab() const { return general_; }
    M3gcH324mCnfTab *h324mTab() const { return h324m_; }
    M3gcAdvancedTab *advancedTab() const { return advanced_; }
    M3gcStatinfoTabPage *statinfoPage() const { return statinfo_; }

public slots:
    // Brought back at its place, then the statistics refresh starts.
    void show();

protected:
    void retranslateUi() override;
    void closeEvent(QCloseEvent *event) override;

private:
    M3gcGeneralTab *general_;
    M3gcH324mCnfTab *h324m_;
    M3gcAdvancedTab *advanced_;
    M3gcStatinfoTabPage *statinfo_;
};

#endif
