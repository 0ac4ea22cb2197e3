// The topology work view: the MC icon and one icon per node, PRD and M3GC
// unit the MC reports, each joined to the MC icon by a link line, kept in
// line with the device model once a second.
#ifndef KESTRUN_RUVRESWORKVIEW_H
#define KESTRUN_RUVRESWORKVIEW_H

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QString>

#include <array>
#include <map>
#include <utility>
#include <vector>

#include "ruvresourcemodule.h"

class QMouseEvent;
class CRuvDevManager;
class RuvResDragFrame;
class Ruv1000ContextMenu;
class Ruv4000ContextMenu;
class Ruv6000ContextMenu;
class RuvPrdContextMenu;
class RuvM3gcContextMenu;
class RuvMcContextMenu;
class RuvNodeInfoLoadDlg;
class RuvPrdInfoLoadDlg;
class RuvM3gcInfoLoadDlg;
class RuvGetAllBoardAndSeconPortIpDlg;

// A place where the view puts a unit it places itself: the scene position of
// the item's top-left corner and whether an item stands there.
struct POSITION_SLOT {
    double x;
    double y;
    bool used;
};

class RuvResWorkViewScene : public QGraphicsScene {
    Q_OBJECT
public:
    explicit RuvResWorkViewScene(QObject *parent = nullptr);
    RuvResWorkViewScene(const QRectF &sceneRect, QObject *parent = nullptr);
    RuvResWorkViewScene(qreal x, qreal y, qreal width, qreal height, QObject *parent = nullptr);
};

class RuvResWorkView : public QGraphicsView {
    Q_OBJECT
public:
    RuvResWorkView(QGraphicsScene *scene, QWidget *parent);
    ~RuvResWorkView() override;

    static constexpr int kLineOffset = 15;  // item position to line end

    void setDragFrame(RuvResDragFrame *frame) { dragFrame_ = frame; }
    RuvResDragFrame *dragFrame() const { return dragFrame_; }
    // Take effect at the next link OK.
    void setMcIp(const QString &ip) { mcIp_ = ip; }
    void setMcPort(unsigned short port) { mcPort_ = port; }
    QString mcIp() const { return mcIp_; }
    unsigned short mcPort() const { return mcPort_; }

    // Every icon, the MC first; every link line. Both owned by the view.
    const QList<RuvResourceModule *> &moduleList() const { return moduleList_; }
    const QList<RuvResLineItem *> &lineList() const { return lineList_; }
    // The item last pressed or right-clicked and its line; the menus act on
    // them and clear them after deleting the unit.
    RuvResourceModule *currentModule() const { return currentModule_; }
    RuvResLineItem *currentLine() const { return currentLine_; }
    void setCurrentModule(RuvResourceModule *item) { currentModule_ = item; }
    void setCurrentLine(RuvResLineItem *line) { currentLine_ = line; }
    // The MC item, null while the MC is not connected.
    RuvResourceModule *mcItem() const { return mcItem_; }
    // True from link OK to link failure.
    bool mcConnected() const { return mcConnected_; }
    const std::vector<POSITION_SLOT> &positionTable() const { return positionTable_; }
    RUVMODULETYPE resourceType() const { return resourceType_; }
    QString resourcePath() const { return resourcePath_; }

    // Deletes the item when the view owns it (true); otherwise has the
    // device model refresh all its records (false).
    bool removePixmapFromPixmapItem(RuvResourceModule *item);
    // Deletes the line when the view owns it and takes it off the MC item.
    bool removeLineFromLineItem(RuvResLineItem *line);

    // Position table: all slots free again.
    void initPositionTable();
    // Marks the first free slot used and returns it, passing over the places
    // of units not shown now (they come back to them) while another is free;
    // with none free, the first slot's position, marking nothing.
    QPointF takeFreePosition();
    // Frees the first slot equal to pos.
    void releasePosition(const QPointF &pos);
    // Clears every item's selection and restores its normal picture.
    void clearSelection();

    // Completes *item (made here when null) as an icon of the given type and
    // puts it on the scene with its link line (units only). False when item
    // or, for a unit, line is missing, or the type is outside 1..7.
    bool addModuleItem(RuvResourceModule **item, RuvResLineItem *line, RUVMODULETYPE type,
                       const QString &image, qreal z, const QPointF &pos, int number,
                       const QString &ip, int port);

    // Brings the icons in line with the device model (no-op while another
    // pass is running).
    void syncWithDeviceModel();
    // Unit numbers the last synchronisation found in use, for the dialogs
    // that offer a free number.
    const QList<int> &usedNodeNumbers() const { return usedNodeNumbers_; }
    const QList<int> &usedPrdNumbers() const { return usedPrdNumbers_; }
    const QList<int> &usedM3gcNumbers() const { return usedM3gcNumbers_; }
    // The device model the view reads; null (the default) means the main
    // window's. Lets the view run without a main window.
    void setDevManager(CRuvDevManager *manager) { devManager_ = manager; }
    // Not connected: no items, the palette disabled, the synchronisation
    // timer stopped, drops refused until the next link OK.
    void markNotConnected();

public slots:
    void storeResource(QString resource, RUVMODULETYPE module);
    void updateRuvModuleState();
    void sarnik_mc_link_ok();
    void sarnik_mc_link_failure();
    void updateModulePositionState();

    // Work-station file (ruvresworkview_file.cpp): Save writes the layout as
    // shown; Refresh lays the units out on their slots again first. The
    // file's own name must be an IP address; anything else is not written.
public slots:
    void saveWorkStation(const char *file);
    void updateWorkStation(const char *file);

signals:
    void saveActionValidate(bool enable);
    void prdPropertyProcess(bool checked);
    void mcPropertyProcess(bool checked);
    void m3gcPropertyProcess(bool checked);
    void ruv6000PropertyProcess(bool checked);
    void ruv4000PropertyProcess(bool checked);
    void ruv1000PropertyProcess(bool checked);
    void updateToolTipToStatusBar(QString text);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

    // Adding units by drag and drop (ruvresworkview_drop.cpp): a palette drag
    // draws a red line from the MC icon; the drop asks for the unit's number,
    // address and port in the unit dialog of its kind and tells the MC.
public:
    // Tells the MC about one unit (the item's type picks the call); false,
    // after the error box, when the MC refuses it.
    bool addModuleToMc(RuvResourceModule *item, const QString &ip, int number, int port);
    // After a node's add with a connect port: its board debug flag and its
    // mother board's Net1 connection; a refusal is told, the node stays.
    void setUpAddedNode(int number, const QString &ip, int port);
    // The palette's icons follow the link.
    void setPaletteEnabled(bool enabled);
    // The unit dialogs a drop opens; the view owns them.
    RuvNodeInfoLoadDlg *nodeInfoDlg() const { return nodeInfoDlg_; }
    RuvPrdInfoLoadDlg *prdInfoDlg() const { return prdInfoDlg_; }
    RuvM3gcInfoLoadDlg *m3gcInfoDlg() const { return m3gcInfoDlg_; }
protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
private:
    void createUnitDialogs();
    void deleteUnitDialogs();
    // Hands each dialog the numbers the last synchronisation found in use.
    void feedUnitDialogs();
    // currentLine when it is a line being dragged, not a unit's link line.
    RuvResLineItem *dragLine() const;
    // A new drag line from the MC centre to pos (scene coordinates).
    void startDragLine(const QPointF &pos);
    void dropDragLine();

    // Context menus and key paths (ruvresworkview_menus.cpp): the view makes
    // its menus; a right-button release pops up the current module's menu;
    // Delete deletes an inactive unit through its menu; Ctrl+G asks before
    // the all-board report.
public:
    Ruv1000ContextMenu *ruv1000Menu() const { return ruv1000Menu_; }
    Ruv1000ContextMenu *ruv300Menu() const { return ruv300Menu_; }
    Ruv4000ContextMenu *ruv4000Menu() const { return ruv4000Menu_; }
    Ruv6000ContextMenu *ruv6000Menu() const { return ruv6000Menu_; }
protected:
    void keyReleaseEvent(QKeyEvent *event) override;
private:
    void createContextMenus();
    // The menu of currentModule's type; an unknown type gets an error box.
    void popupContextMenu();
    // Delete key: refuses an active unit, else its menu's delete slot.
    void deleteCurrentUnit();

private:
    void setModuleToolTip(RuvResourceModule *item);
    // Deletes the item at index with its line; pointers to either are cleared.
    void removeModule(RuvResourceModule *item, int index);
    void removeAllModules();
    void removeAllLines();
    // The module item or line under a view position, when the view owns it.
    RuvResourceModule *moduleAt(const QPoint &pos) const;
    RuvResLineItem *lineAt(const QPoint &pos) const;
    // Sets currentModule/currentLine from what the press or release hit.
    void takeCurrentFrom(RuvResourceModule *item, RuvResLineItem *line);
    void redrawLine(RuvResLineItem *line, const QPointF &end);
    QPointF mcCentre() const;
    CRuvDevManager *deviceModel() const;
    // One pass each over nodes and over PRD or M3GC units; warnings are
    // counted and shown after the whole pass, when no item pointer is held.
    void syncNodes(CRuvDevManager *model);
    void syncUnits(CRuvDevManager *model, RUVMODULETYPE type);
    // Makes a unit item with a new line at the place the unit had, or on
    // the next free slot; null (and nothing kept) when it could not be placed.
    RuvResourceModule *placeUnit(RUVMODULETYPE type, const QString &image, int number,
                                 const QString &ip, int port);
    // A unit's place by its kind (node, PRD or M3GC) and number.
    using PlaceKey = std::pair<int, int>;
    static PlaceKey placeKey(RUVMODULETYPE type, int number);
    // Keeps where the unit items stand now.
    void notePlaces();
    void notePlace(const RuvResourceModule *item);
    // An item stands at pos; a unit not shown now had pos.
    bool occupied(const QPointF &pos) const;
    bool heldByAbsentUnit(const QPointF &pos) const;
    void markSlotUsed(const QPointF &pos);

    RuvResDragFrame *dragFrame_ = nullptr;
    QList<RuvResourceModule *> moduleList_;
    QList<RuvResLineItem *> lineList_;
    RuvResLineItem *currentLine_ = nullptr;
    RuvResourceModule *currentModule_ = nullptr;
    RuvResourceModule *mcItem_ = nullptr;
    int mcPosX_ = 50;
    int mcPosY_ = 50;
    QString resourcePath_;
    RUVMODULETYPE resourceType_ = RUV_MODULE_NONE;
    // Context menus and unit dialogs come with their own classes; until
    // then they stay null and the view opens nothing for them.
    Ruv1000ContextMenu *ruv1000Menu_ = nullptr;
    Ruv1000ContextMenu *ruv300Menu_ = nullptr;
    Ruv4000ContextMenu *ruv4000Menu_ = nullptr;
    Ruv6000ContextMenu *ruv6000Menu_ = nullptr;
    RuvPrdContextMenu *prdMenu_ = nullptr;
    RuvM3gcContextMenu *m3gcMenu_ = nullptr;
    RuvMcContextMenu *mcMenu_ = nullptr;
    RuvNodeInfoLoadDlg *nodeInfoDlg_ = nullptr;
    RuvPrdInfoLoadDlg *prdInfoDlg_ = nullptr;
    RuvM3gcInfoLoadDlg *m3gcInfoDlg_ = nullptr;
    QString mcIp_;
    unsigned short mcPort_ = 0;
    bool mcConnected_ = false;
    std::vector<POSITION_SLOT> positionTable_;
    // Where each unit stood, kept across link losses and removals, so that
    // a unit shown again (after a reconnect, in whatever order the MC's
    // lists arrive) stands where it stood; forgotten for another MC.
    std::map<PlaceKey, QPointF> places_;
    QString placesMc_;
    RuvGetAllBoardAndSeconPortIpDlg *allBoardIpDlg_ = nullptr;

    bool syncing_ = false;
    // Per node, the unknown node type already warned about (-1: none), so a
    // unit of an unknown type is warned about once, not every second.
    std::array<int, 8> warnedNodeType_{-1, -1, -1, -1, -1, -1, -1, -1};
    int pendingBadTypeWarnings_ = 0;
    QList<int> usedNodeNumbers_;
    QMap<int, QString> usedNodeAddresses_;  // of the nodes listed, by number
    QList<int> usedPrdNumbers_;
    QList<int> usedM3gcNumbers_;
    CRuvDevManager *devManager_ = nullptr;
};

#endif
