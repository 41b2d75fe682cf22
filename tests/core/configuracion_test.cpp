// Settings: single reads on either connection, the write on the statistics connection, and the
// load of the module's settings with the rule of each key.

#include <gtest/gtest.h>

#include "core/ModGlobal.h"
#include "platform/ado/Lexico.h"
#include "tests/core/Apoyo.h"
#include "tests/support/GuionPrueba.h"

namespace {

using apoyo::Q;

// The main "demo" database gets the settings table and ta_usuarios; the statistics database gets
// the settings table only.
class Configuracion : public apoyo::PruebaCore {
 protected:
  void SetUp() override {
    apoyo::PruebaCore::SetUp();
    CrearBase("demo", {apoyo::kTablaConfiguracion,
                       "CREATE TABLE ta_usuarios (Nombre varchar(30) NOT NULL PRIMARY KEY, "
                       "UNegocio varchar(4) NULL, verproforma bit NULL)"});
    CrearBase("QV_ESTADISTICAS", {apoyo::kTablaConfiguracion});
  }
  // Only the key has its quotes doubled; value and aux go into the SQL as they stand, so they must
  // contain no quote.
  void Clave(const char* clave, const char* valor, const char* aux = "") {
    const QString sql = Q("INSERT INTO TA_CONFIGURACION (CLAVE, VALOR, ValorAux) VALUES ('") +
                        ado::lexico::DoblarComillas(Q(clave)) + Q("', '") + Q(valor) + Q("', '") +
                        Q(aux) + Q("')");
    Ejecutar("demo", {sql.toUtf8().constData()});
  }
};

// Cfg trims the key (" EMPRESA " finds EMPRESA), answers VALOR and fills aux with ValorAux; a
// missing key answers a single space and clears aux.
TEST_F(Configuracion, CfgReadsValueAndAuxOrABlankForAMissingKey) {
  GuionPrueba guion;
  Clave("EMPRESA", "Ferretería", "30-1");
  Clave("O'HARA", "comilla");
  AbrirPrincipal("demo");
  QString aux = Q("antes");
  EXPECT_EQ(ModGlobal::Cfg(Q(" EMPRESA "), aux), Q("Ferretería"));
  EXPECT_EQ(aux, Q("30-1"));
  EXPECT_EQ(ModGlobal::Cfg(Q("NO_HAY"), aux), Q(" "));
  EXPECT_EQ(aux, Q(""));
  // A quote in the key stays inside the literal.
  EXPECT_EQ(ModGlobal::Cfg(Q("O'HARA")), Q("comilla"));
  EXPECT_EQ(ModGlobal::gTablaConfiguracion, Q("TA_CONFIGURACION"));
}

// With no connection open, Cfg answers "" and leaves aux untouched; the table name stays empty as
// well.
TEST_F(Configuracion, CfgWithoutAConnectionAnswersEmptyAndLeavesAuxAlone) {
  GuionPrueba guion;
  QString aux = Q("antes");
  EXPECT_EQ(ModGlobal::Cfg(Q("EMPRESA"), aux), Q(""));
  EXPECT_EQ(aux, Q("antes"));
  EXPECT_EQ(ModGlobal::gTablaConfiguracion, Q(""));  // nothing ran
}

// A missing or blank theme answers "1" whatever the key's case; " THEME" misses this default yet
// still answers " ".
TEST_F(Configuracion, ThemeIsOneWhenMissingOrBlank) {
  GuionPrueba guion;
  AbrirPrincipal("demo");
  EXPECT_EQ(ModGlobal::Cfg(Q("theme")), Q("1"));
  EXPECT_EQ(ModGlobal::Cfg(Q(" THEME")), Q(" "));  // not the same key when not trimmed
  Clave("THEME", "  ");
  EXPECT_EQ(ModGlobal::Cfg(Q("THEME")), Q("1"));
}

// Dropping the table makes every read fail; boxes from the database layer are answered Abort, so
// only the box titled by Cfg receives the tested answer.
TEST_F(Configuracion, AFailedReadIsReportedAndOnlyIgnoreGoesOn) {
  Ejecutar("demo", {"DROP TABLE TA_CONFIGURACION"});
  AbrirPrincipal("demo");
  struct Caso {
    int respuesta;
    const char* resultado;
  };
  // Ignore falls into the no-row answer; Retry leaves like Abort instead of failing forever.
  const Caso casos[] = {{ui::vbIgnore, " "}, {ui::vbRetry, ""}, {ui::vbAbort, ""}};
  for (const Caso& c : casos) {
    apoyo::AnotadorPrueba operador;
    operador->responder = [&](const apoyo::OperadorAnotador::Caja& caja) {
      return caja.titulo.endsWith(Q(" - Cfg Aviso al operador!!! - 2 ")) ? c.respuesta
                                                                         : ui::vbAbort;
    };
    // Ignore gives " ", the same as a missing row; Retry and Abort give "". Either way Cfg shows
    // its box exactly once.
    EXPECT_EQ(ModGlobal::Cfg(Q("EMPRESA")), Q(c.resultado));
    int delCore = 0;
    for (const auto& caja : operador->cajas)
      delCore += caja.titulo.endsWith(Q(" - Cfg Aviso al operador!!! - 2 "));
    EXPECT_EQ(delCore, 1) << c.respuesta;
  }
}

// A key in another case ("TimeOut") still finds the TIMEOUT row on the statistics connection.
TEST_F(Configuracion, CfgQVReadsTheStatisticsDatabase) {
  GuionPrueba guion;
  Ejecutar("QV_ESTADISTICAS",
           {"INSERT INTO TA_CONFIGURACION (CLAVE, VALOR) VALUES ('TIMEOUT', '120')"});
  AbrirEstadisticas();
  QString aux;
  EXPECT_EQ(ModGlobal::CfgQV(Q("TimeOut"), aux), Q("120"));
  EXPECT_EQ(ModGlobal::CfgQV(Q("OTRA"), aux), Q(" "));
}

// The table name is set by hand, since no read has set it in this test.
TEST_F(Configuracion, GrabaCfgQVInsertsOnceThenUpdatesTheFirstRow) {
  GuionPrueba guion;
  AbrirEstadisticas();
  ModGlobal::gTablaConfiguracion = Q("TA_CONFIGURACION");
  // The key is stored upper-cased and the number 0 as "0"; the fourth argument becomes
  // PoliticaNegocio.
  ModGlobal::GrabaCfgQV(Q("timeout"), std::int32_t{0}, Q(""), false, Q("BaseDeDatos"), true);
  const char* sql = "SELECT CLAVE, VALOR, ValorAux, Grupo, PoliticaNegocio FROM TA_CONFIGURACION";
  EXPECT_EQ(Filas("QV_ESTADISTICAS", Q(sql)), QStringList{Q("TIMEOUT|0||BaseDeDatos|False")});

  // Still one row: the second call updates it. VALOR keeps its spaces, ValorAux is trimmed to
  // "aux", and the group and flag are replaced.
  ModGlobal::GrabaCfgQV(Q("timeout"), Q("  120 "), Q(" aux "), true, Q("Otro"), false);
  EXPECT_EQ(Filas("QV_ESTADISTICAS", Q(sql)), QStringList{Q("TIMEOUT|  120 |aux|Otro|True")});
}

// ---- The load ----

struct Esperado {
  // Label used in the failure message.
  const char* nombre;
  // Evaluated only after the load, so it reads the loaded state.
  std::function<QString()> leer;
  const char* valor;
};

// Flags are turned into "True"/"False" so every expectation compares as text.
QString B(bool b) {
  return b ? Q("True") : Q("False");
}
QString N(std::int64_t n) {
  return QString::number(n);
}

// Each mismatch is reported under its label, and the check goes on with the rest.
void Comprobar(const std::vector<Esperado>& esperados) {
  for (const Esperado& e : esperados) EXPECT_EQ(e.leer(), Q(e.valor)) << e.nombre;
}

TEST_F(Configuracion, LoadsEveryRuleFromPresentKeys) {
  GuionPrueba guion;
  // Traced cases: " SI" untrimmed reads False while " si " trimmed reads True; " 2025x" gives
  // PERIODO 2025; " 15,5 " gives MaxDto 155000 (15.5 times 10000, comma read as the decimal mark);
  // CONDIVAEMPRESA "0" falls back to CONDIVA's 3.
  const char* filas[][2] = {
      {"MostrarStockenConsultas", "si"},
      {"TituloClientes", "  Clientes  "},
      {"CantidadDecimales", " 2 "},
      {"SS_CONFIDENCIALIDAD", "SI"},
      {"UsaConsultaLike", "Si"},
      {"UsaMultilesMonedas", " SI"},
      {"UsaFacturaProforma", "SI"},
      {"PERIODO", " 2025x"},
      {"RazonSocialPorUneg", " si "},
      {"VALIDACODIGOBARRA", "SI"},
      {"CFondo", "0"},
      {"CLetra", "255"},
      {"ModuloOrdenDeTrabajo", "no"},
      {"V_ModificaCPrecio", "X"},
      {"C_ModificaCPrecio", "nO"},
      {"MADERERA", " NO "},
      {"MaxDto", " 15,5 "},
      {"CONDIVAEMPRESA", "0"},
      {"CONDIVA", "3"},
      {"Top_Default", "250"},
      {"MAD_ML_P2", " 0.3048 "},
  };
  for (const auto& f : filas) Clave(f[0], f[1]);
  // Ana's row: UNegocio "   2" is kept untrimmed, and verproforma 0 turns the UsaFacturaProforma
  // key's SI into False.
  Ejecutar("demo", {"INSERT INTO ta_usuarios VALUES ('ana', '   2', 0)"});
  AbrirPrincipal("demo", "ana");
  ModGlobal::gUsuarioLogeado = Q("ana");
  // The folder is passed with a trailing slash; gArchivoDocTareas is that folder plus the file
  // name.
  ModGlobal::CargarConfiguracion(Carpeta() + Q("/"));

  const ModGlobal::AjustesCargados& a = ModGlobal::Ajustes;
  Comprobar({
      {"SI after ValorCampo", [&] { return B(a.MostrarStockenConsultas); }, "True"},
      {"text trimmed", [&] { return a.TituloClientes; }, "Clientes"},
      {"text", [&] { return a.CantidadDecimales; }, " 2 "},
      {"SI confidentiality", [&] { return B(gConfidencialidad()); }, "True"},
      {"SI any case", [&] { return B(a.UsaConsultaLike); }, "True"},
      {"SI not trimmed", [&] { return B(a.UsaMultilesMonedas); }, "False"},
      {"narrowed by the user's row", [&] { return B(a.UsaFacturaProforma); }, "False"},
      {"number", [&] { return N(a.PERIODO); }, "2025"},
      {"SI trimmed", [&] { return B(a.RazonSocialPorUneg); }, "True"},
      {"SI trimmed, read twice", [&] { return B(a.VALIDACODIGOBARRA); }, "True"},
      {"colour 0 becomes cyan", [&] { return N(ModGlobal::gColorFondo); }, "16776960"},
      {"colour", [&] { return N(ModGlobal::gColorLetra); }, "255"},
      {"not NO", [&] { return B(a.ModuloOrdenDeTrabajo); }, "False"},
      {"yes unless NO, other text", [&] { return B(a.V_ModificaCPrecio); }, "True"},
      {"yes unless NO", [&] { return B(a.C_ModificaCPrecio); }, "False"},
      {"yes unless NO, untrimmed NO", [&] { return B(a.MADERERA); }, "True"},
      {"money", [&] { return N(a.MaxDto.escalado); }, "155000"},
      {"CONDIVA fallback", [&] { return N(a.CONDIVAEMPRESA); }, "3"},
      {"Top_Default", [&] { return a.Top_Default; }, "250"},
      {"text trimmed MAD", [&] { return a.MAD_ML_P2; }, "0.3048"},
      {"user's business unit", [&] { return a.UNegocio; }, "   2"},
      {"table name", [&] { return ModGlobal::gTablaConfiguracion; }, "ta_configuracion"},
  });
  EXPECT_EQ(ModGlobal::gArchivoDocTareas, Carpeta() + Q("/QVDOCTareas.zrk"));
}

// The user "nadie" has no ta_usuarios row, so UNegocio takes its default "   1", as it does for a
// NULL value below.
TEST_F(Configuracion, LoadsTheDefaultOfEveryRuleFromMissingKeys) {
  GuionPrueba guion;
  AbrirPrincipal("demo", "nadie");
  ModGlobal::gUsuarioLogeado = Q("nadie");
  ModGlobal::CargarConfiguracion(Carpeta() + Q("/"));
  const ModGlobal::AjustesCargados& a = ModGlobal::Ajustes;
  Comprobar({
      {"SI", [&] { return B(a.MostrarStockenConsultas); }, "False"},
      {"text trimmed", [&] { return a.TituloClientes; }, ""},
      {"text", [&] { return a.CantidadDecimales; }, " "},
      {"not NO", [&] { return B(a.ModuloOrdenDeTrabajo); }, "True"},
      {"yes unless NO", [&] { return B(a.MADERERA); }, "False"},
      {"SI trimmed", [&] { return B(a.VALIDACODIGOBARRA); }, "False"},
      {"number", [&] { return N(a.PERIODO); }, "0"},
      {"money", [&] { return N(a.MaxDto.escalado); }, "0"},
      {"background", [&] { return N(ModGlobal::gColorFondo); }, "16776960"},
      {"letters", [&] { return N(ModGlobal::gColorLetra); }, "0"},
      {"CONDIVAEMPRESA", [&] { return N(a.CONDIVAEMPRESA); }, "1"},
      {"Top_Default", [&] { return a.Top_Default; }, "1000"},
      {"no user row", [&] { return a.UNegocio; }, "   1"},
  });
}

// With NULL in the user's row, UsaFacturaProforma keeps the key's SI.
TEST_F(Configuracion, SalesProgramsTakeTheirOwnDecimalsAndANullFlagKeepsTheKeysValue) {
  GuionPrueba guion;
  Clave("CantidadDecimales", "2");
  Clave("CantidadDecimalesVentas", "4");
  Clave("UsaFacturaProforma", "SI");
  Ejecutar("demo", {"INSERT INTO ta_usuarios VALUES ('ana', NULL, NULL)"});
  AbrirPrincipal("demo", "ana");
  ModGlobal::gUsuarioLogeado = Q("ana");

  ModGlobal::CargarConfiguracion(Carpeta() + Q("/"));
  EXPECT_EQ(ModGlobal::Ajustes.CantidadDecimales, Q("2"));
  EXPECT_TRUE(ModGlobal::Ajustes.UsaFacturaProforma);
  EXPECT_EQ(ModGlobal::Ajustes.UNegocio, Q("   1"));

  // The executable name alone switches the decimals to CantidadDecimalesVentas on the next load.
  ModGlobal::EstablecerNombreEjecutable(Q("v_mv_cpte"));
  ModGlobal::CargarConfiguracion(Carpeta() + Q("/"));
  EXPECT_EQ(ModGlobal::Ajustes.CantidadDecimales, Q("4"));
}

}  // namespace
