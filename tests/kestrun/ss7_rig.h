// Builders of mcsim's SS7 records for the SS7 page and tree tests, and a
// catcher that answers the next modal dialog the code under test runs.
#ifndef KESTRUN_TESTS_SS7_RIG_H
#define KESTRUN_TESTS_SS7_RIG_H

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <array>
#include <cstdint>
#include <functional>
#include <utility>

#include "network.h"

namespace ks7 {

inline mcsim::Ss7Stack Stack(int32_t opc = 582, uint8_t active = mcsim::kSs7Active)
{
    mcsim::Ss7Stack s;
    s.opc = opc;
    s.active = active;
    s.modules = {{0, 1}};
    return s;
}

inline mcsim::Ss7Link Link(uint8_t id, uint8_t slc, std::array<uint8_t, 4> channel)
{
    mcsim::Ss7Link l;
    l.rec = {id, 2, 0, slc, 0, 0, 0, 0, 0, 0, 0, 0, channel[0], channel[1], channel[2], channel[3]};
    l.active = mcsim::kSs7Active;
    l.st = 1;
    return l;
}

inline mcsim::Ss7Link HostLink(uint8_t id, uint8_t slc, uint8_t node, uint8_t board, uint8_t link)
{
    mcsim::Ss7Link l;
    l.rec = {id, 3, node, board, link, slc, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    return l;
}

inline mcsim::Ss7LinkSet LinkSet(int32_t apc = 582)
{
    mcsim::Ss7LinkSet ls;
    ls.apc = apc;
    ls.active = mcsim::kSs7Active;
    ls.st = 1;
    return ls;
}

inline mcsim::Ss7RouteSet RouteSet(int32_t dpc = 582)
{
    mcsim::Ss7RouteSet rs;
    rs.dpc = dpc;
    rs.active = mcsim::kSs7Active;
    rs.dpcst = 1;
    return rs;
}

inline mcsim::Ss7Route Route(uint8_t linkSet)
{
    mcsim::Ss7Route r;
    r.sid = linkSet;
    r.active = mcsim::kSs7Active;
    r.st = 1;
    return r;
}

inline mcsim::Ss7CicGrp Cic(uint8_t trunkBoard, uint16_t baseCic = 1, uint8_t span = 0, uint8_t node = 0)
{
    mcsim::Ss7CicGrp g;
    g.dpc = 582;
    g.basecic = baseCic;
    g.v = {node, trunkBoard, span, 1, 15, 0, 2, 0};
    g.active = mcsim::kSs7Active;
    return g;
}

// Answers the modal dialogs run while it lives: handle(dialog) inspects
// one and gives the result it ends with.
class ModalCatcher {
public:
    explicit ModalCatcher(std::function<int(QDialog *)> handle) : handle_(std::move(handle))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            ++seen;
            dialog->done(handle_(dialog));
        });
        timer_.start(5);
    }

    int seen = 0;

private:
    QTimer timer_;
    std::function<int(QDialog *)> handle_;
};

}  // namespace ks7

#endif
