// Number, IP address and optional connect port of a node about to be added.
#ifndef KESTRUN_RUVNODEINFOLOADDLG_H
#define KESTRUN_RUVNODEINFOLOADDLG_H

#include "topology/ruvunitinfoloaddlg.h"

class RuvNodeInfoLoadDlg : public RuvUnitInfoLoadDlg {
    Q_OBJECT
public:
    explicit RuvNodeInfoLoadDlg(QWidget *parent = nullptr);
    ~RuvNodeInfoLoadDlg() override;

    // The number field (0 when empty), stored and returned.
    int getNodeNo() { return readNumber(); }
    // -1 while the port row is hidden, else the port field (0 when empty).
    int getConnectPort();
    bool portRowShown() const { return portRowShown_; }

public slots:
    // Shows or hides the connect port row.
    void connectIpBtnProc();

protected:
    void prepareToOpen() override;

private:
    void setPortRowShown(bool shown);

    QPushButton *portToggleBtn;
    bool portRowShown_ = false;
};

#endif
