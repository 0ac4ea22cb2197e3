#include "dchparamfields.h"

#include <QComboBox>
#include <QCoreApplication>

namespace {

struct Named {
    const char *name;
    unsigned char code;
};

constexpr const char *kContext = "DchParamFields";

const Named kLayers[] = {
    {QT_TRANSLATE_NOOP("DchParamFields", "Not Allowed"), 0},
    {QT_TRANSLATE_NOOP("DchParamFields", "Second layer access"), 1},
    {QT_TRANSLATE_NOOP("DchParamFields", "Physical layer access"), 2},
};

const Named kNetworkFlags[] = {
    {QT_TRANSLATE_NOOP("DchParamFields", "User side"), 0},
    {QT_TRANSLATE_NOOP("DchParamFields", "Network side"), 1},
};

// E1 family first: that is the order in which a name is looked up.
const Named kSwitchTypes[] = {
    {QT_TRANSLATE_NOOP("DchParamFields", "1TR6"), 31},
    {QT_TRANSLATE_NOOP("DchParamFields", "CCITT"), 32},
    {QT_TRANSLATE_NOOP("DchParamFields", "DASS2"), 33},
    {QT_TRANSLATE_NOOP("DchParamFields", "NET5"), 34},
    {QT_TRANSLATE_NOOP("DchParamFields", "NET5SW"), 35},
    {QT_TRANSLATE_NOOP("DchParamFields", "QSIGMASTER"), 36},
    {QT_TRANSLATE_NOOP("DchParamFields", "QSIGSLAVE"), 37},
    {QT_TRANSLATE_NOOP("DchParamFields", "TS014"), 38},
    {QT_TRANSLATE_NOOP("DchParamFields", "VN"), 39},
    {QT_TRANSLATE_NOOP("DchParamFields", "4ESS"), 20},
    {QT_TRANSLATE_NOOP("DchParamFields", "5ESS"), 21},
    {QT_TRANSLATE_NOOP("DchParamFields", "5ESSSYM"), 22},
    {QT_TRANSLATE_NOOP("DchParamFields", "DMS100"), 23},
    {QT_TRANSLATE_NOOP("DchParamFields", "KDD"), 24},
    {QT_TRANSLATE_NOOP("DchParamFields", "NTT"), 25},
    {QT_TRANSLATE_NOOP("DchParamFields", "NI2"), 26},
    {QT_TRANSLATE_NOOP("DchParamFields", "GR303"), 27},
    {QT_TRANSLATE_NOOP("DchParamFields", "T1QSIGMASTER"), 28},
    {QT_TRANSLATE_NOOP("DchParamFields", "T1QSIGSLAVE"), 29},
};
constexpr int kE1Count = 9;
constexpr int kSwitchCount = sizeof kSwitchTypes / sizeof kSwitchTypes[0];

QString Tr(const char *text)
{
    return QCoreApplication::translate(kContext, text);
}

template <int N>
void Fill(QComboBox *box, const Named (&table)[N])
{
    box->clear();
    for (const Named &n : table)
        box->addItem(Tr(n.name));
}

void Choose(QComboBox *box, const QString &text)
{
    box->setCurrentIndex(text.isEmpty() ? -1 : box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

QString NameOf(const Named *first, const Named *last, unsigned char code)
{
    for (const Named *n = first; n != last; ++n)
        if (n->code == code)
            return Tr(n->name);
    return {};
}

unsigned char CodeOf(const Named *first, const Named *last, const QString &text)
{
    for (const Named *n = first; n != last; ++n)
        if (text == Tr(n->name))
            return n->code;
    return DchParamFields::kNone;
}

template <int N>
QString NameOf(const Named (&table)[N], unsigned char code)
{
    return NameOf(table, table + N, code);
}

template <int N>
unsigned char CodeOf(const Named (&table)[N], const QString &text)
{
    return CodeOf(table, table + N, text);
}

}  // namespace

void DchParamFields::fillDefaults() const
{
    timeSlot_->clear();
    for (int ts = 0; ts < 32; ++ts)
        timeSlot_->addItem(QString::number(ts));
    showTimeSlot(kDefaultTimeSlot);
    Fill(layer_, kLayers);
    Fill(networkFlag_, kNetworkFlags);
}

void DchParamFields::fillSwitchTypes(bool t1Family) const
{
    switchType_->clear();
    const Named *first = t1Family ? kSwitchTypes + kE1Count : kSwitchTypes;
    const Named *last = t1Family ? kSwitchTypes + kSwitchCount : kSwitchTypes + kE1Count;
    for (const Named *n = first; n != last; ++n)
        switchType_->addItem(Tr(n->name));
    showSwitchType(t1Family ? 20 : 34);
}

void DchParamFields::showTimeSlot(unsigned char ts) const
{
    Choose(timeSlot_, QString::number(ts));
}

void DchParamFields::showLayer(unsigned char l2) const
{
    Choose(layer_, NameOf(kLayers, l2));
}

void DchParamFields::showNetworkFlag(unsigned char nf) const
{
    Choose(networkFlag_, NameOf(kNetworkFlags, nf));
}

void DchParamFields::showSwitchType(unsigned char swt) const
{
    Choose(switchType_, switchTypeName(swt));
}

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
    p.ts = static_cast<unsigned char>(timeSlot_->currentText().toUInt());
    p.l2 = CodeOf(kLayers, layer_->currentText());
    p.nf = CodeOf(kNetworkFlags, networkFlag_->currentText());
    p.swt = switchTypeCode();
    return p;
}

unsigned char DchParamFields::switchTypeCode() const
{
    return CodeOf(kSwitchTypes, switchType_->currentText());
}

QString DchParamFields::switchTypeName(unsigned char code)
{
    return NameOf(kSwitchTypes, code);
}
