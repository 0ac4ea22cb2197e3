// The boxes of the general tabs (SNTP, second port): label and field in
// columns 0 and 1, a check box or button centred in column 2.
#ifndef KESTRUN_RUVSETTINGGRID_H
#define KESTRUN_RUVSETTINGGRID_H

class QCheckBox;
class QGridLayout;
class QPushButton;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;
class RuvSetGate;

class RuvSettingGrid {
public:
    // The three boxes every general tab has, children of parent: "Board
    // Information" (versions and serial number), SNTP (address, interval,
    // Set) and the second port (address, netmask, check box, Set).
    struct GeneralBoxes {
        QGroupBox *infoBox;
        QLabel *versionLabels[4];
        QLineEdit *versionEdits[4];
        QGroupBox *sntpBox;
        QLabel *sntpLabels[2];
        QLineEdit *sntpEdits[2];
        QPushButton *sntpSet;
        // Keeps sntpSet shut while the interval is no whole number (an
        // empty one after a failed read among them).
        RuvSetGate *sntpGate;
        QGroupBox *secondBox;
        QLabel *secondLabels[2];
        QLineEdit *secondEdits[2];
        QCheckBox *forced;
        QPushButton *secondSet;
    };
    static GeneralBoxes generalBoxes(QWidget *parent);

    static QGridLayout *grid(QGroupBox *box);
    static void addRow(QGridLayout *grid, int row, QLabel *label, QLineEdit *edit, QWidget *action);
    // A setting box of the general tabs: two rows of a label and an edit
    // taking only text matching its pattern, firstAction (may be null) beside
    // the first row and lastAction beside the second; at most 800 x 90.
    static QGroupBox *settingBox(QWidget *parent, QLabel *(&labels)[2], QLineEdit *(&edits)[2],
                                 const char *const (&patterns)[2], QWidget *firstAction, QWidget *lastAction);
    // The "Board Information" grid: hardware and branch version in row 0,
    // firmware version in row 1, serial number in row 2.
    static void placeVersions(QGroupBox *box, QLabel *const (&labels)[4], QLineEdit *const (&edits)[4]);
    static constexpr const char *kAddressPattern = "[0123456789.]+$";
    // A line edit that takes only text matching the pattern.
    static QLineEdit *filteredEdit(QWidget *parent, const char *pattern);
};

#endif
