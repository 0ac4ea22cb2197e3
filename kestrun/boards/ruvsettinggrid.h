// The boxes of the general tabs (SNTP, second port): label and field in
// columns 0 and 1, a check box or button centred in column 2.
#ifndef KESTRUN_RUVSETTINGGRID_H
#define KESTRUN_RUVSETTINGGRID_H

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

class RuvSettingGrid {
public:
    static QGridLayout *grid(QGroupBox *box);
    static void addRow(QGridLayout *grid, int row, QLabel *label, QLineEdit *edit, QWidget *action);
    // A line edit that takes only text matching the pattern.
    static QLineEdit *filteredEdit(QWidget *parent, const char *pattern);
};

#endif
