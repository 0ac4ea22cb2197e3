// The two per-fibre pages of the fibre board dialog, as the dialog sees
// them, and the factories that make them for each node model.
//
// For every fibre of the board the dialog makes one line multiplex and
// high-order page and one low-order mapping page (a factory that returns
// null makes no page and no tab). It then drives them only through these
// classes:
// - high-order page: fiberNo is set right after it is made, then its
//   configuration is read (updateLineMultiplexAndHighOrderMultiplexConfigInfo);
//   that read runs again at every Refresh while the page is a tab; its alarms
//   are read (updateAboutTheAlarmInformationTabPageInfo) when it becomes the
//   current tab and at Refresh while it is current.
// - low-order page: setFiberNo is called once right after it is made (it
//   builds the page's entries for that fibre); its spans are read
//   (updateVirtualSpanBoardTreeWidget) when it becomes the current tab and at
//   Refresh while it is current.
// - both: forgetSettings is called when an execute() finds the board
//   unreadable; the page, no longer a tab, then shows nothing it read and
//   its Set and Default stay shut (pressed anyway, they do nothing) until a
//   read of it works again.
// A page is made with the dialog as parent and keeps the dialog that
// RuvFiberBrdCfgDialog::of(parent) finds in its constructor (becoming a tab
// re-parents the page); it takes the node number from the dialog's nodeNo()
// at the start of every read and write. The dialog deletes its pages at the
// next execute() that finds the board and when it goes.
#ifndef KESTRUN_RUVFIBERPAGES_H
#define KESTRUN_RUVFIBERPAGES_H

#include <QWidget>

class RuvFiberBrdCfgDialog;

// Which node dialog a fibre board dialog belongs to.
enum class RuvFiberModel { Ruv4000, Ruv6000 };

class RuvFiberHighOrderPage : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // The fibre (0 or 1) of every call of the page; 255 until the dialog sets it.
    unsigned char fiberNo = 255;

    virtual void forgetSettings() = 0;

public slots:
    virtual void updateLineMultiplexAndHighOrderMultiplexConfigInfo() = 0;
    virtual void updateAboutTheAlarmInformationTabPageInfo() = 0;
};

class RuvFiberLowOrderPage : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // The fibre (0 or 1) of every call of the page; 255 until setFiberNo.
    unsigned char fiberNo = 255;

    // Sets fiberNo and builds the page's entries for that fibre.
    virtual void setFiberNo(unsigned char fiber) = 0;
    virtual void forgetSettings() = 0;

public slots:
    virtual void updateVirtualSpanBoardTreeWidget() = 0;
};

// The model's page with the dialog as parent; null while the page is not
// part of the console (each in its own source, filled by the part that
// brings the page).
RuvFiberHighOrderPage *makeFiberHighOrderPage(RuvFiberModel model, RuvFiberBrdCfgDialog *dialog);
RuvFiberLowOrderPage *makeFiberLowOrderPage(RuvFiberModel model, RuvFiberBrdCfgDialog *dialog);

#endif
