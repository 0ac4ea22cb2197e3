/* The public header used from C: start the library against the stand-in MC,
 * follow the link through its events (up, lost, up again), pass an event of
 * our own through the queue, and shut down, which unregisters at the MC. */
#define _POSIX_C_SOURCE 200809L

#include <telvord.h>

#include "mcsim_c.h"

#include <dirent.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static int g_failures = 0;

#define CHECK(cond)                                                            \
    do {                                                                       \
        if (!(cond)) {                                                         \
            fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
            ++g_failures;                                                      \
        }                                                                      \
    } while (0)

enum { EVENT_WAIT_MS = 5000 };

static long long now_ms(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (long long)ts.tv_sec * 1000 + ts.tv_nsec / 1000000;
}

/* Takes events until one of type arrives (1) or timeout_ms passes (0). */
static int wait_event(int type, int timeout_ms)
{
    const long long end = now_ms() + timeout_ms;
    for (;;) {
        const long long left = end - now_ms();
        if (left <= 0)
            return 0;
        if (OAM_sr_waitevt((int)left) == 0 && OAM_sr_getevttype() == type)
            return 1;
    }
}

/* Puts an event of len bytes and takes it back; 1 when it came back whole. */
static int event_round_trip(int type, int len)
{
    unsigned char data[200];
    for (int i = 0; i < len; ++i)
        data[i] = (unsigned char)(i * 7 + 1);
    if (OAM_sr_putevt(type, len, data) != 0 || !wait_event(type, EVENT_WAIT_MS))
        return 0;
    const unsigned char *got = (const unsigned char *)OAM_sr_getevtdatap();
    return OAM_sr_getevtlen() == len && got != NULL && memcmp(got, data, (size_t)len) == 0 &&
           OAM_sr_getevtmcno() == 1;
}

static void remove_dir(const char *dir)
{
    DIR *d = opendir(dir);
    if (!d)
        return;
    struct dirent *e;
    char path[4096];
    while ((e = readdir(d)) != NULL) {
        if (strcmp(e->d_name, ".") == 0 || strcmp(e->d_name, "..") == 0)
            continue;
        snprintf(path, sizeof path, "%s/%s", dir, e->d_name);
        unlink(path);
    }
    closedir(d);
    rmdir(dir);
}

int main(void)
{
    char logDir[] = "/tmp/telvord_c_test_XXXXXX";
    if (!mkdtemp(logDir)) {
        perror("mkdtemp");
        return 2;
    }
    CHECK(OAM_sr_SetLogDir(logDir) == 0);
    CHECK(OAM_sr_settimeout(3000) == 0);
    CHECK(strcmp(OAM_sr_GetSdkVer(), "2.0.26.7") == 0);
    CHECK(fnTelvor() == 42);

    mcsim_c *mc = mcsim_c_start();
    if (!mc) {
        fprintf(stderr, "mcsim did not start\n");
        return 2;
    }
    const unsigned short port = mcsim_c_port(mc);

    /* Not initialised yet: refusals. */
    CHECK(OAM_Api_Uninit() == 0);
    CHECK(OAM_sr_waitevt(0) == -1);
    CHECK(OAM_Api_Init(NULL, port, 1) == -1);
    CHECK(OAM_Api_Init("127.0.0.1", 0, 1) == -1);
    CHECK(OAM_sr_DisconnectMC(1) == -1);

    /* Up. */
    CHECK(OAM_Api_Init("127.0.0.1", port, 1) == 0);
    CHECK(wait_event(EVT_MC_LINKOK, EVENT_WAIT_MS));
    CHECK(OAM_sr_getevtmcno() == 1);
    CHECK(OAM_Api_Init("127.0.0.1", port, 1) == 0); /* already initialised */
    CHECK(OAM_sr_DisconnectMC(0) == -1);

    /* Our own events, inline and larger than the inline room. */
    CHECK(event_round_trip(EVT_COM_PING_RESULT, 8));
    CHECK(event_round_trip(EVT_COM_PING_STATINFO, 150));
    CHECK(strcmp(OAM_sr_getevtname(EVT_MC_LINKFAIL), "EVT_UNKNOWN") != 0);

    /* The MC drops the connection: lost, then up again on a new one. */
    CHECK(mcsim_c_close_all(mc) >= 1);
    CHECK(wait_event(EVT_MC_LINKFAIL, EVENT_WAIT_MS));
    CHECK(OAM_sr_getevtmcno() == 1);
    CHECK(wait_event(EVT_MC_LINKOK, EVENT_WAIT_MS));
    CHECK(mcsim_c_wait_connections(mc, 2, EVENT_WAIT_MS));

    /* Down: the MC hears API_UNREG before Uninit returns. */
    CHECK(OAM_Api_Uninit() == 0);
    CHECK(mcsim_c_wait_unregs(mc, 1, 0));
    CHECK(OAM_sr_waitevt(0) == -1);
    CHECK(OAM_Api_Uninit() == 0);
    CHECK(mcsim_c_violations(mc) == 0);

    mcsim_c_stop(mc);
    remove_dir(logDir);
    if (g_failures) {
        fprintf(stderr, "%d check(s) failed\n", g_failures);
        return 1;
    }
    printf("lifecycle_c_test: all checks passed\n");
    return 0;
}
