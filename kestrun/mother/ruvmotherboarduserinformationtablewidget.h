// The device-user table of the "MB User" tab: remembers the rows selected
// (by mouse or keys), and shows the password column masked (the cells
// stay editable, with a password editor); a priority cell takes a byte.
#ifndef KESTRUN_RUVMOTHERBOARDUSERINFORMATIONTABLEWIDGET_H
#define KESTRUN_RUVMOTHERBOARDUSERINFORMATIONTABLEWIDGET_H

#include <QList>
#include <QTableWidget>

class RuvMotherBoardUserInformationTableWidget : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int kPasswordColumn = 2;
    // A priority is one byte: its cells take 0 to 255 only.
    static constexpr int kPriorityColumn = 3;
    static constexpr int kMaxPriority = 255;
    // What a password cell shows, whatever its length.
    static QString passwordMask(const QString &password);

    explicit RuvMotherBoardUserInformationTableWidget(QWidget *parent = nullptr);

    QList<int> selectedRows;

protected:
    void takeSelectedRows();
    void mouseReleaseEvent(QMouseEvent *event) override;
};

#endif
