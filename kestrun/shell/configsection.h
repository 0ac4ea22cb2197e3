// Reading Kestrun.xml's sections and values: lines with tags, never parsed
// as XML. Lines starting with '#' and lines under two characters are
// skipped; blanks, then tabs, are trimmed from both ends of every line.
#ifndef KESTRUN_CONFIGSECTION_H
#define KESTRUN_CONFIGSECTION_H

#include <cstddef>
#include <cstdio>
#include <string>

// The text of one section; reads advance the cursor, which never goes back.
struct CONFIG_SECTION {
    std::string text;
    size_t begin = 0;
    size_t cursor = 0;
    size_t end = 0;
};

constexpr size_t kConfigValueSize = 128;  // a value holds at most 127 characters

// 0 with the text between the tags (the lines kept, joined) in `section`;
// -1 when the file ends before both are found.
int readConfigSection(FILE *file, const char *openTag, const char *closeTag, CONFIG_SECTION *section);
// 0 with the value between the tags, from the cursor on, in `dest` (its
// pieces joined without line feeds, cut to destSize - 1 characters); -1
// when the section ends first. A destSize of 0 writes nothing.
int readConfigValue(CONFIG_SECTION *section, const char *openTag, const char *closeTag, char *dest,
                    size_t destSize = kConfigValueSize);
// The section's next line, without its line feed, into the `size` bytes at
// `str`; null (with the piece read, if any) at an empty line, the end of
// the section or a line longer than size - 1. A size below 1 writes nothing.
char *readBufferLine(char *str, int size, CONFIG_SECTION *section);

#endif
