// "About the alarm information..." tab: the eight line-interface alarm
// bits of the clicked span as lamps with their descriptions, and its slip
// counters, as the span item holds them when it is clicked.
#ifndef KESTRUN_RUVSPANBRDWARNINGMSGTABPAGE_H
#define KESTRUN_RUVSPANBRDWARNINGMSGTABPAGE_H

#include <QString>
#include <QWidget>

#include <array>

#include "ruvspanitemholder.h"

class QColor;
class QLabel;
class QLineEdit;
class RuvSquareColorPanel;
class RuvSquarePanelForDisplayText;

class RuvSpanBrdWarningMsgTabPage : public QWidget, public RuvSpanItemHolder {
    Q_OBJECT
public:
    static constexpr int kBits = 8;

    explicit RuvSpanBrdWarningMsgTabPage(QWidget *parent = nullptr);

    QLineEdit *txSlipEdit() const { return txEdit_; }
    QLineEdit *rxSlipEdit() const { return rxEdit_; }
    RuvSquareColorPanel *lamp(int bit) const { return lamps_[bit]; }
    RuvSquareColorPanel *descriptionPanel(int bit) const { return descriptions_[bit]; }
    RuvSquarePanelForDisplayText *descriptionHeader() const { return header_; }

    // Lamp colour of an alarm bit, set or clear.
    static QColor lampColor(int bit, bool set);

public slots:
    void storeClickedBoard(const RuvSpanChannelTreeWidgetItem *item);
    void updateStatus();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QLabel *txLabel_;
    QLabel *rxLabel_;
    QLineEdit *txEdit_;
    QLineEdit *rxEdit_;
    RuvSquarePanelForDisplayText *header_;
    RuvSquarePanelForDisplayText *bitHeader_;
    std::array<RuvSquareColorPanel *, kBits> lamps_{};
    std::array<RuvSquareColorPanel *, kBits> descriptions_{};
    std::array<QString, kBits> texts_;
};

#endif
