// The file and folder dialogs the console asks the operator with, behind
// one seam: tests set a hook that answers instead of a modal dialog.
#ifndef KESTRUN_RUVFILEPICKER_H
#define KESTRUN_RUVFILEPICKER_H

#include <QString>

#include <functional>

class QWidget;

class RuvFilePicker {
public:
    enum class Kind { OpenFile, SaveFile, Folder };

    // What the operator chose; empty when the dialog was cancelled.
    static QString openFile(QWidget *parent, const QString &caption, const QString &dir, const QString &filter);
    static QString saveFile(QWidget *parent, const QString &caption, const QString &dir, const QString &filter);
    // Folders only.
    static QString folder(QWidget *parent, const QString &caption, const QString &dir);

    // Test seam: while set, no dialog shows; the hook gets what the dialog
    // would have been given and answers for the operator. Empty: real dialogs.
    using Hook = std::function<QString(Kind kind, const QString &caption, const QString &dir, const QString &filter)>;
    static void setHook(Hook hook);
};

#endif
