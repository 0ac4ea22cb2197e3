// The alarm frame of a fibre's high-order page: tab 0 the line multiplex
// alarm page, then one tab per high-order path of the line multiplex type
// (one or three). All three path pages live as long as the frame, shown as
// tabs or not. Passive: the page's refresh writes the pages.
#ifndef KESTRUN_RUVFIBERBRDABOUTALARMINFORMATIONWIDGET_H
#define KESTRUN_RUVFIBERBRDABOUTALARMINFORMATIONWIDGET_H

#include <QFrame>
#include <QList>

class QEvent;
class QTabWidget;
class RuvFiberBrdHighOrderPath_0_AlarmStatusTabPage;
class RuvFiberBrdLineMultiplexAlarmTabPage;

class RuvFiberBrdAboutAlarmInformationWidget : public QFrame {
    Q_OBJECT
public:
    explicit RuvFiberBrdAboutAlarmInformationWidget(QWidget *parent = nullptr);
    ~RuvFiberBrdAboutAlarmInformationWidget() override;

    QTabWidget *alarmTabWidget() const { return tabs_; }
    RuvFiberBrdLineMultiplexAlarmTabPage *lineMultiplexAlarmTabPage() const { return linePage_; }
    // Index = high-order path 0 to 2.
    const QList<RuvFiberBrdHighOrderPath_0_AlarmStatusTabPage *> &highOrderPathAlarmTabPages() const
    {
        return pathPages_;
    }
    int shownPathCount() const { return shownPaths_; }

    // Shows the first pathNum (0 to 3) path pages as tabs after the line
    // tab; the current tab stays, or the line tab becomes current when the
    // current one goes.
    void updateHighOrderPathAlarmTabPages(int pathNum);

    // Re-titles the tabs; the shown path tabs stay.
    void retranslateUi();

protected:
    void changeEvent(QEvent *event) override;

private:
    QTabWidget *tabs_ = nullptr;
    RuvFiberBrdLineMultiplexAlarmTabPage *linePage_ = nullptr;
    QList<RuvFiberBrdHighOrderPath_0_AlarmStatusTabPage *> pathPages_;
    int shownPaths_ = 0;
};

#endif
