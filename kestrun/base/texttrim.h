// Trimming a character from the ends of a C string in place, as the
// console's fields and Kestrun.xml's lines are cleaned.
#ifndef KESTRUN_TEXTTRIM_H
#define KESTRUN_TEXTTRIM_H

// Each returns text (null stays null).
char *trimLeftChar(char *text, int ch);
char *trimRightChar(char *text, int ch);
char *trimChar(char *text, int ch);  // the right end first

#endif
