// "Reset Components...": resets chosen components of one node, or the whole
// node, after a confirmation. The node menus run it modally, once per use.
#ifndef KESTRUN_RUVRESETCOMPONENTDIALOG_H
#define KESTRUN_RUVRESETCOMPONENTDIALOG_H

#include "widgets/ruvdialog.h"
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class RuvResetComponentTreeView;

class RuvResetComponentDialog : public RuvDialog {
    Q_OBJECT
public:
    explicit RuvResetComponentDialog(QWidget *parent = nullptr);

    RuvResetComponentTreeView *treeView() const { return tree_; }
    QLineEdit *nodeEdit() const { return nodeEdit_; }
    QPushButton *resetButton() const { return resetButton_; }
    QPushButton *resetAllButton() const { return resetAllButton_; }

public slots:
    void updateNodeNo(unsigned char no);
    void resetBntProc(bool checked = false);
    void resetAllBntProc(bool checked = false);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    unsigned char nodeNo_ = 255;
    QLabel *nodeLabel_ = nullptr;
    QLineEdit *nodeEdit_ = nullptr;
    QPushButton *resetButton_ = nullptr;
    QPushButton *resetAllButton_ = nullptr;
    RuvResetComponentTreeView *tree_ = nullptr;
};

#endif
