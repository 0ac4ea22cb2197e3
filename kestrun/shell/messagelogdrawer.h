#ifndef KESTRUN_MESSAGELOGDRAWER_H
#define KESTRUN_MESSAGELOGDRAWER_H

#include <QPointer>
#include <QStringList>

class QPlainTextEdit;
class QTextDocument;

// Keeps a text view showing a log list (newest first, bounded) at the cost
// of the lines that changed: new lines go in at the top, lines the list
// dropped come off the bottom. The whole list is laid out again only when
// the view no longer holds what this drawer put there. The view is a plain
// text edit: its layout places blocks by number, so a line put in at the top
// does not move the thousands below it as a rich text layout would.
class MessageLogDrawer {
public:
    // lines is the whole log, newest first; its first `fresh` lines are new
    // since the last draw.
    void draw(QPlainTextEdit *view, const QStringList &lines, int fresh);
    // The view was emptied: the next draw starts from scratch.
    void reset() { drawn_ = 0; }
    int drawnLines() const { return drawn_; }

private:
    void drawAll(QTextDocument *doc, const QStringList &lines);

    QPointer<QTextDocument> doc_;
    int drawn_ = 0;
};

#endif
