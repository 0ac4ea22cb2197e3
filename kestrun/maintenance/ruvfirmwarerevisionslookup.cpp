/*
 * Each look-up reads the folder named in the directory field and rebuilds the result view and
 * entries_ together, one line and one entry per image in the same order. The folder picker only
 * changes the field's text; nothing is read until the look-up button is clicked. Saving writes the
 * plain text of the view, so the file holds what is shown at that moment, failure lines included.
 */
#include "ruvfirmwarerevisionslookup.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "maintenance/imgheader.h"
#include "maintenance/ruvftpserverlauncher.h"
#include "ruv.h"
#include "widgets/ruvfilepicker.h"

// The main window is preferred as parent and the caller's is the fallback. Qt::Window keeps this a
// separate window although it has a parent.
RuvFirmwareRevisionsLookup::RuvFirmwareRevisionsLookup(QWidget *parent)
    : RuvDialog(mainWindowParent() ? mainWindowParent() : parent,
                Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    dirLabel_ = new QLabel(this);
    dirEdit_ = new QLineEdit(this);
    dirButton_ = new QPushButton(this);
    lookupButton_ = new QPushButton(this);
    auto *top = new QHBoxLayout;
    top->addWidget(dirLabel_);
    top->addWidget(dirEdit_);
    top->addWidget(dirButton_);
    top->addWidget(lookupButton_);
    list_ = new QTextBrowser(this);
    saveButton_ = new QPushButton(this);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(saveButton_);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(list_);
    layout->addLayout(bottom);

    // The default folder is worked out once here, so a later change of the current directory does
    // not alter the field.
    dirEdit_->setText(firmwareImageFolder());
    lookupButton_->setFocus();
    setMinimumSize(600, 600);
    retranslateUi();
    connect(dirButton_, &QPushButton::clicked, this, &RuvFirmwareRevisionsLookup::dirBtnProc);
    connect(lookupButton_, &QPushButton::clicked, this, &RuvFirmwareRevisionsLookup::lookupBtnProc);
    connect(saveButton_, &QPushButton::clicked, this, &RuvFirmwareRevisionsLookup::saveBtnProc);
}

// Rows already listed keep the language they were looked up in; only the title, label and buttons
// change.
void RuvFirmwareRevisionsLookup::retranslateUi()
{
    setWindowTitle(tr("Firmware Revisions Look Up"));
    dirLabel_->setText(tr("Directory: "));
    dirButton_->setText(tr("..."));
    lookupButton_->setText(tr("Look Up"));
    saveButton_->setText(tr("Save"));
}

void RuvFirmwareRevisionsLookup::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

// The three numbers are filled in by one arg() call: parts 1, 2 and 3 give "V1.2.3".
QString RuvFirmwareRevisionsLookup::revisionText(unsigned word)
{
    const ImgRevision r = imgRevisionParts(word);
    return tr("V%1.%2.%3").arg(QString::number(r.major), QString::number(r.minor), QString::number(r.build));
}

void RuvFirmwareRevisionsLookup::dirBtnProc()
{
    const QString folder = RuvFilePicker::folder(this, QString(), QString());
    // An empty answer from the picker leaves the folder in the field as it was.
    if (!folder.isEmpty())
        dirEdit_->setText(folder);
}

void RuvFirmwareRevisionsLookup::lookupBtnProc()
{
    // Both are emptied first, so repeated look-ups do not add up and a folder that does not exist
    // leaves an empty list.
    list_->clear();
    entries_.clear();
    const QString folder = dirEdit_->text();
    // Files only, no hidden ones, as the file system lists them.
    const QStringList names = QDir(folder).entryList(QDir::Files, QDir::Unsorted);
    for (const QString &name : names) {
        // The suffix must match in case: "a.out" is listed, "a.OUT" is not.
        if (!name.endsWith(QLatin1String(".out"), Qt::CaseSensitive))
            continue;
        // A fresh zeroed buffer for each file keeps one image's header bytes out of the next one's
        // result.
        unsigned char copy[kImgRevisionCopy] = {};
        const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + name);
        const bool read = imgHeaderRead(path.constData(), copy) == 0;
        const QString revision =
            read ? revisionText(imgRevisionWord(copy)) : tr("Error: Get firmware revisions fail!");
        // The entry keeps the unescaped texts; only the line for the view is escaped.
        entries_.append({name, revision, read});
        // A file name is text, never markup.
        const QString line = (name + QStringLiteral(" : ") + revision).toHtmlEscaped();
        list_->append(read
                          ? QStringLiteral("<span>%1</span>").arg(line)
                          : QStringLiteral("<font color=red>%1</font>").arg(line));
    }
}

void RuvFirmwareRevisionsLookup::saveBtnProc()
{
    const QString file = RuvFilePicker::saveFile(this, tr("Save File"), QStringLiteral("revision.txt"), tr("Images (*.*)"));
    if (file.isEmpty())
        return;
    QSaveFile out(file);
    // QSaveFile replaces the target only in commit(), which runs only after a good write, so a
    // failure leaves an existing file untouched. An empty list writes 0 bytes and still counts as
    // written.
    const bool written = out.open(QIODevice::WriteOnly | QIODevice::Text) &&
                         out.write(list_->toPlainText().toUtf8()) >= 0 && out.commit();
    if (!written)
        logFailureText(tr("Error: failed to write the file %1 [%2]").arg(file, out.errorString()));
}
