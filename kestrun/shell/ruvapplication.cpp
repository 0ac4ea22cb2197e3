#include "ruvapplication.h"

#include "widgets/ruvmcgate.h"

#include <QAbstractEventDispatcher>
#include <QFont>

RuvApplication::RuvApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    // The console's texts are laid out for "Times" as Liberation Serif draws
    // it, and its Chinese texts for WenQuanYi Micro Hei. Named here, not left
    // to whatever the desktop's font configuration makes of "Times".
    QFont::insertSubstitutions(QStringLiteral("Times"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("WenQuanYi Micro Hei")});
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
