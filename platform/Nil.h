#pragma once
#include <stdexcept>

// How a call on a missing object is handled in this program:
// - Where a caller is expected to catch the failure (the picture accessors pass it on,
//   loading a saved game catches it and deals afresh), the callee throws NilObjectException.
// - Everywhere else a missing object is a plain null check that returns early; nothing
//   relies on an exception escaping to the event loop.
struct NilObjectException : std::runtime_error {
  explicit NilObjectException(const char* what = "nil object") : std::runtime_error(what) {}
};
