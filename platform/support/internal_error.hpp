#pragma once
// A fault of the program itself (a broken precondition, an unusable lock). It ends the operation
// that meets it; in the relay task it ends the relay measurement for the rest of the run.

#include <expected>
#include <string>

namespace tarnwell {

struct InternalError {
    std::string message;
};

template <class T = void>
using Internal = std::expected<T, InternalError>;

}  // namespace tarnwell
