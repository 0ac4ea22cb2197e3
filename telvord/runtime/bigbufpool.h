// Pool of large buffers that carry event data from a handler to the thread
// that takes the event.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

class BigBufPool {
public:
    static constexpr uint32_t kDefaultCount = 2048;
    static constexpr uint32_t kDefaultSize = 6000;

    BigBufPool() = default;
    BigBufPool(const BigBufPool &) = delete;
    BigBufPool &operator=(const BigBufPool &) = delete;

    // count buffers of size data bytes, all free. 0, or -1 when memory is
    // short or either value is 0. A pool that exists already is kept (0).
    int Create(uint32_t count = kDefaultCount, uint32_t size = kDefaultSize);
    void Destroy();

    // Number of a free buffer, now in use, looking from the one after the
    // last handed out; -1 when all are in use.
    int GetIdleBuf();
    // Marks the buffer free; -1 for a number outside the pool.
    int FreeBuf(int no);
    // The buffer's data bytes and stored length (either out may be null); -1 for a bad number.
    int GetBuf(int no, uint8_t **data, uint32_t *len);
    // Stores the length of the data written into the buffer (at most its size); -1 for a bad number or length.
    int SetLen(int no, uint32_t len);

    uint32_t Count() const { return count_; }
    uint32_t Size() const { return size_; }
    uint32_t IdleCount();

private:
    struct ItemHead {
        uint32_t free;  // 1 free, 0 in use
        uint32_t len;
    };
    ItemHead *Item(uint32_t no) const { return reinterpret_cast<ItemHead *>(items_.get() + size_t{no} * stride_); }
    bool Valid(int no) const { return items_ && no >= 0 && static_cast<uint32_t>(no) < count_; }

    std::recursive_mutex lock_;
    std::unique_ptr<uint8_t[]> items_;
    uint32_t stride_ = 0;
    uint32_t size_ = 0;
    int32_t last_ = -1;
    uint32_t count_ = 0;
};
