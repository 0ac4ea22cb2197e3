// The "MB User" tab: a node's device users (name, password, priority) as its
// mother board keeps them. Users are added by filling the empty row, given
// new passwords in place and deleted by selection; every action ends with a
// summary box and a fresh read. A list that was not read shows no row and
// Delete and Save stay shut; Save waits for a whole priority in every new
// user's row, the one being typed included. Save writes only what the
// operator changed since the read: a password as read is left alone.
// Delete and Save are held to the tab's own read of the list (its fill),
// never to a read made meanwhile elsewhere in the window.
#ifndef KESTRUN_MOTHERMBUSERTAB_H
#define KESTRUN_MOTHERMBUSERTAB_H

#include <QList>
#include <QTableWidgetItem>
#include <QWidget>

#include <telvord.h>

#include <optional>

#include "widgets/ruvformreads.h"

class QLabel;
class QLineEdit;
class QPushButton;
class RuvMotherBoardUserInformationTableWidget;
class RuvSetGate;
class RuvSquarePanelForDisplayText;

// One table row. The record owns its panel and items; destroying it takes
// them out of the table.
struct TABLE_MB_USER_INFO {
    TABLE_MB_USER_INFO();
    ~TABLE_MB_USER_INFO();
    TABLE_MB_USER_INFO(const TABLE_MB_USER_INFO &) = delete;
    TABLE_MB_USER_INFO &operator=(const TABLE_MB_USER_INFO &) = delete;

    RuvSquarePanelForDisplayText *numberPanel;
    QTableWidgetItem *nameItem;
    QTableWidgetItem *passwordItem;
    QTableWidgetItem *priorityItem;
    unsigned char isUser = 0;
};

struct MB_USER_LIST_INFO {
    unsigned char nodeno;
    unsigned char brdno;
    unsigned char brdtype;
    QLineEdit *userNumberEdit;
    uint32_t userNum;
    USER_TEXT users[OAM_USERLIST_MAX];
};

class MotherMbUserTab : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPoolRows = 22;

    explicit MotherMbUserTab(QWidget *parent = nullptr);
    ~MotherMbUserTab() override;

    void retranslateUi();

    unsigned char nodeno = 255;
    QLineEdit *userNumberEdit = nullptr;
    RuvMotherBoardUserInformationTableWidget *userTable = nullptr;
    QPushButton *deleteButton = nullptr;
    QPushButton *saveButton = nullptr;
    QList<TABLE_MB_USER_INFO *> rows;
    MB_USER_LIST_INFO *userList = nullptr;

public slots:
    void updateMbUser(unsigned char nodeno);
    void updateMbUserToTableWidget();
    void cellPressedProc(int row, int column);
    void deleteBntProc(bool checked = false);
    void saveSettingBntProc(bool checked = false);

protected:
    void changeEvent(QEvent *event) override;

private:
    // Appends a table row bound to the pool's record of that index.
    void appendBoundRow();
    // Takes the table down to n rows, the pool kept whole.
    void trimRows(int n);
    // The priority of a row as a whole number of its range, if it is one.
    static std::optional<uint8_t> priorityOf(const TABLE_MB_USER_INFO &record);
    bool prioritiesWhole() const;
    void updateButtons();

    bool read_ = false;
    RuvFormReads reads_{this};
    RuvSetGate *saveGate_ = nullptr;

    QLabel *userNumberLabel_ = nullptr;
    QTableWidgetItem *headerItems_[4] = {};
};

#endif
