/*
 * Each picker first asks the one stored hook and opens the Qt dialog only when that hook is empty,
 * so a hook's answer returns to the caller unchecked.
 */
#include "ruvfilepicker.h"

#include <QFileDialog>

namespace {

RuvFilePicker::Hook &hook()
{
    // Built on first use and empty until setHook(), which tests as false.
    static RuvFilePicker::Hook h;
    return h;
}

}  // namespace

void RuvFilePicker::setHook(Hook h) { hook() = std::move(h); }

QString RuvFilePicker::openFile(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    if (hook())
        return hook()(Kind::OpenFile, caption, dir, filter);
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString RuvFilePicker::saveFile(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    if (hook())
        return hook()(Kind::SaveFile, caption, dir, filter);
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

QString RuvFilePicker::folder(QWidget *parent, const QString &caption, const QString &dir)
{
    // A folder has no name filter, so the hook gets an empty one.
    if (hook())
        return hook()(Kind::Folder, caption, dir, QString());
    return QFileDialog::getExistingDirectory(parent, caption, dir, QFileDialog::ShowDirsOnly);
}
