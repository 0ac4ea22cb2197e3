// The message log's redraw: the view always shows the list, newest first,
// and a redraw lays out only the new lines (older blocks stay as they were).
#include "messagelogdrawer.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace {

QString line(int n) { return QStringLiteral("<font color=red>line %1</font>").arg(n); }

QStringList shown(const QTextBrowser &view)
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

// Marks every block now in the view, to see which ones a redraw rebuilt.
void markBlocks(QTextBrowser &view)
{
    for (QTextBlock b = view.document()->begin(); b.isValid(); b = b.next())
        b.setUserState(7);
}

int markedBlocks(const QTextBrowser &view)
{
    int n = 0;
    for (QTextBlock b = view.document()->begin(); b.isValid(); b = b.next())
        n += b.userState() == 7;
    return n;
}

}  // namespace

TEST(MessageLogDrawer, ShowsTheBoundedListNewestFirstRebuildingNothingOld)
{
    constexpr int kBound = 5;
    QTextBrowser view;
    MessageLogDrawer drawer;
    QStringList lines;
    int next = 0;
    struct Step {
        int added;
        int keptOld;  // blocks of the previous draw still in place
    };
    // The first draw builds everything; later ones add at the top and drop
    // what the bound pushes out at the bottom.
    const Step steps[] = {{3, 0}, {1, 3}, {1, 4}, {2, 3}, {4, 1}, {5, 0}, {0, 5}};
    for (const Step &s : steps) {
        SCOPED_TRACE(next);
        for (int i = 0; i < s.added; ++i) {
            lines.prepend(line(next++));
            while (lines.size() > kBound)
                lines.removeLast();
        }
        markBlocks(view);
        drawer.draw(&view, lines, s.added);
        EXPECT_EQ(shown(view), plain(lines));
        EXPECT_EQ(view.document()->blockCount(), lines.size());
        EXPECT_EQ(markedBlocks(view), s.keptOld);
        EXPECT_EQ(view.textCursor().position(), 0);
    }
    EXPECT_TRUE(view.document()->toHtml().contains(QStringLiteral("#ff0000")));
}

TEST(MessageLogDrawer, ViewChangedBehindItsBackIsDrawnAgainWhole)
{
    QTextBrowser view;
    MessageLogDrawer drawer;
    QStringList lines{line(1), line(0)};
    drawer.draw(&view, lines, 2);
    view.append(QStringLiteral("stranger"));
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
