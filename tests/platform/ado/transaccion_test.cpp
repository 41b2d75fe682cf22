// The transaction guard: what it leaves in the store on each way out of its scope.

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/ado/Transaccion.h"
#include "tests/platform/ado/ApoyoAdo.h"

namespace ado::prueba {
namespace {

class TransaccionPrueba : public testing::Test {
 protected:
  void SetUp() override {
    cn_ = Connection::Crear();
    cn_->Open(base_.Cadena());
    cn_->Execute(QStringLiteral("CREATE TABLE T (A INT)"));
  }
  long Filas() {
    return cn_->Execute(QStringLiteral("SELECT COUNT(*) FROM T"))->Fields(0).Value().ToLong();
  }
  void Insertar() { cn_->Execute(QStringLiteral("INSERT INTO T VALUES (1)")); }

  BaseTemporal base_;
  ConnectionPtr cn_;
};

TEST_F(TransaccionPrueba, OnlyACommitKeepsTheRows) {
  {
    Transaccion t(cn_);
    Insertar();
    t.Commit();
    EXPECT_FALSE(t.Activa());
  }
  EXPECT_EQ(Filas(), 1);
  try {
    Transaccion t(cn_);
    Insertar();
    throw std::runtime_error("fallo");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(Filas(), 1);
  {
    Transaccion t(cn_);
    Insertar();
  }
  EXPECT_EQ(Filas(), 1);
}

TEST_F(TransaccionPrueba, AnEarlyRollbackEndsItOnceAndFreesTheConnection) {
  Transaccion t(cn_);
  Insertar();
  t.Rollback();
  EXPECT_FALSE(t.Activa());
  EXPECT_EQ(Filas(), 0);
  t.Rollback();  // nothing left to roll back
  // The connection takes another transaction while the first guard is still in scope.
  Transaccion otra(cn_);
  Insertar();
  otra.Commit();
  EXPECT_EQ(Filas(), 1);
}

}  // namespace
}  // namespace ado::prueba
