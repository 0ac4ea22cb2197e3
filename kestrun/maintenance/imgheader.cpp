/*
 * Takes the revision out of a board image after checking its ELF header. imgHeaderRead does the
 * file work and has imgHeaderCheck judge the bytes; a caller passes its four-byte copy to
 * imgRevisionWord and that result to imgRevisionParts. No state is kept between calls.
 */
#include "imgheader.h"

#include <QtGlobal>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr unsigned char kMagic[4] = {0x7F, 'E', 'L', 'F'};
constexpr unsigned char kClass32 = 1;
constexpr unsigned char kBigEndian = 2;
constexpr unsigned kMachinePowerPc = 20;
constexpr std::size_t kClassAt = 4;
constexpr std::size_t kDataAt = 5;
constexpr std::size_t kCopyAt = 7;
constexpr std::size_t kMachineAt = 18;

// Reads exactly size bytes unless the file ends first; the count read.
std::size_t readFully(int fd, unsigned char *buf, std::size_t size)
{
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, buf + got, size - got);
        if (n < 0 && errno == EINTR)
            continue;
        // End of file (0) and a real error both stop here, so the caller sees only a short count.
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}

}  // namespace

int imgHeaderCheck(const unsigned char *pElfHeader)
{
    if (!pElfHeader)
        qFatal("imgHeaderCheck: pElfHeader is null");
    for (std::size_t i = 0; i < sizeof kMagic; ++i)
        if (pElfHeader[i] != kMagic[i])
            return -1;
    // Joined by hand, so the host's byte order does not matter: 0x00, 0x14 give 20.
    const unsigned machine = (unsigned{pElfHeader[kMachineAt]} << 8) | pElfHeader[kMachineAt + 1];
    if (pElfHeader[kClassAt] != kClass32 || pElfHeader[kDataAt] != kBigEndian || machine != kMachinePowerPc)
        return -1;
    return 0;
}

int imgHeaderRead(const char *path, unsigned char out[kImgRevisionCopy])
{
    if (!path || !*path || !out)
        return -1;
    // Non-blocking, so a FIFO in the folder cannot hold the console.
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    unsigned char header[kImgHeaderSize];
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    const bool whole = regular && readFully(fd, header, sizeof header) == sizeof header;
    ::close(fd);
    // out is written only past this point, so a failed call leaves it as it was.
    if (!whole || imgHeaderCheck(header) != 0)
        return -1;
    for (std::size_t i = 0; i < kImgRevisionCopy; ++i)
        out[i] = header[kCopyAt + i];
    return 0;
}

unsigned imgRevisionWord(const unsigned char copy[kImgRevisionCopy])
{
    return (unsigned{copy[2]} << 8) | copy[3];
}

ImgRevision imgRevisionParts(unsigned word)
{
    // For example 0x1234 gives major 1, minor 8 and build 52.
    return {(word >> 12) & 0xF, (word >> 6) & 0x3F, word & 0x3F};
}
