// What the mother-board and analogue-board statistics pages share: a node's
// board 0 of a few statistics types, reached through two event signals,
// with a fixed number of counters at the start of the private part.
#ifndef KESTRUN_NODESTATINFOPAGE_H
#define KESTRUN_NODESTATINFOPAGE_H

#include <QVector>

#include "oameventprocessor.h"
#include "statinfotabpage.h"
#include "telvord.h"

class NodeStatinfoPage : public StatinfoTabPage {
    Q_OBJECT
public:
    using StatSignal = void (OamEventProcessor::*)(const RUVDEV_STATINFO *);

    // Board 0 always; clears nothing and asks for nothing; the labels are
    // set again for the new type.
    void updateNodeNo(int nodeNo, int statType);

public slots:
    // Shows the record when it is for the page's node, board 0 and type,
    // and the type is one of the page's own.
    void updateStatinfo(const RUVDEV_STATINFO *statinfo);

protected:
    NodeStatinfoPage(QWidget *parent, int rowCount, QVector<int> ownTypes, StatSignal first, StatSignal second);

    virtual void retranslateUi() = 0;
    void changeEvent(QEvent *event) override;

private:
    QVector<int> ownTypes_;
};

#endif
