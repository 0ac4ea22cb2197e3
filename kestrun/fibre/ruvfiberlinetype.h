// The line multiplex types of a fibre (LineType of its high-order
// configuration and alarm records) and how many high-order paths each
// carries: STM-0 and STM-1 as one AU-4 carry one, STM-1 as three AU-3
// carries three; any other value counts none.
#ifndef KESTRUN_RUVFIBERLINETYPE_H
#define KESTRUN_RUVFIBERLINETYPE_H

namespace RuvFiberLineType {

constexpr int kStm0Au3 = 0;       // "[STM-0]AU3-VC-3"
constexpr int kStm1ThreeAu3 = 1;  // "[STM-1]3*AU3-VC-3"
constexpr int kStm1Au4 = 2;       // "[STM-1]AU4-VC-4"
constexpr int kMaxPaths = 3;

constexpr int pathCount(int lineType)
{
    switch (lineType) {
    case kStm0Au3:
    case kStm1Au4: return 1;
    case kStm1ThreeAu3: return kMaxPaths;
    default: return 0;
    }
}

}  // namespace RuvFiberLineType

#endif
