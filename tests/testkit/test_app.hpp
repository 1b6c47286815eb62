#pragma once
// An application handle without a window system: a run time, the identity, and whatever state a
// test registers.

#include <memory>

#include "app_info.hpp"
#include "shell/app_handle.hpp"
#include "support/async_runtime.hpp"

namespace tarnwell::testing {

class TestApp {
  public:
    TestApp()
        : core_(std::make_shared<shell::AppCore>(test_app_info(), runtime_)), handle_(core_) {}

    const shell::AppHandle& handle() const { return handle_; }
    AsyncRuntime& runtime() { return runtime_; }

  private:
    AsyncRuntime runtime_{2};
    std::shared_ptr<shell::AppCore> core_;
    shell::AppHandle handle_;
};

}  // namespace tarnwell::testing
