// Route-set pane: emits sendModifyStackRouteSetSucceed after it wrote its route set.
// The page shows and fills it; its form comes with the SS7 editors.
#ifndef KESTRUN_RUVSS7BRDSIGNALSTACKROUTESETMODIFYWIDGET_H
#define KESTRUN_RUVSS7BRDSIGNALSTACKROUTESETMODIFYWIDGET_H

#include <QFrame>

class RuvSS7BrdSignalStackRouteSetModifyWidget : public QFrame {
    Q_OBJECT
public:
    explicit RuvSS7BrdSignalStackRouteSetModifyWidget(QWidget *parent);

signals:
    void sendModifyStackRouteSetSucceed(int stackId, int routesetId);
};

#endif
