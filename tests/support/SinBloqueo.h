#pragma once
// For files that could hold the program: a FIFO made in a test's folder, a call run with a
// deadline, so that a call that blocks fails its test instead of hanging the suite, and a cap on
// the memory, so that a read that never ends fails instead of taking the machine's memory.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <exception>
#include <fstream>
#include <functional>
#include <future>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#define SIN_BLOQUEO_SANITIZADA 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SIN_BLOQUEO_SANITIZADA 1
#endif
#endif

namespace sin_bloqueo {

inline bool CrearFifo(const QString& ruta) {
  return ::mkfifo(QFile::encodeName(ruta).constData(), 0600) == 0;
}

// Runs `f` on a thread of its own; true when it ended within `plazo`. When it did not, the FIFO
// at `fifo` is opened from both ends for a moment, so that the call can end and the test go on.
// An exception of `f` comes out here.
inline bool TerminaAtiempo(const QString& fifo, const std::function<void()>& f,
                           std::chrono::milliseconds plazo = std::chrono::seconds(5)) {
  std::packaged_task<void()> tarea(f);
  std::future<void> fin = tarea.get_future();
  std::thread hilo(std::move(tarea));
  const bool atiempo = fin.wait_for(plazo) == std::future_status::ready;
  while (fin.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
    const int fd = ::open(QFile::encodeName(fifo).constData(), O_RDWR | O_NONBLOCK);
    if (fd >= 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      ::close(fd);
    }
  }
  hilo.join();
  fin.get();
  return atiempo;
}

// The same for a call that must run on this thread (one that shows windows): while it runs late,
// a watcher opens the FIFO at `fifo` from both ends now and then, so that the call can end.
inline bool TerminaAtiempoEnEsteHilo(const QString& fifo, const std::function<void()>& f,
                                     std::chrono::milliseconds plazo = std::chrono::seconds(5)) {
  std::atomic<bool> terminada{false};
  std::atomic<bool> tarde{false};
  std::thread vigia([&] {
    const auto limite = std::chrono::steady_clock::now() + plazo;
    while (!terminada) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      if (std::chrono::steady_clock::now() < limite) continue;
      tarde = true;
      const int fd = ::open(QFile::encodeName(fifo).constData(), O_RDWR | O_NONBLOCK);
      if (fd >= 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ::close(fd);
      }
    }
  });
  struct AlSalir {
    std::atomic<bool>& terminada;
    std::thread& vigia;
    ~AlSalir() {
      terminada = true;
      vigia.join();
    }
  } alSalir{terminada, vigia};
  f();
  return !tarde;
}

// Caps the process's address space at what it uses now and `margen` more (one gibibyte unless
// said), for a scope: an allocation beyond it fails with bad_alloc. No cap under
// AddressSanitizer, whose shadow memory needs the whole address space.
class TopeMemoria {
 public:
  explicit TopeMemoria(rlim_t margen = rlim_t{1} << 30) {
#ifndef SIN_BLOQUEO_SANITIZADA
    unsigned long long paginas = 0;
    std::ifstream("/proc/self/statm") >> paginas;
    if (paginas == 0 || ::getrlimit(RLIMIT_AS, &anterior_) != 0) return;
    rlimit tope = anterior_;
    const rlim_t cuanto = paginas * ::sysconf(_SC_PAGESIZE) + margen;
    if (tope.rlim_cur == RLIM_INFINITY || tope.rlim_cur > cuanto) tope.rlim_cur = cuanto;
    puesto_ = ::setrlimit(RLIMIT_AS, &tope) == 0;
#endif
  }
  ~TopeMemoria() {
    if (puesto_) ::setrlimit(RLIMIT_AS, &anterior_);
  }
  TopeMemoria(const TopeMemoria&) = delete;
  TopeMemoria& operator=(const TopeMemoria&) = delete;

 private:
  rlimit anterior_{};
  bool puesto_ = false;
};

}  // namespace sin_bloqueo
