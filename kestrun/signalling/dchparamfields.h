// The four settings of a D-channel (time slot, layer, network flag, switch
// type) as code combo boxes: the names and codes they stand for, shared by
// the D-channel tab's editor and the parameters dialog. Every box carries
// its codes as item data and translates itself again at a language change,
// so the choices stay and what is sent never depends on a displayed text.
#ifndef KESTRUN_DCHPARAMFIELDS_H
#define KESTRUN_DCHPARAMFIELDS_H

#include <QVector>

class RuvCodeCombo;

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

    DchParamFields(RuvCodeCombo *timeSlot, RuvCodeCombo *layer, RuvCodeCombo *networkFlag, RuvCodeCombo *switchType)
        : timeSlot_(timeSlot), layer_(layer), networkFlag_(networkFlag), switchType_(switchType)
    {
    }

    // Time slots "0".."31" with "16" chosen; layer and network flag filled
    // with their first item chosen. The switch types are left alone.
    void fillDefaults() const;
    // Codes 20-29 are the T1/J1 family; every other code gets the E1 names.
    // The family's default ("4ESS" or "NET5") is chosen.
    void fillSwitchTypes(bool t1Family) const;
    static bool isT1SwitchCode(int code) { return code >= 20 && code <= 29; }

    // Chooses the item of each value; a value without an item leaves that
    // box with nothing chosen.
    void showTimeSlot(unsigned char ts) const;
    void showLayer(unsigned char l2) const;
    void showNetworkFlag(unsigned char nf) const;
    void showSwitchType(unsigned char swt) const;
    void show(const DCH_PARAM &p) const;

    // The chosen values (time slot 0 and kNone for boxes with nothing chosen).
    DCH_PARAM values() const;
    unsigned char switchTypeCode() const;
    // Every box shows a choice (what a Set needs before it sends).
    bool complete() const;
    // The four boxes, for the Set that sends them.
    QVector<RuvCodeCombo *> boxes() const { return {timeSlot_, layer_, networkFlag_, switchType_}; }

private:
    RuvCodeCombo *timeSlot_;
    RuvCodeCombo *layer_;
    RuvCodeCombo *networkFlag_;
    RuvCodeCombo *switchType_;
};

#endif
