// On a real server: a session the server terminates between two statements is re-opened
// silently, and the second statement runs exactly once.

#include <gtest/gtest.h>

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

}  // namespace
