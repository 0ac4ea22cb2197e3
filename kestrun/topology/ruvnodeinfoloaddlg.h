// Number, IP address and optional connect port of a node about to be added.
#ifndef KESTRUN_RUVNODEINFOLOADDLG_H
#define KESTRUN_RUVNODEINFOLOADDLG_H

#include "topology/ruvunitinfoloaddlg.h"

class RuvNodeInfoLoadDlg : public RuvUnitInfoLoadDlg {
    Q_OBJECT
public:
    explicit RuvNodeInfoLoadDlg(QWidget *parent = nullptr);
    ~RuvNodeInfoLoadDlg() override;

    // The number field (-1 unless whole), stored and returned.
    int getNodeNo() { return readNumber(); }
    // -1 while the port row is hidden, else the port field (-1 unless whole).
    int getConnectPort();
    bool portRowShown() const { return portRowShown_; }

public slots:
    // Shows or hides the connect port row.
    void connectIpBtnProc();

protected:
    void prepareToOpen() override;
    bool portSent() const override { return portRowShown_; }

private:
    void setPortRowShown(bool shown);

    QPushButton *portToggleBtn;
    bool portRowShown_ = false;
};

#endif
