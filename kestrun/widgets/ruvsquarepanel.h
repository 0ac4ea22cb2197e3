// Two small status widgets used in tables and dialogs all over the console:
// a framed cell with a short bold text or a small picture, and a label that
// paints itself as a coloured lamp or a framed caption.
#ifndef KESTRUN_RUVSQUAREPANEL_H
#define KESTRUN_RUVSQUAREPANEL_H

#include <QGraphicsView>
#include <QLabel>

class QColor;
class QEvent;
class QPainter;
class QPixmap;
class QRect;

class RuvSquarePanelForDisplayText : public QGraphicsView
{
    Q_OBJECT

public:
    explicit RuvSquarePanelForDisplayText(QWidget *parent = nullptr);
    RuvSquarePanelForDisplayText(const QString &text, QWidget *parent = nullptr);
    ~RuvSquarePanelForDisplayText() override;

    // The label gets a minimum width of 80 and its text's width; the panel
    // stays at most 30 x 20 unless its user widens it, so a longer text is
    // clipped.
    void setText(const QString &text);
    // A picture sits one pixel up and left of where text does.
    void setPixmap(const QPixmap &pixmap);

    QLabel *label() const { return label_; }

    // Free for the panel's user (tables keep a row's status here); 255 after
    // construction, never read by the panel.
    unsigned char state = 255;

protected:
    void changeEvent(QEvent *event) override;

private:
    void build(const QString &text);

    QLabel *label_ = nullptr;
};

class RuvSquareColorPanel : public QLabel
{
    Q_OBJECT

public:
    explicit RuvSquareColorPanel(QWidget *parent = nullptr);
    // Starts as a 40 x 20 lamp of the colour.
    RuvSquareColorPanel(const QColor &color, QWidget *parent = nullptr);
    ~RuvSquareColorPanel() override;

    // A lamp: filled with the colour, with a black edge. 40 x 20 unless both
    // width and height are at least 1.
    void setColor(const QColor &color, int width, int height);
    // A caption of the rectangle's size: fill, an inner frame of the frame
    // colour from (2, 1) to (w - 3, h - 2), black text from (6, 3), cut off
    // at the edge.
    void setColorText(const QRect &rect, const QColor &frameColor, const QColor &fillColor, const QString &text);

protected:
    void changeEvent(QEvent *event) override;

private:
    QPainter *painter_ = nullptr;  // begun and ended within each paint call
};

#endif
