// "Fiber Mapping Configure": the node's fibre-to-span map as a table that
// the operator reads from the MC, edits, fills from one of eleven presets,
// writes ("Set", every complete row) or clears on the MC. A preset only
// fills the table. The board view page owns one and brings it forward with
// fresh contents at each "Detail>>>"; closing it only hides it. Set stays
// shut until a read or a preset filled the table, and while a cell being
// typed holds no whole number; a failed read empties it, a refused Clear
// leaves it as it was.
#ifndef KESTRUN_RUVFIBERBRDMAPPINGCONFIGUREWIDGET_H
#define KESTRUN_RUVFIBERBRDMAPPINGCONFIGUREWIDGET_H

#include <QVector>

#include "widgets/ruvdialog.h"
#include "widgets/ruvformreads.h"

class QEvent;
class QGroupBox;
class QPushButton;
class RuvFiberBrdMappingConfigureTableWidget;
class RuvSetGate;
class RuvSquarePanelForDisplayText;

class RuvFiberBrdMappingConfigureWidget : public RuvDialog {
    Q_OBJECT
public:
    // The presets in button order.
    enum Preset {
        DefaultFiber0,
        DefaultFiber1,
        DefaultFiber0And1,
        Forth32E1Mix,
        Back32E1Mix,
        Mix64E1,
        AutoLoop32E1,
        DefaultMix0,
        DefaultMix1,
        Fiber0Access63E1Mix,
        Fiber1Access63E1Mix,
        kPresets
    };
    // The map is always read for this StreamDir: every item of the map.
    static constexpr unsigned char kReadDirection = 2;

    explicit RuvFiberBrdMappingConfigureWidget(QWidget *parent = nullptr);
    ~RuvFiberBrdMappingConfigureWidget() override;

    // The node whose map is edited; 255 until the owner sets it.
    unsigned char nodeNo = 255;

    RuvFiberBrdMappingConfigureTableWidget *mappingTable() const { return mappingTable_; }
    QPushButton *presetButton(Preset preset) const { return presetButtons_.at(preset); }
    QPushButton *clearButton() const { return clearButton_; }
    QPushButton *setButton() const { return setButton_; }
    QPushButton *refreshButton() const { return refreshButton_; }

public slots:
    // Reads the map, then opens window-modal.
    void open() override;
    // Reads the map, then shows the editor in front at (100, 100).
    int show();
    void applyPreset(int preset);
    void clearBntProc(bool checked = false);
    void setBntProc(bool checked = false);
    void refreshBntProc(bool checked = false);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QVector<RuvSquarePanelForDisplayText *> captions_;
    RuvFiberBrdMappingConfigureTableWidget *mappingTable_ = nullptr;
    QGroupBox *group_ = nullptr;
    QVector<QPushButton *> presetButtons_;
    QPushButton *clearButton_ = nullptr;
    QPushButton *setButton_ = nullptr;
    QPushButton *refreshButton_ = nullptr;
    // The table holds the node's map as read, or a preset.
    bool filled_ = false;
    RuvSetGate *setGate_ = nullptr;
    // The map's read (opening or Refresh): what Set and Clear are held to.
    RuvFormReads reads_{this};
};

#endif
