// The statements the lookup service lists: from a caller's SELECT, from a query mask, from a
// table's own columns, and the row cap.

#include <gtest/gtest.h>

#include "lookup/ArmadoSentencias.h"
#include "tests/lookup/Apoyo.h"
#include "tests/support/AvisosDiagnostico.h"
#include "tests/support/GuionPrueba.h"
#include "tests/support/SinBloqueo.h"

namespace {

using apoyo::Q;
using namespace lookup;

TEST(Sentencias, RowCapComesFromTheSettingRoundedHalfToEven) {
  const struct {
    const char* valor;
    long tope;
  } casos[] = {{"", 1000}, {" ", 1000}, {"0", 1000},   {"250", 250},
               {"2.5", 2}, {"3.5", 4},  {"abc", 1000}, {"1e20", 1000}};
  for (const auto& c : casos) EXPECT_EQ(TopeFilas(Q(c.valor)), c.tope) << c.valor;
}

TEST(Sentencias, CallersStatementGetsItsConditionWrappedAndAppended) {
  const struct {
    const char* sql;
    const char* where;
    const char* sentencia;
  } casos[] = {
      {"SELECT NOMBRE FROM V_TA_INTERFACES GROUP BY NOMBRE", "",
       "SELECT NOMBRE FROM V_TA_INTERFACES GROUP BY NOMBRE"},
      {"SELECT * FROM T", "x = 1", "SELECT * FROM T WHERE  (x = 1) "},
      {"SELECT * FROM T", "(x = 1)", "SELECT * FROM T WHERE (x = 1)"},
      // A condition that holds the word gets no second WHERE.
      {"SELECT * FROM T", "where x = 1", "SELECT * FROM T (where x = 1) "},
      {"SELECT * FROM T", "x", "SELECT * FROM T WHERE x"},
      {"SELECT * FROM T", "   ", "SELECT * FROM T"},
      {"select * from v_ma_articulos a, V_MA_ARTICULOS b", "",
       "select * from VT_MA_ARTICULOS a, VT_MA_ARTICULOS b"},
  };
  for (const auto& c : casos) {
    QString where = EnvolverCondicion(Q(c.where));
    EXPECT_EQ(SentenciaDelLlamador(Q(c.sql), where), Q(c.sentencia)) << c.sql << " / " << c.where;
  }
}

ModGlobal::TipoMascaraConsulta Mascara(const char* tabla, const char* campos,
                                       const QString& filtro = {}) {
  ModGlobal::TipoMascaraConsulta m;
  m.Titulo = Q("T");
  m.Tabla = Q(tabla);
  m.Campos = Q(campos);
  m.Filtro = filtro;
  return m;
}

TEST(Sentencias, MaskStatementsFromTheDefaultMasksAndTheirRules) {
  const struct {
    const char* tabla;
    const char* campos;
    QString filtro;
    const char* where;
    const char* campoDado;
    const char* sentencia;
    const char* campoFinal;
  } casos[] = {
      {"VT_CLIENTES",
       "|RAZON_SOCIAL|CODIGO|CONTACTO|",
       {},
       "",
       "",
       "SELECT TOP 1000 RAZON_SOCIAL,CODIGO,CONTACTO FROM VT_CLIENTES  with(nolock)  WHERE "
       "Dada_De_Baja = 0 ORDER BY RAZON_SOCIAL",
       "RAZON_SOCIAL"},
      {"vt_proveedores",
       "|RAZON_SOCIAL|CODIGO|",
       {},
       "",
       "CODIGO",
       "SELECT TOP 1000 RAZON_SOCIAL,CODIGO FROM vt_proveedores  with(nolock)  WHERE "
       "Dada_De_Baja = 0 ORDER BY CODIGO",
       "CODIGO"},
      {"V_MA_ARTICULOS",
       "|DESCRIPCION|IDARTICULO|",
       {},
       "",
       "",
       "SELECT TOP 1000 DESCRIPCION,IDARTICULO FROM VT_MA_ARTICULOS  with(nolock)  WHERE "
       "SUSPENDIDO = 0 ORDER BY DESCRIPCION",
       "DESCRIPCION"},
      // The caller's condition stands in for a blank filter, and the table's default then
      // does not apply; a filter of the mask wins over the caller's condition.
      {"VT_CLIENTES",
       "|RAZON_SOCIAL|CODIGO|",
       {},
       "x = 1",
       "",
       "SELECT TOP 1000 RAZON_SOCIAL,CODIGO FROM VT_CLIENTES  with(nolock)  WHERE  (x = 1)  "
       "ORDER BY RAZON_SOCIAL",
       "RAZON_SOCIAL"},
      {"VT_CLIENTES", "|RAZON_SOCIAL|CODIGO|", Q("IdCategoria = 'A'"), "x = 1", "",
       "SELECT TOP 1000 RAZON_SOCIAL,CODIGO FROM VT_CLIENTES  with(nolock)  WHERE IdCategoria "
       "= 'A' ORDER BY RAZON_SOCIAL",
       "RAZON_SOCIAL"},
      // Bytes 0 and 255 written by other programs are not part of the names.
      {"MA_CUENTAS\xC3\xBF", "|DESCRIPCION|CODIGO|", Q("Imputable = 1") + QChar(0), "", "",
       "SELECT TOP 1000 DESCRIPCION,CODIGO FROM MA_CUENTAS  with(nolock)  WHERE Imputable = 1 "
       "ORDER BY DESCRIPCION",
       "DESCRIPCION"},
      {"V_TA_TECNICOS",
       "|NOMBRE|",
       {},
       "",
       "NOMBRE",
       "SELECT TOP 1000 NOMBRE FROM V_TA_TECNICOS  with(nolock)  ORDER BY NOMBRE",
       "NOMBRE"},
      // A list that starts with an empty name searches nothing and orders by nothing.
      {"T", "||A|B|", {}, "", "", "SELECT TOP 1000 ,A,B FROM T with(nolock) ", ""},
  };
  for (const auto& c : casos) {
    QString campo = Q(c.campoDado);
    const QString where = EnvolverCondicion(Q(c.where));
    const auto sentencia =
        SentenciaDeMascara(Mascara(c.tabla, c.campos, c.filtro), campo, where, 1000);
    ASSERT_TRUE(sentencia.has_value()) << c.tabla;
    EXPECT_EQ(*sentencia, Q(c.sentencia)) << c.tabla;
    EXPECT_EQ(campo, Q(c.campoFinal)) << c.tabla;
  }
}

TEST(Sentencias, UnRegistroRellenadoConNulosDaUnaSentenciaLimpia) {
  // Other programs pad every field of consultas.zrk with byte 0, the field list too.
  QByteArray registro(ModGlobal::kLargoMascara, '\0');
  registro.replace(0, 7, "CUENTAS");
  registro.replace(ModGlobal::kLargoTitulo, 10, "MA_CUENTAS");
  registro.replace(ModGlobal::kLargoTitulo + ModGlobal::kLargoTabla, 20, "|DESCRIPCION|CODIGO|");
  registro.replace(ModGlobal::kLargoMascara - 2, 2, "\r\n");
  QString campo;
  const auto sentencia =
      SentenciaDeMascara(ModGlobal::MascaraDeRegistro(registro), campo, {}, 1000);
  ASSERT_TRUE(sentencia.has_value());
  EXPECT_EQ(*sentencia, Q("SELECT TOP 1000 DESCRIPCION,CODIGO FROM MA_CUENTAS  with(nolock)  ORDER "
                          "BY DESCRIPCION"));
  EXPECT_EQ(campo, Q("DESCRIPCION"));
}

TEST(Sentencias, MaskWithoutASecondColumnCannotBeSearched) {
  for (const char* campos : {"|NOMBRE|", "", "||"}) {
    QString campo;
    EXPECT_FALSE(SentenciaDeMascara(Mascara("V_TA_TECNICOS", campos), campo, {}, 1000)) << campos;
    EXPECT_EQ(campo, Q(""));
  }
}

TEST(Sentencias, TableColumnsAreListedInReverseWithTheSearchColumnChosen) {
  const struct {
    const char* tabla;
    QStringList nombres;
    const char* campoDado;
    const char* where;
    const char* sentencia;
    const char* campoFinal;
  } casos[] = {
      {"T",
       {Q("ID"), Q("CODIGO"), Q("DESCRIPCION"), Q("PRECIO")},
       "",
       "",
       "SELECT TOP 1000 PRECIO,DESCRIPCION,CODIGO FROM T  ORDER BY DESCRIPCION",
       "DESCRIPCION"},
      {"T",
       {Q("ID"), Q("CODIGO"), Q("DESCRIPCION"), Q("PRECIO")},
       "",
       "a=1",
       "SELECT TOP 1000 PRECIO,DESCRIPCION,CODIGO FROM T WHERE   (a=1)  ORDER BY DESCRIPCION",
       "DESCRIPCION"},
      // The caller's search column gives way to the table's own.
      {"T",
       {Q("CODIGO"), Q("Nombre")},
       "CODIGO",
       "",
       "SELECT TOP 1000 Nombre,CODIGO FROM T  ORDER BY Nombre",
       "Nombre"},
      {"T",
       {Q("fechahora_grabacion"), Q("IMPORTE")},
       "",
       "",
       "SELECT TOP 1000 IMPORTE FROM T  ORDER BY IMPORTE",
       "IMPORTE"},
      // These two tables keep their marks, and the last mark orders the list.
      {"v_mv_mutuales",
       {Q("ID"), Q("NOMBRE"), Q("FECHAHORA_GRABACION")},
       "",
       "",
       "SELECT TOP 1000 FECHAHORA_GRABACION,NOMBRE,ID FROM v_mv_mutuales  ORDER BY "
       "FECHAHORA_GRABACION",
       "FECHAHORA_GRABACION"},
      // Nothing usable: every column, the caller's search column kept.
      {"T", {Q("ID")}, "X", "", "SELECT TOP 1000  *  FROM T  ORDER BY X", "X"},
      {"T", {}, "", "", "SELECT TOP 1000  *  FROM T  ORDER BY ", ""},
  };
  for (const auto& c : casos) {
    QString campo = Q(c.campoDado);
    const QString columnas = ColumnasDeTabla(Q(c.tabla), c.nombres, campo);
    EXPECT_EQ(SentenciaDeColumnas(Q(c.tabla), columnas, campo, EnvolverCondicion(Q(c.where)), 1000),
              Q(c.sentencia))
        << c.nombres.join(u',').toStdString();
    EXPECT_EQ(campo, Q(c.campoFinal));
  }
}

// ---- Through the service, on the demo database ----------------------------------------------

class SentenciasDelServicio : public apoyo::PruebaLookup {
 protected:
  void SetUp() override {
    apoyo::PruebaLookup::SetUp();
    AbrirDemo();
  }
  void Mascaras(bool usar) {
    ModGlobal::ConfiguracionConsultas().gRutaMascaraConsultas = Ruta("consultas.zrk");
    ModGlobal::ConfiguracionConsultas().gUsarMascarasConsultas = usar;
  }
  // The statement the list dialog was given, and the caller's search column afterwards.
  struct Visto {
    QString sentencia;
    QString campo;
  };
  Visto Listar(const QString& sql, const QString& opcional = {}, const QString& campoDado = {}) {
    Visto visto;
    GuionPrueba guion;
    guion->EsperarModal(Q("Consulta..."), [&](QDialog& d) {
      visto.sentencia = static_cast<lookup::Lib_FrmCons3&>(d).Lista().SqlOriginal();
      return 0;
    });
    ColeccionPtr ninguna;
    QString where;
    visto.campo = campoDado;
    gCons3().ConsultaSearch(sql, ninguna, {}, visto.campo, where, opcional, false, {});
    return visto;
  }
};

TEST_F(SentenciasDelServicio, BareNamesGoThroughTheMaskFileOrTheTablesColumns) {
  Mascaras(true);
  ModGlobal::CrearMascarasConsultas();
  // The demo's TopConsArt is 500.
  Visto v = Listar(Q(" vt_clientes "));
  EXPECT_EQ(v.sentencia, Q(" SELECT TOP 500 RAZON_SOCIAL,CODIGO,CONTACTO FROM VT_CLIENTES  "
                           "with(nolock)  WHERE Dada_De_Baja = 0 ORDER BY RAZON_SOCIAL"));
  EXPECT_EQ(v.campo, Q("RAZON_SOCIAL"));

  v = Listar(Q("V_TA_DEPOSITO"));
  EXPECT_EQ(v.sentencia, Q(" SELECT TOP 500 Descripcion,IdDeposito FROM V_TA_DEPOSITO  "
                           "with(nolock)  ORDER BY Descripcion"));

  // No mask for the table: its own columns.
  v = Listar(Q("V_TA_Rubros"), {}, Q("x"));
  EXPECT_TRUE(v.sentencia.startsWith(Q(" SELECT TOP 500 "))) << v.sentencia.toStdString();
  EXPECT_TRUE(v.sentencia.endsWith(Q(" FROM V_TA_Rubros  ORDER BY ") + v.campo));
  EXPECT_NE(v.campo, Q("x"));

  // A statement of the caller is used only when neither a SELECT nor a mask applies.
  v = Listar(Q("V_TA_Rubros"), Q("SELECT * FROM V_TA_Rubros ORDER BY 1"));
  EXPECT_EQ(v.sentencia, Q(" SELECT * FROM V_TA_Rubros ORDER BY 1"));
  v = Listar(Q("VT_CLIENTES"), Q("SELECT * FROM V_TA_Rubros ORDER BY 1"));
  EXPECT_TRUE(v.sentencia.contains(Q("FROM VT_CLIENTES")));
}

TEST_F(SentenciasDelServicio, WithoutMasksOrTheirFileTheTablesColumnsAreListed) {
  Mascaras(false);
  ModGlobal::CrearMascarasConsultas();
  // Depots are listed with fixed columns, without asking the database.
  EXPECT_EQ(Listar(Q("V_TA_DEPOSITO")).sentencia,
            Q(" SELECT TOP 500 Descripcion,IdDeposito,UnidadNegocio FROM V_TA_DEPOSITO  ORDER BY "
              "IDDEPOSITO"));
  Mascaras(true);
  QFile::remove(Ruta("consultas.zrk"));
  const Visto v = Listar(Q("VT_CLIENTES"));
  EXPECT_EQ(v.sentencia.count(u','), 19) << v.sentencia.toStdString();  // twenty columns
  EXPECT_TRUE(v.sentencia.endsWith(Q(" FROM VT_CLIENTES  ORDER BY CODIGO")))
      << v.sentencia.toStdString();
}

// Another operator leaves a FIFO named consultas.zrk in the shared program folder: F3 on a table
// name froze, the file test and the reader waiting for a writer. The lookup goes on as without
// the file, and says why on standard error.
TEST_F(SentenciasDelServicio, UnaFifoEnLugarDelArchivoDeMascarasNoDetieneLaConsulta) {
  Mascaras(true);
  ASSERT_TRUE(sin_bloqueo::CrearFifo(Ruta("consultas.zrk")));
  AvisosDiagnostico avisos;
  Visto v;
  EXPECT_TRUE(sin_bloqueo::TerminaAtiempoEnEsteHilo(Ruta("consultas.zrk"),
                                                    [&] { v = Listar(Q("VT_CLIENTES")); }));
  EXPECT_EQ(v.sentencia.count(u','), 19) << v.sentencia.toStdString();  // twenty columns
  EXPECT_TRUE(v.sentencia.endsWith(Q(" FROM VT_CLIENTES  ORDER BY CODIGO")))
      << v.sentencia.toStdString();
  EXPECT_EQ(
      avisos.Con({Ruta("consultas.zrk"), Q("es una tubería (FIFO), no un archivo normal")}).size(),
      1)
      << avisos.Lineas().join(u'\n').toStdString();
}

TEST_F(SentenciasDelServicio, MaskWithoutSearchColumnWarnsAndLeavesTheServiceAsItWas) {
  Mascaras(true);
  ModGlobal::TipoMascaraConsulta m;
  m.Titulo = Q("TECNICOS");
  m.Tabla = Q("V_TA_Tecnicos");
  m.Campos = Q("|NOMBRE|");
  Escribir(Ruta("consultas.zrk"), ModGlobal::RegistroMascara(m));
  gCons3().Checks = true;
  gCons3().CampoDevuelto = Q("NOMBRE");
  gCons3().ValorDevuelto = Q("anterior");
  auto pedidas = std::make_shared<Coleccion>(QStringList{Q("NOMBRE")});
  GuionPrueba guion;
  guion->EsperarMsgBox(Q("Debe configurar la consulta para esta tabla"), ui::vbInformation,
                       Q("Aviso al operador"), ui::vbOK);
  QString campo, where;
  gCons3().ConsultaSearch(Q("V_TA_Tecnicos"), pedidas, {}, campo, where, {}, false, {});
  EXPECT_TRUE(gCons3().Checks);
  EXPECT_EQ(gCons3().CampoDevuelto, Q("NOMBRE"));
  EXPECT_EQ(gCons3().ValorDevuelto, vb::Variant(Q("anterior")));
  ASSERT_TRUE(pedidas);
  EXPECT_EQ(pedidas->size(), 1);
}

}  // namespace
