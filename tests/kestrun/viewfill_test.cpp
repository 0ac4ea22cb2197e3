// A view filled from a read keeps nothing of the read before: the rows,
// cells, fields and columns the new answer does not cover are emptied.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTreeWidgetItem>

#include "widgets/ruvcodecombo.h"
#include "widgets/ruvformfill.h"
#include "widgets/ruvitemfill.h"
#include "widgets/ruvtablefill.h"

namespace {

// What a table shows, a row a line, cells by "|".
QStringList shown(const QTableWidget &t)
{
    QStringList rows;
    for (int r = 0; r < t.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < t.columnCount(); ++c) {
            const QTableWidgetItem *item = t.item(r, c);
            QString text = item ? item->text() : QString();
            if (item && (item->flags() & Qt::ItemIsUserCheckable) && item->checkState() == Qt::Checked)
                text += QStringLiteral("[x]");
            if (t.cellWidget(r, c))
                text += QStringLiteral("[w]");
            cells << text;
        }
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

TEST(ViewFill, ATableRefilledByAShorterAnswerKeepsNothingOfTheOldOne)
{
    QTableWidget t(0, 3);
    {
        RuvTableFill fill(&t, 3);
        for (int r = 0; r < 3; ++r) {
            fill.set(r, 0, QString::number(r));
            fill.set(r, 1, QStringLiteral("78"))->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            t.item(r, 1)->setCheckState(Qt::Checked);
            t.setCellWidget(r, 2, new QLabel(QStringLiteral("on")));
            fill.keep(r, 2);
        }
    }
    EXPECT_EQ(shown(t), QStringList({"0|78[x]|[w]", "1|78[x]|[w]", "2|78[x]|[w]"}));
    {
        // The answer has two rows, and no value for row 1's second column.
        RuvTableFill fill(&t, 2);
        fill.set(0, 0, QStringLiteral("0"));
        fill.set(0, 1, QStringLiteral("75"));
        fill.set(1, 0, QStringLiteral("1"));
        fill.keep(0, 2);
    }
    EXPECT_EQ(shown(t), QStringList({"0|75[x]|[w]", "1||"}));
}

TEST(ViewFill, FieldsAndColumnsTheAnswerDoesNotCoverAreEmptied)
{
    QLabel state(QStringLiteral("Working"));
    QLineEdit address(QStringLiteral("192.168.10.31"));
    RuvCodeCombo mode;
    mode.setNumbers({1, 2, 3});
    mode.selectCode(2);
    QCheckBox active;
    active.setChecked(true);
    {
        RuvFormFill fill({&state, &address, &mode, &active});
        fill.setText(&address, QStringLiteral("10.9.9.1"));
    }
    EXPECT_EQ(state.text(), QString());
    EXPECT_EQ(address.text(), QStringLiteral("10.9.9.1"));
    EXPECT_FALSE(mode.hasChoice());
    EXPECT_FALSE(active.isChecked());
    {
        RuvFormFill fill({&state, &mode, &active});
        fill.setCode(&mode, 9);  // no item carries it: no choice, never the first item
        fill.setChecked(&active, true);
        fill.setText(&state, QStringLiteral("Stopped"));
    }
    EXPECT_FALSE(mode.hasChoice());
    EXPECT_TRUE(active.isChecked());
    EXPECT_EQ(state.text(), QStringLiteral("Stopped"));

    QTreeWidgetItem link({QStringLiteral("Link ID=0"), QStringLiteral("Channel=0-0-0-16"), QStringLiteral("Working")});
    {
        RuvItemFill fill(&link);
        fill.setText(0, QStringLiteral("Link ID=0"));
    }
    EXPECT_EQ(link.text(1), QString());
    EXPECT_EQ(link.text(2), QString());
}

}  // namespace
