// The message log's redraw: the view always shows the list, newest first,
// and a redraw lays out only the new lines (older blocks stay as they were).
#include "messagelogdrawer.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace {

QString line(int n) { return QStringLiteral("<font color=red>line %1</font>").arg(n); }

QStringList shown(const QPlainTextEdit &view)
{
    return view.document()->toPlainText().split(QLatin1Char('\n'));
}

QStringList plain(const QStringList &lines)
{
    QStringList out;
    for (const QString &l : lines)
        out << QTextDocumentFragment::fromHtml(l).toPlainText();
    return out;
}

}  // namespace

TEST(MessageLogDrawer, ShowsTheBoundedListNewestFirstTouchingOnlyWhatChanged)
{
    constexpr int kBound = 50;
    QPlainTextEdit view;
    MessageLogDrawer drawer;
    QStringList lines;
    int next = 0;
    // Characters the document reports changed (text and formats) in one draw.
    int touched = 0;
    QObject::connect(view.document(), &QTextDocument::contentsChange,
                     [&](int, int removed, int added) { touched += removed + added; });
    const int lineChars = QTextDocumentFragment::fromHtml(line(100)).toPlainText().size() + 1;  // with its break
    struct Step {
        int added;
        bool whole;  // drawn from scratch
    };
    // A full log first; then each new line pushes the oldest out.
    const Step steps[] = {{kBound - 2, true}, {1, false}, {1, false}, {3, false}, {10, false}, {0, false}};
    for (const Step &s : steps) {
        SCOPED_TRACE(next);
        int dropped = 0;
        for (int i = 0; i < s.added; ++i) {
            lines.prepend(line(next++));
            while (lines.size() > kBound) {
                lines.removeLast();
                ++dropped;
            }
        }
        touched = 0;
        drawer.draw(&view, lines, s.added);
        EXPECT_EQ(shown(view), plain(lines));
        EXPECT_EQ(view.document()->blockCount(), lines.size());
        EXPECT_EQ(view.textCursor().position(), 0);
        // The new lines go in and the dropped ones out; the rest is left alone
        // (a whole redraw would touch every line: kBound of them).
        if (!s.whole) {
            EXPECT_LE(touched, 3 * (s.added + dropped) * lineChars);
        }
    }
    EXPECT_TRUE(view.document()->toHtml().contains(QStringLiteral("#ff0000")));
    // Every block, old or new, says its direction: otherwise each new line
    // has the layout scan the text of every block below for one.
    for (QTextBlock b = view.document()->begin(); b.isValid(); b = b.next())
        ASSERT_EQ(b.blockFormat().layoutDirection(), Qt::LeftToRight) << b.blockNumber();
}

TEST(MessageLogDrawer, ViewChangedBehindItsBackIsDrawnAgainWhole)
{
    QPlainTextEdit view;
    MessageLogDrawer drawer;
    QStringList lines{line(1), line(0)};
    drawer.draw(&view, lines, 2);
    view.appendPlainText(QStringLiteral("stranger"));
    lines.prepend(line(2));
    drawer.draw(&view, lines, 1);
    EXPECT_EQ(shown(view), plain(lines));

    // Emptied (the log was cleared): the next draw starts from scratch.
    view.clear();
    drawer.reset();
    lines = QStringList{line(3)};
    drawer.draw(&view, lines, 1);
    EXPECT_EQ(shown(view), plain(lines));
}
