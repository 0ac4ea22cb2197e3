// The "RCSPT" tab of the mother-board dialogs: the node's reference clock
// source priority list (MotherBoardRcsptCfgFrame).
#ifndef KESTRUN_MOTHERRCSPTTAB_H
#define KESTRUN_MOTHERRCSPTTAB_H

#include <QWidget>

class MotherBoardRcsptCfgFrame;

class MotherRcsptTab : public QWidget {
    Q_OBJECT
public:
    explicit MotherRcsptTab(QWidget *parent = nullptr);

    MotherBoardRcsptCfgFrame *rcsptFrame = nullptr;
};

#endif
