// "&Temperature": the temperatures of every node's detectors, as the device
// model last read them, and "OverHeatSet", the over-heat thresholds of up to
// four detectors of every node whose mother board works, edited by hand or
// filled with the 1U and 2U chassis defaults, and written with "Set". Set is
// held to the thresholds' own read (the configuration window's load); the
// temperature window's title marks the nodes changed since the readings
// its Refresh asked for.
#ifndef KESTRUN_RUVTEMPERATUREDLG_H
#define KESTRUN_RUVTEMPERATUREDLG_H

#include <QTableWidget>
#include <QTimer>

#include <array>
#include <optional>

#include "widgets/ruvdialog.h"
#include "widgets/ruvformreads.h"

class CRuvDevManager;
class QEvent;
class QHideEvent;
class QLabel;
class QPushButton;
class RuvSetGate;

// A node column and four detector columns; a row per node, in node order,
// that belongs to its node whatever rows come or go around it: the node is
// the row's own (item data), never read back from a position or a text.
class RuvNodeDetectorTable : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int kDetectors = 4;
    static constexpr int kMaxRows = 8;

    // Rows shown.
    int filledRows() const { return rowCount(); }
    // Column 0 the node, 1..4 the detectors; null outside the rows.
    QTableWidgetItem *cell(int row, int column) const;
    // The node's row, made in its place when it has none (nodes 0 to 7);
    // -1 for another number.
    int showNode(int node);
    // Makes cell the node cell of its row: it shows node, and the row
    // belongs to it (nothing typed over it moves the row elsewhere).
    static void setNodeCell(QTableWidgetItem *cell, int node);
    // Every cell of the rows holds an item (a fill leaves out those it
    // does not cover).
    void giveEveryCellAnItem();
    // The node's row goes (nothing of it can be written).
    void dropNode(int node);
    // The node's row, or -1.
    int rowOf(int node) const;
    // The node a row belongs to.
    std::optional<int> nodeOf(int row) const;
    // The cell's text as a number, when it holds one.
    std::optional<int> number(int row, int column) const;

protected:
    // context: the class whose texts the headers are; detectorHead has %1.
    RuvNodeDetectorTable(QWidget *parent, const char *context, const char *nodeHead, const char *detectorHead,
                         bool editable);
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    const char *context_;
    const char *nodeHead_;
    const char *detectorHead_;
    bool editable_;
};

class RuvTemperatureTableWidget : public RuvNodeDetectorTable {
    Q_OBJECT
public:
    explicit RuvTemperatureTableWidget(QWidget *parent = nullptr);

    // The same; current false while a refresh asked for is not done: the
    // readings shown are of before and get no colour (none passes for a
    // state of now).
    void showReadings(bool current);

public slots:
    // The device model's temperatures: a row per node of the model, red
    // where the detector is over heat, green otherwise; a node whose
    // reading failed (or is not read yet) shows no value.
    void GetCurrtempdetvalue();
};

class TempalarmcfgItemWidget : public RuvNodeDetectorTable {
    Q_OBJECT
public:
    explicit TempalarmcfgItemWidget(QWidget *parent = nullptr);
};

class RuvTempalarmcfgDlg : public RuvDialog {
    Q_OBJECT
public:
    explicit RuvTempalarmcfgDlg(QWidget *parent = nullptr);

    TempalarmcfgItemWidget *table() const { return table_; }
    QPushButton *default1UButton() const { return default1U_; }
    QPushButton *default2UButton() const { return default2U_; }
    QPushButton *setButton() const { return setButton_; }

    // The thresholds the MC holds for every node whose mother board works,
    // a row per node read, nothing kept of an earlier read; a node whose
    // read failed has no row. The failures' text, "" for none.
    QString loadTable();

public slots:
    int show();
    void SetBntProc();
    void Def1UConfigProc();
    void Def2UConfigProc();

protected:
    void changeEvent(QEvent *event) override;

private:
    static constexpr int kDetectorsOf = RuvNodeDetectorTable::kDetectors;
    // Over-heat thresholds per chassis; -1 leaves the cell empty.
    struct Defaults {
        std::array<int, kDetectorsOf> small;  // RUV1000, RUV300
        std::array<int, kDetectorsOf> large;  // any other node
    };

    void retranslateUi();
    void applyDefaults(const Defaults &defaults, bool selectedRowsOnly);

    TempalarmcfgItemWidget *table_ = nullptr;
    QLabel *notes_[3] = {};
    QPushButton *default1U_ = nullptr;
    QPushButton *default2U_ = nullptr;
    QPushButton *setButton_ = nullptr;
    RuvSetGate *setGate_ = nullptr;
    RuvFormReads reads_{this};
};

class RuvTemperatureDlg : public RuvDialog {
    Q_OBJECT
public:
    explicit RuvTemperatureDlg(QWidget *parent = nullptr);

    RuvTemperatureTableWidget *table() const { return table_; }
    QPushButton *overHeatSetButton() const { return overHeatSet_; }
    QPushButton *refreshButton() const { return refresh_; }
    RuvTempalarmcfgDlg *alarmCfgDlg() const { return alarmCfgDlg_; }
    const QTimer &fillTimer() const { return fillTimer_; }

public slots:
    int show();
    void RefreshBntProc();
    void SetBntProc();

protected:
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void retranslateUi();
    // Asks the model for the temperatures; the read that serves the request
    // tells its failures (fillTable).
    void requestRead();
    void fillTable();

    QPushButton *overHeatSet_ = nullptr;
    QPushButton *refresh_ = nullptr;
    // The model's read that serves the last request (0: none awaited), and
    // where the network's changes stood when it was asked for.
    unsigned awaitedRead_ = 0;
    quint64 requestedAt_ = 0;
    // The readings shown: each node's as of its request.
    RuvFormReads reads_{this};
    RuvTemperatureTableWidget *table_ = nullptr;
    RuvTempalarmcfgDlg *alarmCfgDlg_ = nullptr;
    // Fills the table once a second while the dialog is shown.
    QTimer fillTimer_;
};

#endif
