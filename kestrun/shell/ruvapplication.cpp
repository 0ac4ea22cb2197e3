#include "ruvapplication.h"

#include "widgets/ruvmcgate.h"

#include <QAbstractEventDispatcher>

RuvApplication::RuvApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::awake, this, [] { RuvMcGate::endOutsidePass(); });
}

bool RuvApplication::notify(QObject *receiver, QEvent *event)
{
    const std::optional<RuvMcGate::Kind> kind = RuvMcGate::passKindOf(event->type(), event->spontaneous());
    if (!kind)
        return QApplication::notify(receiver, event);
    RuvMcGate::beginPass(*kind, false);
    struct PassEnd {
        ~PassEnd() { RuvMcGate::endPass(); }
    } end;
    return QApplication::notify(receiver, event);
}
