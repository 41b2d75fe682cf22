// The automatic definition: types of the columns, the lines built, the catalog of the embedded
// engine and a table the catalog does not know.

#include <gtest/gtest.h>

#include "platform/vb/Error.h"
#include "tests/wizard/ApoyoAlmacen.h"
#include "wizard/DefinicionAutomatica.h"

using namespace asistente;
using apoyo::Q;

// Each case gives an ADO type and defined size and the type, length and format the wizard must
// assign. Every date type maps to FECHA, length 10, DDMMAAAA, whatever its size. Booleans map to
// TEXTO 1. Text types keep their size, except that 2147483647 gives 2147 and adLongVarWChar with
// 1073741823 gives 5000. The other types listed, GUID and binary included, fall to NUMÉRICO 15
// with S.Dec(Punto).
TEST(TipoDeColumna, TiposDeAdoAlTipoDelAsistente) {
  struct Caso {
    int tipo;
    long largo;
    const char* dato;
    const char* longitud;
    const char* formato;
  } casos[] = {
      {ado::adDate, 8, "FECHA", "10", "DDMMAAAA"},
      {ado::adDBDate, 3, "FECHA", "10", "DDMMAAAA"},
      {ado::adDBTime, 3, "FECHA", "10", "DDMMAAAA"},
      {ado::adDBTimeStamp, 16, "FECHA", "10", "DDMMAAAA"},
      {ado::adBoolean, 2, "TEXTO", "1", ""},
      {ado::adVarChar, 15, "TEXTO", "15", ""},
      {ado::adChar, 3, "TEXTO", "3", ""},
      {ado::adWChar, 20, "TEXTO", "20", ""},
      {ado::adVarWChar, 40, "TEXTO", "40", ""},
      {ado::adLongVarChar, 2147483647, "TEXTO", "2147", ""},
      {ado::adVarChar, 2147483647, "TEXTO", "2147", ""},
      {ado::adLongVarWChar, 1073741823, "TEXTO", "5000", ""},
      {ado::adInteger, 4, "NUMÉRICO", "15", "S.Dec(Punto)"},
      {ado::adNumeric, 19, "NUMÉRICO", "15", "S.Dec(Punto)"},
      {ado::adCurrency, 8, "NUMÉRICO", "15", "S.Dec(Punto)"},
      {ado::adGUID, 16, "NUMÉRICO", "15", "S.Dec(Punto)"},
      {ado::adVarBinary, 50, "NUMÉRICO", "15", "S.Dec(Punto)"},
  };
  for (const auto& c : casos) {
    const TipoAutomatico t = TipoDeColumna(c.tipo, c.largo);
    // Streaming the ADO type number into each failure message tells which row of the table failed,
    // since the loop shares one set of expectations.
    EXPECT_EQ(t.Tipo_Dato, Q(c.dato)) << c.tipo;
    EXPECT_EQ(t.Longitud, Q(c.longitud)) << c.tipo;
    EXPECT_EQ(t.Formato, Q(c.formato)) << c.tipo;
  }
}

// The names come out in reverse order of the argument, each one followed by a comma, so the text
// ends with a trailing comma. With no tables the question ends right after the line break.
TEST(PreguntaDefinicionAutomatica, ElUltimoSeleccionadoPrimero) {
  EXPECT_EQ(PreguntaDefinicionAutomatica({Q("Artículos"), Q("Clientes")}),
            Q("Se creará automaticamente la Definición de la estructura del Archivo para las "
              "Tablas seleccionadas:\r\nClientes,Artículos,"));
  EXPECT_TRUE(PreguntaDefinicionAutomatica({}).endsWith(Q("seleccionadas:\r\n")));
}

namespace {

// Fills the collection by assigning items_ directly, so a test can feed fixed columns without
// opening any catalog.
ado::adox::Columns Columnas(std::initializer_list<ado::adox::Column> c) {
  ado::adox::Columns r;
  r.items_ = c;
  return r;
}

// Turns each line into name|type|length|format with every field trimmed, so a blank line shows as
// "|||" and the whole array can be compared as one list.
QStringList Detalle(const ArregloLineas<TDetalleCampo>& a) {
  QStringList l;
  for (const auto& x : a)
    l << x.Nombre_Campo.Recortado() + u'|' + x.Tipo_Dato.Recortado() + u'|' +
             x.Longitud.Recortado() + u'|' + x.Formato.Recortado();
  return l;
}

}  // namespace

// Two tables: the first one's columns first, ID skipped in any case, numbering continuous.
TEST(CrearDefinicionAutomatica, UnaLineaPorColumnaMenosID) {
  // T has ID plus three columns; any other table gives " id " and IDCLIENTE. Dropping " id " shows
  // the ID skip ignores letter case and surrounding blanks.
  const FuenteColumnas fuente = [](const QString& tabla) {
    if (tabla == Q("T"))
      return Columnas({{Q("ID"), ado::adInteger, 4},
                       {Q("A"), ado::adVarChar, 15},
                       {Q("B"), ado::adDBTimeStamp, 16},
                       {Q("C"), ado::adBoolean, 2}});
    return Columnas({{Q(" id "), ado::adInteger, 4}, {Q("IDCLIENTE"), ado::adInteger, 4}});
  };
  ArregloLineas<TDetalleCampo> det(2);
  ArregloLineas<TAsignacionCampo> asi(2);
  ASSERT_TRUE(CrearDefinicionAutomatica({Q("T"), Q("U")}, fuente, tarnelo::Utilidades(), det, asi));
  // Index 0 stays blank, the four kept columns fill indices 1 to 4, and one blank line follows at
  // index 5. That is why the upper bound asserted for the assignments is 5.
  EXPECT_EQ(Detalle(det),
            QStringList({Q("|||"), Q("T.A|TEXTO|15|"), Q("T.B|FECHA|10|DDMMAAAA"),
                         Q("T.C|TEXTO|1|"), Q("U.IDCLIENTE|NUMÉRICO|15|S.Dec(Punto)"), Q("|||")}));
  ASSERT_EQ(UBound(asi), 5);
  // Each assignment line copies the qualified name into both origin and base and leaves Campo
  // blank for the user to fill.
  EXPECT_EQ(asi[4].Campo_Origen.Recortado(), Q("U.IDCLIENTE"));
  EXPECT_EQ(asi[4].Campo_Base.Recortado(), Q("U.IDCLIENTE"));
  EXPECT_TRUE(asi[4].Campo.EnBlanco());
  EXPECT_EQ(asi[5], TAsignacionCampo{});
}

// A table the catalog does not know: the error dialog decides; lines already built stay.
TEST(CrearDefinicionAutomatica, TablaDesconocidaSeSaltaOSeDeja) {
  const FuenteColumnas fuente = [](const QString& tabla) {
    // Raising AdoNoEncontradoEnColeccion makes the source fail the way a catalog does for an
    // unknown table; the dialog text below checks for error 3265.
    if (tabla == Q("MALA")) vb::Raise(vb::err::AdoNoEncontradoEnColeccion);
    return Columnas({{Q("A"), ado::adVarChar, 5}});
  };
  // With Ignore, MALA is skipped and U is still read: lines T.A and U.A plus a trailing blank give
  // upper bound 3, and the call returns true. With Abort, the work stops after T: T.A plus the
  // blank give 2, and the call returns false.
  for (int respuesta : {ui::vbIgnore, ui::vbAbort}) {
    ArregloLineas<TDetalleCampo> det(2);
    ArregloLineas<TAsignacionCampo> asi(2);
    // The script expects exactly this message box, with these buttons, icon and title, and answers
    // it with the chosen button.
    GuionPrueba guion;
    guion->EsperarMsgBoxQueContiene(Q("Se produjo el error 3265."),
                                    ui::vbAbortRetryIgnore + ui::vbCritical, ui::TituloAplicacion(),
                                    respuesta);
    const bool entero = CrearDefinicionAutomatica({Q("T"), Q("MALA"), Q("U")}, fuente,
                                                  tarnelo::Utilidades(), det, asi);
    EXPECT_EQ(entero, respuesta == ui::vbIgnore);
    EXPECT_EQ(UBound(det), respuesta == ui::vbIgnore ? 3 : 2);
    EXPECT_EQ(UBound(asi), UBound(det));
  }
}

// The catalog of the embedded engine gives its columns with ADO's type numbers.
using CatalogoEmbebido = apoyo::PruebaAlmacen;

// Columns come from the test database's real catalog, so the expected lengths are that table's
// defined sizes. SQLAvanzado is a very long text column and is cut to 2147 like any other text of
// that size.
TEST_F(CatalogoEmbebido, DefinicionAutomaticaConSusTipos) {
  ArregloLineas<TDetalleCampo> det(2);
  ArregloLineas<TAsignacionCampo> asi(2);
  ASSERT_TRUE(CrearDefinicionAutomatica({Q("V_TA_INTERFACES")}, ColumnasDelCatalogo(gDB_Dll()),
                                        tarnelo::Utilidades(), det, asi));
  EXPECT_EQ(Detalle(det), QStringList({
                              Q("|||"),
                              Q("V_TA_INTERFACES.NOMBRE|TEXTO|100|"),
                              Q("V_TA_INTERFACES.TIPO_ARCHIVO|TEXTO|1|"),
                              Q("V_TA_INTERFACES.SEPARADOR|TEXTO|10|"),
                              Q("V_TA_INTERFACES.NOMBRE_ARCHIVO|TEXTO|255|"),
                              Q("V_TA_INTERFACES.CALIFICADOR|TEXTO|5|"),
                              Q("V_TA_INTERFACES.EXPORTA|TEXTO|1|"),
                              Q("V_TA_INTERFACES.TABLAS_QUE_ACTUALIZA|TEXTO|2000|"),
                              Q("V_TA_INTERFACES.SQLAvanzado|TEXTO|2147|"),
                              Q("|||"),
                          }));
}
