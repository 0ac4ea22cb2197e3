// The drag palette at the left of the main window: one icon per kind of unit
// that can be added to the MC. Hovering an icon tells the work view which
// kind a drop adds; the drag itself only carries the picture as feedback.
#ifndef KESTRUN_RUVRESDRAGFRAME_H
#define KESTRUN_RUVRESDRAGFRAME_H

#include <QByteArray>
#include <QFrame>
#include <QLabel>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QString>

#include "ruvresourcemodule.h"

class QMimeData;
class RuvResWorkView;

// Mime type of a palette drag, and the only one an icon would accept (which
// nothing makes, so the palette refuses every drop).
inline constexpr const char *kPaletteDragMime = "application/x-dnditemdata";
inline constexpr const char *kPaletteAcceptMime = "application/y-dnditemdata";

// The drag's payload: the pixmap, then the press offset inside the picture,
// written with the default QDataStream settings.
QByteArray paletteDragPayload(const QPixmap &pixmap, const QPoint &offset);
// Mime data carrying that payload under kPaletteDragMime (caller owns it).
QMimeData *paletteDragMimeData(const QPixmap &pixmap, const QPoint &offset);
// The picture shown while its drag runs: grey (127,127,127) at alpha 127 over it.
QPixmap dimmedPalettePixmap(const QPixmap &pixmap);

class RuvResDragIcon : public QFrame {
    Q_OBJECT
public:
    RuvResDragIcon(const QString &imagePath, const QString &text, QWidget *parent = nullptr);

    // The module type of one of the six palette pictures; RUV_MODULE_NONE
    // for any other path.
    static RUVMODULETYPE moduleTypeOfImage(const QString &imagePath);

    QString imagePath() const { return imagePath_; }
    RUVMODULETYPE moduleType() const { return moduleType_; }
    // Null once a drag ended in a Move, which removes the picture for good.
    QLabel *pictureLabel() const { return pictureLabel_; }
    QLabel *textLabel() const { return textLabel_; }
    // The picture label when pos (icon coordinates) lies on it and it shows
    // a picture: the only place a drag starts from.
    QLabel *dragSourceAt(const QPoint &pos) const;
    // Dims the picture for a running drag; endDrag puts it back or, after a
    // Move, closes the picture label.
    void beginDrag(const QPixmap &pixmap);
    void endDrag(Qt::DropAction result, const QPixmap &pixmap);

signals:
    void dragResource(const QString &text, const RUVMODULETYPE &moduleType);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QString imagePath_;
    RUVMODULETYPE moduleType_ = RUV_MODULE_NONE;
    QPointer<QLabel> pictureLabel_;
    QLabel *textLabel_ = nullptr;
};

class RuvResDragFrame : public QFrame {
    Q_OBJECT
public:
    // view may be null (then no icon feeds a view).
    explicit RuvResDragFrame(RuvResWorkView *view, QWidget *parent = nullptr,
                             Qt::WindowFlags flags = Qt::WindowFlags());
    ~RuvResDragFrame() override;

    // Icons follow the MC link: enabled at link OK, disabled at link failure.
    void setIconsEnabled(bool enabled);
    // In layout order: Ruv6000, Ruv4000, Ruv1000, Ruv300, PRD, M3GC.
    const QList<RuvResDragIcon *> &icons() const { return icons_; }

protected:
    void changeEvent(QEvent *event) override;

private:
    QPointer<RuvResWorkView> view_;
    QList<RuvResDragIcon *> icons_;
};

#endif
