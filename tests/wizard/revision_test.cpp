// The checks of a whole definition before a save.

#include <gtest/gtest.h>

#include "wizard/CasillasLineas.h"
#include "wizard/RevisionDefinicion.h"
#include "wizard/ValidacionCampos.h"

using namespace asistente;

namespace {
QString Q(const char* s) {
  return QString::fromUtf8(s);
}

// A definition from its lines: structure "name:length" (type "Texto") or "name:length:type",
// equivalences and assignments "source:operator" (an empty source leaves the line out of the
// save).
DefinicionInterface Lineas(std::initializer_list<const char*> detalle,
                           std::initializer_list<const char*> equivalencias = {},
                           std::initializer_list<const char*> asignaciones = {}) {
  const auto partes = [](const char* s) { return Q(s).split(QLatin1Char(':')); };
  DefinicionInterface d;
  for (const char* s : detalle) {
    TDetalleCampo l;
    l.Nombre_Campo = partes(s)[0];
    l.Tipo_Dato = partes(s).value(2, Q("Texto"));
    l.Longitud = partes(s)[1];
    d.aDetalle.push_back(l);
  }
  for (const char* s : equivalencias) {
    TEquivalencia l;
    l.Campo_Origen = partes(s)[0];
    l.Operador = partes(s)[1];
    d.aEquivalencias.push_back(l);
  }
  for (const char* s : asignaciones) {
    TAsignacionCampo l;
    l.Campo_Origen = partes(s)[0];
    l.Operador = partes(s)[1];
    d.aAsignaciones.push_back(l);
  }
  return d;
}
}  // namespace

// The first refused line of the save, where the window takes the operator and what it tells.
TEST(RevisarLineas, PasoLineaColumnaYMensajeDelPrimerRechazo) {
  struct Caso {
    const char* nombre;
    DefinicionInterface d;
    bool anchoFijo;
    int paso;  // 0 when the lines may be saved
    int linea;
    int columna;
    QString mensaje;
    bool longitudOculta = false;  // the refused box is a length box the file type hides
  } casos[] = {
      {"valida",
       Lineas({"A:10", "B:9999"}, {"A:=", "B:<>", "C:"}, {"A:>=", "B:", "C:<"}),
       true,
       0,
       0,
       0,
       {}},
      {"una linea sin clave no se guarda ni se revisa",
       Lineas({"A:1", " :12345"}, {" :>"}, {":=>"}),
       true,
       0,
       0,
       0,
       {}},
      {"nombre repetido en la linea posterior", Lineas({"A:1", "B:1", " a :1"}), true, 1, 3, 0,
       aviso::kNombreRepetido},
      {"sin tipo", Lineas({"A:1", "B:2:"}), true, 1, 2, 1, aviso::kTipoDato},
      {"tipo en blanco", Lineas({"A:1", "B:2:   "}), true, 1, 2, 1, aviso::kTipoDato},
      {"sin tipo en archivo delimitado", Lineas({"A:", "B::"}), false, 1, 2, 1, aviso::kTipoDato},
      {"el tipo antes que la longitud", Lineas({"A::"}), true, 1, 1, 1, aviso::kTipoDato},
      {"sin longitud", Lineas({"A:1", "B:"}), true, 1, 2, 2, aviso::kLongitud},
      {"longitud cero", Lineas({"A:0"}), true, 1, 1, 2, aviso::kLongitudCero},
      {"longitud de cinco cifras", Lineas({"A:12345"}), true, 1, 1, 2, aviso::kLongitudMayor},
      // A length the stored column cannot hold is refused in a delimited file as well, whose
      // length boxes the refusal shows so that the operator can correct it.
      {"longitud de cinco cifras en archivo delimitado", Lineas({"A:", "B:12345"}), false, 1, 2, 2,
       aviso::kLongitudMayor, true},
      {"longitud de cinco caracteres en archivo delimitado", Lineas({"A:", "B:12abc"}), false, 1, 2,
       2, aviso::kLongitudCero, true},
      {"archivo delimitado sin longitudes", Lineas({"A:", "B:0", "C:x"}), false, 0, 0, 0, {}},
      {"operador de equivalencia", Lineas({"A:1"}, {"A:=", "B:>"}), true, 3, 2, 3,
       aviso::kOperador},
      {"operador de asignacion", Lineas({"A:1"}, {"A:="}, {"A:=", "B:<>", "C:=>"}), true, 4, 3, 3,
       aviso::kOperador},
      {"la estructura antes que las equivalencias", Lineas({"A:"}, {"A:>"}, {"A:=>"}), true, 1, 1,
       2, aviso::kLongitud},
  };
  for (const Caso& c : casos) {
    const auto r = RevisarLineas(c.d, c.anchoFijo);
    EXPECT_EQ(LongitudesOcultas(c.anchoFijo, r), !c.anchoFijo && !c.longitudOculta) << c.nombre;
    if (c.paso == 0) {
      EXPECT_FALSE(r) << c.nombre << ": " << r->mensaje.toStdString();
      continue;
    }
    ASSERT_TRUE(r) << c.nombre;
    EXPECT_EQ(r->paso, c.paso) << c.nombre;
    EXPECT_EQ(r->linea, c.linea) << c.nombre;
    EXPECT_EQ(r->columna, c.columna) << c.nombre;
    EXPECT_EQ(r->mensaje, c.mensaje) << c.nombre;
  }
}

// One rule on both roads: a saved line is refused by the save exactly where its editor's Enter
// refuses the box holding the same value, with the editor's message, for a fixed-width file and a
// delimited one alike. Line 2 takes each value in one column; line 1 is valid. It catches a
// column the editor checks and the save does not (a type left empty by Tab out of its list was
// saved), and a length the editor judges as if every file were fixed-width (an emptied length of
// a delimited file was refused on Enter and then saved).
TEST(RevisarLineas, RechazaLoQueRechazaElEditor) {
  const char* const valores[] = {"",      "   ", "a",    "B",     "x",     "0", "-5",
                                 "12abc", "10",  "9999", "12345", "Texto", "=", " =",
                                 "<>",    "<",   ">=",   "<>==",  "=   x", "ÿ"};
  const auto comparar = [](const DefinicionInterface& d, const CasillaLinea& casilla,
                           const QString& valor, int paso, bool anchoFijo) {
    DefinicionInterface editada = d;
    ValidacionCampos editor(
        editada.aDetalle, editada.aEquivalencias, editada.aAsignaciones,
        [](const QString&, const ado::RecordsetPtr&) { return false; },
        [anchoFijo] { return anchoFijo; });
    const ResultadoValidacion enter = editor.Campo_Valida(casilla, valor, true, false);
    const auto r = RevisarLineas(d, anchoFijo);
    ASSERT_EQ(r.has_value(), enter.bErrorValidacion) << (r ? r->mensaje.toStdString() : "");
    if (!r) return;
    EXPECT_EQ(r->mensaje, enter.mensaje);
    EXPECT_EQ(r->paso, paso);
    EXPECT_EQ(r->linea, casilla.linea);
    EXPECT_EQ(r->columna, std::visit([](auto c) { return static_cast<int>(c); }, casilla.columna));
  };
  for (const char* v : valores) {
    for (int c = 0; c < 4; ++c) {
      for (bool anchoFijo : {true, false}) {
        const auto columna = static_cast<ColumnaEstructura>(c);
        SCOPED_TRACE("estructura " + std::to_string(c) + " [" + v + "]" +
                     (anchoFijo ? " ancho fijo" : " delimitado"));
        QStringList t{"B", "Texto", "10", ""};
        t[c] = Q(v);
        DefinicionInterface d = Lineas({"A:10", "B:10"});
        d.aDetalle[2] = {t[0], t[1], t[2], t[3]};
        // The box shows what the line holds, as its member keeps it.
        comparar(d, {columna, 2}, VistaDeLinea(d.aDetalle, 2)[static_cast<std::size_t>(c)].texto, 1,
                 anchoFijo);
      }
    }
    for (int c = 0; c < 5; ++c) {
      const auto columna = static_cast<ColumnaEquivalencia>(c);
      SCOPED_TRACE("equivalencia " + std::to_string(c) + " [" + v + "]");
      QStringList t{"B", "X", "A", "<>", "1"};
      t[c] = Q(v);
      DefinicionInterface d = Lineas({"A:10"}, {"A:="});
      d.aEquivalencias.push_back({t[0], t[1], t[2], t[3], t[4]});
      comparar(d, {columna, 2},
               VistaDeLinea(d.aEquivalencias, 2)[static_cast<std::size_t>(c)].texto, 3, true);
    }
  }
}

// A line whose key the blank test calls empty (NUL, "ÿ", blanks around them) is no line of the
// save, in each editor: the check passes it over whatever its other boxes hold, as the save
// stores no row for it. A key holding any other character is a line and is judged.
TEST(RevisarLineas, ClaveSinValorNoSeRevisa) {
  const QString nul(QChar(0));
  const struct Caso {
    QString clave;
    bool revisada;
  } casos[] = {
      {nul, false},    {Q("ÿ"), false},      {Q(" ÿ ÿ "), false}, {nul + Q("ÿ "), false},
      {Q("ÿa"), true}, {nul + Q("x"), true}, {Q("\t"), true},
  };
  for (const Caso& c : casos) {
    for (int paso : {1, 3, 4}) {
      SCOPED_TRACE("paso " + std::to_string(paso) + " [" + c.clave.toStdString() + "]");
      DefinicionInterface d = Lineas({"A:1"});
      int linea = 0;
      if (paso == 1) {
        d.aDetalle.push_back({c.clave, Q(""), Q("x"), Q("")});
        linea = UBound(d.aDetalle);
      } else if (paso == 3) {
        d.aEquivalencias.push_back({c.clave, Q(""), Q(""), Q(">"), Q("")});
        linea = UBound(d.aEquivalencias);
      } else {
        d.aAsignaciones.push_back({c.clave, Q(""), Q(""), Q("=>"), Q("")});
        linea = UBound(d.aAsignaciones);
      }
      const auto r = RevisarLineas(d, true);
      ASSERT_EQ(r.has_value(), c.revisada);
      if (!r) continue;
      EXPECT_EQ(r->paso, paso);
      EXPECT_EQ(r->linea, linea);
    }
  }
}

TEST(SQLAvanzado_Valido, LaPrimeraPalabraProhibidaEnSuOrden) {
  struct Caso {
    const char* texto;
    const char* palabra;  // "" when it passes
    int inicio;
  } casos[] = {
      {"SELECT * FROM T WHERE A = 1", "", 0},        {"", "", 0},
      {"drop table t; delete from t", "DELETE", 14},  // DELETE is tested before DROP
      {"SELECT LastUpdated FROM T", "UPDATE", 11},    // inside a longer word as well
      {"x TRUNCATE y UPDATE", "TRUNCATE", 2},        {"Drop", "DROP", 0},
  };
  for (const auto& c : casos) {
    const auto a = SQLAvanzado_Valido(Q(c.texto));
    if (*c.palabra == 0) {
      EXPECT_FALSE(a) << c.texto;
      continue;
    }
    ASSERT_TRUE(a) << c.texto;
    EXPECT_EQ(a->palabra, Q(c.palabra));
    EXPECT_EQ(a->inicioSeleccion, c.inicio) << c.texto;
    EXPECT_EQ(a->largoSeleccion, a->palabra.size());
    EXPECT_EQ(a->mensaje, Q("No está permitido el uso de la sentencia ''") + Q(c.palabra) +
                              Q("'' dentro de las líneas de comando destinadas a la "
                                "Interface!!!\r\nCorríjalo y vuelva a intentarlo."));
  }
}

TEST(FinCondicionValido, SoloLaUltimaFilaYConElMarcadorReal) {
  auto filas = [](std::initializer_list<const char*> logicos) {
    std::vector<FilaFiltro> v;
    for (const char* l : logicos) v.push_back({Q("C"), Q("="), Q("1"), Q(l)});
    return v;
  };
  EXPECT_FALSE(FinCondicionValido({}));
  EXPECT_FALSE(FinCondicionValido(filas({""})));
  EXPECT_FALSE(FinCondicionValido(filas({"(Y)", "(O)", " (fin condición) "})));
  EXPECT_FALSE(FinCondicionValido(filas({"(Fin Condición Y)", "(FIN CONDICIÓN)"})));
  for (const char* malo : {"(Y)", "(O)", "(Fin Condición Y)", "(Fin Condición O)"}) {
    const auto a = FinCondicionValido(filas({"(Fin Condición)", malo}));
    ASSERT_TRUE(a) << malo;
    EXPECT_EQ(a->fila, 2);
    EXPECT_EQ(a->mensaje, Q("La ultima fila del criterio debe contener la clausula (Fin "
                            "Condición), completela y vuelva a intentarlo"));
  }
}

// Rows without a field hold no condition and are not saved: the check reads the last row that
// holds one, whatever empty rows follow it.
TEST(FinCondicionValido, FilasVaciasAlFinalNoOcultanLaUltimaCondicion) {
  const FilaFiltro y{Q("C"), Q("="), Q("1"), Q("(Y)")};
  const FilaFiltro fin{Q("C"), Q("="), Q("1"), kFinCondicion};
  const FilaFiltro vacia{};
  const FilaFiltro sinCampo{Q(" "), Q("="), Q("2"), Q("(O)")};
  const auto a = FinCondicionValido({fin, y, vacia});
  ASSERT_TRUE(a);
  EXPECT_EQ(a->fila, 2);
  EXPECT_TRUE(FinCondicionValido({y, vacia, sinCampo, vacia}));
  EXPECT_FALSE(FinCondicionValido({y, fin, vacia, vacia}));
  EXPECT_FALSE(FinCondicionValido({vacia, sinCampo}));
}
