// A clickable picture of the RUV1000 and RUV300 views. Role 0: the mother
// board of a main-board view, whose double click (or "&Property") asks for
// the mother-board dialog; role 1: the extend-board view's arrow back to
// the main-board view; role 2: the main-board view's arrow to the extend
// board. A right click offers the mother-board dialog, a reset of the
// mother board and the node's activation or deactivation, each asked first.
// The creator connects the signals.
#ifndef KESTRUN_RUV1000ICONBUTTON_H
#define KESTRUN_RUV1000ICONBUTTON_H

#include <QLabel>

#include "widgets/ruvformreads.h"

class QAction;
class QEvent;
class QMenu;
class QMouseEvent;

class Ruv1000IconButton : public QLabel {
    Q_OBJECT
public:
    enum Role { RoleMotherBoard = 0, RoleBackToMainBoard = 1, RoleToExtendBoard = 2 };
    // One of the menu's actions on the mother board or the node.
    struct Confirmed;

    explicit Ruv1000IconButton(QWidget *parent = nullptr);

    void setNodeNo(int node) { nodeNo_ = static_cast<unsigned char>(node); }
    unsigned char nodeNo() const { return nodeNo_; }
    void setRole(int role);
    int role() const { return role_; }

    QMenu *menu() const { return menu_; }
    // Opens Activate or Deactivate by the node's state (read false: shuts both).
    void showNodeState(bool read, bool nodeActive);
    QAction *propertyAction() const { return propertyAction_; }
    QAction *resetAction() const { return resetAction_; }
    QAction *activateAction() const { return activateAction_; }
    QAction *deactivateAction() const { return deactivateAction_; }

signals:
    void executeRuv1000MotherBrdCfgDialog(int nodeno);
    void executeRuv1000MotherBrdDialog();
    void executeRuv1000ExtendBrdDialog();

public slots:
    void propertyActionProc(bool checked = false);
    void resetActionProc(bool checked = false);
    void activateActionProc(bool checked = false);
    void deactivateActionProc(bool checked = false);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    // Asks, makes the call on the node, reports the outcome.
    void runConfirmed(const Confirmed &action);

    unsigned char nodeNo_ = 255;
    int role_ = RoleMotherBoard;
    QMenu *menu_ = nullptr;
    QAction *propertyAction_ = nullptr;
    QAction *resetAction_ = nullptr;
    QAction *activateAction_ = nullptr;
    QAction *deactivateAction_ = nullptr;
    // The network when the menu opened: its entries' writes are held to it.
    RuvFormReads::Stamp shown_ = RuvFormReads::Stamp::now();
};

#endif
