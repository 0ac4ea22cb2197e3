// What the RUV4000 and RUV6000 mother-board icons (the picture of a board
// card) share: the menu that opens the mother-board dialog, stops and
// resets the mother board and updates its firmware, and the double click.
// The two models differ in their menu texts and in the signal they emit.
#ifndef KESTRUN_RUVMAINBOARDICON_H
#define KESTRUN_RUVMAINBOARDICON_H

#include <QLabel>

#include "widgets/ruvformreads.h"

class QAction;
class QEvent;
class QMenu;
class QMouseEvent;
class Ruv6000FanTemperatureDlg;

class RuvMainBoardIcon : public QLabel {
    Q_OBJECT
public:
    // The menu texts of one model.
    struct Texts {
        const char *context;  // the model's class: the base constructor cannot name it
        const char *model;    // the model's name, as the fan and temperature view is titled
        const char *property;
        const char *stop;
        const char *reset;
        const char *updateFirmware;
        const char *fan;
    };

    void setBoardKind(int kind) { boardKind_ = kind; }
    void setNodeNo(unsigned char node) { nodeNo_ = node; }
    int boardKind() const { return boardKind_; }
    unsigned char nodeNo() const { return nodeNo_; }

    QMenu *boardMenu() const { return boardMenu_; }
    QAction *propertyAction() const { return propertyAction_; }
    QAction *stopAction() const { return stopAction_; }
    QAction *resetAction() const { return resetAction_; }
    QAction *updateFirmwareAction() const { return updateFirmwareAction_; }
    QAction *fanAction() const { return fanAction_; }
    // The fan and temperature view, made at the first use and kept.
    Ruv6000FanTemperatureDlg *fanTemperatureDlg() const { return fanDlg_; }

public slots:
    void propertyActionProc(bool checked = false);
    void stopActionProc(bool checked = false);
    void resetActionProc(bool checked = false);
    void updateFirmwareActionProc(bool checked = false);
    void showFanAndTemperatureActionProc(bool checked = false);

protected:
    RuvMainBoardIcon(QWidget *parent, const Texts &texts);

    // Emits the model's signal that asks for the mother-board dialog.
    virtual void emitPropertyWanted(int nodeno) = 0;
    // Texts in the context of the model's class (texts.context).
    QString trText(const char *source) const;

    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    const Texts &texts_;
    int boardKind_ = 0;
    unsigned char nodeNo_ = 0;
    QMenu *boardMenu_ = nullptr;
    QAction *propertyAction_ = nullptr;
    QAction *stopAction_ = nullptr;
    QAction *resetAction_ = nullptr;
    QAction *updateFirmwareAction_ = nullptr;
    QAction *fanAction_ = nullptr;
    Ruv6000FanTemperatureDlg *fanDlg_ = nullptr;  // a child: goes with the icon
    // The network when the menu opened: Stop and Reset are held to it.
    RuvFormReads::Stamp shown_ = RuvFormReads::Stamp::now();
};

#endif
