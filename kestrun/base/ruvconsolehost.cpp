/*
 * Keeps the one host pointer in a plain global with no locking.
 */
#include "ruvconsolehost.h"

namespace {
RuvConsoleHost *g_consoleHost = nullptr;
}

RuvConsoleHost *consoleHost() { return g_consoleHost; }
void setConsoleHost(RuvConsoleHost *host) { g_consoleHost = host; }
