#include <gtest/gtest.h>

#include "platform/ui/Dimensiones.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Texto.h"
#include "tests/support/GuionPrueba.h"
#include "tests/wizard/edicion_apoyo.h"
#include "wizard/EditoresLineas.h"
#include "wizard/ListasCampos.h"

using namespace asistente;
using edicion::Q;

namespace {

// One definition and an editor of each kind over it.
struct Banco : edicion::Lineas {
  Banco() : Lineas(edicion::Estructura({"FECHA", "IMPORTE", "CUIT"})) {}
  EditorLineas estructura{TipoEditor::Estructura, v, a};
  EditorLineas equiv{TipoEditor::Equivalencias, v, a};
  EditorLineas asign{TipoEditor::Asignaciones, v, a, [] {
                       return QStringList{kItemSinCampo, "VT_CLIENTES.CODIGO"};
                     }};
  EditorLineas& De(TipoEditor t) {
    return t == TipoEditor::Estructura      ? estructura
           : t == TipoEditor::Equivalencias ? equiv
                                            : asign;
  }
  // Box `caja` of editor `t`'s grid on page 1, as the window names it to the editor.
  EntradaCaja Entrar(TipoEditor t, int caja, const QString& texto, const QString& tipoLinea = {}) {
    return De(t).Entrar(caja, Casilla(t, caja, 1), texto, tipoLinea, false);
  }
  RespuestaTecla Tecla(TipoEditor t, int caja, const QString& texto, int tecla, bool navegacion) {
    return De(t).TeclaEnCaja(caja, Casilla(t, caja, 1), texto, tecla, navegacion, false);
  }
  // A pick in the list shown, laid over the box it serves (its Tag), which holds `textoCaja`.
  std::optional<QString> Clic(TipoEditor t, const QString& texto, const QString& textoCaja = {}) {
    EditorLineas& e = De(t);
    return e.ClicEnLista(e.Mostrada(), Casilla(t, e.Tag(), 1), texto, textoCaja, false);
  }
};

constexpr TipoEditor kEditorEstructura = TipoEditor::Estructura;
constexpr TipoEditor kEditorEquiv = TipoEditor::Equivalencias;
constexpr TipoEditor kEditorAsign = TipoEditor::Asignaciones;

}  // namespace

TEST(FormatosDeTipo, ListaYTextoInicialPorTipo) {
  struct Caso {
    const char* tipo;
    const char* formato;  // the box's text
    int items;
    std::optional<QString> texto;
    bool vaciar;
  };
  const Caso casos[] = {
      {"Fecha", "", 6, Q("DDMMAAAA"), false},
      {"FECHA", "AAMMDD", 6, Q("AAMMDD"), false},
      {"Numérico", "", 10, Q("S.Dec(Punto)"), false},
      {"NUMÉRICO", "s.dec(coma)", 10, Q("S.Dec(Coma)"), false},
      {"numérico", "nada", 10, Q("S.Dec(Punto)"), false},
      {"Cuit", "", 2, Q("Con Guiones"), false},
      {"CUIT", "Sin Guiones", 2, Q("Sin Guiones"), false},
      {"Texto", "DDMMAA", 0, std::nullopt, true},
      {"AUTONUMERICO", "x", 0, std::nullopt, true},
      {"", "x", 0, std::nullopt, false},
      {"Otro", "x", 0, std::nullopt, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    const ListaFormatos f = FormatosDeTipo(Q(c.tipo), Q(c.formato));
    EXPECT_EQ(f.items.size(), c.items);
    EXPECT_EQ(f.texto, c.texto);
    EXPECT_EQ(f.vaciarCaja, c.vaciar);
  }
  EXPECT_EQ(FormatosDeTipo(Q("Fecha"), {}).items.front(), "DDMMAA");
  EXPECT_EQ(FormatosDeTipo(Q("Numérico"), {}).items.back(), "Con Pto.(4 Dec)");
}

TEST(ListasFijas, OperadoresYTipos) {
  EXPECT_EQ(TiposDato(), (QStringList{"Texto", "Fecha", "Numérico", "Cuit", "Autonumerico"}));
  EXPECT_EQ(OperadoresEquivalencia(), (QStringList{" =", "<>", "    "}));
  EXPECT_EQ(OperadoresAsignacion(), (QStringList{"=", "<>", ">=", "<=", ">", "<"}));
}

// Entering a type or format box writes the list's text into the box and stores it: what the box
// shows is what its line holds.
TEST(EditorEstructura, EntrarEnTipoYFormatoGuardaLaCaja) {
  Banco b;
  GuionPrueba sinAvisos;
  // The list has shown nothing yet: an empty box stays empty and nothing is stored.
  EntradaCaja e = b.Entrar(kEditorEstructura, 1, Q(""));
  EXPECT_EQ(e.textoCaja, Q(""));
  EXPECT_FALSE(e.guardado.has_value());
  e = b.Entrar(kEditorEstructura, 1, Q("Fecha"));
  EXPECT_EQ(e.lista, ListaEnCaja::TipoDato);
  EXPECT_EQ(b.estructura.Tag(), 1);
  EXPECT_EQ(e.textoLista, "Fecha");
  EXPECT_FALSE(e.guardado.has_value());  // unchanged: the box stores itself when it is left
  EXPECT_EQ(e.actual, 1);
  // The next empty type box is not given the type the list showed on another line: the list
  // starts on no item and the line stays without a type.
  e = b.Entrar(kEditorEstructura, 5, Q(""));
  EXPECT_EQ(e.textoCaja, Q(""));
  EXPECT_EQ(e.textoLista, Q(""));
  EXPECT_EQ(e.actual, -1);
  EXPECT_FALSE(e.guardado.has_value());
  EXPECT_TRUE(b.a[2].Tipo_Dato.EnBlanco());
  // The format list is built for the line entered.
  e = b.Entrar(kEditorEstructura, 3, Q(""), Q("Fecha"));
  EXPECT_EQ(e.lista, ListaEnCaja::Formato);
  EXPECT_EQ(e.items.size(), 6);
  EXPECT_EQ(e.textoCaja, Q("DDMMAAAA"));
  EXPECT_EQ(b.a[1].Formato.Recortado(), "DDMMAAAA");
  b.a[2].Formato = Q("Sin Pto.(2 Dec)");
  e = b.Entrar(kEditorEstructura, 7, Q("Sin Pto.(2 Dec)"), Q("Numérico"));
  EXPECT_EQ(b.a[2].Formato.Recortado(), "Sin Pto.(2 Dec)");
  e = b.Entrar(kEditorEstructura, 11, Q("DDMMAA"), Q("Autonumerico"));
  EXPECT_EQ(e.textoCaja, Q(""));
  EXPECT_TRUE(b.a[3].Formato.EnBlanco());
  // A name or length box hides both lists.
  EXPECT_EQ(b.Entrar(kEditorEstructura, 2, Q("8")).lista, ListaEnCaja::Ninguna);
  // No list is shown over it: a click of a list writes nothing.
  EXPECT_FALSE(b.estructura
                   .ClicEnLista(ListaEnCaja::TipoDato, Casilla(kEditorEstructura, 5, 1), Q("Fecha"),
                                Q(""), false)
                   .has_value());
}

// A choice with the mouse reaches the line at once.
TEST(EditorEstructura, ClicEnLaListaGuardaLaCaja) {
  Banco b;
  b.Entrar(kEditorEstructura, 1, Q("Fecha"));
  EXPECT_EQ(b.Clic(kEditorEstructura, Q("Numérico")), Q("Numérico"));
  EXPECT_EQ(b.a[1].Tipo_Dato.Recortado(), "Numérico");
}

// A key in a box, by editor: which boxes turn the page on Enter, which move the focus, and the
// page keys that act even after a refused value.
TEST(EditoresLineas, TeclasEnLasCajas) {
  struct Caso {
    TipoEditor editor;
    int caja;
    QString texto;
    int tecla;
    bool navegacion;
    bool error;
    bool mover;
    ComandoPagina pagina;
  };
  using enum TipoEditor;
  const ComandoPagina sig = ComandoPagina::Siguiente, ant = ComandoPagina::Anterior,
                      no = ComandoPagina::Ninguno;
  const Caso casos[] = {
      {Estructura, 22, Q("8"), ui::vbKeyReturn, true, false, false, sig},
      {Estructura, 23, Q("DDMMAA"), ui::vbKeyReturn, true, false, false, sig},
      // empty: moves instead
      {Estructura, 23, Q(""), ui::vbKeyReturn, true, false, true, no},
      {Estructura, 21, Q("Texto"), ui::vbKeyReturn, true, false, true, no},
      {Estructura, 22, Q("8"), ui::vbKeyDown, true, false, true, no},  // not Enter
      {Estructura, 2, Q(""), ui::vbKeyReturn, true, true, false, no},
      // refused, page still
      {Estructura, 2, Q(""), ui::vbKeyPageDown, true, true, false, sig},
      {Estructura, 2, Q("8"), ui::vbKeyPageUp, false, false, false, ant},
      {Equivalencias, 39, Q(""), ui::vbKeyReturn, true, false, false, sig},
      {Equivalencias, 38, Q("="), ui::vbKeyReturn, true, false, true, no},
      {Equivalencias, 3, Q("<"), ui::vbKeyReturn, true, true, false, no},
      {Equivalencias, 3, Q("<"), ui::vbKeyPageDown, true, true, false, sig},
      {Asignaciones, 39, Q("1"), ui::vbKeyReturn, true, false, false, sig},
      {Asignaciones, 38, Q(">"), ui::vbKeyReturn, true, false, true, no},
      {Asignaciones, 0, Q("FECHA"), ui::vbKeyPageUp, true, false, true, ant},
      {Asignaciones, 0, Q("FECHA"), ui::vbKeyA, false, false, false, no},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.editor)) + " " + std::to_string(c.caja) +
                 " key " + std::to_string(c.tecla));
    Banco b;
    GuionPrueba sinAvisos;  // the refusal is the window's to show
    const RespuestaTecla r = b.Tecla(c.editor, c.caja, c.texto, c.tecla, c.navegacion);
    EXPECT_EQ(r.validacion.has_value(), c.navegacion);
    if (r.validacion) {
      EXPECT_EQ(r.validacion->bErrorValidacion, c.error);
      EXPECT_EQ(r.validacion->mensaje.contains(Q("Debe informar")), c.error);
    }
    EXPECT_EQ(r.moverFoco, c.mover);
    EXPECT_EQ(r.pagina, c.pagina);
    EXPECT_FALSE(r.lineaInsertada);
  }
}

// Insert acts on a structure name box only.
TEST(EditorEstructura, InsertarSoloEnElNombre) {
  // Line 2's boxes: name, type, length, format.
  for (int k = 4; k < 8; ++k) {
    Banco b;
    const RespuestaTecla r = b.Tecla(kEditorEstructura, k, Q("x"), ui::vbKeyInsert, false);
    const bool nombre = k == 4;
    EXPECT_EQ(r.lineaInsertada, nombre) << k;
    EXPECT_EQ(UBound(b.a), nombre ? 4 : 3);
    EXPECT_EQ(b.a[2].Nombre_Campo.Recortado(), nombre ? "" : "IMPORTE");
  }
  Banco b;
  EXPECT_FALSE(b.Tecla(kEditorEquiv, 0, Q("x"), ui::vbKeyInsert, false).lineaInsertada);
}

TEST(EditoresLineas, TeclasEnLasListas) {
  struct Caso {
    TipoEditor editor;
    int tecla;
    AccionLista accion;
    bool copia;
  };
  using enum TipoEditor;
  // The page keys are the box's, as Enter is; only Enter hands the list's text over.
  const Caso casos[] = {
      {Estructura, ui::vbKeyReturn, AccionLista::TeclaDeLaCaja, false},
      {Estructura, ui::vbKeyUp, AccionLista::DejarALaLista, false},
      {Estructura, ui::vbKeyDown, AccionLista::DejarALaLista, false},
      {Estructura, ui::vbKeyTab, AccionLista::Descartar, false},
      {Estructura, ui::vbKeyPageDown, AccionLista::TeclaDeLaCaja, false},
      {Equivalencias, ui::vbKeyReturn, AccionLista::TeclaDeLaCaja, true},
      {Equivalencias, ui::vbKeyA, AccionLista::Descartar, false},
      {Equivalencias, ui::vbKeyPageUp, AccionLista::TeclaDeLaCaja, false},
      {Asignaciones, ui::vbKeyReturn, AccionLista::TeclaDeLaCaja, true},
      {Asignaciones, ui::vbKeyDown, AccionLista::DejarALaLista, false},
      {Asignaciones, ui::vbKeyPageUp, AccionLista::TeclaDeLaCaja, false},
      {Asignaciones, ui::vbKeyPageDown, AccionLista::TeclaDeLaCaja, false},
      {Asignaciones, ui::vbKeyHome, AccionLista::Descartar, false},
  };
  for (const Caso& c : casos) {
    Banco b;
    const RespuestaLista r = b.De(c.editor).TeclaEnLista(c.tecla, Q(" ="));
    EXPECT_EQ(r.accion, c.accion) << c.tecla;
    EXPECT_EQ(r.textoCaja, c.copia ? std::optional<QString>(Q(" =")) : std::nullopt);
  }
  EXPECT_EQ(EditorLineas::CaracterLista('a'), 0);
  EXPECT_EQ(EditorLineas::DobleClicEnLista().accion, AccionLista::TeclaDeLaCaja);
  EXPECT_FALSE(EditorLineas::DobleClicEnLista().textoCaja.has_value());
}

// Entering an equivalence or assignment box lays the column's list over it, holding the box's
// text. Over an empty box nothing is chosen: a list that starts with the blank item shows it,
// the operator lists show no item.
TEST(EditoresLineas, ListaDeCadaColumna) {
  struct Caso {
    ColumnaLinea columna;
    QString texto;
    ListaEnCaja lista;
    QString textoLista;
    QStringList items;
    int actual;
  };
  using Eq = ColumnaEquivalencia;
  using As = ColumnaAsignacion;
  const QStringList archivo{kItemSinCampo, "FECHA", "IMPORTE", "CUIT"};
  const Caso casos[] = {
      {Eq::CampoOrigen, Q(""), ListaEnCaja::Campos, kItemSinCampo, archivo, 0},
      {Eq::Campo, Q(" CUIT "), ListaEnCaja::Campos, Q("CUIT"), archivo, 3},
      {Eq::Operador, Q(""), ListaEnCaja::Operador, Q(""), OperadoresEquivalencia(), -1},
      {Eq::Operador, Q("<>"), ListaEnCaja::Operador, Q("<>"), OperadoresEquivalencia(), 1},
      {Eq::NuevoValor, Q("x"), ListaEnCaja::Ninguna, Q(""), {}, -1},
      {Eq::Valor, Q("x"), ListaEnCaja::Ninguna, Q(""), {}, -1},
      {As::CampoOrigen, Q("   "), ListaEnCaja::CamposArchivo, kItemSinCampo, archivo, 0},
      {As::Campo, Q("FECHA"), ListaEnCaja::CamposArchivo, Q("FECHA"), archivo, 1},
      {As::CampoBase,
       Q(""),
       ListaEnCaja::CamposTablas,
       kItemSinCampo,
       {kItemSinCampo, "VT_CLIENTES.CODIGO"},
       0},
      {As::Operador, Q(""), ListaEnCaja::Operador2, Q(""), OperadoresAsignacion(), -1},
      {As::Valor, Q("x"), ListaEnCaja::Ninguna, Q(""), {}, -1},
  };
  for (const Caso& c : casos) {
    // The box's place in the grid (the list's Tag) and its column come apart, as the window
    // gives them: the column alone chooses the list.
    const CasillaLinea casilla{c.columna, 2};
    const TipoEditor editor = casilla.Editor();
    SCOPED_TRACE(std::to_string(static_cast<int>(editor)) + " column " +
                 std::to_string(std::visit([](auto k) { return static_cast<int>(k); }, c.columna)));
    Banco b;
    const EntradaCaja e = b.De(editor).Entrar(7, casilla, c.texto, {}, false);
    EXPECT_EQ(e.lista, c.lista);
    EXPECT_EQ(e.textoLista, c.textoLista);
    EXPECT_EQ(e.items, c.items);
    EXPECT_EQ(e.actual, c.actual);
    EXPECT_FALSE(e.textoCaja.has_value());  // the box keeps its text until a choice
    if (c.lista != ListaEnCaja::Ninguna) {
      EXPECT_EQ(b.De(editor).Tag(), 7);
    }
  }
}

// Every list of the equivalence and assignment editors writes into the box at every change and
// the line follows at once, as the structure lists do: a choice is kept however the list is
// left.
TEST(EditoresLineas, ClicEnLasListasDeEquivalenciasYAsignaciones) {
  Banco b;
  b.Entrar(kEditorEquiv, 3, Q(""));
  EXPECT_EQ(b.Clic(kEditorEquiv, Q("<>")), Q("<>"));
  EXPECT_EQ(b.e[1].Operador.Recortado(), "<>");
  b.Clic(kEditorEquiv, Q(" ="));
  EXPECT_EQ(b.e[1].Operador.Recortado(), "=");
  b.Entrar(kEditorEquiv, 0, Q(""));
  EXPECT_EQ(b.Clic(kEditorEquiv, Q("FECHA")), Q("FECHA"));
  EXPECT_EQ(b.e[1].Campo_Origen.Recortado(), "FECHA");
  b.Entrar(kEditorAsign, 5, Q(""));
  EXPECT_EQ(b.Clic(kEditorAsign, Q("IMPORTE")), Q("IMPORTE"));
  b.Entrar(kEditorAsign, 6, Q(""));
  b.Clic(kEditorAsign, Q("VT_CLIENTES.CODIGO"));
  b.Entrar(kEditorAsign, 8, Q(""));
  EXPECT_EQ(b.Clic(kEditorAsign, Q(">")), Q(">"));
  ASSERT_EQ(UBound(b.s), 2);
  EXPECT_EQ(b.s[2].Campo_Origen.Recortado(), "IMPORTE");
  EXPECT_EQ(b.s[2].Campo_Base.Recortado(), "VT_CLIENTES.CODIGO");
  EXPECT_EQ(b.s[2].Operador.Recortado(), ">");
  // A name or value box lays no list: a click reaches nothing.
  b.Entrar(kEditorAsign, 9, Q(""));
  EXPECT_FALSE(b.Clic(kEditorAsign, Q("x")).has_value());
}

// A pick writes only into the box its list lies over, and only a change. Nothing is written when
// the list picked is not the one shown, when the page under the list was turned since it was
// laid (its box now shows another line: the pick would land in that line), or when the text
// names what the box holds, case and blanks aside. Each row: the box entered on page 1, the list
// picked, the page its box shows at the pick, the text picked and the box's; what is stored.
TEST(EditoresLineas, EleccionSoloEnLaCajaServidaYSiCambia) {
  struct Caso {
    const char* camino;
    TipoEditor editor;
    int caja;
    ListaEnCaja lista;
    int pagina;
    const char* elegido;
    const char* enLaCaja;
    bool escribe;
  };
  using enum TipoEditor;
  using L = ListaEnCaja;
  const Caso casos[] = {
      {"tipo elegido", Estructura, 9, L::TipoDato, 1, "Fecha", "TEXTO", true},
      {"tipo en otra letra", Estructura, 9, L::TipoDato, 1, "Texto", "TEXTO", false},
      {"formato en otra letra", Estructura, 23, L::Formato, 1, "DDMMAA", "ddmmaa", false},
      {"formato tras pasar la página", Estructura, 23, L::Formato, 2, "DDMMAA", "", false},
      {"lista oculta", Estructura, 9, L::Formato, 1, "DDMMAA", "", false},
      {"operador elegido", Equivalencias, 3, L::Operador, 1, " =", "<>", true},
      {"operador igual con blancos", Equivalencias, 3, L::Operador, 1, " =", "=", false},
      {"operador tras pasar la página", Equivalencias, 38, L::Operador, 2, "<>", "", false},
      {"campo en otra letra", Asignaciones, 0, L::CamposArchivo, 1, "FECHA", "fecha", false},
      {"campo de la base", Asignaciones, 1, L::CamposTablas, 1, "VT_CLIENTES.CODIGO", "", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.camino);
    Banco b;
    EditorLineas& e = b.De(c.editor);
    e.Entrar(c.caja, Casilla(c.editor, c.caja, 1), Q(c.enLaCaja), Q("Fecha"), false);
    const edicion::Lineas antes(b.a);
    const CasillaLinea ahora = Casilla(c.editor, c.caja, c.pagina);
    const std::optional<QString> escrito =
        e.ClicEnLista(c.lista, ahora, Q(c.elegido), Q(c.enLaCaja), false);
    EXPECT_EQ(escrito, c.escribe ? std::optional<QString>(Q(c.elegido)) : std::nullopt);
    EXPECT_EQ(b.a == antes.a && b.e == antes.e && b.s == antes.s, !c.escribe);
  }
}

// Entering a format box whose format its list spells in another case is no change: the line
// keeps the format as stored and nothing is written.
TEST(EditorEstructura, EntrarConFormatoEnOtraLetraNoCambiaLaLinea) {
  struct Caso {
    const char* tipo;
    const char* formato;
  };
  for (const Caso& c : {Caso{"FECHA", "ddmmaa"}, Caso{"NUMÉRICO", "s.dec(coma)"},
                        Caso{"CUIT", "sin guiones"}, Caso{"Cuit", " Con guiones "}}) {
    SCOPED_TRACE(c.formato);
    Banco b;
    b.a[1].Tipo_Dato = Q(c.tipo);
    b.a[1].Formato = Q(c.formato);
    const EntradaCaja e = b.Entrar(kEditorEstructura, 3, Q(c.formato), Q(c.tipo));
    EXPECT_FALSE(e.guardado.has_value());
    EXPECT_EQ(e.textoCaja, vb::Trim(Q(c.formato)));
    EXPECT_EQ(b.a[1].Formato.Texto(), asistente::CampoFijo<20>(Q(c.formato)).Texto());
    EXPECT_TRUE(vb::Iguales(e.textoLista, vb::Trim(Q(c.formato))));
  }
}
