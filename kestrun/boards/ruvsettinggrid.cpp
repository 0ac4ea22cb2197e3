#include "ruvsettinggrid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

QLineEdit *RuvSettingGrid::filteredEdit(QWidget *parent, const char *pattern)
{
    auto *edit = new QLineEdit(parent);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QLatin1String(pattern)), parent));
    return edit;
}

QGridLayout *RuvSettingGrid::grid(QGroupBox *box)
{
    auto *grid = new QGridLayout(box);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(3, 2);
    grid->setColumnMinimumWidth(2, 200);
    return grid;
}

void RuvSettingGrid::addRow(QGridLayout *grid, int row, QLabel *label, QLineEdit *edit, QWidget *action)
{
    grid->addWidget(label, row, 0, Qt::AlignRight);
    grid->addWidget(edit, row, 1, Qt::AlignLeft);
    if (action)
        grid->addWidget(action, row, 2, Qt::AlignCenter);
}
