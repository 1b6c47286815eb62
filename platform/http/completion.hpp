#pragma once
// A one-shot completion handler, type-erased so that the transfer thread can finish an operation
// without knowing who awaits it. complete() hands the result to the handler's own executor; the
// handler never runs on the transfer thread.

#include <asio/associated_cancellation_slot.hpp>
#include <asio/associated_executor.hpp>
#include <asio/execution/outstanding_work.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/post.hpp>
#include <asio/prefer.hpp>
#include <memory>
#include <utility>

namespace tarnwell::http {

template <class Result>
class Completion {
  public:
    Completion() = default;
    Completion(const Completion&) = delete;
    Completion& operator=(const Completion&) = delete;
    virtual ~Completion() = default;
    // Call at most once.
    virtual void complete(Result result) = 0;
};

template <class Result>
using CompletionPtr = std::unique_ptr<Completion<Result>>;

template <class Result, class Handler>
class HandlerCompletion final : public Completion<Result> {
  public:
    explicit HandlerCompletion(Handler handler)
        : work_(asio::make_work_guard(asio::get_associated_executor(handler))),
          handler_(std::move(handler)) {}

    void complete(Result result) override {
        // The posting thread still touches the run time after the handler may already have run
        // elsewhere: until post has returned, the run time must not run out of work (and its
        // owner destroy it). The one executor this thread keeps is a tracked one: on release it
        // lets go of the executor's state (a strand's) before the work it holds ends, whereas a
        // plain copy or a work guard would still drop such state after that.
        const auto posting =
            asio::prefer(work_.get_executor(), asio::execution::outstanding_work.tracked);
        asio::post(posting, [handler = std::move(handler_), result = std::move(result),
                             work = std::move(work_)]() mutable {
            // The cancellation handler refers to this operation: it must go before the awaiting
            // code resumes and starts another.
            asio::get_associated_cancellation_slot(handler).clear();
            std::move(handler)(std::move(result));
        });
    }

  private:
    asio::executor_work_guard<asio::associated_executor_t<Handler>> work_;
    Handler handler_;
};

template <class Result, class Handler>
CompletionPtr<Result> make_completion(Handler handler) {
    return std::make_unique<HandlerCompletion<Result, Handler>>(std::move(handler));
}

}  // namespace tarnwell::http
