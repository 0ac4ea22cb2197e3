// A label that serves as one button of a row of page selectors on the
// fibre pages: a press sinks it and announces it; its owner shows the page
// and releases the row's other buttons with recover(). The owner gives it
// its text and its page number.
#ifndef KESTRUN_RUVFIBERBRDTABPAGEBUTTON_H
#define KESTRUN_RUVFIBERBRDTABPAGEBUTTON_H

#include <QLabel>
#include <QPalette>

class QEvent;
class QMouseEvent;

class RuvFiberBrdTabPageButton : public QLabel {
    Q_OBJECT
public:
    explicit RuvFiberBrdTabPageButton(QWidget *parent = nullptr);
    ~RuvFiberBrdTabPageButton() override;

    bool isPressed() const { return pressed_; }
    // The page the button stands for; the owner sets it.
    int pageIndex = -1;

signals:
    // Sent before the button shows itself pressed.
    void pressedSignal(const RuvFiberBrdTabPageButton *button);

public slots:
    // Selects the button from code; announces it again when already pressed.
    void pressWidget();
    void recover();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool pressed_ = false;
    QPalette normalPalette_;
};

#endif
