/*
 * Creates one shared engine per service and stops it when the run time shuts down.
 */
#include "http/engine_service.hpp"

#include "http/engine.hpp"

namespace tarnwell::http {

EngineService::EngineService(asio::execution_context& context)
    : asio::execution_context::service(context), engine_(std::make_shared<Engine>()) {}

void EngineService::shutdown() {
    engine_->stop();
}

}  // namespace tarnwell::http
