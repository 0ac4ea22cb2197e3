/*
 * Builds the group boxes that the general tabs share. generalBoxes creates the version, SNTP and
 * second-port boxes and returns plain pointers to their widgets. Both setting boxes go through
 * settingBox, which takes its columns from grid, its edits from filteredEdit and its placing from
 * addRow. Qt parents own the widgets, so the returned struct frees nothing.
 */
#include "ruvsettinggrid.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "widgets/ruvnumberedit.h"
#include "widgets/ruvsetgate.h"

QLineEdit *RuvSettingGrid::filteredEdit(QWidget *parent, const char *pattern)
{
    auto *edit = new QLineEdit(parent);
    // The validator restrains typing only; text set by code is not checked against it. It belongs
    // to parent, not to the edit.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QLatin1String(pattern)), parent));
    return edit;
}

QGridLayout *RuvSettingGrid::grid(QGroupBox *box)
{
    auto *grid = new QGridLayout(box);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(3, 2);
    // Column 2 keeps its 200 pixels even in a row without an action, so the fields of both rows
    // stay aligned. Spare width goes to columns 0, 1 and the empty column 3 as 1:2:2.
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

QGroupBox *RuvSettingGrid::settingBox(QWidget *parent, QLabel *(&labels)[2], QLineEdit *(&edits)[2],
                                      const char *const (&patterns)[2], QWidget *firstAction, QWidget *lastAction)
{
    auto *box = new QGroupBox(parent);
    box->setMaximumSize(800, 90);
    QGridLayout *layout = grid(box);
    QWidget *actions[2] = {firstAction, lastAction};
    // Fills the caller's arrays through the references; row 0 takes firstAction, which addRow
    // skips when it is null.
    for (int row = 0; row < 2; ++row) {
        labels[row] = new QLabel(box);
        edits[row] = filteredEdit(box, patterns[row]);
        addRow(layout, row, labels[row], edits[row], actions[row]);
    }
    return box;
}

void RuvSettingGrid::placeVersions(QGroupBox *box, QLabel *const (&labels)[4], QLineEdit *const (&edits)[4])
{
    auto *layout = new QGridLayout(box);
    // Row and column of each label, its edit one column to the right: entry 1 puts a label at row
    // 0, column 2 and its edit at column 3.
    const int at[4][2] = {{0, 0}, {0, 2}, {1, 0}, {2, 0}};
    for (int i = 0; i < 4; ++i) {
        layout->addWidget(labels[i], at[i][0], at[i][1]);
        layout->addWidget(edits[i], at[i][0], at[i][1] + 1);
    }
}

RuvSettingGrid::GeneralBoxes RuvSettingGrid::generalBoxes(QWidget *parent)
{
    GeneralBoxes w{};
    w.infoBox = new QGroupBox(parent);
    w.infoBox->setMaximumSize(800, 180);
    for (int i = 0; i < 4; ++i) {
        w.versionLabels[i] = new QLabel(w.infoBox);
        w.versionEdits[i] = new QLineEdit(w.infoBox);
        w.versionEdits[i]->setReadOnly(true);  // what the board answered, never typed
    }
    placeVersions(w.infoBox, w.versionLabels, w.versionEdits);
    // Made without a parent: adding it to the box's layout gives it the box as parent.
    w.sntpSet = new QPushButton;
    w.sntpBox = settingBox(parent, w.sntpLabels, w.sntpEdits, {kAddressPattern, "[0-9]+$"}, nullptr, w.sntpSet);
    RuvNumberEdit::limit(w.sntpEdits[1], 0, 2147483647);  // the interval, as both tabs read it
    // An empty interval (its read failed) is nothing to write: Set waits
    // for a whole one.
    w.sntpGate = new RuvSetGate(w.sntpSet, {}, parent);
    RuvNumberEdit::requireComplete(w.sntpGate, {w.sntpEdits[1]});
    w.forced = new QCheckBox;
    w.secondSet = new QPushButton;
    w.secondBox = settingBox(parent, w.secondLabels, w.secondEdits, {kAddressPattern, kAddressPattern}, w.forced,
                             w.secondSet);
    return w;
}
