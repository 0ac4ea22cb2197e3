// What the three watch-all channel dialogs share: a top-level window with
// the node and board of the last record and one table row per channel,
// refreshed in place while the dialog is shown. The dialogs never ask
// Telvord; they show what their statistics page hands them.
#ifndef KESTRUN_RUVWATCHALLSTATINFODLG_H
#define KESTRUN_RUVWATCHALLSTATINFODLG_H

#include "widgets/ruvdialog.h"
#include <QDialog>
#include <QVector>

class QLabel;
class QLineEdit;
class QTableWidget;
class QTableWidgetItem;

class RuvWatchallStatinfoDlg : public RuvDialog {
    Q_OBJECT
public:
    // Texts are untranslated: the title and captions are translated in the
    // subclass's context, the column headers in this class's.
    struct Column {
        const char *header;
        int width;
    };
    struct Texts {
        const char *title;
        const char *nodeCaption;
        const char *boardCaption;
    };

    bool isWatching() const { return watching_; }
    QTableWidget *table() const { return table_; }
    QLineEdit *nodeField() const { return nodeField_; }
    QLineEdit *boardField() const { return boardField_; }
    int rowCount() const { return rows_.size(); }

public slots:
    // Puts the dialog at (250, 170) in the normal state and starts watching.
    void show();

protected:
    RuvWatchallStatinfoDlg(QWidget *parent, Texts texts, QVector<Column> columns, int minWidth, int minHeight);
    // The columns of a D-channel or signalling-link table (600 x 600 dialogs).
    static QVector<Column> linkColumns();
    ~RuvWatchallStatinfoDlg() override;

    // While watching: shows node and board and refreshes the table from
    // `count` entries of columns() 32-bit values each, starting at entries.
    // The count is clamped to 0..capacity, so a count the record cannot hold
    // reads nothing beyond it.
    void updateRows(int nodeNo, int brdNo, int count, int capacity, const void *entries);
    // Sets the title, the captions and the header texts, translated in the
    // context of the dialog's own class (subclasses call it once built).
    void retranslateUi();

    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void writeRow(int row, const unsigned char *entry);

    Texts texts_;
    QVector<Column> columns_;
    bool watching_ = false;
    QLabel *nodeCaption_;
    QLineEdit *nodeField_;
    QLabel *boardCaption_;
    QLineEdit *boardField_;
    QTableWidget *table_;
    QVector<QTableWidgetItem *> headerItems_;
    QVector<QVector<QTableWidgetItem *>> rows_;  // row i's items; the table owns them
};

#endif
