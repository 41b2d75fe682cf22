#pragma once
// For files that could hold the program: a FIFO made in a test's folder, and a call run with a
// deadline, so that a call that blocks fails its test instead of hanging the suite.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QString>
#include <chrono>
#include <exception>
#include <functional>
#include <future>
#include <thread>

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

}  // namespace sin_bloqueo
