// Route pane: emits sendModifyStackRouteSucceed after it wrote its route.
// The page shows and fills it; its form comes with the SS7 editors.
#ifndef KESTRUN_RUVSS7BRDSIGNALSTACKROUTEMODIFYWIDGET_H
#define KESTRUN_RUVSS7BRDSIGNALSTACKROUTEMODIFYWIDGET_H

#include <QFrame>

class RuvSS7BrdSignalStackRouteModifyWidget : public QFrame {
    Q_OBJECT
public:
    explicit RuvSS7BrdSignalStackRouteModifyWidget(QWidget *parent);

signals:
    void sendModifyStackRouteSucceed(int stackId, int routesetId, int routeId);
};

#endif
