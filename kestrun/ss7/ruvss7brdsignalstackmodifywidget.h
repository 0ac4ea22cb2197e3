// Stack pane: emits sendModifyStackSucceed after it wrote its stack.
// The page shows and fills it; its form comes with the SS7 editors.
#ifndef KESTRUN_RUVSS7BRDSIGNALSTACKMODIFYWIDGET_H
#define KESTRUN_RUVSS7BRDSIGNALSTACKMODIFYWIDGET_H

#include <QFrame>

class RuvSS7BrdSignalStackModifyWidget : public QFrame {
    Q_OBJECT
public:
    explicit RuvSS7BrdSignalStackModifyWidget(QWidget *parent);

signals:
    void sendModifyStackSucceed(int stackId);
};

#endif
