#pragma once
// The shared handle over the runtime diagnostics: every copy refers to one state, one mutex over
// the relay record and the process start. The relay task writes it through the recorders; the
// report command locks it to take a snapshot.

#include <chrono>
#include <cstdint>
#include <memory>
#include <utility>

#include "diagnostics/diagnostics_records.hpp"
#include "support/clocks.hpp"
#include "support/guarded.hpp"

namespace tarnwell {

struct DiagnosticsContents {
    RelayDiagnostics relay;
    std::chrono::steady_clock::time_point start_instant;
    std::uint64_t started_at_unix_ms = 0;
    // The clocks every reading of this state uses; set once, never changed.
    std::shared_ptr<const Clocks> clocks;
};

class DiagnosticsState {
  public:
    using Guard = Guarded<DiagnosticsContents>::Guard;

    // Takes the lock; throws InternalFault when a previous holder failed while holding it.
    [[nodiscard]] Guard lock() const { return shared_->lock(); }

    // Runs `work` on the locked contents, as Guarded::apply does.
    template <class Work>
    decltype(auto) apply(Work&& work) const {
        return shared_->apply(std::forward<Work>(work));
    }

  private:
    friend DiagnosticsState new_diagnostics_state(std::shared_ptr<const Clocks> clocks);
    explicit DiagnosticsState(std::shared_ptr<Guarded<DiagnosticsContents>> shared)
        : shared_(std::move(shared)) {}

    std::shared_ptr<Guarded<DiagnosticsContents>> shared_;
};

// A fresh record, its start read now (monotonic clock first, then wall clock).
DiagnosticsState new_diagnostics_state(std::shared_ptr<const Clocks> clocks);
DiagnosticsState new_diagnostics_state();

}  // namespace tarnwell
