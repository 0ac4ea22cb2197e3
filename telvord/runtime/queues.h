// Ring queues shared by the link, the wait table and the log writer.
//
// Both queues work on memory their creator provides and owns; nothing is
// allocated after Create. Every operation takes the queue's own nested
// mutex, so any number of threads may put and get at once, also from code
// that already holds the lock.
#pragma once

#include <cstdint>
#include <mutex>

// Ring of N places of a fixed element size; holds at most N - 1 elements.
class FLMsgQueue {
public:
    FLMsgQueue() = default;
    FLMsgQueue(const FLMsgQueue &) = delete;
    FLMsgQueue &operator=(const FLMsgQueue &) = delete;

    // storage must hold places * elemSize bytes and outlive the queue's use.
    // -1 null storage, -2 fewer than 2 places, -3 element size 0, else 0.
    int Create(void *storage, uint32_t places, uint32_t elemSize);

    // 0, or -1 when the queue is full or has no storage.
    int PutMsg(const void *elem);
    // Copies the oldest element to out and removes it; -1 when empty or no storage.
    int GetMsg(void *out);
    // Elements held.
    uint32_t Count();

    // Forgets the storage; the queue refuses everything until created again.
    void Destroy();

    uint32_t Places() const { return places_; }
    uint32_t ElemSize() const { return elemSize_; }

private:
    std::recursive_mutex lock_;
    uint8_t *storage_ = nullptr;
    uint32_t read_ = 0;
    uint32_t write_ = 0;
    uint32_t places_ = 0;
    uint32_t elemSize_ = 0;
};

// Byte layout at the start of a VLMsgQueue buffer; entries and the data area follow.
struct VLMSGQ_HEAD {
    uint32_t entryCount;  // N: places in the entry table
    uint32_t writeOff;    // where the next message's bytes begin
    uint32_t readOff;     // end of the last message taken
    uint32_t entryWrite;  // next entry to fill
    uint32_t entryRead;   // next entry to take
    uint32_t reserved;
    uint32_t dataSize;    // S: bytes of the data area
};
static_assert(sizeof(VLMSGQ_HEAD) == 28);

struct VLMSGQ_ENTRY {
    uint32_t start;  // offsets in the data area; a message may wrap past its end
    uint32_t end;
};
static_assert(sizeof(VLMSGQ_ENTRY) == 8);

// Ring of messages of any length in one buffer: head, N entries, data area.
// Holds at most N - 1 messages; a message may wrap from the end of the data
// area to its start.
class VLMsgQueue {
public:
    static constexpr uint32_t kHeadBytes = sizeof(VLMSGQ_HEAD);
    static constexpr uint32_t kNameMax = 256;

    // Buffer bytes for a queue of `messages` messages (N = messages + 1) and `dataBytes` of data.
    static constexpr uint64_t BufferSize(uint32_t messages, uint32_t dataBytes)
    {
        return kHeadBytes + uint64_t{sizeof(VLMSGQ_ENTRY)} * (uint64_t{messages} + 1) + dataBytes;
    }

    VLMsgQueue() = default;
    VLMsgQueue(const VLMsgQueue &) = delete;
    VLMsgQueue &operator=(const VLMsgQueue &) = delete;

    // buffer: 4-byte aligned, owned by the caller. -1 when it is null or
    // misaligned, entries is below 2, bufSize is not above 28 + 8 * entries,
    // or the data area would reach 2 GiB.
    int Create(void *buffer, uint64_t bufSize, uint32_t entries);

    // Appends a copy of len (>= 1) bytes; 0, or -1 when it does not fit, the
    // entry table is full or the queue has no buffer.
    int PutMsg(const void *msg, uint32_t len);

    // Copies the oldest message to out and removes it; returns its length,
    // -1 when empty or no buffer, -2 when it is longer than capacity (it then stays queued).
    int GetMsg(void *out, uint32_t capacity);

    // Messages held.
    uint32_t Count();

    // Forgets the buffer; the queue refuses everything until created again.
    void Destroy();

    void SetName(const char *name);
    const char *Name() const { return name_; }
    uint32_t DataSize() const { return head_ ? head_->dataSize : 0; }

private:
    void CopyIn(uint32_t off, const uint8_t *src, uint32_t len);
    void CopyOut(uint8_t *dst, uint32_t off, uint32_t len) const;

    std::recursive_mutex lock_;
    VLMSGQ_HEAD *head_ = nullptr;
    VLMSGQ_ENTRY *entries_ = nullptr;
    uint8_t *data_ = nullptr;
    char name_[kNameMax + 1] = {};
};
