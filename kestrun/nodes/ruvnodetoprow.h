// The top row every node property dialog shows: the node number, its
// state, address and netmask, "Modify IP Address", and the menu a right
// click on the row opens (activate, deactivate, modify IP). The widgets
// are children of the dialog, which lays them out and sets their limits.
#ifndef KESTRUN_RUVNODETOPROW_H
#define KESTRUN_RUVNODETOPROW_H

#include <QObject>

#include <telvord.h>

#include "widgets/ruvformreads.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QMouseEvent;
class QPushButton;
class QWidget;

class RuvNodeTopRow : public QObject {
    Q_OBJECT
public:
    // A right click at or above this y (in the dialog) is on the row.
    static constexpr int kHeight = 34;

    explicit RuvNodeTopRow(QWidget *dialog);

    QLabel *nodeNoLabel = nullptr;
    QLineEdit *nodeNoEdit = nullptr;
    QLabel *statusLabel = nullptr;
    QLineEdit *statusEdit = nullptr;
    QLabel *ipLabel = nullptr;
    QLineEdit *ipEdit = nullptr;
    QLabel *netmaskLabel = nullptr;
    QLineEdit *netmaskEdit = nullptr;
    QPushButton *modifyButton = nullptr;
    QMenu *nodeMenu = nullptr;
    QAction *activeAction = nullptr;
    QAction *deactiveAction = nullptr;
    QAction *modifyIpAction = nullptr;
    // Says the node became another model than the dialog draws; hidden
    // while it is the dialog's own (the dialog lays it out).
    QLabel *modelLine = nullptr;

    // The labels, the button and the menu in the current language.
    void retranslateUi();
    // Enables the menu's entries by the node state; an unread state
    // (read false) shuts them all.
    void prepareMenu(bool read, bool nodeActive);
    // A right-button press on the row pops the menu up; true when it did.
    bool popupFor(const QMouseEvent *event, bool read, bool nodeActive);
    // Takes a Net1 answer when it is one for the mother board of node: the
    // netmask edit shows its netmask (empty without a record); true then.
    bool takeNet1(const OAM_EVT_DATA *event, uint8_t node);
    // Runs the modify-IP dialog on the node's address and the shown netmask,
    // its write held to what the dialog showed (stamp).
    void modifyIp(I_NODE_INFO_EX &info, const RuvFormReads::Stamp &stamp);
    // The node's model as the MC lists it (MC node type codes; listed
    // false: not listed) against the one the dialog draws: the model line
    // says so when they differ. True when the node is the dialog's model.
    bool showModel(int node, int drawnType, bool listed, int listedType);

private:
    void showModelLine();

    // What the model line says, kept for a language change.
    int lineNode_ = -1, lineDrawn_ = -1, lineListed_ = -1;

signals:
    // Activate or Deactivate was chosen while open (a shut entry, however
    // triggered, asks for nothing).
    void activateChosen();
    void deactivateChosen();
};

#endif
