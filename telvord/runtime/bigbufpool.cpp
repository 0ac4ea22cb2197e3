/*
 * Keeps one zeroed block cut into equal items, a small head followed by the data bytes, and hands
 * them out by number. A buffer goes from GetIdleBuf through GetBuf and SetLen to FreeBuf, and none
 * of these succeeds before Create. The lock covers the bookkeeping only: the data bytes are
 * written and read outside it.
 */
#include "runtime/bigbufpool.h"

#include <new>

int BigBufPool::Create(uint32_t count, uint32_t size)
{
    std::lock_guard<std::recursive_mutex> g(lock_);
    if (items_)
        return 0;
    // Items start on 8-byte boundaries so that their heads stay aligned for any size.
    const uint64_t stride = (uint64_t{size} + sizeof(ItemHead) + 7) & ~uint64_t{7};
    // Buffer numbers are handed out as int and stride_ has 32 bits, hence the two upper limits. A
    // size of 6001 gives a stride of 6016: 6001 + 8 + 7, cut down to a multiple of 8.
    if (count == 0 || size == 0 || count > INT32_MAX || stride > UINT32_MAX)
        return -1;
    // Zeroed: every buffer starts with length 0 and no stale bytes.
    std::unique_ptr<uint8_t[]> items(new (std::nothrow) uint8_t[size_t{count} * stride]());
    if (!items)
        return -1;
    items_ = std::move(items);
    stride_ = static_cast<uint32_t>(stride);
    size_ = size;
    count_ = count;
    last_ = -1;
    for (uint32_t no = 0; no < count_; ++no)
        Item(no)->free = 1;
    return 0;
}

void BigBufPool::Destroy()
{
    std::lock_guard<std::recursive_mutex> g(lock_);
    items_.reset();
    stride_ = size_ = count_ = 0;
    last_ = -1;
}

int BigBufPool::GetIdleBuf()
{
    std::lock_guard<std::recursive_mutex> g(lock_);
    if (!items_)
        return -1;
    for (uint32_t step = 1; step <= count_; ++step) {
        // With last_ at -1 the first step gives 0; in a pool of 4 with last_ at 3 the steps visit
        // 0, 1, 2, 3.
        const uint32_t no = static_cast<uint32_t>((int64_t{last_} + step) % count_);
        ItemHead *it = Item(no);
        if (it->free == 1) {
            it->free = 0;
            it->len = 0;
            last_ = static_cast<int32_t>(no);
            return last_;
        }
    }
    return -1;
}

int BigBufPool::FreeBuf(int no)
{
    std::lock_guard<std::recursive_mutex> g(lock_);
    if (!Valid(no))
        return -1;
    Item(static_cast<uint32_t>(no))->free = 1;
    return 0;
}

int BigBufPool::GetBuf(int no, uint8_t **data, uint32_t *len)
{
    std::lock_guard<std::recursive_mutex> g(lock_);
    if (!Valid(no))
        return -1;
    ItemHead *it = Item(static_cast<uint32_t>(no));
    if (data)
        *data = reinterpret_cast<uint8_t *>(it + 1);
    if (len)
        *len = it->len;
    return 0;
}

int BigBufPool::SetLen(int no, uint32_t len)
{
    std::lock_guard<std::recursive_mutex> g(lock_);
    if (!Valid(no) || len > size_)
        return -1;
    Item(static_cast<uint32_t>(no))->len = len;
    return 0;
}

uint32_t BigBufPool::IdleCount()
{
    std::lock_guard<std::recursive_mutex> g(lock_);
    uint32_t idle = 0;
    for (uint32_t no = 0; no < count_; ++no)
        idle += Item(no)->free;
    return idle;
}
