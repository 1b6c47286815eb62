#pragma once
// The HTTP engine as a service of a run time (an asio execution context): made with the first
// client of that run time and shared by all of them. When the run time shuts down, after its
// workers have stopped, the engine stops: every transfer still under way completes as cancelled
// into the stopped run time, which then destroys whatever waited on it.

#include <asio/execution_context.hpp>
#include <memory>

namespace tarnwell::http {

class Engine;

class EngineService final : public asio::execution_context::service {
  public:
    // Identified by its type, as asio allows.
    using key_type = EngineService;

    explicit EngineService(asio::execution_context& context);

    // Shared with the clients and responses: a response kept past the run time (a page's body
    // at exit) finds a stopped engine, never a destroyed one.
    [[nodiscard]] const std::shared_ptr<Engine>& engine() const { return engine_; }

  private:
    void shutdown() override;

    std::shared_ptr<Engine> engine_;
};

}  // namespace tarnwell::http
