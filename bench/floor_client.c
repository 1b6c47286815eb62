/*
 * Gives the least a plain client pays per probe: single UDP and TCP probes that each open, use and
 * close one socket, and a UDP round that keeps a bounded number of such probes in flight on one
 * epoll instance. In the round, a probe takes a slot index from a stack of free slots, and its
 * address rides in the epoll event so that readiness leads straight back to it. The slot returns
 * to the stack once the reply is read and the socket closed. All times come from the monotonic
 * clock in microseconds.
 */
#include "floor_client.h"

#include <poll.h>
#include <stdint.h>
#include <stdlib.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

static double now_us(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec * 1e6 + (double)t.tv_nsec / 1e3;
}

int floor_udp_probe(const struct sockaddr_in* target, double* rtt_us) {
    char reply[8];
    int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return -1;
    }
    double start = now_us();
    int ok = sendto(fd, "ping", 4, 0, (const struct sockaddr*)target, sizeof *target) == 4;
    struct pollfd wait = {fd, POLLIN, 0};
    ok = ok && poll(&wait, 1, 1000) == 1 && recv(fd, reply, sizeof reply, 0) >= 0;
    *rtt_us = now_us() - start;
    close(fd);
    return ok ? 0 : -1;
}

int floor_tcp_probe(const struct sockaddr_in* target, double* rtt_us) {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return -1;
    }
    double start = now_us();
    /* A blocking connect: only the handshake is timed, and no byte is sent. */
    int ok = connect(fd, (const struct sockaddr*)target, sizeof *target) == 0;
    *rtt_us = now_us() - start;
    close(fd);
    return ok ? 0 : -1;
}

struct probe {
    int fd;
    size_t target;
    double sent_us;
};

static int start_probe(struct probe* p, int epoll_fd, const struct sockaddr_in* targets,
                       size_t target) {
    p->target = target;
    p->fd = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (p->fd < 0) {
        return -1;
    }
    struct epoll_event event = {.events = EPOLLIN, .data.ptr = p};
    epoll_ctl(epoll_fd, EPOLL_CTL_ADD, p->fd, &event);
    p->sent_us = now_us();
    if (sendto(p->fd, "ping", 4, 0, (const struct sockaddr*)&targets[target], sizeof *targets) != 4) {
        close(p->fd);
        p->fd = -1;
        return -1;
    }
    return 0;
}

size_t floor_udp_round(const struct sockaddr_in* targets, size_t count, size_t limit,
                       double* samples_us) {
    /* Limit 0 or above count means all at once (count 10, limit 4: width 4); slots stays at least
       1 so calloc and epoll_wait never get a size of 0. */
    size_t width = limit == 0 || limit > count ? count : limit;
    size_t slots = width == 0 ? 1 : width;
    struct probe* probes = calloc(slots, sizeof *probes);
    size_t* free_slots = calloc(slots, sizeof *free_slots);
    struct epoll_event* events = calloc(slots, sizeof *events);
    int epoll_fd = epoll_create1(EPOLL_CLOEXEC);
    size_t next = 0, running = 0, replies = 0, free_count = width;
    for (size_t i = 0; i < count; ++i) {
        samples_us[i] = -1;
    }
    for (size_t i = 0; i < width; ++i) {
        /* Filled in reverse so slot 0 is on top: width 3 gives [2,1,0]. */
        free_slots[i] = width - 1 - i;
    }
    for (;;) {
        while (free_count > 0 && next < count) {
            struct probe* p = &probes[free_slots[free_count - 1]];
            /* next advances even when a start fails, so that target keeps -1 and its slot goes to
               the next one. */
            if (start_probe(p, epoll_fd, targets, next++) == 0) {
                --free_count;
                ++running;
            }
        }
        if (running == 0) {
            break;
        }
        int ready = epoll_wait(epoll_fd, events, (int)slots, 1000);
        if (ready <= 0) {
            break; /* a reply is late: the benchmark's peer answers every datagram */
        }
        for (int e = 0; e < ready; ++e) {
            struct probe* p = events[e].data.ptr;
            char reply[8];
            if (recv(p->fd, reply, sizeof reply, 0) >= 0) {
                samples_us[p->target] = now_us() - p->sent_us;
                ++replies;
            }
            close(p->fd);
            p->fd = -1;
            free_slots[free_count++] = (size_t)(p - probes);
            --running;
        }
    }
    for (size_t i = 0; i < width; ++i) {
        if (probes[i].fd > 0) {
            close(probes[i].fd);
        }
    }
    close(epoll_fd);
    free(events);
    free(free_slots);
    free(probes);
    return replies;
}
