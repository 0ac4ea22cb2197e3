// The span table of the batch CIC group configuration and its editor. Row
// 0 is the header; data row r is element r - 1 of the dialog's row list. A
// right click on a row opens the editor preset from that row; its OK fills
// every selected row with a CIC group (the id counting up by 1 and the base
// CIC by 32 from row to row) and marks it "*", its Clear marks configured
// rows "X" for deletion and empties the others. Only the dialog's save
// sends anything.
#ifndef KESTRUN_RUVSS7BRDSIGNALSTACKBATCHCICGROUPCONFIGTABLEWIDGET_H
#define KESTRUN_RUVSS7BRDSIGNALSTACKBATCHCICGROUPCONFIGTABLEWIDGET_H

#include <QList>
#include <QSet>
#include <QTableWidget>

#include <cstdint>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class RuvCodeCombo;
class RuvDialog;
class RuvSetGate;
class RuvSquarePanelForDisplayText;
class RuvSS7BrdSignalStackBatchCICGroupConfigWidget;
class RuvSS7BrdSignalStackCfgTabPage;
struct BATCH_CIC_ROW_INFO;
struct SS7_STACK_INFO;

class RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int kHeaderPanels = 12;
    // Ids the editor offers for a new group.
    static constexpr int kFreeIds = 1024;
    static constexpr int kLastCicGroupId = 65535;

    explicit RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget(QWidget *parent);
    ~RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget() override;

    // The page's last stack with the id, or null.
    static SS7_STACK_INFO *findStack(const RuvSS7BrdSignalStackCfgTabPage *page, int stackId);
    SS7_STACK_INFO *currentStack() const;

    int pressRow() const { return pressRow_; }
    const QList<int> &selectedRowList() const { return selectedRows_; }
    // Records the rows of the view's selection (what a mouse release does).
    void takeSelection();
    // Presets the editor from data row `row` (what a right click on it does).
    void presetEditor(int row);

    RuvDialog *editor() const { return editor_; }
    RuvCodeCombo *sidCombo() const { return sid_; }
    RuvCodeCombo *cidCombo() const { return cid_; }
    QLineEdit *nodeEdit() const { return nodeEdit_; }
    QLineEdit *boardEdit() const { return boardEdit_; }
    QLineEdit *spanEdit() const { return spanEdit_; }
    QLineEdit *dpcEdit(int field) const { return dpc_[field]; }
    QLineEdit *baseCicEdit() const { return baseCic_; }
    RuvCodeCombo *userPartCombo() const { return userPart_; }
    RuvCodeCombo *typeControlCombo() const { return typeControl_; }
    RuvCodeCombo *contCheckCombo() const { return contCheck_; }
    enum EditorButton { kClear, kDefault, kCancel, kOk, kEditorButtons };
    QPushButton *editorButton(EditorButton b) const { return buttons_[b]; }
    RuvSquarePanelForDisplayText *headerPanel(int column) const { return panels_[column]; }

public slots:
    void stackConfigureWidgetProc(const RuvSS7BrdSignalStackCfgTabPage *page);
    void currentStackIdProc(int id);
    void clearBntProc(bool checked = false);
    void defaultBntProc(bool checked = false);
    void cancelBntProc(bool checked = false);
    void okBntProc(bool checked = false);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildEditor();
    void retranslateUi();
    // The record of table row `row`, or null for the header and rows
    // beyond the list.
    BATCH_CIC_ROW_INFO *record(int row) const;
    // Applies the editor's values to the selected rows.
    void applyEditor();
    // The ids the current stack holds (read from the MC) and the rows show;
    // nothing when the stack's list cannot be read.
    std::optional<QSet<int>> heldIds(const std::vector<BATCH_CIC_ROW_INFO> &rows) const;

    int pressRow_ = -1;
    QList<int> selectedRows_;
    RuvSS7BrdSignalStackBatchCICGroupConfigWidget *dialog_;
    const RuvSS7BrdSignalStackCfgTabPage *page_ = nullptr;
    std::optional<int> currentStackId_;

    RuvSquarePanelForDisplayText *panels_[14] = {};
    RuvDialog *editor_ = nullptr;
    QLabel *labels_[11] = {};
    RuvCodeCombo *sid_ = nullptr;
    RuvCodeCombo *cid_ = nullptr;
    QLineEdit *nodeEdit_ = nullptr;
    QLineEdit *boardEdit_ = nullptr;
    QLineEdit *spanEdit_ = nullptr;
    QLineEdit *dpc_[3] = {};
    QLineEdit *baseCic_ = nullptr;
    RuvCodeCombo *userPart_ = nullptr;
    RuvCodeCombo *typeControl_ = nullptr;
    RuvCodeCombo *contCheck_ = nullptr;
    QPushButton *buttons_[kEditorButtons] = {};
    RuvSetGate *okGate_ = nullptr;
    RuvSetGate *defaultGate_ = nullptr;
};

#endif
