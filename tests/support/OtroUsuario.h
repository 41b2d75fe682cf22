#pragma once
// The next operator of the suite, for files that several users share: a thread whose file
// accesses the kernel checks as user and group 65534, to whom the test's own files belong to
// another user. Changing the file-system identity takes root; elsewhere there is no such user.

#include <sys/fsuid.h>
#include <unistd.h>

#include <functional>
#include <thread>

namespace otro_usuario {

inline constexpr unsigned kId = 65534;

// Runs `f` as the other user and answers true; false, without running it, where the machine
// cannot give a second user.
inline bool Como(const std::function<void()>& f) {
  if (::geteuid() != 0) return false;
  bool cambiado = false;
  std::thread hilo([&] {
    // Both calls change the calling thread alone, and answer the identity before the call: asked
    // twice, the second answer says whether the first took.
    ::setfsgid(kId);
    ::setfsuid(kId);
    cambiado = ::setfsuid(kId) == static_cast<int>(kId);
    if (cambiado) f();
  });
  hilo.join();
  return cambiado;
}

}  // namespace otro_usuario
