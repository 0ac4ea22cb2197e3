// The four settings of a D-channel (time slot, layer, network flag, switch
// type) as combo boxes: the names and codes they translate between, shared
// by the D-channel tab's editor and the parameters dialog.
#ifndef KESTRUN_DCHPARAMFIELDS_H
#define KESTRUN_DCHPARAMFIELDS_H

#include <QString>

class QComboBox;

// What the operator chose for new or changed D-channels.
struct DCH_PARAM {
    unsigned char ts = 0;
    unsigned char l2 = 0;
    unsigned char nf = 0;
    unsigned char swt = 0;
};

class DchParamFields {
public:
    static constexpr unsigned char kNone = 255;
    static constexpr int kDefaultTimeSlot = 16;

    DchParamFields(QComboBox *timeSlot, QComboBox *layer, QComboBox *networkFlag, QComboBox *switchType)
        : timeSlot_(timeSlot), layer_(layer), networkFlag_(networkFlag), switchType_(switchType)
    {
    }

    // Time slots "0".."31" with "16" chosen; layer and network flag refilled
    // with their first item chosen. The switch types are left alone.
    void fillDefaults() const;
    // Codes 20-29 are the T1/J1 family; every other code gets the E1 names.
    // The family's default ("4ESS" or "NET5") is chosen.
    void fillSwitchTypes(bool t1Family) const;
    static bool isT1SwitchCode(int code) { return code >= 20 && code <= 29; }

    // Chooses the item of each value; a value without a name leaves that
    // box with nothing chosen.
    void showTimeSlot(unsigned char ts) const;
    void showLayer(unsigned char l2) const;
    void showNetworkFlag(unsigned char nf) const;
    void showSwitchType(unsigned char swt) const;
    void show(const DCH_PARAM &p) const;

    // The chosen values (time slot 0 and kNone for boxes with nothing chosen).
    DCH_PARAM values() const;
    unsigned char switchTypeCode() const;

    // Translated name of a switch type code; empty for 30, 255 and others.
    static QString switchTypeName(unsigned char code);

private:
    QComboBox *timeSlot_;
    QComboBox *layer_;
    QComboBox *networkFlag_;
    QComboBox *switchType_;
};

#endif
