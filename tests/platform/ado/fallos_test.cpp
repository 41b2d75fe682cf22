// Failures scripted on a real engine: what the database class's reconnection and retry paths
// will meet.

#include "platform/ado/Fallos.h"

#include <gtest/gtest.h>

#include "platform/ado/Ado.h"
#include "tests/platform/ado/ApoyoAdo.h"

namespace ado::prueba {
namespace {

// Scripts failures into real connections on a temporary database, then checks what callers see:
// ADO error numbers, the Errors collection, connection state and the script's counters. Each test
// builds a GuionFallos and attaches it to one connection through Abrir or InstalarGuion, or to
// every later connection through InstalarGuionGlobal. It then drives the connection and reads
// Disparados and Llamadas. SetUp leaves a table T holding one row with ID 1, so Contar returning 1
// shows that no scripted write reached the engine. TearDown removes any global script so it cannot
// reach the next test's connections.
class Fallos : public testing::Test {
 protected:
  // This connection is opened while no script is installed, and it is closed so that each test
  // opens its own.
  void SetUp() override {
    ConnectionPtr c = Connection::Crear();
    c->Open(base_.Cadena());
    c->Execute(QStringLiteral("CREATE TABLE T (ID int PRIMARY KEY)\nINSERT INTO T VALUES (1)"));
    c->Close();
  }
  void TearDown() override { InstalarGuionGlobal(nullptr); }
  // The script goes in before Open, so failures scripted for the opening itself can fire. A null
  // script gives a plain connection.
  ConnectionPtr Abrir(const GuionFallosPtr& guion) {
    ConnectionPtr c = Connection::Crear();
    if (guion) InstalarGuion(*c, guion);
    c->Open(base_.Cadena());
    return c;
  }
  static long Contar(const ConnectionPtr& c) {
    return c->Execute(QStringLiteral("SELECT COUNT(*) FROM T"))->Fields(0).Value().ToLong();
  }

  BaseTemporal base_;
};

// EnlacePerdido(Ejecutar, 2) lets the first Execute (the count) pass and loses the second (the
// INSERT). Later failures come from the lost engine rather than the script, which is why
// Disparados ends at 1.
TEST_F(Fallos, EnlacePerdidoCierraElMotorHastaAbrirDeNuevo) {
  auto guion = std::make_shared<GuionFallos>();
  guion->Agregar(GuionFallos::EnlacePerdido(Operacion::Ejecutar, 2));
  ConnectionPtr c = Abrir(guion);
  EXPECT_EQ(Contar(c), 1);
  EXPECT_EQ(NumeroDeError([&] { c->Execute(QStringLiteral("INSERT INTO T VALUES (2)")); }),
            vb::err::AdoFalloProveedor);
  ASSERT_EQ(c->Errors().Count(), 1);
  EXPECT_EQ(c->Errors().Item(0).NativeError, 11);
  EXPECT_EQ(c->Errors().Item(0).SQLState, QStringLiteral("08S01"));
  // Nothing reached the engine, and the engine is gone: the next calls fail the same way, also
  // those the script does not name, while ADO still reports the connection open.
  EXPECT_EQ(NumeroDeError([&] { c->OpenSchema(adSchemaTables); }), vb::err::AdoFalloProveedor);
  EXPECT_EQ(c->Errors().Item(0).NativeError, 11);
  RecordsetPtr rs = Recordset::Crear();
  EXPECT_EQ(NumeroDeError([&] { rs->Open(QStringLiteral("T"), c); }), vb::err::AdoFalloProveedor);
  EXPECT_EQ(c->State(), adStateOpen);

  // Open without arguments reuses the string given before. The count of 1 shows the INSERT never
  // landed.
  c->Close();
  c->Open();
  EXPECT_EQ(Contar(c), 1);
  EXPECT_EQ(guion->Disparados(), 1);
}

// The opening of the database class closes and repeats once when ADO says the object is open.
TEST_F(Fallos, ObjetoYaAbiertoDejaLaConexionAbiertaYNoTocaErrors) {
  // ObjetoAbierto(1) makes the first Open raise object-open while the connection ends up open with
  // an empty Errors, so a plain Close and Open recovers it.
  auto guion = std::make_shared<GuionFallos>();
  guion->Agregar(GuionFallos::ObjetoAbierto(1));
  ConnectionPtr c = Connection::Crear();
  InstalarGuion(*c, guion);
  EXPECT_EQ(NumeroDeError([&] { c->Open(base_.Cadena()); }), vb::err::AdoObjetoAbierto);
  EXPECT_EQ(c->Errors().Count(), 0);
  EXPECT_EQ(c->State(), adStateOpen);
  c->Close();
  c->Open();
  EXPECT_EQ(Contar(c), 1);
}

// The failure starts at the first schema call and veces = 2 keeps it for two calls: despues fails
// on tables and columns, then passes on the third. antes was created before the global script was
// installed, so Llamadas counts only despues's three calls.
TEST_F(Fallos, GuionGlobalAlcanzaSoloALasConexionesCreadasDespues) {
  ConnectionPtr antes = Connection::Crear();
  auto guion = std::make_shared<GuionFallos>();
  FalloGuionado f =
      GuionFallos::Numero(Operacion::Esquema, 1, vb::err::AdoObjetoNoExiste, 208,
                          QStringLiteral("42S02"), QStringLiteral("Invalid object name 'X'."));
  f.veces = 2;
  guion->Agregar(f);
  InstalarGuionGlobal(guion);
  ConnectionPtr despues = Connection::Crear();
  antes->Open(base_.Cadena());
  despues->Open(base_.Cadena());
  EXPECT_NO_THROW(antes->OpenSchema(adSchemaTables));
  EXPECT_EQ(NumeroDeError([&] { despues->OpenSchema(adSchemaTables); }),
            vb::err::AdoObjetoNoExiste);
  EXPECT_EQ(despues->Errors().Item(0).Description, QStringLiteral("Invalid object name 'X'."));
  EXPECT_EQ(NumeroDeError([&] { despues->OpenSchema(adSchemaColumns); }),
            vb::err::AdoObjetoNoExiste);
  EXPECT_NO_THROW(despues->OpenSchema(adSchemaTables));
  EXPECT_EQ(guion->Llamadas(Operacion::Esquema), 3);
}

// Counters are kept per Operacion, so Execute and SetDefaultDatabase advance none of the three
// scripted kinds. Each failure hits the first call of its own kind, and the repeated call then
// succeeds.
TEST_F(Fallos, CadaOperacionSeCuentaPorSeparado) {
  auto guion = std::make_shared<GuionFallos>();
  guion->Agregar(GuionFallos::Numero(Operacion::AbrirRecordset, 1, vb::err::AdoFalloProveedor));
  guion->Agregar(
      GuionFallos::Numero(Operacion::ConfirmarTransaccion, 1, vb::err::AdoFalloProveedor, 3902));
  guion->Agregar(GuionFallos::Numero(Operacion::Insertar, 1, vb::err::AdoViolacionIntegridad, 2627,
                                     QStringLiteral("23000")));
  ConnectionPtr c = Abrir(guion);
  // The opening of the database class sets the default database: no call of the script.
  c->SetDefaultDatabase(QStringLiteral("PRUEBA"));
  EXPECT_EQ(guion->Llamadas(Operacion::Ejecutar), 0);
  EXPECT_NO_THROW(c->Execute(QStringLiteral("SELECT * FROM T")));
  RecordsetPtr rs = Recordset::Crear();
  EXPECT_EQ(
      NumeroDeError([&] { rs->Open(QStringLiteral("T"), c, adOpenDynamic, adLockOptimistic); }),
      vb::err::AdoFalloProveedor);
  rs->Open(QStringLiteral("T"), c, adOpenDynamic, adLockOptimistic);

  c->BeginTrans();
  rs->AddNew();
  rs->Fields("ID").SetValue(Variant(2));
  // After the failed Update the row is still being added (EditMode 2), so the second Update writes
  // it.
  EXPECT_EQ(NumeroDeError([&] { rs->Update(); }), vb::err::AdoViolacionIntegridad);
  EXPECT_EQ(rs->EditMode(), 2);
  rs->Update();
  EXPECT_EQ(NumeroDeError([&] { c->CommitTrans(); }), vb::err::AdoFalloProveedor);
  c->RollbackTrans();  // the scripted commit never reached the engine
  EXPECT_EQ(Contar(c), 1);
}

}  // namespace
}  // namespace ado::prueba
