// The first page of the fibre board window: the board picture, the board's
// information, and its board-wide settings (fibre type and clock source,
// low-order path mode, fibre transport, mixing on the first virtual trunk
// board), each group with its own Set. "Detail>>>" opens the fibre mapping
// editor. Every value lives on the MC; reads are silent, each Set reports in
// a box and is disabled while one of the boxes it sends shows no item. A
// group whose read failed shows nothing, and its Set (and Default) stays
// shut until a read of it works.
#ifndef KESTRUN_RUVFIBERBRDVIEWPAGE_H
#define KESTRUN_RUVFIBERBRDVIEWPAGE_H

#include <QPixmap>
#include <QWidget>

#include <optional>

#include "widgets/ruvformreads.h"

class QEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RuvCodeCombo;
class RuvFiberBrdCfgDialog;
class RuvFiberBrdMappingConfigureWidget;
class RuvSetGate;
struct FIBER_BRD_INFO;

class RuvFiberBrdViewPage : public QWidget {
    Q_OBJECT
public:
    // The first virtual trunk board of the fibre board carries the mixing.
    static constexpr int kMixBoard = 8;
    static constexpr int kMixBoardType = 5;  // TRUNK

    struct Controls {
        QLabel *picture;
        QLineEdit *boardType;
        QLineEdit *fiberNumber;
        QLineEdit *fpgaVersion;
        RuvCodeCombo *fiberType;
        RuvCodeCombo *clockSource;
        QPushButton *fiberInformationSet;
        QPushButton *fiberInformationDefault;
        RuvCodeCombo *lowPathMode;
        QPushButton *lowPathSet;
        RuvCodeCombo *inputMode;
        RuvCodeCombo *loopbackMode;
        RuvCodeCombo *outputMode;
        QPushButton *detail;
        QPushButton *transportSet;
        RuvCodeCombo *mix;
        QPushButton *mixSet;
    };

    ~RuvFiberBrdViewPage() override;

    const Controls &controls() const { return c_; }
    // The node of every call of the page: the dialog's, copied at each read.
    unsigned char nodeNo() const { return nodeNo_; }
    RuvFiberBrdCfgDialog *parentDialog() const { return dialog_; }
    RuvFiberBrdMappingConfigureWidget *mappingEditor() const { return mappingEditor_; }

public slots:
    void retranslateUi();
    void setIcon(QPixmap image);
    // Reads everything the page shows; a read that fails empties its boxes.
    void updateInterfaceBrdViewTabInfo();
    // The board could not be read: every group shows nothing and its Set
    // stays shut until the next read of it works.
    void forgetSettings();
    void fiberInformationSetBntProc(bool checked = false);
    void fiberInformationDefaultBntProc(bool checked = false);
    void lowPathConfigSetBntProc(bool checked = false);
    void fiberTransportConfigDetailBntProc(bool checked = false);
    void fiberTransportConfigSetBntProc(bool checked = false);
    void mixSetBntProc(bool checked = false);

protected:
    // parent: the fibre board window (anything else: the page reads nothing
    // and its Sets address node 255, which Telvord refuses).
    explicit RuvFiberBrdViewPage(QWidget *parent);

    void changeEvent(QEvent *event) override;

private:
    void build();
    void showBoardType();
    void showBoardInformation(const FIBER_BRD_INFO &info);

    unsigned char nodeNo_ = 255;
    RuvFiberBrdCfgDialog *dialog_ = nullptr;
    RuvFiberBrdMappingConfigureWidget *mappingEditor_ = nullptr;
    std::optional<int> boardType_;  // BrdType last shown
    Controls c_{};
    // The groups' Sets and whether each group's values were read.
    enum Group { FiberGroup, LowPathGroup, TransportGroup, MixGroup, kGroups };
    void setRead(Group group, bool read);
    RuvSetGate *gates_[kGroups] = {};
    bool read_[kGroups] = {};
    // The page's load or Refresh: what every Set of it is held to.
    RuvFormReads reads_{this};

    QGroupBox *boardGroup_ = nullptr;
    QGroupBox *fiberGroup_ = nullptr;
    QGroupBox *lowPathGroup_ = nullptr;
    QGroupBox *transportGroup_ = nullptr;
    QGroupBox *mixGroup_ = nullptr;
    QLabel *boardTypeLabel_ = nullptr;
    QLabel *fiberNumberLabel_ = nullptr;
    QLabel *fpgaVersionLabel_ = nullptr;
    QLabel *fiberTypeLabel_ = nullptr;
    QLabel *clockSourceLabel_ = nullptr;
    QLabel *lowPathModeLabel_ = nullptr;
    QLabel *inputModeLabel_ = nullptr;
    QLabel *loopbackModeLabel_ = nullptr;
    QLabel *outputModeLabel_ = nullptr;
    QLabel *mixLabel_ = nullptr;
};

#endif
