// The grids of the link set, route set and route editors. A pane and its
// add dialog build the same grid; the add dialog's id is a list of the
// free ids and its status field is read-only under a disabled label.
#ifndef KESTRUN_SS7ENTITYFORMS_H
#define KESTRUN_SS7ENTITYFORMS_H

#include <QString>

class QGridLayout;
class QLabel;
class QLineEdit;
class QObject;
class QWidget;
class RuvCodeCombo;
class RuvSetGate;

// Id, stack id, a point code and a status, one per row (link sets, route sets).
struct Ss7SetForm {
    enum { IdRow, StackRow, PointCodeRow, StatusRow, Rows };
    Ss7SetForm(QWidget *owner, bool addDialog, int fieldWidth, int pointCodeWidth, int statusWidth);
    void setLabels(const QString (&texts)[Rows]);
    void setPointCodeText(int code, int dpclen);
    // The point-code fields take the widths format dpclen gives them (a
    // byte each until a stack's format is known).
    void setFormat(int dpclen);
    // Keeps action disabled while the id list (add dialog) shows nothing
    // or a point-code field is not a whole number of its width.
    RuvSetGate *gate(QWidget *action, QObject *owner);

    QGridLayout *grid;
    QLabel *labels[Rows];
    RuvCodeCombo *idList = nullptr;  // add dialog
    QLineEdit *idEdit = nullptr;  // pane
    QLineEdit *stackIdEdit;
    QLineEdit *pointCode[3];
    QLineEdit *status;
    QWidget *fieldWidgets[6];
};

// Two label-and-field pairs per row (routes).
struct Ss7RouteForm {
    enum { RouteIdLabel, LinkSetLabel, StackLabel, PriorityLabel, RouteSetLabel, StatusLabel, RangeLabel, Labels };
    Ss7RouteForm(QWidget *owner, bool addDialog);
    void setLabels(const QString (&texts)[Labels]);
    // Keeps action disabled while a list shows nothing or the priority is
    // not whole.
    RuvSetGate *gate(QWidget *action, QObject *owner);

    QGridLayout *grid;
    QLabel *labels[Labels];
    RuvCodeCombo *routeIdList = nullptr;  // add dialog
    QLineEdit *routeIdEdit = nullptr;  // pane
    RuvCodeCombo *linkSetList;
    QLineEdit *stackIdEdit;
    QLineEdit *priority;
    QLineEdit *routeSetIdEdit;
    QLineEdit *status;
    QWidget *fieldWidgets[7];  // the seventh, the add dialog's "OK", is set by its owner
};

#endif
