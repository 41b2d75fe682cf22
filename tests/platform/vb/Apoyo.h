#pragma once
// Helpers of the runtime tests: readable QString in failure messages, the error a call raises.

#include <QString>
#include <ostream>

#include "platform/vb/Error.h"

inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}

namespace apoyo {

// The error number a call raises, 0 when it raises none.
template <typename F>
long errorDe(F f) {
  try {
    f();
  } catch (const vb::Error& e) {
    return e.Number();
  }
  return 0;
}

}  // namespace apoyo
