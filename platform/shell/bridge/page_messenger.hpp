#pragma once
// The shell's way to send a bridge message to the page of a window. Main thread only.

#include <string>
#include <string_view>

namespace tarnwell::shell {

class PageMessenger {
  public:
    virtual ~PageMessenger() = default;
    // Messages for a window that is gone, or whose page is not the app's own, are dropped.
    virtual void post_to_page(std::string_view window_label, std::string message) = 0;
};

}  // namespace tarnwell::shell
