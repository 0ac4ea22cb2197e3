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
    RuvMcGate::watchSignals();
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::awake, this, [] { RuvMcGate::endOutsidePass(); });
}

bool RuvApplication::notify(QObject *receiver, QEvent *event)
{
    if (event->type() == QEvent::Show && receiver->isWidgetType() && static_cast<QWidget *>(receiver)->isWindow())
        RuvMcGate::windowShown(static_cast<QWidget *>(receiver));
    // A new language, or a title set anew, drops a window's mark of changed units.
    if (event->type() == QEvent::LanguageChange ||
        (event->type() == QEvent::WindowTitleChange && !receiver->property("ruvChangedMark").toString().isEmpty()))
        RuvMcGate::postMarks();
    const std::optional<RuvMcGate::Kind> kind = RuvMcGate::passKindOf(event->type(), event->spontaneous());
    if (!kind)
        return QApplication::notify(receiver, event);
    RuvMcGate::beginPass(*kind, false);
    RuvMcGate::contextBegins(receiver);
    struct PassEnd {
        ~PassEnd()
        {
            RuvMcGate::contextEnds();
            RuvMcGate::endPass();
        }
    } end;
    return QApplication::notify(receiver, event);
}
