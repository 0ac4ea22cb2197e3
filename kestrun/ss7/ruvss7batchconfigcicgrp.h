// "Batch Config CiC Groups": a small editor for a batch file of circuit
// group resets, blocks and unblocks ("BatchCic.ini") and its runner. Each
// run line checks that its span is set up, then sends its command to the
// SS7 board it names; the outcome of every run line is appended to the
// window's own result view, under a line that marks where the run starts.
// "Detail>>>" asks the opener for the CIC group watch of the window's
// node. Files are regular files of at most 1 MiB of UTF-8 text; a file that
// cannot be read or written is reported. Closing the window while its text
// is unsaved or results are shown asks first.
#ifndef KESTRUN_RUVSS7BATCHCONFIGCICGRP_H
#define KESTRUN_RUVSS7BATCHCONFIGCICGRP_H

#include <QString>

#include <vector>

#include "ss7/ss7batchcicfile.h"
#include "widgets/ruvdialog.h"

class QPushButton;
class QTextBrowser;
class QTextEdit;
class QTime;

class RuvSS7BatchConfigCicGrp : public RuvDialog {
    Q_OBJECT
public:
    static constexpr qint64 kMaxFileBytes = 1024 * 1024;
    // The result view keeps this many lines; older ones go first.
    static constexpr int kMaxResultLines = 10000;

    explicit RuvSS7BatchConfigCicGrp(QWidget *parent = nullptr);
    ~RuvSS7BatchConfigCicGrp() override;

    void setNodeNo(unsigned char node) { node_ = node; }
    unsigned char nodeNo() const { return node_; }
    QString lastPath() const { return lastPath_; }
    const std::vector<BATCH_CIC_FILE_ENTRY> &entries() const { return entries_; }

    QTextEdit *editor() const { return editor_; }
    QTextBrowser *resultView() const { return results_; }
    enum Button { kLoad, kSave, kRun, kCancel, kDetail, kButtons };
    QPushButton *button(Button b) const { return buttons_[b]; }

    // Reads a file for the editor: its text, or an empty result with the
    // reason in *error. Writes one likewise.
    static bool readTextFile(const QString &path, QString *text, QString *error);
    static bool writeTextFile(const QString &path, const QString &text, QString *error);
    // The result line that starts run number run (from 1), begun at at.
    static QString runMark(int run, const QTime &at);

signals:
    void destroyMyself(RuvSS7BatchConfigCicGrp *window);
    void showSS7BatchConfigCicGrpWidget(unsigned char nodeno);

public slots:
    void show();
    void loadConfigFileSlot();
    void saveConfigFileSlot();
    void batchConfigSlot();
    void showDetailSlot();

protected:
    void closeEvent(QCloseEvent *event) override;
    // Text changed since the last load or save, or results shown.
    bool holdsUnsaved() const override;
    QString unsavedQuestion() const override;
    void changeEvent(QEvent *event) override;
    // The file the operator picks (empty: none); save picks a name to write.
    virtual QString chooseFile(bool save, const QString &start);

private:
    void retranslateUi();
    QString startPath() const;
    // One run line's outcome after its head.
    QString runEntry(const BATCH_CIC_FILE_ENTRY &entry) const;
    void appendResult(const QString &line);

    unsigned char node_ = 0;
    int runs_ = 0;
    QString lastPath_;
    std::vector<BATCH_CIC_FILE_ENTRY> entries_;
    QTextEdit *editor_;
    QTextBrowser *results_;
    QPushButton *buttons_[kButtons] = {};
};

#endif
