/*
 * AppCore is the single shared state behind every AppHandle copy. It holds a state map keyed by
 * type, a list of event sinks with numeric ids and an optional poster for main-thread work, all
 * guarded by one mutex. AppHandle forwards to it and derives the data folders from the application
 * identifier.
 */
#include "shell/app_handle.hpp"

#include <algorithm>

#include "shell/context/data_dirs.hpp"

namespace tarnwell::shell {

AppCore::AppCore(AppInfo info, AsyncRuntime& runtime) : info_(std::move(info)), runtime_(runtime) {}

bool AppCore::manage(std::type_index type, const std::shared_ptr<void>& value) {
    std::lock_guard lock(mutex_);
    // try_emplace keeps the first value, so a later manage of the same type returns false and
    // changes nothing.
    return states_.try_emplace(type, value).second;
}

std::shared_ptr<void> AppCore::state(std::type_index type) const {
    std::lock_guard lock(mutex_);
    const auto found = states_.find(type);
    // An unmanaged type gives a null pointer, which AppHandle::state turns into a null pointer to
    // T.
    return found == states_.end() ? nullptr : found->second;
}

std::size_t AppCore::add_event_sink(EventSink sink) {
    std::lock_guard lock(mutex_);
    sinks_.emplace_back(next_sink_id_, std::move(sink));
    // Ids start at 1 and only grow, so an id is not reused after removal.
    return next_sink_id_++;
}

void AppCore::remove_event_sink(std::size_t id) {
    std::lock_guard lock(mutex_);
    // An unknown id removes nothing.
    std::erase_if(sinks_, [id](const auto& entry) { return entry.first == id; });
}

void AppCore::emit(const std::string& event, const std::string& payload_json) const {
    // Sinks are copied under the lock, so a sink removed while an emit runs may still receive that
    // event.
    std::vector<EventSink> sinks;
    {
        std::lock_guard lock(mutex_);
        for (const auto& entry : sinks_) {
            sinks.push_back(entry.second);
        }
    }
    // Sinks run outside the lock: one may post to another thread or add a sink itself.
    for (const auto& sink : sinks) {
        sink(event, payload_json);
    }
}

void AppCore::set_main_thread_poster(MainThreadPoster poster) {
    std::lock_guard lock(mutex_);
    poster_ = std::move(poster);
}

void AppCore::post_to_main(std::function<void()> work, std::chrono::milliseconds delay) const {
    MainThreadPoster poster;
    {
        std::lock_guard lock(mutex_);
        // The poster is copied under the lock and called outside it, like the sinks in emit.
        poster = poster_;
    }
    if (poster) {
        poster(std::move(work), delay);
    } else {
        // With no poster the work runs on the calling thread at once, and the delay is ignored.
        work();
    }
}

std::expected<void, std::string> AppHandle::emit(const std::string& event,
                                                 const std::string& payload_json) const {
    // Never fails; the expected return type leaves room for errors the call does not produce.
    core_->emit(event, payload_json);
    return {};
}

std::expected<std::filesystem::path, std::string> AppHandle::local_data_dir() const {
    return shell::local_data_dir(core_->info().identifier);
}

std::expected<std::filesystem::path, std::string> AppHandle::roaming_data_dir() const {
    return shell::roaming_data_dir(core_->info().identifier);
}

}  // namespace tarnwell::shell
