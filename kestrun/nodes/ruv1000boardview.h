// What the RUV1000 and RUV300 board views (the two main-board views and the
// extend-board view) share: a top-level window under the main window's
// parent showing one chassis picture, on which board position icons sit;
// the node dialog they read (their context); and the analogue pictures and
// links they draw from the node dialog's analogue list.
#ifndef KESTRUN_RUV1000BOARDVIEW_H
#define KESTRUN_RUV1000BOARDVIEW_H

#include "widgets/ruvdialog.h"

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QPointer>

#include <vector>

#include "boards/ruvboard.h"
#include "ruv1000nodepropertydlg.h"

class QEvent;
class QLabel;
class RuvBoardTagIcon;

class Ruv1000BoardView : public RuvDialog {
    Q_OBJECT
public:
    Ruv1000NodePropertyDlg *context() const { return context_; }
    QLabel *chassisLabel() const { return chassisLabel_; }

    // A picture of the views, loaded once.
    static QPixmap picture(const QString &path);
    // Gives an icon a picture (null or empty: keeps what it shows) and its
    // size.
    static void showPicture(RuvBoardTagIcon *icon, const QString &path);
    static void showPicture(RuvBoardTagIcon *icon, const char *path);

public slots:
    // The node dialog this view reads; set once, right after construction.
    virtual void updateContext(Ruv1000NodePropertyDlg *context);

protected:
    // title: the window title's source text, in the concrete class's
    // translation context.
    Ruv1000BoardView(QWidget *parent, const char *title, const char *chassisPicture);

    void changeEvent(QEvent *event) override;

    // A position icon on parent at at, with its picture and the arrow cursor
    // (analogue and memory positions) or its own pointing hand.
    static RuvBoardTagIcon *makeIcon(QWidget *parent, QPoint at, const char *path, bool arrowCursor);
    // Plain pictures and records of analogue positions: icon k shows entry
    // first + k of analogs.
    static void showAnalogs(const QList<RuvBoardTagIcon *> &icons, int first, const std::vector<RUVBOARD> &analogs,
                            bool withMobiles);
    // Link pictures of the linked ports among first..first+icons-1, read
    // from the MC.
    void showLinks(const QList<RuvBoardTagIcon *> &icons, int first, const std::vector<RUVBOARD> &analogs,
                   bool withMobiles);
    // Back where Qt would show the window at first: normal, in front, at
    // the views' place.
    void showInFront();

    // The window title in the current language (the concrete class's
    // constructor calls it once).
    void retranslateUi();

    QPointer<Ruv1000NodePropertyDlg> context_;

private:

    const char *title_;
    QLabel *chassisLabel_ = nullptr;
};

#endif
