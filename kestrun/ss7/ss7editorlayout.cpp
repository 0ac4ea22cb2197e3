/*
 * Nests the caller's grid in a pane or an add dialog, ending with a stretch that takes the spare
 * height so the rows stay at the top.
 */
#include "ss7/ss7editorlayout.h"

#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ss7/ss7entityeditor.h"

void layOutSs7AddDialog(QDialog *dialog, QGridLayout *grid, Ss7AddOptionsRow &options, QSize fixedSize)
{
    dialog->setSizeGripEnabled(true);
    // isEmpty() holds when either side is 0 or less, so a size such as 400 by 0 fixes nothing.
    if (!fixedSize.isEmpty())
        dialog->setFixedSize(fixedSize);
    auto *group = new QGroupBox(dialog);
    group->setLayout(grid);
    auto *box = new QVBoxLayout(dialog);
    box->addWidget(group);
    box->addLayout(options.layout);
    box->addStretch();
}

void layOutSs7Pane(QWidget *pane, QGridLayout *grid, QPushButton *modify, int row, int column)
{
    modify->setMaximumWidth(80);
    grid->addWidget(modify, row, column);
    auto *box = new QVBoxLayout(pane);
    box->addLayout(grid);
    box->addStretch();
}
