#pragma once
// A transaction on one connection that cannot be left open by an early return or an exception:
// begun when built, committed by Commit(), rolled back when it goes out of scope uncommitted.
// Rollback() ends it at once, for the callers that must release the locks before they tell the
// operator anything.

#include "platform/ado/Ado.h"

namespace ado {

class Transaccion {
 public:
  // Raises what BeginTrans raises; nothing is then to be rolled back.
  explicit Transaccion(ConnectionPtr cn) : cn_(std::move(cn)) {
    cn_->BeginTrans();
    activa_ = true;
  }
  ~Transaccion() {
    if (!activa_) return;
    try {
      cn_->RollbackTrans();
    } catch (...) {
      // A lost link has ended it on the server side already.
    }
  }
  Transaccion(const Transaccion&) = delete;
  Transaccion& operator=(const Transaccion&) = delete;

  // Raises what CommitTrans raises; the transaction then stays to be rolled back.
  void Commit() {
    cn_->CommitTrans();
    activa_ = false;
  }
  // Rolls back now; raises what RollbackTrans raises. Either way the transaction is over: it is
  // never rolled back a second time.
  void Rollback() {
    if (!activa_) return;
    activa_ = false;
    cn_->RollbackTrans();
  }
  bool Activa() const { return activa_; }

 private:
  ConnectionPtr cn_;
  bool activa_ = false;
};

}  // namespace ado
