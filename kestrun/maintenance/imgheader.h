// The header of a board firmware image ("*.out"): an ELF32 file for the
// boards' PowerPC processors, big-endian, whose firmware revision sits in
// two bytes that the ELF identification leaves as padding (offsets 9, 10).
#ifndef KESTRUN_IMGHEADER_H
#define KESTRUN_IMGHEADER_H

#include <cstddef>

constexpr std::size_t kImgHeaderSize = 52;  // the ELF32 file header
constexpr std::size_t kImgRevisionCopy = 4;  // header bytes 7 to 10

// 0 when the 52 bytes at pElfHeader have the ELF magic, class 1 (32-bit),
// data encoding 2 (big-endian) and machine 20 (PowerPC); else -1. A null
// pointer stops the program.
int imgHeaderCheck(const unsigned char *pElfHeader);

// Reads the first 52 bytes of the file at path (a regular file; never more
// than those bytes) and, when imgHeaderCheck takes them, copies header bytes
// 7 to 10 as they stand to out and returns 0; the revision word is bytes 2
// and 3 of that copy. -1 for a null or empty path, a null out, a file that
// cannot be opened or is no regular file, fewer than 52 bytes, or a header
// refused.
int imgHeaderRead(const char *path, unsigned char out[kImgRevisionCopy]);

// The revision word of what imgHeaderRead copied (big-endian bytes 2, 3).
unsigned imgRevisionWord(const unsigned char copy[kImgRevisionCopy]);

// The parts of a revision word: bits 15-12, 11-6 and 5-0.
struct ImgRevision {
    unsigned major;
    unsigned minor;
    unsigned build;
};
ImgRevision imgRevisionParts(unsigned word);

#endif
