#pragma once
// A control's events handed to one of the window's functions, for the handlers bound to boxes,
// lists and the filter grid.

#include <QEvent>
#include <QFocusEvent>
#include <QObject>
#include <functional>

namespace asistente {

// Hands every event of the watched control to `f`; true consumes it.
class EventosControl : public QObject {
 public:
  EventosControl(QObject* padre, std::function<bool(QEvent*)> f)
      : QObject(padre), f_(std::move(f)) {}

 protected:
  bool eventFilter(QObject*, QEvent* e) override { return f_(e); }

 private:
  std::function<bool(QEvent*)> f_;
};

// A focus change made inside the window by the operator or the program: not a list's popup
// opening or closing, nor a message box or another window taking the activation for a while.
inline bool FocoInterno(const QEvent* e) {
  const Qt::FocusReason r = static_cast<const QFocusEvent*>(e)->reason();
  return r != Qt::PopupFocusReason && r != Qt::ActiveWindowFocusReason;
}

}  // namespace asistente
