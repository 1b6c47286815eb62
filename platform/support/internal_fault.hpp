#pragma once
// A fault of the program itself (an unusable lock, a recorder called out of order). It is thrown
// where it happens and caught only at the boundaries: it ends the operation that meets it, and in
// the relay task it ends the relay measurement for the rest of the run.

#include <stdexcept>

namespace tarnwell {

class InternalFault : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace tarnwell
