#include <gtest/gtest.h>

#include "platform/ui/Operador.h"
#include "tests/support/GuionPrueba.h"
#include "tests/wizard/edicion_apoyo.h"
#include "wizard/EstadoAsistente.h"
#include "wizard/ValidacionCampos.h"

using namespace asistente;
using edicion::Q;

namespace {

CajaEditada Caja(const char* nombre, const char* columna, const QString& texto, int indice) {
  return CajaEditada{Q(nombre), Q(columna), texto, indice};
}

QStringList Nombres(const ArregloLineas<TDetalleCampo>& a) {
  QStringList n;
  for (std::size_t i = 1; i < a.size(); ++i) n << a[i].Nombre_Campo.Recortado();
  return n;
}

}  // namespace

// Each structure column: what is refused, with which text, and what the line keeps. Line 2 starts
// as "B", "Texto", "10", "" next to line 1 "A".
TEST(ValidacionEstructura, ColumnasComprobadasYGuardadas) {
  struct Caso {
    const char* columna;
    QString valor;
    QString mensaje;  // "" when accepted
    QString guardado;
  };
  const Caso casos[] = {
      {"NOMBRE", Q("Importe"), {}, Q("Importe")},
      {"nombre", Q("  a "), aviso::kNombreRepetido, Q("a")},  // other case, blanks around
      {"TIPO", Q("Fecha"), {}, Q("Fecha")},
      {"Tipo", Q("   "), aviso::kTipoDato, Q("Texto")},  // refused before storing
      {"lONGITUD", Q("8"), {}, Q("8")},
      {"LONGITUD", Q("0012"), {}, Q("0012")},
      {"LONGITUD", Q("9999"), {}, Q("9999")},
      // A refused length stays in the line as typed, an emptied one included.
      {"LONGITUD", Q(""), aviso::kLongitud, Q("")},
      {"LONGITUD", Q("0"), aviso::kLongitudCero, Q("0")},
      {"LONGITUD", Q("00000"), aviso::kLongitudCero, Q("00000")},
      {"LONGITUD", Q("-5"), aviso::kLongitudCero, Q("-5")},
      {"LONGITUD", Q("x9"), aviso::kLongitudCero, Q("x9")},
      {"LONGITUD", Q("12abc"), aviso::kLongitudCero, Q("12abc")},
      {"LONGITUD", Q("1.5"), aviso::kLongitudCero, Q("1.5")},
      {"LONGITUD", Q("10000"), aviso::kLongitudMayor, Q("10000")},
      {"LONGITUD", Q("12345"), aviso::kLongitudMayor, Q("12345")},
      {"LONGITUD", Q("32767"), aviso::kLongitudMayor, Q("32767")},
      {"LONGITUD", Q("99999999"), aviso::kLongitudMayor, Q("99999999")},
      {"FORMATO", Q("DDMMAAAA"), {}, Q("DDMMAAAA")},
      {"OTRA", Q("x"), {}, Q("B")},  // unknown column: nothing stored, still accepted
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.columna) + " " + c.valor.toStdString());
    edicion::Lineas l(edicion::Estructura({"A", "B"}));
    auto& [a, e, s, v] = l;
    a[2].Tipo_Dato = Q("Texto");
    a[2].Longitud = Q("10");
    // Column k of line 2 on page 1 is box 4 + k.
    const QString col = Q(c.columna).toUpper();
    const int k = col == "NOMBRE" ? 0 : col == "TIPO" ? 1 : col == "LONGITUD" ? 2 : 3;
    const ResultadoValidacion r =
        v.Campo_Valida(Caja("brwtxt", c.columna, c.valor, 4 + k), 1, false, false);
    EXPECT_EQ(r.bErrorValidacion, !c.mensaje.isEmpty());
    EXPECT_EQ(r.mensaje, c.mensaje);
    EXPECT_EQ(r.redibujo, c.mensaje.isEmpty() ? Redibujo::Linea : Redibujo::Nada);
    EXPECT_EQ(r.linea, 2);
    const TDetalleCampo& d = a[2];
    const QString guardado = col == "NOMBRE"     ? d.Nombre_Campo.Recortado()
                             : col == "TIPO"     ? d.Tipo_Dato.Recortado()
                             : col == "LONGITUD" ? d.Longitud.Recortado()
                             : col == "FORMATO"  ? d.Formato.Recortado()
                                                 : d.Nombre_Campo.Recortado();
    EXPECT_EQ(guardado, c.guardado);
  }
}

// An emptied name takes the line out and the lines below move up; during a validation it is only
// stored. The array's bounds never shrink.
TEST(ValidacionEstructura, NombreVacioBorraLaLineaSalvoValidando) {
  for (bool validar : {false, true}) {
    edicion::Lineas l(edicion::Estructura({"A", "B", "C"}));
    auto& [a, e, s, v] = l;
    const ResultadoValidacion r =
        v.Campo_Valida(Caja("BRWTXT", "Nombre", "", 4), 1, validar, false);
    EXPECT_FALSE(r.bErrorValidacion);
    EXPECT_EQ(r.redibujo, Redibujo::Pagina);
    EXPECT_EQ(Nombres(a), (QStringList{"A", "C", ""}));
  }
  edicion::Lineas l(edicion::Estructura({"A", "B", "C"}));
  auto& [a, e, s, v] = l;
  const ResultadoValidacion r = v.Campo_Valida(Caja("brwtxt", "NOMBRE", "", 4), 1, true, true);
  EXPECT_EQ(r.redibujo, Redibujo::Linea);
  EXPECT_EQ(Nombres(a), (QStringList{"A", "", "C"}));
}

// The line of a box grows the array before any check, even for a refused value: box 1 (type) on
// page 2 is line 7.
TEST(ValidacionEstructura, LineaMasAllaDelArregloLoExtiende) {
  edicion::Lineas l(edicion::Estructura({"A", "B", "C"}));
  auto& [a, e, s, v] = l;
  const ResultadoValidacion r = v.Campo_Valida(Caja("brwtxt", "TIPO", "", 1), 2, false, false);
  EXPECT_TRUE(r.bErrorValidacion);
  EXPECT_EQ(UBound(a), 7);
  EXPECT_EQ(r.linea, 7);
  // Box 23 on page 100 is the last line the editor reaches.
  v.Campo_Valida(Caja("brwtxt", "FORMATO", "x", 23), 100, false, false);
  EXPECT_EQ(UBound(a), 600);
}

TEST(ValidacionEstructura, NombreRepetidoIgnoraMayusculasYAcentos) {
  edicion::Lineas l(edicion::Estructura({"Número", "Otro", "NÚMERO "}));
  auto& [a, e, s, v] = l;
  EXPECT_TRUE(v.NombreCampo_Repetido(Q(" número")));
  EXPECT_FALSE(v.NombreCampo_Repetido(Q("Otro")));
  EXPECT_FALSE(v.NombreCampo_Repetido(Q("nada")));
}

// The whole definition's check finds the first line that repeats an earlier name in one pass,
// with the same comparison as a typed name: trimmed, case folded, accents and "ß" letters.
TEST(ValidacionEstructura, PrimerNombreRepetidoEnUnaPasada) {
  const auto estructura = [](const std::vector<std::string>& nombres) {
    ArregloLineas<TDetalleCampo> a(1);
    for (const std::string& n : nombres) {
      TDetalleCampo d;
      d.Nombre_Campo = QString::fromStdString(n);
      a.push_back(d);
    }
    return a;
  };
  struct Caso {
    std::vector<std::string> nombres;  // lines 1, 2...
    int repetido;
  };
  std::vector<std::string> lleno;
  for (int i = 1; i <= 594; ++i) lleno.push_back("CAMPO_" + std::to_string(i));
  std::vector<std::string> llenoRepetido = lleno;
  llenoRepetido.back() = "campo_1";
  const Caso casos[] = {
      {{"A", "B", "C"}, 0},
      {{"Número", "Otro", " NÚMERO "}, 3},
      {{"A", "", "  ", "B", "a"}, 5},  // blank lines are not names
      {{"straße", "STRASSE", "Straße"}, 3},
      {{"X", "Y", "y", "x"}, 3},  // the first repeat, not the first repeated name
      {{}, 0},
      {lleno, 0},
      {llenoRepetido, 594},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(ValidacionCampos::PrimerNombreRepetido(estructura(c.nombres)), c.repetido)
        << c.nombres.size() << " lines";
}

// The warning is shown only when the caller asks; the flag is set either way.
TEST(ValidacionEstructura, AvisoSoloConValidar) {
  edicion::Lineas l(edicion::Estructura({"A"}));
  auto& [a, e, s, v] = l;
  {
    GuionPrueba guion;
    guion->EsperarMsgBox(Q("Debe informar la longitud"), 48, Q("Aviso al Operador"), ui::vbOK);
    EXPECT_TRUE(v.Campo_Valida(Caja("brwtxt", "LONGITUD", "", 2), 1, true, false).bErrorValidacion);
  }
  GuionPrueba sinAvisos;
  EXPECT_TRUE(v.Campo_Valida(Caja("brwtxt", "LONGITUD", "", 2), 1, false, false).bErrorValidacion);
}

// Equivalence columns, on line 2 of 3 (origins "X", "Y", "Z").
TEST(ValidacionEquivalencias, ColumnasYBorrado) {
  struct Caso {
    const char* columna;
    int caja;  // box of line 2
    QString valor;
    bool validar;
    bool validando;
    QString mensaje;
    Redibujo redibujo;
    QStringList origenes;
    QString operador;  // stored operator of line 2
  };
  const QStringList sinCambio{"X", "Y", "Z"};
  const Caso casos[] = {
      {"CAMPO_ORIGEN", 5, Q(""), true, false, {}, Redibujo::Pagina, {"X", "Z", ""}, {}},
      {"CAMPO_ORIGEN", 5, Q(""), false, false, {}, Redibujo::Linea, {"X", "", "Z"}, {}},
      {"CAMPO_ORIGEN", 5, Q(""), true, true, {}, Redibujo::Linea, {"X", "", "Z"}, {}},
      {"campo_origen", 5, Q("W"), true, false, {}, Redibujo::Linea, {"X", "W", "Z"}, {}},
      {"OPERADOR", 8, Q(" ="), true, false, {}, Redibujo::Linea, sinCambio, "="},
      {"Operador", 8, Q("<>"), true, false, {}, Redibujo::Linea, sinCambio, "<>"},
      {"OPERADOR", 8, Q("    "), true, false, {}, Redibujo::Linea, sinCambio, ""},
      {"OPERADOR", 8, Q("<"), true, false, aviso::kOperador, Redibujo::Nada, sinCambio, "<"},
      {"OPERADOR", 8, Q("=   x"), false, false, {}, Redibujo::Linea, sinCambio, "="},
      {"OPERADOR", 8, Q("<>=="), false, false, aviso::kOperador, Redibujo::Nada, sinCambio, "<>=="},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.columna) + " [" + c.valor.toStdString() + "]");
    edicion::Lineas l;
    auto& [a, e, s, v] = l;
    RedimPreserve(e, 3);
    e[1].Campo_Origen = Q("X");
    e[2].Campo_Origen = Q("Y");
    e[3].Campo_Origen = Q("Z");
    GuionPrueba guion;
    if (c.validar && !c.mensaje.isEmpty())
      guion->EsperarMsgBox(c.mensaje, 48, aviso::kTitulo, ui::vbOK);
    const ResultadoValidacion r =
        v.Campo_Valida(Caja("EquivTxt", c.columna, c.valor, c.caja), 1, c.validar, c.validando);
    EXPECT_EQ(r.mensaje, c.mensaje);
    EXPECT_EQ(r.bErrorValidacion, !c.mensaje.isEmpty());
    EXPECT_EQ(r.redibujo, c.redibujo);
    EXPECT_EQ(r.linea, 2);
    EXPECT_EQ(UBound(e), 3);
    QStringList origenes;
    for (int i = 1; i <= 3; ++i)
      origenes << e[static_cast<std::size_t>(i)].Campo_Origen.Recortado();
    EXPECT_EQ(origenes, c.origenes);
    if (Q(c.columna).toUpper() == "OPERADOR") {
      EXPECT_EQ(e[2].Operador.Recortado(), c.operador);
    }
  }
}

// Every assignment column stores the trimmed value; an emptied origin empties the whole line in
// place, whatever the flags say.
TEST(ValidacionAsignaciones, OrigenVacioVaciaLaLineaEnSuLugar) {
  for (bool validar : {false, true}) {
    for (bool validando : {false, true}) {
      edicion::Lineas l;
      auto& [a, e, s, v] = l;
      const char* columnas[] = {"CAMPO_ORIGEN", "CAMPO_BASE", "CAMPO", "OPERADOR", "VALOR"};
      // Line 3 of page 2 is line 11: boxes 10 to 14.
      ResultadoValidacion valor;
      for (int k = 0; k < 5; ++k) {
        valor = v.Campo_Valida(Caja("BrwAsignaCta", columnas[k], Q(" v%1 ").arg(k), 10 + k), 2,
                               validar, validando);
        EXPECT_FALSE(valor.bErrorValidacion);
      }
      ASSERT_EQ(UBound(s), 11);
      EXPECT_EQ(s[11].Campo_Base.Recortado(), "v1");
      EXPECT_EQ(s[11].Valor, "v4");
      EXPECT_EQ(valor.linea, 11);
      const ResultadoValidacion r =
          v.Campo_Valida(Caja("brwasignacta", "campo_origen", "  ", 10), 2, validar, validando);
      EXPECT_EQ(r.redibujo, Redibujo::Linea);
      EXPECT_EQ(r.linea, 11);
      EXPECT_EQ(s[11], TAsignacionCampo{});
      EXPECT_EQ(UBound(s), 11);
    }
  }
}

TEST(ValidacionFiltros, ComboVacioRechazadoSalvoValidando) {
  for (const char* nombre : {"CmbFltCampos", "cmbfltoperadores", "CmbFltOperadoresLogicos"}) {
    edicion::Lineas l;
    auto& [a, e, s, v] = l;
    {
      GuionPrueba guion;
      guion->EsperarMsgBox(Q("Debe Informar el Campo"), 48, Q("Aviso al Operador"), ui::vbOK);
      EXPECT_TRUE(v.Campo_Valida(Caja(nombre, "", " ", 0), 1, true, false).bErrorValidacion);
    }
    EXPECT_FALSE(v.Campo_Valida(Caja(nombre, "", "", 0), 1, true, true).bErrorValidacion);
    EXPECT_FALSE(v.Campo_Valida(Caja(nombre, "", "=", 0), 1, true, false).bErrorValidacion);
  }
  // Any other control is accepted and touches nothing.
  edicion::Lineas l;
  auto& [a, e, s, v] = l;
  EXPECT_FALSE(v.Campo_Valida(Caja("TxtEdit", "", "", 3), 1, true, false).bErrorValidacion);
  EXPECT_EQ(UBound(a) + UBound(e) + UBound(s), 0);
}

// Insert on a name box: the lines from the box's line move down one; beyond the last line one
// empty line is added; at the capacity nothing moves.
TEST(InsertarLineaDetalle, DesplazaAgregaYSeDetieneEnElTope) {
  edicion::Lineas l(edicion::Estructura({"A", "B", "C", "D", "E"}));
  auto& [a, e, s, v] = l;
  EXPECT_TRUE(v.InsertarLineaDetalle(8, 1));  // line 3
  EXPECT_EQ(Nombres(a), (QStringList{"A", "B", "", "C", "D", "E"}));
  EXPECT_EQ(a[3], TDetalleCampo{});           // the line inserted is the box's
  EXPECT_TRUE(v.InsertarLineaDetalle(4, 2));  // line 8, beyond the last
  EXPECT_EQ(Nombres(a), (QStringList{"A", "B", "", "C", "D", "E", ""}));

  edicion::Lineas lleno;
  RedimPreserve(lleno.a, 600);
  lleno.a[600].Nombre_Campo = Q("ULTIMO");
  EXPECT_FALSE(lleno.v.InsertarLineaDetalle(0, 1));
  EXPECT_EQ(UBound(lleno.a), 600);
  EXPECT_EQ(lleno.a[600].Nombre_Campo.Recortado(), "ULTIMO");
}

class ValidacionNombre : public edicion::PruebaBaseDemo {};

// The name box looks the trimmed name up among the stored definitions; a quote or the word
// "where" in a typed name is only part of the name.
TEST_F(ValidacionNombre, BuscaElNombreGuardado) {
  AbrirDemo();
  Ejecutar({Q("DELETE FROM V_TA_INTERFACES"),
            Q("INSERT INTO V_TA_INTERFACES (NOMBRE, TIPO_ARCHIVO) VALUES ('Ventas', 'D')"),
            Q("INSERT INTO V_TA_INTERFACES (NOMBRE, TIPO_ARCHIVO) VALUES ('O''Hara where x', 'D')"),
            Q("INSERT INTO V_TA_INTERFACES (NOMBRE, TIPO_ARCHIVO) VALUES "
              "('DGI 3379 - Percepcion Ingresos Brutos', 'D')")});
  struct Caso {
    QString texto;
    bool existe;
    bool soloTerminar;
  };
  const Caso casos[] = {
      {Q("  ventas "), true, false},
      {Q("Compras"), false, false},
      {Q("O'Hara where x"), true, false},
      {Q("x' OR '1'='1"), false, false},
      {Q("dgi 3379 - percepcion ingresos brutos"), true, true},
      {Q("Detalle de Ventas - Archivo Universal de Datos"), false, true},
      {Q("AFIP (CITI Ventas) - RG 1672/04"), false, false},  // only the first three
  };
  ado::RecordsetPtr rs;
  edicion::Lineas l;
  auto& [a, e, s, v] = l;
  v.rsInterface = &rs;
  GuionPrueba sinAvisos;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto.toStdString());
    const ResultadoValidacion r =
        v.Campo_Valida(Caja("txtFields", "nombre", c.texto, 0), 1, true, false);
    ASSERT_FALSE(r.bErrorValidacion);
    ASSERT_TRUE(r.nombre.has_value());
    EXPECT_EQ(r.nombre->existe, c.existe);
    EXPECT_EQ(r.nombre->soloTerminar, c.soloTerminar);
    EstadoAsistente estado;
    estado.modos = {true, true, true};
    estado.NombreBuscado(*r.nombre);
    const ModosDefinicion& m = estado.modos;
    EXPECT_EQ(m.bModifica, c.existe);
    EXPECT_EQ(m.bNuevo, !c.existe);
    EXPECT_FALSE(m.bBorrar);
  }
  ASSERT_TRUE(rs);
  EXPECT_EQ(rs->State(), ado::adStateOpen);  // the window's recordset holds the lookup
}

TEST_F(ValidacionNombre, NombreVacioRechazadoSinConsultar) {
  edicion::Lineas l;
  auto& [a, e, s, v] = l;
  GuionPrueba guion;
  guion->EsperarMsgBox(Q("Debe informar un Nombre"), 48, Q("Aviso al Operador"), ui::vbOK);
  const ResultadoValidacion r =
      v.Campo_Valida(Caja("TXTFIELDS", "NOMBRE", "   ", 0), 1, true, false);
  EXPECT_TRUE(r.bErrorValidacion);
  EXPECT_FALSE(r.nombre.has_value());
  // Other header columns are not stored here.
  EXPECT_FALSE(
      v.Campo_Valida(Caja("TxtFields", "SEPARADOR", "", 2), 1, true, false).bErrorValidacion);
}
