// Feeds arbitrary bytes in arbitrary pieces through the frame cutter and
// checks each frame against a plain reading of the same stream.
#include "runtime/framing.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    // The first byte picks the piece size, so split and merged deliveries both occur.
    const size_t piece = (data[0] % 64) + 1;
    const uint8_t *stream = data + 1;
    const size_t n = size - 1;

    std::vector<std::vector<uint8_t>> frames;
    FrameCutter cutter;
    bool failed = false;
    for (size_t off = 0; off < n && !failed; off += piece) {
        const size_t len = piece < n - off ? piece : n - off;
        failed = !cutter.FeedAll(std::span<const uint8_t>(stream + off, len),
                                 [&](std::span<const uint8_t> f) { frames.emplace_back(f.begin(), f.end()); });
    }

    // Reference: walk the stream by its Len fields.
    size_t pos = 0;
    size_t idx = 0;
    bool refFailed = false;
    while (pos + 2 <= n) {
        const unsigned len = (unsigned(stream[pos]) << 8) | stream[pos + 1];
        if (len < MSG_MIN_LEN || len > MSG_MAX_LEN) {
            refFailed = true;
            break;
        }
        if (pos + 2 + len > n)
            break;
        if (idx >= frames.size() || frames[idx].size() != len + 2 ||
            std::memcmp(frames[idx].data(), stream + pos, len + 2) != 0)
            std::abort();
        ++idx;
        pos += 2 + len;
    }
    if (idx != frames.size() || refFailed != failed)
        std::abort();
    return 0;
}
