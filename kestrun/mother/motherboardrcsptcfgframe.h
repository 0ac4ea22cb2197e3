// The RCSPT tab's frame: the source tree on the left; the priority table,
// the local-crystal row and the legend on the right; the arrow and "Save
// Setting" buttons below.
#ifndef KESTRUN_MOTHERBOARDRCSPTCFGFRAME_H
#define KESTRUN_MOTHERBOARDRCSPTCFGFRAME_H

#include <QFrame>

class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class RuvMotherBrdRCSPTTableWidget;
class RuvMotherBrdRCSPTTreeWidget;
class RuvSquarePanelForDisplayText;

class MotherBoardRcsptCfgFrame : public QFrame {
    Q_OBJECT
public:
    explicit MotherBoardRcsptCfgFrame(QWidget *parent = nullptr);
    ~MotherBoardRcsptCfgFrame() override;

    void retranslateUi();

    RuvMotherBrdRCSPTTreeWidget *sourceTree = nullptr;
    RuvMotherBrdRCSPTTableWidget *priorityTable = nullptr;
    QTableWidget *crystalTable = nullptr;
    QGroupBox *descriptionBox = nullptr;
    QPushButton *addButton = nullptr;
    QPushButton *saveButton = nullptr;
    RuvSquarePanelForDisplayText *crystalPanel = nullptr;

public slots:
    // Every change is sent when it is made: nothing is left to save.
    void saveMbRcsptSetup() {}
    void updateLocalSrystalClockSourceStatus(unsigned char rcs);

protected:
    void changeEvent(QEvent *event) override;

private:
    QLabel *legend_[2] = {};
    QTableWidgetItem *crystalItems_[2] = {};
};

#endif
