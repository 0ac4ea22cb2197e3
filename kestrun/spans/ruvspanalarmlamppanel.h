// What both span alarm lamp panels share: a table of one row per alarm bit
// (bit number, lamp, description), painted red or green from an alarm word.
#ifndef KESTRUN_RUVSPANALARMLAMPPANEL_H
#define KESTRUN_RUVSPANALARMLAMPPANEL_H

#include <QColor>
#include <QFrame>
#include <QStringList>
#include <QVector>

class QEvent;
class QTableWidget;
class RuvSquareColorPanel;
class RuvSquarePanelForDisplayText;

class RuvSpanAlarmLampPanel : public QFrame {
    Q_OBJECT
public:
    static const QColor kAlarmSet;
    static const QColor kAlarmClear;
    static const QColor kGrey;

    int rowCount() const { return lamps_.size(); }
    QTableWidget *table() const { return table_; }
    RuvSquareColorPanel *lamp(int row) const { return lamps_.value(row); }
    RuvSquareColorPanel *description(int row) const { return descriptions_.value(row); }

    // Row k red when bit k of the alarm's low byte is set, else green; the
    // description frames follow the lamps and show `names`.
    void paintAlarm(unsigned alarm, const QStringList &names);
    // One row: its lamp in the colour, its description framed in it.
    void paintRow(int row, const QColor &color, const QString &name);

protected:
    RuvSpanAlarmLampPanel(QWidget *parent, int rows);

    void changeEvent(QEvent *event) override;
    virtual void retranslateUi() = 0;
    // Header texts, row numbers and green-framed descriptions.
    void retranslateTable(const QStringList &names);
    void paintLampsGrey();
    // The table asks for room for its header and every row whole, so no row
    // hides behind a scroll bar whatever the font.
    void fitAllRows();

private:
    QTableWidget *table_;
    QVector<RuvSquarePanelForDisplayText *> numbers_;
    QVector<RuvSquareColorPanel *> lamps_;
    QVector<RuvSquareColorPanel *> descriptions_;
};

#endif
