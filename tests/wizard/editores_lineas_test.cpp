#include <gtest/gtest.h>

#include "platform/ui/Dimensiones.h"
#include "platform/ui/Operador.h"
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
};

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
  EntradaCaja e = b.estructura.Entrar(1, Q("TIPO"), Q(""), {}, 1, false);
  EXPECT_EQ(e.textoCaja, Q(""));
  EXPECT_FALSE(e.guardado.has_value());
  e = b.estructura.Entrar(1, Q("TIPO"), Q("Fecha"), {}, 1, false);
  EXPECT_EQ(e.lista, ListaEnCaja::TipoDato);
  EXPECT_EQ(b.estructura.Tag(), 1);
  EXPECT_EQ(e.textoLista, "Fecha");
  EXPECT_FALSE(e.guardado.has_value());  // unchanged: the box stores itself when it is left
  EXPECT_EQ(e.actual, 1);
  // The next empty type box is not given the type the list showed on another line: the list
  // starts on no item and the line stays without a type.
  e = b.estructura.Entrar(5, Q("TIPO"), Q(""), {}, 1, false);
  EXPECT_EQ(e.textoCaja, Q(""));
  EXPECT_EQ(e.textoLista, Q(""));
  EXPECT_EQ(e.actual, -1);
  EXPECT_FALSE(e.guardado.has_value());
  EXPECT_TRUE(b.a[2].Tipo_Dato.EnBlanco());
  // The format list is built for the line entered.
  e = b.estructura.Entrar(3, Q("FORMATO"), Q(""), Q("Fecha"), 1, false);
  EXPECT_EQ(e.lista, ListaEnCaja::Formato);
  EXPECT_EQ(e.items.size(), 6);
  EXPECT_EQ(e.textoCaja, Q("DDMMAAAA"));
  EXPECT_EQ(b.a[1].Formato.Recortado(), "DDMMAAAA");
  b.a[2].Formato = Q("Sin Pto.(2 Dec)");
  e = b.estructura.Entrar(7, Q("FORMATO"), Q("Sin Pto.(2 Dec)"), Q("Numérico"), 1, false);
  EXPECT_EQ(b.a[2].Formato.Recortado(), "Sin Pto.(2 Dec)");
  e = b.estructura.Entrar(11, Q("FORMATO"), Q("DDMMAA"), Q("Autonumerico"), 1, false);
  EXPECT_EQ(e.textoCaja, Q(""));
  EXPECT_TRUE(b.a[3].Formato.EnBlanco());
  // A name or length box hides both lists.
  EXPECT_EQ(b.estructura.Entrar(2, Q("lONGITUD"), Q("8"), {}, 1, false).lista,
            ListaEnCaja::Ninguna);
  // No list is shown over it: a click of a list writes nothing.
  EXPECT_FALSE(b.estructura.ClicEnLista(Q("Fecha"), 1, false).has_value());
}

// A choice with the mouse reaches the line at once.
TEST(EditorEstructura, ClicEnLaListaGuardaLaCaja) {
  Banco b;
  b.estructura.Entrar(1, Q("TIPO"), Q("Fecha"), {}, 1, false);
  EXPECT_EQ(b.estructura.ClicEnLista(Q("Numérico"), 1, false), Q("Numérico"));
  EXPECT_EQ(b.a[1].Tipo_Dato.Recortado(), "Numérico");
}

// A key in a box, by editor: which boxes turn the page on Enter, which move the focus, and the
// page keys that act even after a refused value.
TEST(EditoresLineas, TeclasEnLasCajas) {
  struct Caso {
    TipoEditor editor;
    int caja;
    const char* columna;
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
      {Estructura, 22, "LONGITUD", Q("8"), ui::vbKeyReturn, true, false, false, sig},
      {Estructura, 23, "FORMATO", Q("DDMMAA"), ui::vbKeyReturn, true, false, false, sig},
      // empty: moves instead
      {Estructura, 23, "FORMATO", Q(""), ui::vbKeyReturn, true, false, true, no},
      {Estructura, 21, "TIPO", Q("Texto"), ui::vbKeyReturn, true, false, true, no},
      {Estructura, 22, "LONGITUD", Q("8"), ui::vbKeyDown, true, false, true, no},  // not Enter
      {Estructura, 2, "LONGITUD", Q(""), ui::vbKeyReturn, true, true, false, no},
      // refused, page still
      {Estructura, 2, "LONGITUD", Q(""), ui::vbKeyPageDown, true, true, false, sig},
      {Estructura, 2, "LONGITUD", Q("8"), ui::vbKeyPageUp, false, false, false, ant},
      {Equivalencias, 39, "VALOR", Q(""), ui::vbKeyReturn, true, false, false, sig},
      {Equivalencias, 38, "OPERADOR", Q("="), ui::vbKeyReturn, true, false, true, no},
      {Equivalencias, 3, "OPERADOR", Q("<"), ui::vbKeyReturn, true, true, false, no},
      {Equivalencias, 3, "OPERADOR", Q("<"), ui::vbKeyPageDown, true, true, false, sig},
      {Asignaciones, 39, "VALOR", Q("1"), ui::vbKeyReturn, true, false, false, sig},
      {Asignaciones, 38, "OPERADOR", Q(">"), ui::vbKeyReturn, true, false, true, no},
      {Asignaciones, 0, "CAMPO_ORIGEN", Q("FECHA"), ui::vbKeyPageUp, true, false, true, ant},
      {Asignaciones, 0, "CAMPO_ORIGEN", Q("FECHA"), ui::vbKeyA, false, false, false, no},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(NombreCajas(c.editor).toStdString() + " " + std::to_string(c.caja) + " key " +
                 std::to_string(c.tecla));
    Banco b;
    GuionPrueba guion;
    if (c.error) guion->EsperarMsgBoxQueContiene(Q("Debe informar"), 48, aviso::kTitulo, ui::vbOK);
    const RespuestaTecla r =
        b.De(c.editor).TeclaEnCaja(c.caja, Q(c.columna), c.texto, c.tecla, c.navegacion, 1, false);
    EXPECT_EQ(r.validacion.has_value(), c.navegacion);
    if (r.validacion) {
      EXPECT_EQ(r.validacion->bErrorValidacion, c.error);
    }
    EXPECT_EQ(r.moverFoco, c.mover);
    EXPECT_EQ(r.pagina, c.pagina);
    EXPECT_FALSE(r.lineaInsertada);
  }
}

// Insert acts on a structure name box only.
TEST(EditorEstructura, InsertarSoloEnElNombre) {
  for (const char* columna : {"NOMBRE", "TIPO", "lONGITUD", "FORMATO"}) {
    Banco b;
    const int k = Q(columna).toUpper() == "NOMBRE" ? 4 : 5;
    const RespuestaTecla r =
        b.estructura.TeclaEnCaja(k, Q(columna), Q("x"), ui::vbKeyInsert, false, 1, false);
    const bool nombre = k == 4;
    EXPECT_EQ(r.lineaInsertada, nombre) << columna;
    EXPECT_EQ(UBound(b.a), nombre ? 4 : 3);
    EXPECT_EQ(b.a[2].Nombre_Campo.Recortado(), nombre ? "" : "IMPORTE");
  }
  Banco b;
  EXPECT_FALSE(b.equiv.TeclaEnCaja(0, Q("CAMPO_ORIGEN"), Q("x"), ui::vbKeyInsert, false, 1, false)
                   .lineaInsertada);
}

TEST(EditoresLineas, TeclasEnLasListas) {
  struct Caso {
    TipoEditor editor;
    int tecla;
    AccionLista accion;
    bool copia;
  };
  using enum TipoEditor;
  const Caso casos[] = {
      {Estructura, ui::vbKeyReturn, AccionLista::EnterEnCaja, false},
      {Estructura, ui::vbKeyUp, AccionLista::DejarALaLista, false},
      {Estructura, ui::vbKeyDown, AccionLista::DejarALaLista, false},
      {Estructura, ui::vbKeyTab, AccionLista::Descartar, false},
      {Equivalencias, ui::vbKeyReturn, AccionLista::EnterEnCaja, true},
      {Equivalencias, ui::vbKeyA, AccionLista::Descartar, false},
      {Asignaciones, ui::vbKeyReturn, AccionLista::EnterEnCaja, true},
      {Asignaciones, ui::vbKeyDown, AccionLista::DejarALaLista, false},
      {Asignaciones, ui::vbKeyPageUp, AccionLista::Descartar, false},
  };
  for (const Caso& c : casos) {
    Banco b;
    const RespuestaLista r = b.De(c.editor).TeclaEnLista(c.tecla, Q(" ="));
    EXPECT_EQ(r.accion, c.accion) << c.tecla;
    EXPECT_EQ(r.textoCaja, c.copia ? std::optional<QString>(Q(" =")) : std::nullopt);
  }
  EXPECT_EQ(EditorLineas::CaracterLista('a'), 0);
  EXPECT_EQ(EditorLineas::DobleClicEnLista().accion, AccionLista::EnterEnCaja);
  EXPECT_FALSE(EditorLineas::DobleClicEnLista().textoCaja.has_value());
}

// Entering an equivalence or assignment box lays the column's list over it, holding the box's
// text. Over an empty box nothing is chosen: a list that starts with the blank item shows it,
// the operator lists show no item.
TEST(EditoresLineas, ListaDeCadaColumna) {
  struct Caso {
    TipoEditor editor;
    const char* columna;
    QString texto;
    ListaEnCaja lista;
    QString textoLista;
    QStringList items;
    int actual;
  };
  using enum TipoEditor;
  const QStringList archivo{kItemSinCampo, "FECHA", "IMPORTE", "CUIT"};
  const Caso casos[] = {
      {Equivalencias, "CAMPO_ORIGEN", Q(""), ListaEnCaja::Campos, kItemSinCampo, archivo, 0},
      {Equivalencias, "campo", Q(" CUIT "), ListaEnCaja::Campos, Q("CUIT"), archivo, 3},
      {Equivalencias, "OPERADOR", Q(""), ListaEnCaja::Operador, Q(""), OperadoresEquivalencia(),
       -1},
      {Equivalencias, "OPERADOR", Q("<>"), ListaEnCaja::Operador, Q("<>"), OperadoresEquivalencia(),
       1},
      {Equivalencias, "NUEVO_VALOR", Q("x"), ListaEnCaja::Ninguna, Q(""), {}, -1},
      {Equivalencias, "VALOR", Q("x"), ListaEnCaja::Ninguna, Q(""), {}, -1},
      {Asignaciones, "CAMPO_ORIGEN", Q("   "), ListaEnCaja::CamposArchivo, kItemSinCampo, archivo,
       0},
      {Asignaciones, "CAMPO", Q("FECHA"), ListaEnCaja::CamposArchivo, Q("FECHA"), archivo, 1},
      {Asignaciones,
       "CAMPO_BASE",
       Q(""),
       ListaEnCaja::CamposTablas,
       kItemSinCampo,
       {kItemSinCampo, "VT_CLIENTES.CODIGO"},
       0},
      {Asignaciones, "OPERADOR", Q(""), ListaEnCaja::Operador2, Q(""), OperadoresAsignacion(), -1},
      {Asignaciones, "VALOR", Q("x"), ListaEnCaja::Ninguna, Q(""), {}, -1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.columna);
    Banco b;
    const EntradaCaja e = b.De(c.editor).Entrar(7, Q(c.columna), c.texto, {}, 1, false);
    EXPECT_EQ(NombreLista(e.lista), NombreLista(c.lista));
    EXPECT_EQ(e.textoLista, c.textoLista);
    EXPECT_EQ(e.items, c.items);
    EXPECT_EQ(e.actual, c.actual);
    EXPECT_FALSE(e.textoCaja.has_value());  // the box keeps its text until a choice
    if (c.lista != ListaEnCaja::Ninguna) {
      EXPECT_EQ(b.De(c.editor).Tag(), 7);
    }
  }
}

// Every list of the equivalence and assignment editors writes into the box at every change and
// the line follows at once, as the structure lists do: a choice is kept however the list is
// left.
TEST(EditoresLineas, ClicEnLasListasDeEquivalenciasYAsignaciones) {
  Banco b;
  b.equiv.Entrar(3, Q("OPERADOR"), Q(""), {}, 1, false);
  EXPECT_EQ(b.equiv.ClicEnLista(Q("<>"), 1, false), Q("<>"));
  EXPECT_EQ(b.e[1].Operador.Recortado(), "<>");
  b.equiv.ClicEnLista(Q(" ="), 1, false);
  EXPECT_EQ(b.e[1].Operador.Recortado(), "=");
  b.equiv.Entrar(0, Q("CAMPO_ORIGEN"), Q(""), {}, 1, false);
  EXPECT_EQ(b.equiv.ClicEnLista(Q("FECHA"), 1, false), Q("FECHA"));
  EXPECT_EQ(b.e[1].Campo_Origen.Recortado(), "FECHA");
  b.asign.Entrar(5, Q("CAMPO_ORIGEN"), Q(""), {}, 1, false);
  EXPECT_EQ(b.asign.ClicEnLista(Q("IMPORTE"), 1, false), Q("IMPORTE"));
  b.asign.Entrar(6, Q("CAMPO_BASE"), Q(""), {}, 1, false);
  b.asign.ClicEnLista(Q("VT_CLIENTES.CODIGO"), 1, false);
  b.asign.Entrar(8, Q("OPERADOR"), Q(""), {}, 1, false);
  EXPECT_EQ(b.asign.ClicEnLista(Q(">"), 1, false), Q(">"));
  ASSERT_EQ(UBound(b.s), 2);
  EXPECT_EQ(b.s[2].Campo_Origen.Recortado(), "IMPORTE");
  EXPECT_EQ(b.s[2].Campo_Base.Recortado(), "VT_CLIENTES.CODIGO");
  EXPECT_EQ(b.s[2].Operador.Recortado(), ">");
  // A name or value box lays no list: a click reaches nothing.
  b.asign.Entrar(9, Q("VALOR"), Q(""), {}, 1, false);
  EXPECT_FALSE(b.asign.ClicEnLista(Q("x"), 1, false).has_value());
}
