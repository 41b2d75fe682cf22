#pragma once
// The answer of a window's handler that may ask the operator something after it has drawn: its
// drawing (`D`, a list of changes in the order the window shows them) in parts. The window draws
// each part before the handler goes on, so that a message box comes over the screen as it stood
// at that point, as when the window was drawn while the handler ran. The handler is a coroutine
// that hands over each part with co_yield, and it runs only as its parts are taken:
//   ui::Partes<Dibujo> partes = logica.Form_Load();
//   while (partes.Siguiente()) Dibujar(partes.Parte());
// An answer never taken runs nothing; one dropped halfway runs no further. (GCC 12 rejects a
// braced list written right after co_yield: build the part in a variable first.)

#include <coroutine>
#include <exception>
#include <iterator>
#include <utility>

namespace ui {

template <typename D>
class [[nodiscard]] Partes {
 public:
  struct promise_type {
    D parte;
    std::exception_ptr fallo;
    Partes get_return_object() {
      return Partes(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(D d) {
      parte = std::move(d);
      return {};
    }
    void return_void() {}
    void unhandled_exception() { fallo = std::current_exception(); }
  };

  Partes(Partes&& otra) noexcept : h_(std::exchange(otra.h_, {})) {}
  Partes& operator=(Partes&&) = delete;
  ~Partes() {
    if (h_) h_.destroy();
  }

  // Runs the handler on to its next part; false once it has ended. What the handler raises is
  // raised here.
  bool Siguiente() {
    if (h_.done()) return false;
    h_.resume();
    if (std::exception_ptr fallo = std::exchange(h_.promise().fallo, nullptr))
      std::rethrow_exception(fallo);
    return !h_.done();
  }
  // The part reached by the last Siguiente.
  D& Parte() { return h_.promise().parte; }
  // Runs the handler to its end and answers its parts joined.
  D Todo() {
    D todo;
    while (Siguiente())
      todo.insert(todo.end(), std::make_move_iterator(Parte().begin()),
                  std::make_move_iterator(Parte().end()));
    return todo;
  }

 private:
  explicit Partes(std::coroutine_handle<promise_type> h) : h_(h) {}
  std::coroutine_handle<promise_type> h_;
};

}  // namespace ui
