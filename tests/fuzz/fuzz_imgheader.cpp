// Firmware image files through the header check and read: the check looks
// at the 52 bytes it is given and no further, the read takes a file of any
// length and copies bytes 7 to 10 of a header it accepts, and the revision
// word splits into parts that make it again.
//
// The input is the file: a memory file opened by its /proc path, so each
// run costs no disk.
#include "maintenance/imgheader.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sys/mman.h>
#include <unistd.h>

namespace {

int g_memfd = -1;
char g_path[64];

void setUpOnce()
{
    g_memfd = memfd_create("fuzz_imgheader", MFD_CLOEXEC);
    if (g_memfd < 0)
        std::abort();
    std::snprintf(g_path, sizeof g_path, "/proc/self/fd/%d", g_memfd);
}

bool accepted(const uint8_t *h)
{
    return h[0] == 0x7F && h[1] == 'E' && h[2] == 'L' && h[3] == 'F' && h[4] == 1 && h[5] == 2 && h[18] == 0 &&
           h[19] == 20;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool ready = (setUpOnce(), true);
    (void)ready;

    const bool whole = size >= kImgHeaderSize;
    if (whole) {
        std::unique_ptr<unsigned char[]> header(new unsigned char[kImgHeaderSize]);
        std::memcpy(header.get(), data, kImgHeaderSize);
        if ((imgHeaderCheck(header.get()) == 0) != accepted(data))
            std::abort();
    }

    if (::ftruncate(g_memfd, 0) != 0 || (size > 0 && ::pwrite(g_memfd, data, size, 0) != ssize_t(size)))
        std::abort();
    std::unique_ptr<unsigned char[]> copy(new unsigned char[kImgRevisionCopy]);
    std::memset(copy.get(), 0xA5, kImgRevisionCopy);
    const int rc = imgHeaderRead(g_path, copy.get());
    if (rc != ((whole && accepted(data)) ? 0 : -1))
        std::abort();
    if (rc != 0)
        return 0;
    if (std::memcmp(copy.get(), data + 7, kImgRevisionCopy) != 0)
        std::abort();

    const unsigned word = imgRevisionWord(copy.get());
    if (word != ((unsigned{data[9]} << 8) | data[10]))
        std::abort();
    const ImgRevision parts = imgRevisionParts(word);
    if (parts.major > 0xF || parts.minor > 0x3F || parts.build > 0x3F ||
        ((parts.major << 12) | (parts.minor << 6) | parts.build) != word)
        std::abort();
    return 0;
}
