// The object model's behaviour that every engine must show, and its instantiation for the
// embedded engine.

#include "tests/platform/ado/motores_test.h"

#include <gmock/gmock.h>

#include <memory>

#include "platform/ado/MotorSqlite.h"
#include "platform/vb/Error.h"

namespace ado::prueba {
namespace {

using ::testing::AnyOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Pair;

// Error number expected when a recordset opened read-only is asked to add a row or set a field.
constexpr long kNoActualizable = 3251;

// CLIENTES has three rows and the query selects three columns. Index 3 is therefore past the end
// and fails like a missing name.
TEST_P(MotoresTest, ConsultaLeeFilasYCamposPorNombreSinDistinguirMayusculas) {
  CrearClientes();
  RecordsetPtr rs = Abrir(QStringLiteral("SELECT ID, NOMBRE, CIUDAD FROM CLIENTES ORDER BY ID"));
  ASSERT_EQ(rs->State(), adStateOpen);
  EXPECT_EQ(rs->RecordCount(), 3);
  EXPECT_FALSE(rs->BOF());
  EXPECT_EQ(rs->Fields("nombre").Value().ToString(), QStringLiteral("Ana"));
  EXPECT_EQ(rs->Fields("Nombre").Name().toUpper(), QStringLiteral("NOMBRE"));
  EXPECT_EQ(NumeroDeError([&] { rs->Fields("NO_EXISTE"); }), vb::err::AdoNoEncontradoEnColeccion);
  EXPECT_EQ(NumeroDeError([&] { rs->Fields(3); }), vb::err::AdoNoEncontradoEnColeccion);
  std::vector<QString> nombres;
  for (; !rs->EOF(); rs->MoveNext()) nombres.push_back(rs->Fields("NOMBRE").Value().ToString());
  EXPECT_THAT(nombres, ElementsAre("Ana", "Bruno", "Carla"));
  // Moving past the last row leaves the cursor at EOF, where both MoveNext and reading a value
  // raise no-current-record.
  EXPECT_EQ(NumeroDeError([&] { rs->MoveNext(); }), vb::err::AdoSinRegistroActual);
  EXPECT_EQ(NumeroDeError([&] { rs->Fields("ID").Value(); }), vb::err::AdoSinRegistroActual);
  // MovePrevious from EOF returns to Carla, the only row whose CIUDAD is NULL.
  rs->MovePrevious();
  EXPECT_TRUE(rs->Fields("CIUDAD").Value().IsNull());
  // Reading by name and by index must agree on NULL for the same column.
  EXPECT_EQ(rs->Fields("ciudad").Value().IsNull(), rs->Fields(2).EsNulo());
}

// A query that matches no rows still exposes all four columns of CLIENTES, while every move or
// read that needs a current row fails.
TEST_P(MotoresTest, ResultadoVacioEstaEnBOFyEOFALaVez) {
  CrearClientes();
  RecordsetPtr rs = Abrir(QStringLiteral("SELECT * FROM CLIENTES WHERE ID = 99"));
  EXPECT_TRUE(rs->BOF());
  EXPECT_TRUE(rs->EOF());
  EXPECT_EQ(rs->RecordCount(), 0);
  EXPECT_EQ(rs->GetFields().Count(), 4);
  EXPECT_EQ(NumeroDeError([&] { rs->Fields("ID").Value(); }), vb::err::AdoSinRegistroActual);
  EXPECT_EQ(NumeroDeError([&] { rs->MoveFirst(); }), vb::err::AdoSinRegistroActual);
  EXPECT_EQ(NumeroDeError([&] { rs->GetRows(); }), vb::err::AdoSinRegistroActual);
}

// The tree dialog opens forward-only and then moves last and first and takes every row at once.
TEST_P(MotoresTest, CursorSoloHaciaAdelanteRecorreEnAmbosSentidosYDaGetRows) {
  CrearClientes();
  RecordsetPtr rs = Abrir(QStringLiteral("SELECT ID, NOMBRE FROM CLIENTES ORDER BY ID"),
                          adOpenForwardOnly, adLockReadOnly);
  // Abrir defaults are forward-only and read-only, and SetUp set adUseClient. Backward moves are
  // still expected to work here.
  rs->MoveLast();
  EXPECT_EQ(rs->Fields("ID").Value().ToLong(), 3);
  rs->MovePrevious();
  EXPECT_EQ(rs->Fields("ID").Value().ToLong(), 2);
  // AbsolutePosition counts from 1, so the second row is at 2.
  EXPECT_EQ(rs->AbsolutePosition(), 2);
  rs->MoveFirst();
  // MovePrevious from the first row lands on BOF without error; only a second MovePrevious fails.
  rs->MovePrevious();
  EXPECT_TRUE(rs->BOF());
  EXPECT_FALSE(rs->EOF());
  EXPECT_EQ(NumeroDeError([&] { rs->MovePrevious(); }), vb::err::AdoSinRegistroActual);

  rs->MoveFirst();
  // GetRows indexes by column first. With two columns and three rows, todas[0][2] is the ID of row
  // 3 and todas[1][1] is the name of row 2. Taking every row leaves the cursor at EOF.
  const auto todas = rs->GetRows(rs->RecordCount());
  ASSERT_EQ(todas.size(), 2u);  // by column, then row
  ASSERT_EQ(todas[0].size(), 3u);
  EXPECT_EQ(todas[0][2].ToLong(), 3);
  EXPECT_EQ(todas[1][1].ToString(), QStringLiteral("Bruno"));
  EXPECT_TRUE(rs->EOF());

  rs->MoveFirst();
  rs->MoveNext();
  // Asking for 5 rows starting at the second of three returns only the two that are left.
  const auto dos = rs->GetRows(5);
  EXPECT_EQ(dos[0].size(), 2u);
}

// DefinedSize returns the declared varchar lengths 30 and 20. The text type may come back narrow
// or wide, and the values arrive as VB Long and String.
TEST_P(MotoresTest, CamposDanTipoAdoYTamanoDeclarado) {
  CrearClientes();
  RecordsetPtr rs = Abrir(QStringLiteral("SELECT ID, NOMBRE, CIUDAD, SALDO FROM CLIENTES"));
  EXPECT_EQ(rs->Fields("ID").Type(), adInteger);
  EXPECT_THAT(rs->Fields("NOMBRE").Type(), AnyOf(adVarChar, adVarWChar));
  EXPECT_EQ(rs->Fields("NOMBRE").DefinedSize(), 30);
  EXPECT_EQ(rs->Fields("CIUDAD").DefinedSize(), 20);
  EXPECT_EQ(rs->Fields("ID").Value().Tipo(), vb::VarType::Long);
  EXPECT_EQ(rs->Fields("NOMBRE").Value().Tipo(), vb::VarType::String);
}

// Views appear with TABLE_TYPE VIEW. Restrictions follow the OLE DB order of catalog, schema and
// table, and the mixed-case "Clientes" still matches.
TEST_P(MotoresTest, EsquemaDeTablasIncluyeVistasYAceptaRestricciones) {
  CrearClientes();
  Ejecutar(QStringLiteral("CREATE VIEW V_CLIENTES AS SELECT ID, NOMBRE FROM CLIENTES"));
  std::vector<std::pair<QString, QString>> filas;
  for (RecordsetPtr rs = cn_->OpenSchema(adSchemaTables); !rs->EOF(); rs->MoveNext())
    filas.emplace_back(rs->Fields("TABLE_NAME").Value().ToString().toUpper(),
                       rs->Fields("TABLE_TYPE").Value().ToString());
  EXPECT_THAT(filas, Contains(Pair("CLIENTES", "TABLE")));
  EXPECT_THAT(filas, Contains(Pair("V_CLIENTES", "VIEW")));

  RecordsetPtr una = cn_->OpenSchema(adSchemaTables, {Variant(), Variant(), Variant("Clientes")});
  ASSERT_FALSE(una->EOF());
  EXPECT_EQ(una->RecordCount(), 1);
  RecordsetPtr ninguna = cn_->OpenSchema(adSchemaTables, {Variant(), Variant(), Variant("NO_HAY")});
  EXPECT_TRUE(ninguna->BOF());
}

// Columns come back in declaration order. A lower-case column restriction ("saldo") still finds
// the single SALDO row.
TEST_P(MotoresTest, EsquemaDeColumnasDaNombresTiposYLongitudes) {
  CrearClientes();
  RecordsetPtr rs =
      cn_->OpenSchema(adSchemaColumns, {Variant(), Variant(), Variant("Clientes"), Variant()});
  std::vector<QString> columnas;
  for (; !rs->EOF(); rs->MoveNext()) {
    const QString nombre = rs->Fields("COLUMN_NAME").Value().ToString().toUpper();
    columnas.push_back(nombre);
    if (nombre == QLatin1String("NOMBRE")) {
      // OLE DB's number: no "var" kind; the length tells the size.
      EXPECT_THAT(rs->Fields("DATA_TYPE").Value().ToLong(), AnyOf(adChar, adWChar));
      EXPECT_EQ(rs->Fields("CHARACTER_MAXIMUM_LENGTH").Value().ToLong(), 30);
    }
    if (nombre == QLatin1String("ID")) {
      EXPECT_EQ(rs->Fields("DATA_TYPE").Value().ToLong(), adInteger);
      EXPECT_TRUE(rs->Fields("CHARACTER_MAXIMUM_LENGTH").Value().IsNull());
    }
  }
  EXPECT_THAT(columnas, ElementsAre("ID", "NOMBRE", "CIUDAD", "SALDO"));

  RecordsetPtr una = cn_->OpenSchema(adSchemaColumns,
                                     {Variant(), Variant(), Variant("CLIENTES"), Variant("saldo")});
  EXPECT_EQ(una->RecordCount(), 1);
}

// Catalog lookups accept any letter case, and column 0 is ID. A table that does not exist raises
// not-found-in-collection.
TEST_P(MotoresTest, CatalogoDaColumnasConTipoYTamano) {
  CrearClientes();
  adox::Catalog cat;
  cat.SetActiveConnection(cn_);
  const adox::Table t = cat.Tables(QStringLiteral("clientes"));
  ASSERT_EQ(t.Columns().Count(), 4);
  EXPECT_EQ(t.Columns().Item(0).Type, adInteger);
  EXPECT_THAT(t.Columns().Item(QStringLiteral("NOMBRE")).Type, AnyOf(adVarChar, adVarWChar));
  EXPECT_EQ(t.Columns().Item(QStringLiteral("nombre")).DefinedSize, 30);
  EXPECT_EQ(NumeroDeError([&] { cat.Tables(QStringLiteral("NO_HAY")); }),
            vb::err::AdoNoEncontradoEnColeccion);

  // The automatic definition gives the catalog a connection string: it opens one of its own.
  adox::Catalog propio;
  // Here the catalog receives the connection string rather than cn_.
  propio.SetActiveConnection(cadena_);
  EXPECT_EQ(propio.Tables(QStringLiteral("CLIENTES"))
                .Columns()
                .Item(QStringLiteral("CIUDAD"))
                .DefinedSize,
            20);
}

// Rollback undoes both the INSERT and the UPDATE: three rows remain, and Ana's SALDO stays 100.
TEST_P(MotoresTest, TransaccionDeshechaNoDejaRastroYConfirmadaQueda) {
  CrearClientes();
  cn_->BeginTrans();
  Ejecutar(QStringLiteral("INSERT INTO CLIENTES (ID, NOMBRE) VALUES (4, 'Dora')"));
  Ejecutar(QStringLiteral("UPDATE CLIENTES SET SALDO = 1 WHERE ID = 1"));
  cn_->RollbackTrans();
  EXPECT_EQ(Contar(QStringLiteral("CLIENTES")), 3);
  EXPECT_EQ(cn_->Execute(QStringLiteral("SELECT SALDO FROM CLIENTES WHERE ID = 1"))
                ->Fields(0)
                .Value()
                .ToLong(),
            100);

  cn_->BeginTrans();
  Ejecutar(QStringLiteral("INSERT INTO CLIENTES (ID, NOMBRE) VALUES (4, 'Dora')"));
  cn_->CommitTrans();
  EXPECT_EQ(Contar(QStringLiteral("CLIENTES")), 4);
}

// IDs 2 and 3 match, so afectados is 2. A statement that returns no rows yields a closed
// recordset.
TEST_P(MotoresTest, ExecuteDevuelveRegistrosAfectados) {
  CrearClientes();
  long afectados = 0;
  RecordsetPtr rs = cn_->Execute(
      QStringLiteral("UPDATE CLIENTES SET SALDO = SALDO + 1 WHERE ID >= 2"), &afectados);
  EXPECT_EQ(afectados, 2);
  EXPECT_EQ(rs->State(), adStateClosed);
}

// The name contains a quote and a semicolon yet reads back unchanged, so the value did not break
// into the statement text. The new row becomes current and RecordCount rises to 4.
TEST_P(MotoresTest, AddNewYUpdateEscribenFilaNuevaConParametros) {
  CrearClientes();
  RecordsetPtr rs = Abrir(QStringLiteral("CLIENTES"), adOpenDynamic, adLockOptimistic);
  rs->AddNew();
  EXPECT_EQ(rs->EditMode(), 2);
  EXPECT_TRUE(rs->Fields("CIUDAD").Value().IsNull());
  rs->Fields("ID").SetValue(Variant(4));
  rs->Fields("NOMBRE").SetValue(Variant("D'Ana; DROP TABLE CLIENTES"));
  rs->Update();
  EXPECT_EQ(rs->EditMode(), 0);
  EXPECT_EQ(rs->RecordCount(), 4);
  EXPECT_EQ(rs->Fields("ID").Value().ToLong(), 4);

  RecordsetPtr leido =
      cn_->Execute(QStringLiteral("SELECT NOMBRE, CIUDAD FROM CLIENTES WHERE ID = 4"));
  ASSERT_FALSE(leido->EOF());
  EXPECT_EQ(leido->Fields("NOMBRE").Value().ToString(),
            QStringLiteral("D'Ana; DROP TABLE CLIENTES"));
  EXPECT_TRUE(leido->Fields("CIUDAD").Value().IsNull());
}

// Setting a field puts the row in edit mode 1. Update changes only row 2, so the sum is 100 + 300
// + 0 = 400.
TEST_P(MotoresTest, UpdateDeFilaExistenteCambiaSoloEsaFila) {
  CrearClientes();
  RecordsetPtr rs =
      Abrir(QStringLiteral("SELECT * FROM CLIENTES WHERE ID = 2"), adOpenDynamic, adLockOptimistic);
  rs->Fields("SALDO").SetValue(Variant(300));
  EXPECT_EQ(rs->EditMode(), 1);
  rs->Update();
  EXPECT_EQ(rs->Fields("SALDO").Value().ToLong(), 300);
  EXPECT_EQ(
      cn_->Execute(QStringLiteral("SELECT SUM(SALDO) FROM CLIENTES"))->Fields(0).Value().ToLong(),
      400);

  rs->Fields("SALDO").SetValue(Variant(9));
  // CancelUpdate discards the pending 9, and the field shows the stored 300 again.
  rs->CancelUpdate();
  EXPECT_EQ(rs->Fields("SALDO").Value().ToLong(), 300);
}

// Abrir's defaults open the table read-only, so both adding and editing raise kNoActualizable.
TEST_P(MotoresTest, RecordsetDeSoloLecturaNoAdmiteEdicion) {
  CrearClientes();
  RecordsetPtr rs = Abrir(QStringLiteral("CLIENTES"));
  EXPECT_EQ(NumeroDeError([&] { rs->AddNew(); }), kNoActualizable);
  EXPECT_EQ(NumeroDeError([&] { rs->Fields("SALDO").SetValue(Variant(1)); }), kNoActualizable);
}

// The core's batch runner reads the native number of the first entry after a failed batch; the
// entries stay until Clear or the next failure.
TEST_P(MotoresTest, ClaveDuplicadaLlenaErrorsConNativo2627) {
  CrearClientes();
  const long numero = NumeroDeError([&] {
    Ejecutar(QStringLiteral("INSERT INTO CLIENTES (ID, NOMBRE) VALUES (1, 'Otra Ana')"));
  });
  EXPECT_EQ(numero, vb::err::AdoViolacionIntegridad);
  // The VB Err object holds the same number as the thrown error.
  EXPECT_EQ(vb::Err().Number, vb::err::AdoViolacionIntegridad);
  ASSERT_GE(cn_->Errors().Count(), 1);
  const Error& e = cn_->Errors().Item(0);
  EXPECT_EQ(e.NativeError, 2627);
  EXPECT_EQ(e.SQLState, QStringLiteral("23000"));
  EXPECT_EQ(e.Number, vb::err::AdoViolacionIntegridad);
  EXPECT_FALSE(e.Description.isEmpty());

  Ejecutar(QStringLiteral("UPDATE CLIENTES SET SALDO = 5 WHERE ID = 1"));
  EXPECT_GE(cn_->Errors().Count(), 1) << "a successful call keeps the entries";

  // A new failure replaces the entries, so item 0 now carries 208.
  EXPECT_EQ(NumeroDeError([&] { Ejecutar(QStringLiteral("SELECT * FROM NO_EXISTE")); }),
            vb::err::AdoObjetoNoExiste);
  EXPECT_EQ(cn_->Errors().Item(0).NativeError, 208);
  cn_->Errors().Clear();
  EXPECT_EQ(cn_->Errors().Count(), 0);
  // Item on an empty collection raises not-found-in-collection.
  EXPECT_EQ(NumeroDeError([&] { cn_->Errors().Item(0); }), vb::err::AdoNoEncontradoEnColeccion);
}

// Opening an open connection raises object-open. Closing a never-opened recordset or an already
// closed connection raises object-closed, and a never-opened recordset reports RecordCount -1.
// Using a closed connection raises connection-not-valid.
TEST_P(MotoresTest, ObjetosCerradosYAbiertosDanLosNumerosDeAdo) {
  EXPECT_EQ(NumeroDeError([&] { cn_->Open(cadena_); }), vb::err::AdoObjetoAbierto);
  RecordsetPtr rs = Recordset::Crear();
  EXPECT_EQ(NumeroDeError([&] { rs->Close(); }), vb::err::AdoObjetoCerrado);
  EXPECT_EQ(rs->RecordCount(), -1);
  cn_->Close();
  EXPECT_EQ(NumeroDeError([&] { cn_->Close(); }), vb::err::AdoObjetoCerrado);
  EXPECT_EQ(NumeroDeError([&] { cn_->Execute(QStringLiteral("SELECT 1")); }),
            vb::err::AdoConexionNoValida);
  EXPECT_EQ(NumeroDeError([&] { rs->Open(QStringLiteral("SELECT 1"), cn_); }),
            vb::err::AdoConexionNoValida);
  cn_->Open();  // the string set before
  EXPECT_EQ(cn_->State(), adStateOpen);
}

// The embedded engine: one database file in a temporary folder for each test.
std::shared_ptr<BaseTemporal>& BaseActual() {
  // This function-local static holds the current test's database from crearBase until borrarBase.
  // crearBase replaces it and borrarBase resets it, which releases the BaseTemporal.
  static std::shared_ptr<BaseTemporal> b;
  return b;
}

// A single engine instance, named Embebido; NombreMotor makes that name the suffix of each test
// name.
INSTANTIATE_TEST_SUITE_P(Embebido, MotoresTest,
                         testing::Values(MotorDePrueba{"Embebido",
                                                       [] {
                                                         BaseActual() =
                                                             std::make_shared<BaseTemporal>();
                                                         return BaseActual()->Cadena();
                                                       },
                                                       [] { BaseActual().reset(); }}),
                         NombreMotor);

}  // namespace
}  // namespace ado::prueba
