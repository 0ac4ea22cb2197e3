/*
 * Lets the operator edit batch text, load and save it, and run it line by line against the SS7
 * boards it names. Loading and saving go from chooseFile to the static readTextFile and
 * writeTextFile, which give back success or a reason for the slot to report. A run parses what the
 * editor holds at that moment, saved or not, and passes each run line through runEntry to
 * appendResult. The editor's modified flag and the contents of the result view decide together
 * whether closing has to ask.
 */
#include "ruvss7batchconfigcicgrp.h"

#include <QBitmap>
#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QTextBrowser>
#include <QTextCodec>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTime>
#include <QVBoxLayout>

#include <cstring>

#include <telvord.h>

#include "ruv.h"
#include "widgets/ruvconsolewindow.h"
#include "widgets/ruvpixmap.h"

namespace {


// Indexed by the Button enum, so the order must follow kLoad, kSave, kRun, kCancel, kDetail. The
// macro only marks the texts for translation; tr() looks them up in retranslateUi.
const char *const kButtonTexts[RuvSS7BatchConfigCicGrp::kButtons] = {
    QT_TRANSLATE_NOOP("RuvSS7BatchConfigCicGrp", "Load Config..."),
    QT_TRANSLATE_NOOP("RuvSS7BatchConfigCicGrp", "Save Config..."),
    QT_TRANSLATE_NOOP("RuvSS7BatchConfigCicGrp", "Batch Config"),
    QT_TRANSLATE_NOOP("RuvSS7BatchConfigCicGrp", "Cancel"),
    QT_TRANSLATE_NOOP("RuvSS7BatchConfigCicGrp", "Detail>>>"),
};

// What each command sends and says.
struct CommandRow {
    const char *success;
    // Ends in a colon because runEntry appends Telvord's error text straight after it.
    const char *failure;
};
// runEntry indexes this by the entry's command code, so the rows have to stay in step with the
// values of kReset, kBlock and kUnblock. A new command needs a row here as well as a case there.
const CommandRow kCommands[] = {
    {QT_TRANSLATE_NOOP("RuvSS7BatchConfigCicGrp", "Reset circuit group success!"),
     QT_TRANSLATE_NOOP("RuvSS7BatchConfigCicGrp", "Reset circuit group failure.Reason:")},
    {QT_TRANSLATE_NOOP("RuvSS7BatchConfigCicGrp", "Block circuit group success!"),
     QT_TRANSLATE_NOOP("RuvSS7BatchConfigCicGrp", "Block circuit group failure.Reason:")},
    {QT_TRANSLATE_NOOP("RuvSS7BatchConfigCicGrp", "Unblock circuit group success!"),
     QT_TRANSLATE_NOOP("RuvSS7BatchConfigCicGrp", "Unblock circuit group failure.Reason:")},
};

QString shown(const QString &path) { return QDir::toNativeSeparators(path); }

}  // namespace

RuvSS7BatchConfigCicGrp::RuvSS7BatchConfigCicGrp(QWidget *parent) : RuvDialog(parent)
{
    RuvConsoleWindow::adopt(this, parent);
    editor_ = new QTextEdit(this);
    editor_->setMinimumSize(500, 400);
    editor_->setFrameShape(QFrame::WinPanel);
    editor_->setFrameShadow(QFrame::Sunken);
    // Pasted formatting is dropped, so what the editor shows is what gets saved and parsed.
    editor_->setAcceptRichText(false);

    auto *row = new QHBoxLayout;
    const QPixmap arrow = RuvPixmap::whiteMasked(QStringLiteral(":/images/ss7_batch_config_to_right.bmp"));
    for (int b = 0; b < kButtons; ++b) {
        buttons_[b] = new QPushButton(this);
        buttons_[b]->setMinimumSize(100, 30);
        buttons_[b]->setMaximumSize(100, 30);
        row->addWidget(buttons_[b]);
        if (b == kLoad || b == kSave) {
            auto *picture = new QLabel(this);
            picture->setFixedSize(40, 30);
            picture->setPixmap(arrow);
            row->addWidget(picture);
        }
    }
    row->addStretch();

    results_ = new QTextBrowser(this);
    results_->setFixedHeight(200);
    results_->setFrameShape(QFrame::WinPanel);
    results_->setFrameShadow(QFrame::Sunken);
    // A newline inside an appended text starts a new block, so a reason of several lines counts as
    // several against this limit.
    results_->document()->setMaximumBlockCount(kMaxResultLines);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(editor_);
    layout->addLayout(row);
    layout->addWidget(results_);

    // The buttons act on press.
    connect(buttons_[kLoad], &QPushButton::pressed, this, &RuvSS7BatchConfigCicGrp::loadConfigFileSlot);
    connect(buttons_[kSave], &QPushButton::pressed, this, &RuvSS7BatchConfigCicGrp::saveConfigFileSlot);
    connect(buttons_[kRun], &QPushButton::pressed, this, &RuvSS7BatchConfigCicGrp::batchConfigSlot);
    connect(buttons_[kCancel], &QPushButton::pressed, this, &QWidget::close);
    connect(buttons_[kDetail], &QPushButton::pressed, this, &RuvSS7BatchConfigCicGrp::showDetailSlot);
    retranslateUi();
}

RuvSS7BatchConfigCicGrp::~RuvSS7BatchConfigCicGrp() = default;

// Runs once at the end of construction, when the buttons exist, and again on a language change.
// Result lines already written keep the language they were made in.
void RuvSS7BatchConfigCicGrp::retranslateUi()
{
    setWindowTitle(tr("Batch Config CiC Groups"));
    for (int b = 0; b < kButtons; ++b)
        buttons_[b]->setText(tr(kButtonTexts[b]));
}

void RuvSS7BatchConfigCicGrp::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    RuvDialog::changeEvent(event);
}

// Hiding first makes this a fresh show even for an open window, and clearing the state brings back
// a minimized or maximized one. The QDialog qualifier is needed: a plain show() would call this
// method again.
void RuvSS7BatchConfigCicGrp::show()
{
    hide();
    setWindowState(Qt::WindowNoState);
    move(200, 120);
    QDialog::show();
}

// Loading and saving clear the modified flag. No method here empties the result view, so once a
// run has written its mark, closing keeps asking.
bool RuvSS7BatchConfigCicGrp::holdsUnsaved() const
{
    return editor_->document()->isModified() || !results_->document()->isEmpty();
}

QString RuvSS7BatchConfigCicGrp::unsavedQuestion() const
{
    return tr("Warning: the batch text is not saved or its results are shown. Close the window and discard them?");
}

void RuvSS7BatchConfigCicGrp::closeEvent(QCloseEvent *event)
{
    // The window goes with its text and results: not without asking while
    // the text is unsaved or results are shown (Escape, Cancel, Close All).
    if (!closeConfirmed(event))
        return;
    QDialog::closeEvent(event);
    // Emitted only when the close went through. The receiver gets this window's pointer, and
    // nothing in this method touches the object after the emit.
    if (event->isAccepted())
        emit destroyMyself(this);
}

void RuvSS7BatchConfigCicGrp::showDetailSlot() { emit showSS7BatchConfigCicGrpWidget(node_); }

// ---- Files --------------------------------------------------------------------------

QString RuvSS7BatchConfigCicGrp::startPath() const
{
    // The default name goes through tr(), so a translation can change it. Once lastPath_ is set,
    // both dialogs start from that file.
    return lastPath_.isEmpty() ? QDir(appDirPath).filePath(tr("BatchCic.ini")) : lastPath_;
}

// Both slots take an empty return as a cancel and change nothing. Being virtual, it lets a
// subclass supply a path without a dialog.
QString RuvSS7BatchConfigCicGrp::chooseFile(bool save, const QString &start)
{
    return save ? QFileDialog::getSaveFileName(this, tr("save"), start, tr("*.ini;;*"))
                : QFileDialog::getOpenFileName(this, tr("open"), start, tr("*.ini;;*"));
}

// *text is cleared first and filled only at the very end, so each false return leaves it empty
// with *error set. On success *error is not touched.
bool RuvSS7BatchConfigCicGrp::readTextFile(const QString &path, QString *text, QString *error)
{
    text->clear();
    const QFileInfo info(path);
    // A path that does not exist passes here and fails at open, which supplies the system's own
    // reason. Directories and devices are turned away before they are opened.
    if (info.exists() && !info.isFile()) {
        *error = tr("%1 is not a regular file.").arg(shown(path));
        return false;
    }
    // Exactly 1048576 bytes are still accepted; 1048577 are refused.
    if (info.size() > kMaxFileBytes) {
        *error = tr("%1 is larger than 1 MiB.").arg(shown(path));
        return false;
    }
    QFile file(path);
    // Text mode turns CR LF into LF, so the editor and the parser see one kind of line end.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("%1: %2").arg(shown(path), file.errorString());
        return false;
    }
    // One byte more than allowed tells a file that grew meanwhile.
    const QByteArray bytes = file.read(kMaxFileBytes + 1);
    // A short or empty read is no proof of failure, so the device's error state is asked.
    if (file.error() != QFileDevice::NoError) {
        *error = QStringLiteral("%1: %2").arg(shown(path), file.errorString());
        return false;
    }
    if (bytes.size() > kMaxFileBytes) {
        *error = tr("%1 is larger than 1 MiB.").arg(shown(path));
        return false;
    }
    // Without the state, bad bytes would turn into replacement characters unnoticed, and a later
    // save would write those over the operator's data.
    QTextCodec::ConverterState state;
    const QString decoded = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars > 0) {
        *error = tr("%1 is not UTF-8 text.").arg(shown(path));
        return false;
    }
    *text = decoded;
    return true;
}

bool RuvSS7BatchConfigCicGrp::writeTextFile(const QString &path, const QString &text, QString *error)
{
    // The limit counts encoded bytes, as in readTextFile, not characters: 600000 two-byte
    // characters make 1200000 bytes and are refused.
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() > kMaxFileBytes) {
        *error = tr("%1 is larger than 1 MiB.").arg(shown(path));
        return false;
    }
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        *error = tr("%1 is not a regular file.").arg(shown(path));
        return false;
    }
    // Written beside it and renamed over it: a failure keeps the old file.
    QSaveFile file(path);
    // The order matters: commit() is reached only after a complete write. The file is opened
    // without text mode, so a file loaded with CR LF line ends is written back with LF.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = QStringLiteral("%1: %2").arg(shown(path), file.errorString());
        return false;
    }
    return true;
}

void RuvSS7BatchConfigCicGrp::loadConfigFileSlot()
{
    const QString path = chooseFile(false, startPath());
    if (path.isEmpty())
        return;
    // Remembered even if the read then fails, so the next dialog starts at the same place. On
    // failure the editor keeps its text and modified flag.
    lastPath_ = path;
    QString text, error;
    if (!readTextFile(path, &text, &error)) {
        reportFailureText(tr("Open file Error...") + QLatin1Char('\n') + error);
        return;
    }
    editor_->setPlainText(text);
    editor_->document()->setModified(false);
}

void RuvSS7BatchConfigCicGrp::saveConfigFileSlot()
{
    const QString text = editor_->toPlainText();
    // An empty editor opens no dialog, so this button cannot replace a file with nothing.
    if (text.isEmpty())
        return;
    const QString path = chooseFile(true, startPath());
    if (path.isEmpty())
        return;
    QString error;
    if (!writeTextFile(path, text, &error)) {
        reportFailureText(tr("Save file Error...") + QLatin1Char('\n') + error);
        return;
    }
    // Reached only after a successful write: a failed save leaves the text counted as unsaved and
    // the earlier path in place.
    lastPath_ = path;
    editor_->document()->setModified(false);
}

// ---- Running ------------------------------------------------------------------------------

QString RuvSS7BatchConfigCicGrp::runEntry(const BATCH_CIC_FILE_ENTRY &e) const
{
    const auto log = static_cast<uint8_t>(log2FileFlag);
    const CIC_GROUP &g = e.group.grp;
    // Circuits 1 to 31 of the span answer only when a CIC group covers it.
    const SpanChRange range{g.ucNodeNo, g.ucTrunkBrdNo, g.ucSpan, 1, 31};
    SpanChCicStatus states;
    std::memset(&states, 0, sizeof states);
    // A read the MC left unanswered (or the gate left out after an earlier
    // time-out) says nothing of the span: the line was not tried.
    const auto unread = [this] {
        // Asks for the last error, so it has to run straight after the failing read, before
        // another Telvord call.
        return OAM_sr_lasterr() == OAM_ERR_TIMEOUT ? tr("Not tried: the MC did not answer.")
                                                   : tr("Error.Reason:Not Setup");
    };
    // The two reads serve only as a gate: their return codes count, and the states they fill in
    // are not looked at. A command goes out only if the local and the remote read both return 0.
    if (OAM_ss7_get_local_cicgrp(&range, &states, log) != 0)
        return unread();
    std::memset(&states, 0, sizeof states);
    if (OAM_ss7_get_remote_cicgrp(&range, &states, log) != 0)
        return unread();
    // The command goes to the SS7 board named on the line, which is given separately from the
    // trunk board whose span was just read.
    const BRD_VALUE board{e.ss7Node, e.ss7Brd, {0, 0}};
    int result = 0;
    switch (e.command) {
    case BATCH_CIC_FILE_ENTRY::kReset:
        result = OAM_ss7_grs(board, 1, &e.group.grp);
        break;
    case BATCH_CIC_FILE_ENTRY::kBlock:
        result = OAM_ss7_cgb(board, 1, &e.group);
        break;
    case BATCH_CIC_FILE_ENTRY::kUnblock:
        result = OAM_ss7_cgu(board, 1, &e.group);
        break;
    // This return also guards the table lookup below, which only the three known commands reach.
    default:
        return tr("No specified command type.");
    }
    const CommandRow &row = kCommands[e.command];
    if (result == 0)
        return tr(row.success);
    // Telvord's own text of the error, as it has it.
    return tr(row.failure) + telvordFailureText();
}

void RuvSS7BatchConfigCicGrp::appendResult(const QString &line)
{
    // Plain text: a reason from Telvord may look like markup ("<M>...").
    QTextCursor cursor(results_->document());
    cursor.movePosition(QTextCursor::End);
    // The first line goes into the block an empty document already has; inserting one there would
    // leave a blank line on top.
    if (!results_->document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(line);
}

// Run 3 begun at 14:05:09 gives "---- Run 3 at 14:05:09 ----".
QString RuvSS7BatchConfigCicGrp::runMark(int run, const QTime &at)
{
    return tr("---- Run %1 at %2 ----").arg(run).arg(at.toString(QStringLiteral("HH:mm:ss")));
}

void RuvSS7BatchConfigCicGrp::batchConfigSlot()
{
    // Results of earlier runs stay above: each run starts under its own mark.
    appendResult(runMark(++runs_, QTime::currentTime()));
    // Replaces the entries of the run before, so entries() shows the lines of the latest run.
    entries_ = parseBatchCicText(editor_->toPlainText());
    for (const BATCH_CIC_FILE_ENTRY &e : entries_) {
        // A bad line is reported and passed over; the lines after it still run.
        if (e.runFlag == BATCH_CIC_FILE_ENTRY::kBadLine) {
            appendResult(tr("Error: line %1 breaks the batch format (every field a number of 0 to 255); nothing "
                            "was run for it.")
                             .arg(e.lineNo));
            continue;
        }
        // A flag other than 1 skips the line without leaving a result.
        if (e.runFlag != 1)
            continue;
        appendResult(batchCicLineHead(e) + runEntry(e));
    }
    results_->moveCursor(QTextCursor::End);
}
