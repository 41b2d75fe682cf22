// On a real server: a session the server terminates is re-opened silently, and each statement
// runs exactly once; a re-open that fails and is ignored leaves the failure in Errors.

#include <gtest/gtest.h>

#include "platform/ado/Fallos.h"
#include "tests/db/Apoyo.h"
#include "tests/support/GuionPrueba.h"

namespace {

using ServidorPostgres = apoyo::PruebaDB;

QString Q(const char* s) {
  return QString::fromUtf8(s);
}

TEST_F(ServidorPostgres, SesionTerminadaSeReabreYLaSentenciaCorreUnaVez) {
  const QString cadena = qEnvironmentVariable("PRUEBAS_PG_ODBC");
  if (cadena.isEmpty()) GTEST_SKIP() << "PRUEBAS_PG_ODBC is not set (scripts/test.sh sets it)";
  GuionPrueba guion;  // no message may show

  DB_Dll& db = gDB_Dll();
  db.OpenServerADODB(false, ado::adUseClient, cadena, false, true);
  ASSERT_TRUE(db.gOpenFlag);
  long afectados = 0;
  for (const char* s :
       {"DROP TABLE IF EXISTS prueba_db_reconexion", "CREATE TABLE prueba_db_reconexion (id INT)",
        "INSERT INTO prueba_db_reconexion VALUES (1)"}) {
    QString sql = Q(s);
    db.EjecutaConsultaSQL(sql, afectados);
    ASSERT_EQ(db.gCnn->Errors().Count(), 0) << s;
  }

  ado::RecordsetPtr rs = ado::Recordset::Crear();
  QString sql = Q("SELECT pg_backend_pid()");
  db.EjecutaConsultaSQL(sql, afectados, rs);
  ASSERT_EQ(rs->State(), ado::adStateOpen);
  const long pid = rs->Fields(0).Value().ToLong();

  const ado::ConnectionPtr otra = ado::Connection::Crear();
  otra->Open(cadena);
  otra->Execute(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid));

  sql = Q("INSERT INTO prueba_db_reconexion VALUES (2)");
  db.EjecutaConsultaSQL(sql, afectados);
  EXPECT_TRUE(db.gOpenFlag);
  EXPECT_EQ(db.gCnn->Errors().Count(), 0);
  sql = Q("SELECT pg_backend_pid()");
  db.EjecutaConsultaSQL(sql, afectados, rs);
  EXPECT_NE(rs->Fields(0).Value().ToLong(), pid);  // a new session

  const ado::RecordsetPtr cuenta =
      otra->Execute(Q("SELECT COUNT(*) FROM prueba_db_reconexion WHERE id = 2"));
  EXPECT_EQ(cuenta->Fields(0).Value().ToLong(), 1);
  otra->Execute(Q("DROP TABLE prueba_db_reconexion"));
  otra->Close();
}

TEST_F(ServidorPostgres, ReabreConSuPropioUsuario) {
  // The statistics connection re-opens with its own login, not with the main one's.
  const QString cadena = qEnvironmentVariable("PRUEBAS_PG_ODBC");
  if (cadena.isEmpty()) GTEST_SKIP() << "PRUEBAS_PG_ODBC is not set (scripts/test.sh sets it)";
  GuionPrueba guion;
  gDB_Dll().gUsuario = Q("otro_usuario_inexistente");
  gDB_Dll().gUserPassWord = Q("x");
  DB_Dll& estadisticas = gDB_DllEstadisticas();
  // No login of its own: the connection string's user stays in force.
  estadisticas.gUsuario.clear();
  estadisticas.OpenServerADODB(false, ado::adUseClient, cadena, false, false);
  ASSERT_TRUE(estadisticas.gOpenFlag);

  estadisticas.ReintentaConectar();
  EXPECT_TRUE(estadisticas.gOpenFlag);
  ASSERT_EQ(estadisticas.gCnn->State(), ado::adStateOpen);
  const ado::RecordsetPtr rs = estadisticas.gCnn->Execute(Q("SELECT current_user"));
  EXPECT_EQ(rs->Fields(0).Value().ToString(), Q("pruebas"));
}

TEST_F(ServidorPostgres, LoteOracleRetomaEnLaSentenciaQueFallo) {
  // The repeat after the re-open ran the whole batch again: the first row stored twice. A
  // connection string that mentions Oracle takes the Oracle batch runner; the second statement
  // ends its own session the first time it runs (a sequence keeps the count across the failure).
  const QString cadena = qEnvironmentVariable("PRUEBAS_PG_ODBC");
  if (cadena.isEmpty()) GTEST_SKIP() << "PRUEBAS_PG_ODBC is not set (scripts/test.sh sets it)";
  GuionPrueba guion;  // no message may show
  const ado::ConnectionPtr otra = ado::Connection::Crear();
  otra->Open(cadena);
  for (const char* s :
       {"DROP TABLE IF EXISTS prueba_db_lote", "DROP SEQUENCE IF EXISTS prueba_db_lote_vez",
        "CREATE TABLE prueba_db_lote (id INT)", "CREATE SEQUENCE prueba_db_lote_vez"})
    otra->Execute(Q(s));

  DB_Dll& db = gDB_Dll();
  db.OpenServerADODB(false, ado::adUseClient, cadena + Q("pqopt={application_name=oracle};"), false,
                     true);
  ASSERT_TRUE(db.gOpenFlag);
  QString sql =
      Q("INSERT INTO prueba_db_lote VALUES (1)\r\n"
        "INSERT INTO prueba_db_lote SELECT 2 WHERE CASE WHEN nextval('prueba_db_lote_vez') = 1 "
        "THEN pg_terminate_backend(pg_backend_pid()) ELSE TRUE END\r\n"
        "INSERT INTO prueba_db_lote VALUES (3)");
  long afectados = 0;
  db.EjecutaConsultaSQL(sql, afectados);
  EXPECT_TRUE(db.gOpenFlag);
  EXPECT_EQ(db.gCnn->Errors().Count(), 0);
  EXPECT_EQ(afectados, 3);
  const ado::RecordsetPtr filas =
      otra->Execute(Q("SELECT string_agg(id::text, ',' ORDER BY id) FROM prueba_db_lote"));
  EXPECT_EQ(filas->Fields(0).Value().ToString(), Q("1,2,3"));
  otra->Execute(Q("DROP TABLE prueba_db_lote"));
  otra->Execute(Q("DROP SEQUENCE prueba_db_lote_vez"));
  otra->Close();
}

TEST_F(ServidorPostgres, ReaperturaIgnoradaDejaElFalloEnErrors) {
  // Ignore in the re-open's dialog set the open flag on the closed connection; Errors was
  // cleared, the repeat failed with no provider entry, and the caller took it for success.
  const QString cadena = qEnvironmentVariable("PRUEBAS_PG_ODBC");
  if (cadena.isEmpty()) GTEST_SKIP() << "PRUEBAS_PG_ODBC is not set (scripts/test.sh sets it)";
  GuionPrueba guion;
  guion->EsperarMsgBoxQueContiene(Q("Timeout expired"), ui::vbAbortRetryIgnore + ui::vbCritical,
                                  Q("Guion de fallos - AbrirRecordset Aviso al operador!!! - 5 "),
                                  ui::vbIgnore);
  const ado::ConnectionPtr otra = ado::Connection::Crear();
  otra->Open(cadena);
  otra->Execute(Q("DROP TABLE IF EXISTS prueba_db_ignorada"));
  otra->Execute(Q("CREATE TABLE prueba_db_ignorada (id INT)"));

  DB_Dll& db = gDB_Dll();
  db.OpenServerADODB(false, ado::adUseClient, cadena, false, true);
  ASSERT_TRUE(db.gOpenFlag);
  ado::RecordsetPtr rs = ado::Recordset::Crear();
  long afectados = 0;
  QString sql = Q("SELECT pg_backend_pid()");
  db.EjecutaConsultaSQL(sql, afectados, rs);
  ASSERT_EQ(rs->State(), ado::adStateOpen);
  otra->Execute(
      QStringLiteral("SELECT pg_terminate_backend(%1)").arg(rs->Fields(0).Value().ToLong()));
  // The server's session is gone; the re-open times out.
  auto guionFallos = std::make_shared<ado::GuionFallos>();
  guionFallos->Agregar(ado::GuionFallos::Numero(ado::Operacion::Abrir, 1, vb::err::AdoTiempoAgotado,
                                                0, Q("HYT00"), Q("Timeout expired")));
  ado::InstalarGuion(*db.gCnn, guionFallos);

  sql = Q("INSERT INTO prueba_db_ignorada VALUES (1)");
  db.EjecutaConsultaSQL(sql, afectados);
  EXPECT_EQ(db.gCnn->State(), ado::adStateClosed);
  EXPECT_GT(db.gCnn->Errors().Count(), 0);
  const ado::RecordsetPtr cuenta = otra->Execute(Q("SELECT COUNT(*) FROM prueba_db_ignorada"));
  EXPECT_EQ(cuenta->Fields(0).Value().ToLong(), 0);
  otra->Execute(Q("DROP TABLE prueba_db_ignorada"));
  otra->Close();
}

}  // namespace
