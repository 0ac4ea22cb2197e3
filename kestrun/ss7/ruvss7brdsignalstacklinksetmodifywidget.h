// Link-set pane: emits sendModifyLinkSetSucceed after it wrote its link set.
// The page shows and fills it; its form comes with the SS7 editors.
#ifndef KESTRUN_RUVSS7BRDSIGNALSTACKLINKSETMODIFYWIDGET_H
#define KESTRUN_RUVSS7BRDSIGNALSTACKLINKSETMODIFYWIDGET_H

#include <QFrame>

class RuvSS7BrdSignalStackLinkSetModifyWidget : public QFrame {
    Q_OBJECT
public:
    explicit RuvSS7BrdSignalStackLinkSetModifyWidget(QWidget *parent);

signals:
    void sendModifyLinkSetSucceed(int stackId, int linksetId);
};

#endif
