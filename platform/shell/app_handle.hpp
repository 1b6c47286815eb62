#pragma once
// The application handle: what the native core may ask of the shell from any thread. Cheap to
// copy; every copy refers to the one application. Nothing here touches the window system, so the
// core can be exercised without one.

#include <chrono>
#include <cstddef>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace tarnwell {
class AsyncRuntime;
}

namespace tarnwell::shell {

struct AppInfo {
    std::string name;
    std::string version;
    std::string identifier;
};

// Receives every event the application emits: its name and its JSON payload text.
using EventSink = std::function<void(const std::string& event, const std::string& payload_json)>;

// Runs a piece of work on the main (window-system) thread, at the earliest after the delay.
using MainThreadPoster =
    std::function<void(std::function<void()> work, std::chrono::milliseconds delay)>;

class AppCore {
  public:
    AppCore(AppInfo info, AsyncRuntime& runtime);

    const AppInfo& info() const { return info_; }
    AsyncRuntime& runtime() const { return runtime_; }

    // One state per type: false when the type is already managed.
    bool manage(std::type_index type, const std::shared_ptr<void>& value);
    std::shared_ptr<void> state(std::type_index type) const;

    std::size_t add_event_sink(EventSink sink);
    void remove_event_sink(std::size_t id);
    void emit(const std::string& event, const std::string& payload_json) const;

    // Without a poster the work runs on the calling thread at once (no window system in tests).
    void set_main_thread_poster(MainThreadPoster poster);
    void post_to_main(std::function<void()> work, std::chrono::milliseconds delay = {}) const;

  private:
    AppInfo info_;
    AsyncRuntime& runtime_;
    mutable std::mutex mutex_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> states_;
    std::vector<std::pair<std::size_t, EventSink>> sinks_;
    std::size_t next_sink_id_ = 1;
    MainThreadPoster poster_;
};

class AppHandle {
  public:
    explicit AppHandle(std::shared_ptr<AppCore> core) : core_(std::move(core)) {}

    template <class T>
    std::shared_ptr<T> state() const {
        return std::static_pointer_cast<T>(core_->state(typeid(T)));
    }
    template <class T>
    bool manage(std::shared_ptr<T> value) const {
        return core_->manage(typeid(T), std::move(value));
    }

    // Sends an event to every listener of every page.
    std::expected<void, std::string> emit(const std::string& event,
                                          const std::string& payload_json) const;

    const AppInfo& info() const { return core_->info(); }
    const std::string& version() const { return core_->info().version; }
    AsyncRuntime& runtime() const { return core_->runtime(); }
    void post_to_main(std::function<void()> work) const { core_->post_to_main(std::move(work)); }

    // The per-user local data folder joined with the identifier (relay cache files).
    std::expected<std::filesystem::path, std::string> local_data_dir() const;
    // The per-user roaming data folder joined with the identifier (the settings store).
    std::expected<std::filesystem::path, std::string> roaming_data_dir() const;

    AppCore& core() const { return *core_; }

  private:
    std::shared_ptr<AppCore> core_;
};

}  // namespace tarnwell::shell
