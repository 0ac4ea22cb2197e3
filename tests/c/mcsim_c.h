/* A C handle on the stand-in MC for tests written in C: one server on
 * 127.0.0.1 at a free port, run in this process. */
#ifndef MCSIM_C_H
#define MCSIM_C_H

#ifdef __cplusplus
extern "C" {
#endif

typedef struct mcsim_c mcsim_c;

/* Starts a server; NULL when it cannot listen. */
mcsim_c *mcsim_c_start(void);
/* Stops the server and frees the handle (NULL is ignored). */
void mcsim_c_stop(mcsim_c *mc);
unsigned short mcsim_c_port(const mcsim_c *mc);
/* Closes every open connection from the server's side; the number closed. */
int mcsim_c_close_all(mcsim_c *mc);
/* 1 when at least count connections were accepted within timeout_ms, else 0. */
int mcsim_c_wait_connections(mcsim_c *mc, unsigned count, int timeout_ms);
/* 1 when at least count API_UNREG messages arrived within timeout_ms, else 0. */
int mcsim_c_wait_unregs(mcsim_c *mc, unsigned count, int timeout_ms);
/* Received messages that broke a rule of the protocol. */
unsigned mcsim_c_violations(const mcsim_c *mc);

#ifdef __cplusplus
}
#endif

#endif /* MCSIM_C_H */
