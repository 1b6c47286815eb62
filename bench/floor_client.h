/* The floor for the probe benchmarks: the least a client can do per probe, in plain C. A UDP
 * probe opens a socket, sends "ping", polls for the reply and closes; a TCP probe connects and
 * closes. Round trips are read on the monotonic clock around the system calls. */
#ifndef TARNWELL_BENCH_FLOOR_CLIENT_H
#define TARNWELL_BENCH_FLOOR_CLIENT_H

#include <netinet/in.h>
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* One probe with a socket of its own; 0 and the round trip in microseconds, or -1. */
int floor_udp_probe(const struct sockaddr_in* target, double* rtt_us);
int floor_tcp_probe(const struct sockaddr_in* target, double* rtt_us);

/* A UDP round of the same design as the program's: every target probed once, at most `limit` in
 * flight (0: all), each with a socket of its own and a 1 s wait, on one thread with epoll.
 * samples_us[i] is target i's round trip, or -1. Returns the number of replies. */
size_t floor_udp_round(const struct sockaddr_in* targets, size_t count, size_t limit,
                       double* samples_us);

#ifdef __cplusplus
}
#endif

#endif
