// The graphics items of the topology view: the icon of the MC or of one
// node, PRD or M3GC unit, and the link line from the MC icon to a unit.
#ifndef KESTRUN_RUVRESOURCEMODULE_H
#define KESTRUN_RUVRESOURCEMODULE_H

#include <QBitmap>
#include <QGraphicsLineItem>
#include <QGraphicsPixmapItem>
#include <QList>
#include <QMetaType>
#include <QPixmap>
#include <QPointF>
#include <QString>

// Module type of a topology icon. Node types 2..5 correspond to the MC's
// node type codes 2, 1, 0, 3.
enum RUVMODULETYPE : int {
    RUV_MODULE_NONE = 0,  // no palette icon entered yet
    RUV_MODULE_MC = 1,
    RUV_MODULE_RUV6000 = 2,
    RUV_MODULE_RUV4000 = 3,
    RUV_MODULE_RUV1000 = 4,
    RUV_MODULE_RUV300 = 5,
    RUV_MODULE_PRD = 6,
    RUV_MODULE_M3GC = 7,
};
Q_DECLARE_METATYPE(RUVMODULETYPE)

// The MC's node type code of a node module type (2..5), -1 for any other.
int mcNodeTypeOfModule(int moduleType);
// The node module type (2..5) of an MC node type code (0..3), RUV_MODULE_NONE
// for any other code.
RUVMODULETYPE moduleTypeOfMcNode(int mcNodeType);

class QGraphicsSimpleTextItem;
class RuvResLineItem;

class RuvResourceModule : public QGraphicsPixmapItem {
public:
    RuvResourceModule(RUVMODULETYPE type, int number, QPixmap image, QGraphicsItem *parent = nullptr);
    RuvResourceModule(RUVMODULETYPE type, int number, QGraphicsItem *parent = nullptr);
    ~RuvResourceModule() override;

    RUVMODULETYPE moduleType() const { return moduleType_; }
    int nodeNo() const { return nodeNo_; }
    QString ipAddress() const { return ipAddress_; }
    int port() const { return port_; }
    int nodeType() const { return nodeType_; }
    bool isActive() const { return active_; }
    bool isWorking() const { return working_; }
    // The operator's selection; hides QGraphicsItem's flag, which stays unused
    // (the item is never made selectable).
    bool isSelected() const { return selected_; }
    bool isBootFailure() const { return bootFailure_; }
    QPointF position() const { return position_; }
    const QList<RuvResLineItem *> &lines() const { return lines_; }

    void setModuleType(RUVMODULETYPE type) { moduleType_ = type; }
    void setNodeNo(int number) { nodeNo_ = number; }
    void setIpAddress(const QString &ip) { ipAddress_ = ip; }
    void setPort(int port) { port_ = port; }
    void setNodeType(int type) { nodeType_ = type; }
    void setSelected(bool selected) { selected_ = selected; }  // flag only
    void setBootFailure(bool failure) { bootFailure_ = failure; }
    // Moves the item and keeps its own copy of the position.
    void setPosition(const QPointF &pos);
    void addLine(RuvResLineItem *line) { lines_.append(line); }
    // Forgets a line (not owned); false when the item did not know it.
    bool removeLine(RuvResLineItem *line) { return lines_.removeOne(line); }

    // State operations: they pick the picture and the first line's colour.
    void useAlternateIcon();
    void setActive();
    void setInactive();
    void setWorking(bool on);
    // Builds the four pictures from the active image, then shows the active one.
    void setIcons(const QPixmap &image);

    // The pictures as last built by setIcons.
    const QPixmap &activeIcon() const { return activeIcon_; }
    const QPixmap &selectedActiveIcon() const { return selectedActiveIcon_; }
    const QPixmap &selectedInactiveIcon() const { return selectedInactiveIcon_; }
    const QPixmap &inactiveIcon() const { return inactiveIcon_; }
    // The unit's number beside the picture; null for the MC.
    const QGraphicsSimpleTextItem *numberLabel() const { return numberLabel_; }

private:
    RuvResLineItem *firstLine() const { return lines_.isEmpty() ? nullptr : lines_.first(); }
    void showSelectedIcon();
    void showNumberBeside(const QSize &picture);

    QPixmap activeIcon_;
    QPixmap selectedActiveIcon_;
    QPixmap selectedInactiveIcon_;
    QPixmap inactiveIcon_;
    QPointF position_;
    QBitmap mask_;
    bool selected_ = false;
    RUVMODULETYPE moduleType_ = RUV_MODULE_NONE;
    bool active_ = true;
    bool working_ = false;
    bool bootFailure_ = false;
    int nodeNo_ = 0;
    int port_ = 9001;
    QString ipAddress_;
    int nodeType_ = -1;
    QList<RuvResLineItem *> lines_;
    QGraphicsSimpleTextItem *numberLabel_ = nullptr;  // child: goes with the item
};

class RuvResLineItem : public QGraphicsLineItem {
public:
    RuvResLineItem(qreal x1, qreal y1, qreal x2, qreal y2, QGraphicsItem *parent = nullptr);
    RuvResLineItem(const QLineF &line, QGraphicsItem *parent = nullptr);
    explicit RuvResLineItem(QGraphicsItem *parent = nullptr);
    ~RuvResLineItem() override;

    void setStartItem(RuvResourceModule *item) { startItem_ = item; }
    void setEndItem(RuvResourceModule *item) { endItem_ = item; }
    RuvResourceModule *startItem() const { return startItem_; }
    RuvResourceModule *endItem() const { return endItem_; }
    void setStartPoint(const QPointF &p) { startPoint_ = p; }
    void setEndPoint(const QPointF &p) { endPoint_ = p; }
    QPointF startPoint() const { return startPoint_; }
    QPointF endPoint() const { return endPoint_; }

    // 2-pixel pens: red (not working), green (working), grey (inactive).
    void setRedPen();
    void setGreenPen();
    void setGreyPen();

private:
    void setPenColour(const QColor &colour);

    RuvResourceModule *startItem_ = nullptr;
    RuvResourceModule *endItem_ = nullptr;
    QPointF startPoint_;
    QPointF endPoint_;
};

#endif
