// What the node, PRD and M3GC information dialogs have in common: the pool
// of unit numbers they propose from, the number/IP/port row, the OK and
// Cancel buttons, the checks on OK and the number release on Cancel. OK
// stays shut until the number (and the port, where one is sent) is whole
// and in its range, and refuses a number a unit of this kind already has.
#ifndef KESTRUN_RUVUNITINFOLOADDLG_H
#define KESTRUN_RUVUNITINFOLOADDLG_H

#include "widgets/ruvdialog.h"
#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>

#include <vector>

class QEvent;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class RuvSetGate;

// Unit numbers 0..size-1 in the order they are offered, each free or taken.
class UnitNumberPool {
public:
    explicit UnitNumberPool(int size);

    // Exactly the listed numbers become taken; numbers outside the pool are
    // ignored. A list longer than the pool is a caller's error.
    void setUsed(const int *numbers, int count);
    // The first free number, now taken; 0 (and no change) when none is free.
    int take();
    // Frees the number; unknown numbers change nothing.
    void release(int number);
    bool isTaken(int number) const;
    int size() const { return static_cast<int>(entries_.size()); }

private:
    struct Entry {
        int number;
        bool taken;
    };
    std::vector<Entry> entries_;
};

// How one kind of unit dialog looks. The texts are English sources,
// translated with `context` (the dialog's class name).
struct UnitInfoDlgLook {
    const char *context;
    const char *title;
    const char *groupTitle;
    const char *numberLabel;
    const char *ipLabel;
    const char *portLabel;
    int poolSize;  // the numbers 0 .. poolSize - 1
    const char *initialPort;    // first text of the port field
    bool ipFromHost;            // the IP field shows the host's address on every open, else none
    const char *numberInUse;    // the refusal of a number in use, %1 the number
    // The refusal of an address another unit of this kind has (%1 the
    // address, %2 its number); null: addresses are not checked.
    const char *addressInUse;
};

class RuvUnitInfoLoadDlg : public RuvDialog {
    Q_OBJECT
public:
    ~RuvUnitInfoLoadDlg() override;

    // The numbers the units of this kind use now (see UnitNumberPool); OK
    // refuses them.
    void setUsedNumbers(const int *numbers, int count);
    void setUsedNumbers(const QList<int> &numbers);
    const UnitNumberPool &numberPool() const { return pool_; }
    // The addresses the units of this kind have now, by unit number; OK
    // refuses them where the look names a refusal.
    void setUsedAddresses(const QMap<int, QString> &addresses) { usedAddresses_ = addresses; }

    // Copies the IP field into the stored text; valid until the next call.
    const QString &getIp();

public slots:
    // Proposes the lowest free number, then runs the dialog modally:
    // 1 after an accepted OK, 0 after Cancel, Escape or closing.
    int exec() override;
    void accept() override;
    // Frees the number the field holds, then closes with result 0.
    void reject() override;
    // Accepts only whole values in range, a number not in use and a valid
    // IP address; otherwise (after the error box, where it has one) the
    // dialog stays open as it is.
    void okBtnProc();

protected:
    RuvUnitInfoLoadDlg(const UnitInfoDlgLook &look, QWidget *parent);

    void changeEvent(QEvent *event) override;
    void retranslateUi();
    // Called by exec() after the number is proposed, before the dialog shows.
    virtual void prepareToOpen() {}
    // Whether OK sends the port field.
    virtual bool portSent() const { return true; }
    // OK follows the fields (call when portSent() changed).
    void updateOk();

    // A field's whole number in its range; -1 otherwise (empty, partial).
    static int fieldNumber(const QLineEdit *field);
    int readNumber();  // stores and returns the number field's value
    int readPort();    // stores and returns the port field's value

    const UnitInfoDlgLook &look_;
    int storedNumber_ = 0;
    QString storedIp_;
    int storedPort_ = 0;

    QLabel *numberLabel;
    QLabel *ipLabel;
    QLabel *portLabel;
    QLineEdit *numberEdit;
    QLineEdit *ipEdit;
    QLineEdit *portEdit;
    QGroupBox *groupBox;
    QVBoxLayout *groupColumn;
    QHBoxLayout *groupRow;
    QPushButton *okBtn;
    QPushButton *cancelBtn;
    QHBoxLayout *buttonRow;
    QVBoxLayout *mainLayout;

private:
    UnitNumberPool pool_;
    std::vector<int> used_;
    QMap<int, QString> usedAddresses_;
    RuvSetGate *okGate_;
};

#endif
