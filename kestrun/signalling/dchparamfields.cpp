/*
 * Fills the four combo boxes of a D-channel's settings and converts between their choices and the
 * byte codes in DCH_PARAM. The tables pair each code with a name to translate. fillDefaults and
 * fillSwitchTypes have to run before the show functions, which can only choose an item the box
 * already has. The class holds pointers to the boxes and no values, so values() reads the current
 * choices at each call.
 */
#include "dchparamfields.h"

#include "widgets/ruvcodecombo.h"

namespace {

using Items = QVector<RuvCodeCombo::SourceItem>;

// Has to equal the context in the QT_TRANSLATE_NOOP entries below, or the translations of the
// names are not found.
constexpr const char *kContext = "DchParamFields";

const Items kLayers = {
    {0, QT_TRANSLATE_NOOP("DchParamFields", "Not Allowed")},
    {1, QT_TRANSLATE_NOOP("DchParamFields", "Second layer access")},
    {2, QT_TRANSLATE_NOOP("DchParamFields", "Physical layer access")},
};

const Items kNetworkFlags = {
    {0, QT_TRANSLATE_NOOP("DchParamFields", "User side")},
    {1, QT_TRANSLATE_NOOP("DchParamFields", "Network side")},
};

const Items kE1SwitchTypes = {
    {31, QT_TRANSLATE_NOOP("DchParamFields", "1TR6")},       {32, QT_TRANSLATE_NOOP("DchParamFields", "CCITT")},
    {33, QT_TRANSLATE_NOOP("DchParamFields", "DASS2")},      {34, QT_TRANSLATE_NOOP("DchParamFields", "NET5")},
    {35, QT_TRANSLATE_NOOP("DchParamFields", "NET5SW")},     {36, QT_TRANSLATE_NOOP("DchParamFields", "QSIGMASTER")},
    {37, QT_TRANSLATE_NOOP("DchParamFields", "QSIGSLAVE")},  {38, QT_TRANSLATE_NOOP("DchParamFields", "TS014")},
    {39, QT_TRANSLATE_NOOP("DchParamFields", "VN")},
};

// These codes do not overlap the E1 codes 31 to 39, so a switch type code alone tells its family.
const Items kT1SwitchTypes = {
    {20, QT_TRANSLATE_NOOP("DchParamFields", "4ESS")},         {21, QT_TRANSLATE_NOOP("DchParamFields", "5ESS")},
    {22, QT_TRANSLATE_NOOP("DchParamFields", "5ESSSYM")},      {23, QT_TRANSLATE_NOOP("DchParamFields", "DMS100")},
    {24, QT_TRANSLATE_NOOP("DchParamFields", "KDD")},          {25, QT_TRANSLATE_NOOP("DchParamFields", "NTT")},
    {26, QT_TRANSLATE_NOOP("DchParamFields", "NI2")},          {27, QT_TRANSLATE_NOOP("DchParamFields", "GR303")},
    {28, QT_TRANSLATE_NOOP("DchParamFields", "T1QSIGMASTER")}, {29, QT_TRANSLATE_NOOP("DchParamFields", "T1QSIGSLAVE")},
};

// Each default has to be a code in its own family's table, or the box would start with nothing
// chosen.
constexpr int kE1Default = 34;
constexpr int kT1Default = 20;

unsigned char CodeOr(const RuvCodeCombo *box, unsigned char none)
{
    return static_cast<unsigned char>(box->codeOr(none));
}

}  // namespace

void DchParamFields::fillDefaults() const
{
    QVector<int> timeSlots;
    for (int ts = 0; ts < 32; ++ts)
        timeSlots.push_back(ts);
    timeSlot_->setNumbers(timeSlots);
    showTimeSlot(kDefaultTimeSlot);
    layer_->setSourceItems(kContext, kLayers);
    layer_->selectCode(kLayers.first().code);
    networkFlag_->setSourceItems(kContext, kNetworkFlags);
    networkFlag_->selectCode(kNetworkFlags.first().code);
}

void DchParamFields::fillSwitchTypes(bool t1Family) const
{
    switchType_->setSourceItems(kContext, t1Family ? kT1SwitchTypes : kE1SwitchTypes);
    switchType_->selectCode(t1Family ? kT1Default : kE1Default);
}

void DchParamFields::showTimeSlot(unsigned char ts) const { timeSlot_->selectCode(ts); }

void DchParamFields::showLayer(unsigned char l2) const { layer_->selectCode(l2); }

void DchParamFields::showNetworkFlag(unsigned char nf) const { networkFlag_->selectCode(nf); }

void DchParamFields::showSwitchType(unsigned char swt) const { switchType_->selectCode(swt); }

// The switch type list has to match p.swt beforehand: 23 (DMS100) has no item while the E1 names
// are filled in, and that box would end up with nothing chosen.
void DchParamFields::show(const DCH_PARAM &p) const
{
    showTimeSlot(p.ts);
    showLayer(p.l2);
    showNetworkFlag(p.nf);
    showSwitchType(p.swt);
}

DCH_PARAM DchParamFields::values() const
{
    DCH_PARAM p;
    // 0 is also a real time slot, so only complete() tells whether a slot was chosen; kNone is no
    // code in the tables.
    p.ts = CodeOr(timeSlot_, 0);
    p.l2 = CodeOr(layer_, kNone);
    p.nf = CodeOr(networkFlag_, kNone);
    p.swt = switchTypeCode();
    return p;
}

unsigned char DchParamFields::switchTypeCode() const { return CodeOr(switchType_, kNone); }

bool DchParamFields::complete() const
{
    for (const RuvCodeCombo *box : boxes())
        if (!box->hasChoice())
            return false;
    return true;
}
