// "Status>" tab of the link pane: the link-up counter and the meaning of
// each bit of the link's state byte, as the page last loaded them.
#ifndef KESTRUN_RUVSS7BRDSIGNALSTACKLINKMODIFYWIDGETSTATUSTABPAGE_H
#define KESTRUN_RUVSS7BRDSIGNALSTACKLINKMODIFYWIDGETSTATUSTABPAGE_H

#include <QWidget>

#include <cstdint>

class QLabel;
class QLineEdit;
class QTableWidget;
class QTableWidgetItem;
class RuvSquarePanelForDisplayText;

// The handles the page writes through: the counter, then bits 0 to 7.
struct SS7_LINK_STATUS_FIELDS {
    QLineEdit *counter;
    QTableWidgetItem *bits[8];
};

class RuvSS7BrdSignalStackLinkModifyWidgetStatusTabPage : public QWidget {
    Q_OBJECT
public:
    explicit RuvSS7BrdSignalStackLinkModifyWidgetStatusTabPage(QWidget *parent);
    ~RuvSS7BrdSignalStackLinkModifyWidgetStatusTabPage() override;

    // Writes a loaded link's counter and the texts of its state bits.
    void showLinkState(uint8_t st, int32_t cnt);

    QTableWidget *table() const { return table_; }

    SS7_LINK_STATUS_FIELDS *statusFields;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QLabel *counterLabel_;
    QTableWidget *table_;
    RuvSquarePanelForDisplayText *bitTitle_, *descriptionTitle_;
    RuvSquarePanelForDisplayText *bitPanels_[8];
};

#endif
