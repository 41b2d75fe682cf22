#pragma once
// Test bodies written once and run on every engine: each engine's file instantiates MotoresTest
// with the way to make an empty database for one test. The statements in the bodies are the
// portable part of SQL (no SQL Server dialect): they must mean the same on SQLite, PostgreSQL and
// SQL Server.

#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <string>

#include "platform/ado/Ado.h"
#include "tests/platform/ado/ApoyoAdo.h"

namespace ado::prueba {

struct MotorDePrueba {
  std::string nombre;                  // shown in the test names
  std::function<QString()> crearBase;  // an empty database for one test: its connection string
  std::function<void()> borrarBase;    // after the test; may be empty
};

inline void PrintTo(const MotorDePrueba& m, std::ostream* os) {
  *os << m.nombre;
}

inline std::string NombreMotor(const testing::TestParamInfo<MotorDePrueba>& i) {
  return i.param.nombre;
}

class MotoresTest : public testing::TestWithParam<MotorDePrueba> {
 protected:
  void SetUp() override {
    cadena_ = GetParam().crearBase();
    cn_ = Connection::Crear();
    cn_->SetCursorLocation(adUseClient);
    cn_->Open(cadena_);
  }
  void TearDown() override {
    rs_.reset();
    if (cn_ && cn_->State() == adStateOpen) cn_->Close();
    cn_.reset();
    if (GetParam().borrarBase) GetParam().borrarBase();
  }
  void Ejecutar(const QString& sql) { cn_->Execute(sql); }
  long Contar(const QString& tabla) {
    RecordsetPtr rs = cn_->Execute(QStringLiteral("SELECT COUNT(*) FROM ") + tabla);
    return static_cast<long>(rs->Fields(0).Value().ToLongLong());
  }
  // CLIENTES: (1, 'Ana', 'Rosario', 100), (2, 'Bruno', 'Córdoba', 250), (3, 'Carla', NULL, 0).
  void CrearClientes() {
    Ejecutar(
        QStringLiteral("CREATE TABLE CLIENTES (ID int NOT NULL PRIMARY KEY, "
                       "NOMBRE varchar(30) NOT NULL, CIUDAD varchar(20), SALDO int)"));
    Ejecutar(QStringLiteral(
        "INSERT INTO CLIENTES (ID, NOMBRE, CIUDAD, SALDO) VALUES (1, 'Ana', 'Rosario', 100)"));
    Ejecutar(QStringLiteral(
        "INSERT INTO CLIENTES (ID, NOMBRE, CIUDAD, SALDO) VALUES (2, 'Bruno', 'Córdoba', 250)"));
    Ejecutar(QStringLiteral(
        "INSERT INTO CLIENTES (ID, NOMBRE, CIUDAD, SALDO) VALUES (3, 'Carla', NULL, 0)"));
  }
  RecordsetPtr Abrir(const QString& sql, long cursor = adOpenForwardOnly,
                     long bloqueo = adLockReadOnly) {
    rs_ = Recordset::Crear();
    rs_->Open(sql, cn_, cursor, bloqueo, -1);
    return rs_;
  }

  QString cadena_;
  ConnectionPtr cn_;
  RecordsetPtr rs_;
};

}  // namespace ado::prueba
