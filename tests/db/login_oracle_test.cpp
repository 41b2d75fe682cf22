// The Oracle login sets no default database: Oracle has no catalogs (the database name is the
// data source), and a driver may refuse the attribute. Before, the data source's name was set as
// the default database and every Oracle login whose driver refused it ended in the
// connection-error dialog.

#include <gtest/gtest.h>

#include "tests/db/Embebido.h"
#include "tests/support/GuionPrueba.h"

namespace {

QString Q(const char* s) {
  return QString::fromUtf8(s);
}

using LoginOracle = apoyo::Embebido;

TEST_F(LoginOracle, NoFijaLaBasePorDefectoEnElMotorEmbebido) {
  // An embedded database called "oracle" stands for the server; the name of the data source is
  // no database of that folder, and the engine refuses it as a default database.
  CrearBase("oracle", {});
  GuionPrueba guion;  // no dialog may show
  DB_Dll& db = gDB_Dll();
  db.gDBName = Q("ORA_PRUEBA");
  db.gUsuario = Q("ana");
  db.OpenServerADODB(false, ado::adUseClient, Cadena("oracle"), true, true);
  EXPECT_TRUE(db.gOpenFlag);
  ASSERT_EQ(db.gCnn->State(), ado::adStateOpen);
  EXPECT_EQ(db.gCnn->DefaultDatabase(), Q("oracle"));
}

}  // namespace
