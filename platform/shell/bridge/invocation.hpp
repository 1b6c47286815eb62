#pragma once
// One command call from the page: its name, its JSON arguments and the means to answer it. The
// answer is given exactly once, from any thread; an invocation dropped unanswered rejects itself
// so that no page promise is left pending.

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace tarnwell::shell {

// The answer: JSON text of the result, or the error text the page's promise rejects with.
struct Reply {
    bool ok = false;
    std::string body;
};

using Responder = std::function<void(Reply)>;

class Invocation {
  public:
    Invocation(std::string command, nlohmann::json args, Responder responder);
    Invocation(Invocation&&) noexcept = default;
    Invocation& operator=(Invocation&&) noexcept = default;
    Invocation(const Invocation&) = delete;
    Invocation& operator=(const Invocation&) = delete;
    ~Invocation();

    const std::string& command() const { return command_; }
    const nlohmann::json& args() const { return args_; }

    void resolve(const nlohmann::json& value);
    void resolve(const nlohmann::ordered_json& value);
    // The result already written as JSON text.
    void resolve_json_text(std::string json_text);
    void reject(std::string error_text);

    [[nodiscard]] bool answered() const { return !responder_; }

  private:
    void answer(Reply reply);

    std::string command_;
    nlohmann::json args_;
    Responder responder_;
};

}  // namespace tarnwell::shell
