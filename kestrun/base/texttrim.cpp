/*
 * Trims inside the caller's buffer by moving the text or its terminator, so nothing is allocated
 * and the pointer passed in is returned.
 */
#include "texttrim.h"

#include <cstring>

char *trimLeftChar(char *text, int ch)
{
    if (!text)
        return nullptr;
    size_t skip = 0;
    while (text[skip] != '\0' && static_cast<unsigned char>(text[skip]) == static_cast<unsigned char>(ch))
        ++skip;
    // Source and target overlap, hence memmove; the + 1 takes the terminator along.
    if (skip > 0)
        std::memmove(text, text + skip, std::strlen(text + skip) + 1);
    return text;
}

char *trimRightChar(char *text, int ch)
{
    if (!text)
        return nullptr;
    size_t n = std::strlen(text);
    while (n > 0 && static_cast<unsigned char>(text[n - 1]) == static_cast<unsigned char>(ch))
        --n;
    text[n] = '\0';
    return text;
}

char *trimChar(char *text, int ch) { return trimLeftChar(trimRightChar(text, ch), ch); }
