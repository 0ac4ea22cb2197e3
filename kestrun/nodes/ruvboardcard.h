// What the four board cards (mother board and extend board of the RUV4000
// and RUV6000) share: a small window whose picture is the mother-board
// icon, on which the node dialog's slot icons are borrowed and placed once a
// second, and a share of the node dialog's refresh while the card is open.
#ifndef KESTRUN_RUVBOARDCARD_H
#define KESTRUN_RUVBOARDCARD_H

#include "widgets/ruvdialog.h"
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include "ruvboardtagicon.h"
#include "ruvchassisnodedialog.h"

class QCloseEvent;
class QEvent;
class RuvMainBoardIcon;

class RuvBoardCard : public RuvDialog {
    Q_OBJECT
public:
    // What tells the cards apart.
    struct Traits {
        const char *title;
        bool translatedTitle;
        const char *picture;
        int boardKind;          // 0 mother-board card, 1 extend-board card
        const char *missingNodeDialog;  // box text (%s file, %d line) without a node dialog
    };

    ~RuvBoardCard() override;

    RuvMainBoardIcon *mainBoardIcon() const { return mainBoardIcon_; }
    int nodeNo() const { return nodeNo_; }
    void setNodeDialog(RuvChassisNodeDialog *dialog) { nodeDialog_ = dialog; }
    RuvChassisNodeDialog *nodeDialog() const { return nodeDialog_; }
    QTimer *cardTimer() { return &cardTimer_; }
    const QList<RuvBoardTagIcon *> &tSlotIconsCopy() const { return tSlotIconsCopy_; }
    const QList<RuvBoardTagIcon *> &cSlotIconsCopy() const { return cSlotIconsCopy_; }

public slots:
    // A card is shown only through execute().
    int exec() override { return 0; }
    void open() override {}
    void execute();
    void updateNodeNo(int No);
    void updateMainBoard();

protected:
    RuvBoardCard(QWidget *parent, const Traits &traits, Qt::WindowFlags f = {});
    // Puts the model's mother-board icon into the card (constructors of the
    // model classes).
    void setMainBoardIcon(RuvMainBoardIcon *icon);

    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    void startCardTimer(int intervalMs);
    void stopCardTimer();
    // The box of a missing node dialog or too-short icon lists, naming the
    // source file's base name and the line.
    void reportAt(const char *format, int line, bool error);

    const Traits &traits_;
    RuvMainBoardIcon *mainBoardIcon_ = nullptr;
    int nodeNo_ = -1;
    QPointer<RuvChassisNodeDialog> nodeDialog_;
    QList<RuvBoardTagIcon *> tSlotIconsCopy_;
    QList<RuvBoardTagIcon *> cSlotIconsCopy_;
    QTimer cardTimer_;
};

#endif
