/*
 * Pulls one tagged section out of an open file, then single values out of that section, by plain
 * text search for the tags. readConfigSection collects the cleaned lines and sets the cursor to
 * their start; readConfigValue takes lines from there through readBufferLine, which moves the
 * cursor on. Values therefore have to be asked for in the order in which they stand: a search that
 * fails has used up the lines it passed.
 */
#include "configsection.h"

#include "texttrim.h"

#include <cassert>
#include <cstring>

namespace {
constexpr size_t kConfigLineSize = 2048;

// Blanks first, then tabs, from both ends; a trailing line feed stays.
void cleanConfigLine(char *line)
{
    trimChar(line, ' ');
    trimChar(line, '\t');
}

// A blank line from fgets is just its line feed, length 1, and drops out here; kept in the
// section's text it would make readBufferLine return null and end a value search early.
bool skippedConfigLine(const char *line) { return line[0] == '#' || std::strlen(line) < 2; }

// Keeps only the text after the tag found at `at`.
void keepAfterConfigTag(char *line, const char *at, const char *tag)
{
    const char *rest = at + std::strlen(tag);
    // Source and target overlap in one buffer, hence memmove; the + 1 brings the ending NUL along.
    std::memmove(line, rest, std::strlen(rest) + 1);
}

void appendConfigPiece(char *dest, size_t destSize, const char *piece)
{
    if (destSize == 0)
        return;
    const size_t used = std::strlen(dest);
    if (used + 1 >= destSize)
        return;
    // strncat writes its NUL beyond the count, hence the - 1: with 128 bytes and 120 used, at most
    // 7 characters are added.
    std::strncat(dest, piece, destSize - 1 - used);
}
}  // namespace

int readConfigSection(FILE *file, const char *openTag, const char *closeTag, CONFIG_SECTION *section)
{
    assert(file != nullptr && "pFile!=NULL");
    section->text.clear();
    section->begin = section->cursor = section->end = 0;
    char buf[kConfigLineSize];
    for (;;) {
        if (!std::fgets(buf, sizeof buf, file))
            return -1;
        cleanConfigLine(buf);
        if (skippedConfigLine(buf))
            continue;
        if (const char *at = std::strstr(buf, openTag)) {
            keepAfterConfigTag(buf, at, openTag);
            break;
        }
    }
    for (;;) {
        cleanConfigLine(buf);
        if (!skippedConfigLine(buf)) {
            if (char *close = std::strstr(buf, closeTag)) {
                *close = '\0';
                section->text += buf;
                section->begin = section->cursor = 0;
                section->end = section->text.size();
                return 0;
            }
            section->text += buf;
        }
        // On -1 here the text may already hold lines, but end is still 0, so readBufferLine sees
        // an empty section.
        if (!std::fgets(buf, sizeof buf, file))
            return -1;
    }
}

char *readBufferLine(char *str, int size, CONFIG_SECTION *section)
{
    assert(str != nullptr && "str!=NULL");
    const std::string &t = section->text;
    size_t &cur = section->cursor;
    if (size < 2 || cur >= section->end || t[cur] == '\n') {
        if (size > 0)  // no byte to end when the buffer has none
            str[0] = '\0';
        return nullptr;
    }
    int n = 0;
    while (n < size - 1 && cur < section->end && t[cur] != '\n')
        str[n++] = t[cur++];
    str[n] = '\0';
    // A line counts as read when its line feed follows; the cursor then steps over it to the next
    // line.
    if (cur < section->end && t[cur] == '\n') {
        ++cur;
        return str;
    }
    return nullptr;
}

int readConfigValue(CONFIG_SECTION *section, const char *openTag, const char *closeTag, char *dest, size_t destSize)
{
    assert(dest != nullptr && "dest!=NULL");
    if (destSize > 0)  // a buffer of no bytes has nothing to end; the section is still read on
        dest[0] = '\0';
    char line[kConfigLineSize];
    for (;;) {
        if (!readBufferLine(line, sizeof line, section))
            return -1;
        cleanConfigLine(line);
        if (skippedConfigLine(line))
            continue;
        if (const char *at = std::strstr(line, openTag)) {
            keepAfterConfigTag(line, at, openTag);
            break;
        }
    }
    for (;;) {
        cleanConfigLine(line);
        if (!skippedConfigLine(line)) {
            if (char *close = std::strstr(line, closeTag)) {
                *close = '\0';
                // Trimming came before the cut, so a blank in front of the closing tag stays in
                // the value.
                appendConfigPiece(dest, destSize, line);
                return 0;
            }
            appendConfigPiece(dest, destSize, line);
        }
        if (!readBufferLine(line, sizeof line, section))
            return -1;
    }
}
