#include "messagelogdrawer.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

// Every log block says its direction: a block that leaves it open has its
// text scanned for one each time the layout moves it, which a new line at
// the top does to every block below.
QTextBlockFormat lineFormat()
{
    QTextBlockFormat format;
    format.setLayoutDirection(Qt::LeftToRight);
    return format;
}

}  // namespace

void MessageLogDrawer::drawAll(QTextDocument *doc, const QStringList &lines)
{
    // One block per line, as append() would make, but laid out once.
    doc->clear();
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    cursor.setBlockFormat(lineFormat());
    bool first = true;
    for (const QString &line : lines) {
        if (!first)
            cursor.insertBlock(lineFormat(), QTextCharFormat());
        cursor.insertHtml(line);
        first = false;
    }
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(lineFormat());
    cursor.endEditBlock();
    drawn_ = lines.size();
}

void MessageLogDrawer::draw(QPlainTextEdit *view, const QStringList &lines, int fresh)
{
    QTextDocument *doc = view->document();
    // The log is not kept for undo: every edit would be recorded otherwise.
    doc->setUndoRedoEnabled(false);
    const int total = lines.size();
    fresh = std::clamp(fresh, 0, total);
    // Someone else changed the view (or it is new): start over.
    const bool inStep = doc == doc_ && drawn_ > 0 && doc->blockCount() == drawn_ && drawn_ + fresh >= total;
    doc_ = doc;
    if (!inStep || fresh == total) {
        drawAll(doc, lines);
    } else {
        // Two separate edits, top and bottom: one edit spanning both would
        // be reported (and laid out again) as a change of the whole log.
        QTextCursor cursor(doc);
        cursor.beginEditBlock();
        cursor.movePosition(QTextCursor::Start);
        // Newest at the top: line 0 first, each followed by a block break
        // that pushes the older lines down.
        for (int i = 0; i < fresh; ++i) {
            cursor.insertHtml(lines.at(i));
            cursor.insertBlock(lineFormat(), QTextCharFormat());
        }
        // The new lines, as the html may have brought its own block format.
        if (fresh > 0) {
            cursor.setPosition(0, QTextCursor::KeepAnchor);
            cursor.mergeBlockFormat(lineFormat());
        }
        cursor.endEditBlock();
        // Lines the bounded list has dropped leave the bottom.
        if (drawn_ + fresh > total) {
            const QTextBlock firstGone = doc->findBlockByNumber(total);
            QTextCursor tail(doc);
            tail.setPosition(firstGone.position() - 1);
            tail.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            tail.removeSelectedText();
        }
        drawn_ = total;
    }
    QTextCursor top(doc);
    top.movePosition(QTextCursor::Start);
    view->setTextCursor(top);
}
