/*
 * Implements two ring queues over memory supplied by the caller. FLMsgQueue copies elements into
 * equal places and keeps its indexes in the object. VLMsgQueue keeps its indexes inside the
 * buffer, with a table of start and end offsets that tells where each message lies in the data
 * area. In both, equal read and write indexes mean empty, so one place stays unused to tell a full
 * ring from an empty one. Create must succeed before messages can pass.
 */
#include "runtime/queues.h"

#include <algorithm>
#include <cstring>

int FLMsgQueue::Create(void *storage, uint32_t places, uint32_t elemSize)
{
    if (!storage)
        return -1;
    if (places < 2)
        return -2;
    if (elemSize == 0)
        return -3;
    std::lock_guard<std::recursive_mutex> g(lock_);
    storage_ = static_cast<uint8_t *>(storage);
    places_ = places;
    elemSize_ = elemSize;
    // Creating again drops whatever elements were still queued.
    read_ = write_ = 0;
    return 0;
}

int FLMsgQueue::PutMsg(const void *elem)
{
    std::lock_guard<std::recursive_mutex> g(lock_);
    if (!storage_ || !elem)
        return -1;
    const uint32_t next = (write_ + 1) % places_;
    // With 4 places, read 0 and write 3, next is 0 and the put is refused with 3 elements held.
    if (next == read_)
        return -1;
    std::memcpy(storage_ + size_t{write_} * elemSize_, elem, elemSize_);
    write_ = next;
    return 0;
}

int FLMsgQueue::GetMsg(void *out)
{
    std::lock_guard<std::recursive_mutex> g(lock_);
    if (!storage_ || !out || read_ == write_)
        return -1;
    std::memcpy(out, storage_ + size_t{read_} * elemSize_, elemSize_);
    read_ = (read_ + 1) % places_;
    return 0;
}

uint32_t FLMsgQueue::Count()
{
    std::lock_guard<std::recursive_mutex> g(lock_);
    // Destroy sets places_ to 0, so this return also keeps the modulo below from dividing by zero.
    if (!storage_)
        return 0;
    // Widened so that a write index behind the read index (after a wrap) counts right.
    return static_cast<uint32_t>((uint64_t{write_} + places_ - read_) % places_);
}

void FLMsgQueue::Destroy()
{
    std::lock_guard<std::recursive_mutex> g(lock_);
    storage_ = nullptr;
    read_ = write_ = places_ = elemSize_ = 0;
}

int VLMsgQueue::Create(void *buffer, uint64_t bufSize, uint32_t entries)
{
    if (!buffer || reinterpret_cast<uintptr_t>(buffer) % alignof(VLMSGQ_HEAD) != 0 || entries < 2)
        return -1;
    // For 4 entries this is 28 + 32 = 60 bytes, so the buffer needs at least 61.
    const uint64_t fixed = kHeadBytes + uint64_t{sizeof(VLMSGQ_ENTRY)} * entries;
    // GetMsg returns a length as int, so the data area stays below 2 GiB.
    if (bufSize <= fixed || bufSize - fixed > INT32_MAX)
        return -1;
    std::lock_guard<std::recursive_mutex> g(lock_);
    auto *bytes = static_cast<uint8_t *>(buffer);
    head_ = reinterpret_cast<VLMSGQ_HEAD *>(bytes);
    entries_ = reinterpret_cast<VLMSGQ_ENTRY *>(bytes + kHeadBytes);
    data_ = bytes + fixed;
    *head_ = VLMSGQ_HEAD{};
    head_->entryCount = entries;
    head_->dataSize = static_cast<uint32_t>(bufSize - fixed);
    return 0;
}

// Copies in up to two pieces: with dataSize 100, off 90 and len 20, ten bytes go to the end and
// ten to the start. The caller must have checked that the space is free.
void VLMsgQueue::CopyIn(uint32_t off, const uint8_t *src, uint32_t len)
{
    const uint32_t first = std::min(len, head_->dataSize - off);
    std::memcpy(data_ + off, src, first);
    std::memcpy(data_, src + first, len - first);
}

void VLMsgQueue::CopyOut(uint8_t *dst, uint32_t off, uint32_t len) const
{
    const uint32_t first = std::min(len, head_->dataSize - off);
    std::memcpy(dst, data_ + off, first);
    std::memcpy(dst + first, data_, len - first);
}

int VLMsgQueue::PutMsg(const void *msg, uint32_t len)
{
    std::lock_guard<std::recursive_mutex> g(lock_);
    // An empty message would give an entry with start == end, which reads back as a whole wrap.
    if (!head_ || !msg || len == 0)
        return -1;
    const uint64_t w = head_->writeOff, r = head_->readOff, s = head_->dataSize;
    // The strict comparison leaves at least one byte free, so writeOff cannot catch up with
    // readOff while messages are held. With s 100, w 90 and r 30, up to 39 bytes fit and end at
    // 29. Both this and the entry check come before the copy, so a refused message changes
    // nothing.
    const bool fits = (w >= r) ? (w + len < s + r) : (w + len < r);
    if (!fits)
        return -1;
    const uint32_t n = head_->entryCount;
    const uint32_t nextEntry = (head_->entryWrite + 1) % n;
    if (nextEntry == head_->entryRead)
        return -1;
    CopyIn(static_cast<uint32_t>(w), static_cast<const uint8_t *>(msg), len);
    // A message that ends exactly at the end of the area gets end 0, which is also where the next
    // one starts.
    const auto end = static_cast<uint32_t>((w + len) % s);
    entries_[head_->entryWrite] = VLMSGQ_ENTRY{static_cast<uint32_t>(w), end};
    head_->entryWrite = nextEntry;
    head_->writeOff = end;
    return 0;
}

int VLMsgQueue::GetMsg(void *out, uint32_t capacity)
{
    std::lock_guard<std::recursive_mutex> g(lock_);
    if (!head_ || !out || head_->entryRead == head_->entryWrite)
        return -1;
    const VLMSGQ_ENTRY e = entries_[head_->entryRead];
    const uint32_t s = head_->dataSize;
    // Adding s undoes a wrap: start 90 and end 10 with s 100 give 20.
    const uint32_t len = static_cast<uint32_t>((uint64_t{e.end} + s - e.start) % s);
    if (len > capacity)
        return -2;
    CopyOut(static_cast<uint8_t *>(out), e.start, len);
    head_->entryRead = (head_->entryRead + 1) % head_->entryCount;
    // Only now do the message's bytes become free for PutMsg.
    head_->readOff = e.end;
    return static_cast<int>(len);
}

uint32_t VLMsgQueue::Count()
{
    std::lock_guard<std::recursive_mutex> g(lock_);
    if (!head_)
        return 0;
    const uint32_t n = head_->entryCount;
    // With 8 entries, write 1 and read 6 this gives 3.
    return static_cast<uint32_t>((uint64_t{head_->entryWrite} + n - head_->entryRead) % n);
}

// Frees nothing, since the buffer belongs to the caller; the name is kept.
void VLMsgQueue::Destroy()
{
    std::lock_guard<std::recursive_mutex> g(lock_);
    head_ = nullptr;
    entries_ = nullptr;
    data_ = nullptr;
}

void VLMsgQueue::SetName(const char *name)
{
    std::lock_guard<std::recursive_mutex> g(lock_);
    if (!name)
        name = "";
    std::strncpy(name_, name, kNameMax);
    // strncpy writes no NUL when the name has 256 characters or more, so the last byte is set
    // here.
    name_[kNameMax] = '\0';
}
