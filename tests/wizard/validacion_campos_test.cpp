#include <gtest/gtest.h>

#include "platform/ui/Operador.h"
#include "tests/support/GuionPrueba.h"
#include "tests/wizard/edicion_apoyo.h"
#include "wizard/EstadoAsistente.h"
#include "wizard/ValidacionCampos.h"

using namespace asistente;
using edicion::Q;

namespace {

constexpr TipoEditor kEditorEstructura = TipoEditor::Estructura;
constexpr TipoEditor kEditorEquiv = TipoEditor::Equivalencias;
constexpr TipoEditor kEditorAsign = TipoEditor::Asignaciones;

QStringList Nombres(const ArregloLineas<TDetalleCampo>& a) {
  QStringList n;
  for (std::size_t i = 1; i < a.size(); ++i) n << a[i].Nombre_Campo.Recortado();
  return n;
}

}  // namespace

// Each structure column: what is refused, with which text, and what the line keeps, in a
// fixed-width file unless a case says the file is delimited. Line 2 starts as "B", "Texto", "10",
// "" next to line 1 "A".
TEST(ValidacionEstructura, ColumnasComprobadasYGuardadas) {
  using enum ColumnaEstructura;
  struct Caso {
    ColumnaEstructura columna;
    QString valor;
    QString mensaje;  // "" when accepted
    QString guardado;
    bool anchoFijo = true;
  };
  const Caso casos[] = {
      {Nombre, Q("Importe"), {}, Q("Importe")},
      {Nombre, Q("  a "), aviso::kNombreRepetido, Q("a")},  // other case, blanks around
      {Tipo, Q("Fecha"), {}, Q("Fecha")},
      {Tipo, Q("   "), aviso::kTipoDato, Q("Texto")},  // refused before storing
      {Longitud, Q("8"), {}, Q("8")},
      {Longitud, Q("0012"), {}, Q("0012")},
      {Longitud, Q("9999"), {}, Q("9999")},
      // A refused length stays in the line as typed, an emptied one included.
      {Longitud, Q(""), aviso::kLongitud, Q("")},
      {Longitud, Q("0"), aviso::kLongitudCero, Q("0")},
      {Longitud, Q("00000"), aviso::kLongitudCero, Q("00000")},
      {Longitud, Q("-5"), aviso::kLongitudCero, Q("-5")},
      {Longitud, Q("x9"), aviso::kLongitudCero, Q("x9")},
      {Longitud, Q("12abc"), aviso::kLongitudCero, Q("12abc")},
      {Longitud, Q("1.5"), aviso::kLongitudCero, Q("1.5")},
      {Longitud, Q("10000"), aviso::kLongitudMayor, Q("10000")},
      {Longitud, Q("12345"), aviso::kLongitudMayor, Q("12345")},
      {Longitud, Q("32767"), aviso::kLongitudMayor, Q("32767")},
      {Longitud, Q("99999999"), aviso::kLongitudMayor, Q("99999999")},
      {Formato, Q("DDMMAAAA"), {}, Q("DDMMAAAA")},
      // A delimited file uses no lengths: whatever its stored column holds is taken, an emptied
      // one included; a longer one is refused as in a fixed-width file, so that the save cannot
      // cut it.
      {Longitud, Q(""), {}, Q(""), false},
      {Longitud, Q("8"), {}, Q("8"), false},
      {Longitud, Q("0"), {}, Q("0"), false},
      {Longitud, Q("x9"), {}, Q("x9"), false},
      {Longitud, Q("12abc"), aviso::kLongitudCero, Q("12abc"), false},
      {Longitud, Q("12345"), aviso::kLongitudMayor, Q("12345"), false},
      {Tipo, Q("   "), aviso::kTipoDato, Q("Texto"), false},
  };
  for (const Caso& c : casos) {
    const int k = static_cast<int>(c.columna);
    SCOPED_TRACE(std::to_string(k) + " " + c.valor.toStdString() +
                 (c.anchoFijo ? "" : " (delimitado)"));
    edicion::Lineas l(edicion::Estructura({"A", "B"}), c.anchoFijo);
    auto& [a, e, s, v] = l;
    a[2].Tipo_Dato = Q("Texto");
    a[2].Longitud = Q("10");
    // Column k of line 2 on page 1 is box 4 + k.
    const CasillaLinea casilla = Casilla(kEditorEstructura, 4 + k, 1);
    ASSERT_EQ(casilla, (CasillaLinea{c.columna, 2}));
    const ResultadoValidacion r = v.Campo_Valida(casilla, c.valor, false, false);
    EXPECT_EQ(r.bErrorValidacion, !c.mensaje.isEmpty());
    EXPECT_EQ(r.mensaje, c.mensaje);
    EXPECT_EQ(r.redibujo, c.mensaje.isEmpty() ? Redibujo::Linea : Redibujo::Nada);
    EXPECT_EQ(r.linea, 2);
    const TDetalleCampo& d = a[2];
    const QString guardado = c.columna == Nombre     ? d.Nombre_Campo.Recortado()
                             : c.columna == Tipo     ? d.Tipo_Dato.Recortado()
                             : c.columna == Longitud ? d.Longitud.Recortado()
                                                     : d.Formato.Recortado();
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
        v.Campo_Valida(Casilla(kEditorEstructura, 4, 1), Q(""), validar, false);
    EXPECT_FALSE(r.bErrorValidacion);
    EXPECT_EQ(r.redibujo, Redibujo::Pagina);
    EXPECT_EQ(Nombres(a), (QStringList{"A", "C", ""}));
  }
  edicion::Lineas l(edicion::Estructura({"A", "B", "C"}));
  auto& [a, e, s, v] = l;
  const ResultadoValidacion r = v.Campo_Valida(Casilla(kEditorEstructura, 4, 1), Q(""), true, true);
  EXPECT_EQ(r.redibujo, Redibujo::Linea);
  EXPECT_EQ(Nombres(a), (QStringList{"A", "", "C"}));
}

// The line of a box grows the array before any check, even for a refused value: box 1 (type) on
// page 2 is line 7.
TEST(ValidacionEstructura, LineaMasAllaDelArregloLoExtiende) {
  edicion::Lineas l(edicion::Estructura({"A", "B", "C"}));
  auto& [a, e, s, v] = l;
  const ResultadoValidacion r =
      v.Campo_Valida(Casilla(kEditorEstructura, 1, 2), Q(""), false, false);
  EXPECT_TRUE(r.bErrorValidacion);
  EXPECT_EQ(UBound(a), 7);
  EXPECT_EQ(r.linea, 7);
  // Box 23 on page 100 is the last line the editor reaches.
  v.Campo_Valida(Casilla(kEditorEstructura, 23, 100), Q("x"), false, false);
  EXPECT_EQ(UBound(a), 600);
}

// A name the blank test calls empty ("ÿ" alone) is no name and repeats nothing: typed on a
// second line, it is kept without a refusal, as the check before a save passes both lines over.
TEST(ValidacionEstructura, NombreRepetidoIgnoraMayusculasYAcentos) {
  edicion::Lineas l(edicion::Estructura({"Número", "Otro", "NÚMERO ", "ÿ", "ÿÿ"}));
  auto& [a, e, s, v] = l;
  EXPECT_TRUE(v.NombreCampo_Repetido(Q(" número")));
  EXPECT_FALSE(v.NombreCampo_Repetido(Q("Otro")));
  EXPECT_FALSE(v.NombreCampo_Repetido(Q("nada")));
  const ResultadoValidacion r =
      v.Campo_Valida(Casilla(kEditorEstructura, 20, 1), Q("ÿ"), true, false);
  EXPECT_FALSE(r.bErrorValidacion) << r.mensaje.toStdString();
  EXPECT_EQ(Nombres(a), (QStringList{"Número", "Otro", "NÚMERO", "ÿ", "ÿÿ", "ÿ"}));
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
      {{"ÿ", "A", "ÿ"}, 0},            // nor is "ÿ" alone, which the blank test calls empty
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

// The refusal is answered, never shown: the caller tells the operator when it asked for the
// check. The flag and the text are the same either way.
TEST(ValidacionEstructura, RechazoRespondidoSinAviso) {
  edicion::Lineas l(edicion::Estructura({"A"}));
  auto& [a, e, s, v] = l;
  GuionPrueba sinAvisos;
  for (bool validar : {true, false}) {
    const ResultadoValidacion r =
        v.Campo_Valida(Casilla(kEditorEstructura, 2, 1), Q(""), validar, false);
    EXPECT_TRUE(r.bErrorValidacion);
    EXPECT_EQ(r.mensaje, Q("Debe informar la longitud"));
  }
}

// Equivalence columns, on line 2 of 3 (origins "X", "Y", "Z").
TEST(ValidacionEquivalencias, ColumnasYBorrado) {
  using enum ColumnaEquivalencia;
  struct Caso {
    ColumnaEquivalencia columna;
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
      {CampoOrigen, 5, Q(""), true, false, {}, Redibujo::Pagina, {"X", "Z", ""}, {}},
      {CampoOrigen, 5, Q(""), false, false, {}, Redibujo::Linea, {"X", "", "Z"}, {}},
      {CampoOrigen, 5, Q(""), true, true, {}, Redibujo::Linea, {"X", "", "Z"}, {}},
      {CampoOrigen, 5, Q("W"), true, false, {}, Redibujo::Linea, {"X", "W", "Z"}, {}},
      {Operador, 8, Q(" ="), true, false, {}, Redibujo::Linea, sinCambio, "="},
      {Operador, 8, Q("<>"), true, false, {}, Redibujo::Linea, sinCambio, "<>"},
      {Operador, 8, Q("    "), true, false, {}, Redibujo::Linea, sinCambio, ""},
      {Operador, 8, Q("<"), true, false, aviso::kOperador, Redibujo::Nada, sinCambio, "<"},
      {Operador, 8, Q("=   x"), false, false, {}, Redibujo::Linea, sinCambio, "="},
      {Operador, 8, Q("<>=="), false, false, aviso::kOperador, Redibujo::Nada, sinCambio, "<>=="},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.columna)) + " [" + c.valor.toStdString() + "]");
    edicion::Lineas l;
    auto& [a, e, s, v] = l;
    RedimPreserve(e, 3);
    e[1].Campo_Origen = Q("X");
    e[2].Campo_Origen = Q("Y");
    e[3].Campo_Origen = Q("Z");
    GuionPrueba sinAvisos;
    const CasillaLinea casilla = Casilla(kEditorEquiv, c.caja, 1);
    ASSERT_EQ(casilla, (CasillaLinea{c.columna, 2}));
    const ResultadoValidacion r = v.Campo_Valida(casilla, c.valor, c.validar, c.validando);
    EXPECT_EQ(r.mensaje, c.mensaje);
    EXPECT_EQ(r.bErrorValidacion, !c.mensaje.isEmpty());
    EXPECT_EQ(r.redibujo, c.redibujo);
    EXPECT_EQ(r.linea, 2);
    EXPECT_EQ(UBound(e), 3);
    QStringList origenes;
    for (int i = 1; i <= 3; ++i)
      origenes << e[static_cast<std::size_t>(i)].Campo_Origen.Recortado();
    EXPECT_EQ(origenes, c.origenes);
    if (c.columna == Operador) {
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
      using enum ColumnaAsignacion;
      const ColumnaAsignacion columnas[] = {CampoOrigen, CampoBase, Campo, Operador, Valor};
      // Line 3 of page 2 is line 11: boxes 10 to 14.
      ResultadoValidacion valor;
      for (int k = 0; k < 5; ++k) {
        const CasillaLinea casilla = Casilla(kEditorAsign, 10 + k, 2);
        ASSERT_EQ(casilla, (CasillaLinea{columnas[k], 11}));
        valor = v.Campo_Valida(casilla, Q(" v%1 ").arg(k), validar, validando);
        EXPECT_FALSE(valor.bErrorValidacion);
      }
      ASSERT_EQ(UBound(s), 11);
      EXPECT_EQ(s[11].Campo_Base.Recortado(), "v1");
      EXPECT_EQ(s[11].Valor, "v4");
      EXPECT_EQ(valor.linea, 11);
      const ResultadoValidacion r =
          v.Campo_Valida(Casilla(kEditorAsign, 10, 2), Q("  "), validar, validando);
      EXPECT_EQ(r.redibujo, Redibujo::Linea);
      EXPECT_EQ(r.linea, 11);
      EXPECT_EQ(s[11], TAsignacionCampo{});
      EXPECT_EQ(UBound(s), 11);
    }
  }
}

TEST(ValidacionFiltros, ComboVacioRechazadoSalvoValidando) {
  GuionPrueba sinAvisos;
  const ResultadoValidacion r = ValidacionCampos::ComboFiltro(Q(" "), false);
  EXPECT_TRUE(r.bErrorValidacion);
  EXPECT_EQ(r.mensaje, Q("Debe Informar el Campo"));
  EXPECT_FALSE(ValidacionCampos::ComboFiltro(Q(""), true).bErrorValidacion);
  EXPECT_FALSE(ValidacionCampos::ComboFiltro(Q("="), false).bErrorValidacion);
}

// Insert on a name box: the lines from the box's line move down one; beyond the last line one
// empty line is added; at the capacity nothing moves.
TEST(InsertarLineaDetalle, DesplazaAgregaYSeDetieneEnElTope) {
  edicion::Lineas l(edicion::Estructura({"A", "B", "C", "D", "E"}));
  auto& [a, e, s, v] = l;
  EXPECT_TRUE(v.InsertarLineaDetalle(Casilla(kEditorEstructura, 8, 1).linea));  // line 3
  EXPECT_EQ(Nombres(a), (QStringList{"A", "B", "", "C", "D", "E"}));
  EXPECT_EQ(Casilla(kEditorEstructura, 8, 1).linea, 3);
  EXPECT_TRUE(
      v.InsertarLineaDetalle(Casilla(kEditorEstructura, 4, 2).linea));  // line 8, beyond the last
  EXPECT_EQ(Nombres(a), (QStringList{"A", "B", "", "C", "D", "E", ""}));

  edicion::Lineas lleno;
  RedimPreserve(lleno.a, 600);
  lleno.a[600].Nombre_Campo = Q("ULTIMO");
  EXPECT_FALSE(lleno.v.InsertarLineaDetalle(1));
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
      // Pasted or set by code: the name the box's text gives, as every road cleans it.
      {Q("\tVen\r\ntas "), true, false},
      {Q("dgi 3379 - percepcion\t ingresos brutos"), true, true},
  };
  ado::RecordsetPtr rs;
  edicion::Lineas l;
  auto& [a, e, s, v] = l;
  GuionPrueba sinAvisos;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto.toStdString());
    const ResultadoValidacion r = v.NombreInterface(c.texto, false, rs);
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
  ArregloLineas<TDetalleCampo> a{1};
  ArregloLineas<TEquivalencia> e{1};
  ArregloLineas<TAsignacionCampo> s{1};
  int consultas = 0;
  ValidacionCampos v{a, e, s,
                     [&](const QString&, const ado::RecordsetPtr&) {
                       ++consultas;
                       return true;
                     },
                     [] { return true; }};
  GuionPrueba sinAvisos;
  ado::RecordsetPtr rs;
  for (const char* vacio : {"   ", " \t\r\n "}) {
    const ResultadoValidacion r = v.NombreInterface(Q(vacio), false, rs);
    EXPECT_TRUE(r.bErrorValidacion);
    EXPECT_EQ(r.mensaje, Q("Debe informar un Nombre"));
    EXPECT_FALSE(r.nombre.has_value());
  }
  EXPECT_EQ(consultas, 0);
  // A name is looked up through the caller's lookup, on the caller's connection.
  const ResultadoValidacion dado = v.NombreInterface(Q(" Dada "), false, rs);
  EXPECT_EQ(consultas, 1);
  ASSERT_TRUE(dado.nombre.has_value());
  EXPECT_TRUE(dado.nombre->existe);
}
