#pragma once
// Takes CAP_NET_RAW out of the calling thread's effective capabilities until destroyed, so that
// raw sockets are refused even to root. Capabilities are per thread: other threads keep theirs.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tarnwell::testing {

class WithoutRawSockets {
  public:
    WithoutRawSockets() {
        dropped_ = capabilities(SYS_capget) && (data_[0].effective & raw_bit) != 0;
        if (dropped_) {
            data_[0].effective &= ~raw_bit;
            dropped_ = capabilities(SYS_capset);
        }
    }
    WithoutRawSockets(const WithoutRawSockets&) = delete;
    WithoutRawSockets& operator=(const WithoutRawSockets&) = delete;
    ~WithoutRawSockets() {
        if (dropped_) {
            data_[0].effective |= raw_bit;
            capabilities(SYS_capset);
        }
    }

    [[nodiscard]] bool dropped() const { return dropped_; }

  private:
    static constexpr unsigned raw_bit = 1U << CAP_NET_RAW;

    bool capabilities(long call) { return syscall(call, &header_, data_) == 0; }

    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data_[_LINUX_CAPABILITY_U32S_3]{};
    bool dropped_ = false;
};

}  // namespace tarnwell::testing
