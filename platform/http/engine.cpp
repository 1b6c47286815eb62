#include "http/engine.hpp"

#include <limits>
#include <stdexcept>
#include <utility>

#include "http/transfer.hpp"

namespace tarnwell::http {
namespace {

// Without work the thread sleeps until a command wakes it (curl_multi_wakeup): a program idle
// between relay cycles must not be woken. Curl shortens the wait itself whenever a transfer has
// a socket or a timer to watch.
constexpr int idle_poll_ms = std::numeric_limits<int>::max();

void initialise_curl_once() {
    static const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (code != CURLE_OK) {
        throw std::runtime_error(std::string("libcurl initialisation failed: ") +
                                 curl_easy_strerror(code));
    }
}

CURLM* new_multi() {
    initialise_curl_once();
    CURLM* multi = curl_multi_init();
    if (multi == nullptr) {
        throw std::runtime_error("libcurl could not create a multi handle");
    }
    return multi;
}

}  // namespace

Engine::Engine() : multi_(new_multi()), thread_([this] { run(); }) {}

Engine::~Engine() {
    stop();
    curl_multi_cleanup(multi_);
}

void Engine::stop() {
    std::call_once(stopped_, [this] {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        curl_multi_wakeup(multi_);
        thread_.join();
        // Here rather than on the transfer thread: what waits is told on the thread that stops
        // the engine, the one shutting its run time down.
        for (auto& [id, transfer] : transfers_) {
            transfer->abandon();
            detach(*transfer);
        }
        transfers_.clear();
    });
}

void Engine::start(std::uint64_t id, Request request, ClientOptions options,
                   CompletionPtr<StartResult> on_head) {
    post([this, id, request = std::move(request), options = std::move(options),
          on_head = std::move(on_head)]() mutable {
        auto transfer = std::make_unique<Transfer>(id, std::move(request), std::move(on_head));
        if (!transfer->prepare(options)) {
            return;
        }
        if (const CURLMcode code = curl_multi_add_handle(multi_, transfer->easy());
            code != CURLM_OK) {
            transfer->finished(CURLE_FAILED_INIT);
            return;
        }
        transfers_.emplace(id, std::move(transfer));
    });
}

void Engine::read(std::uint64_t id, CompletionPtr<ChunkResult> reader) {
    post([this, id, reader = std::move(reader)]() mutable {
        const auto found = transfers_.find(id);
        if (found == transfers_.end()) {
            reader->complete(
                std::unexpected(Error{.kind = ErrorKind::cancelled, .message = cancelled_text}));
            return;
        }
        Transfer& transfer = *found->second;
        transfer.read(std::move(reader));
        if (!transfer.settled()) {
            // Offers the data held back since the last read (perhaps right here), then lets curl
            // receive again.
            curl_easy_pause(transfer.easy(), CURLPAUSE_CONT);
        }
        if (transfer.settled()) {
            forget(id);
        }
    });
}

void Engine::abandon(std::uint64_t id) {
    post([this, id] {
        const auto found = transfers_.find(id);
        if (found != transfers_.end()) {
            found->second->abandon();
            forget(id);
        }
    });
}

void Engine::post(Command command) {
    {
        std::lock_guard lock(mutex_);
        commands_.push_back(std::move(command));
    }
    curl_multi_wakeup(multi_);
}

void Engine::run() {
    for (;;) {
        std::vector<Command> commands;
        bool stopping = false;
        {
            std::lock_guard lock(mutex_);
            commands.swap(commands_);
            stopping = stopping_;
        }
        for (auto& command : commands) {
            command();
        }
        if (stopping) {
            break;
        }
        int running = 0;
        curl_multi_perform(multi_, &running);
        collect_finished();
        curl_multi_poll(multi_, nullptr, 0, idle_poll_ms, nullptr);
    }
}

void Engine::collect_finished() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        const CURLcode code = message->data.result;
        void* owner = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
        auto& transfer = *static_cast<Transfer*>(owner);
        // Detaching returns the connection to the cache for the next request.
        detach(transfer);
        transfer.finished(code);
        if (transfer.settled()) {
            forget(transfer.id());
        }
    }
}

void Engine::detach(Transfer& transfer) {
    curl_multi_remove_handle(multi_, transfer.easy());
}

void Engine::forget(std::uint64_t id) {
    const auto found = transfers_.find(id);
    if (found != transfers_.end()) {
        detach(*found->second);
        transfers_.erase(found);
    }
}

}  // namespace tarnwell::http
