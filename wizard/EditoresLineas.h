#pragma once
// What the keys and in-place lists of the three paged line editors do (file structure,
// equivalences, assignments), decided without widgets: which list is laid over an entered box
// and what it holds, what a key in a box or a list asks for (validate and store, move the focus,
// turn the page, insert a line), and what a choice in a list writes into its box. One in-place
// list mechanism serves the three editors; the window shows the list, moves the focus and runs
// the page commands it is told to.

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

#include "wizard/CasillasLineas.h"
#include "wizard/Modelo.h"
#include "wizard/ValidacionCampos.h"

namespace asistente {

// The in-place lists, by the control that shows them.
enum class ListaEnCaja {
  Ninguna,
  TipoDato,       // CmbTipoDato (structure)
  Formato,        // CmbFormato (structure)
  Campos,         // CmbCampos (equivalences: file fields)
  Operador,       // CmbOperador (equivalences)
  CamposArchivo,  // CmbCamposArchivo (assignments: file fields)
  CamposTablas,   // CmbCamposTablas (assignments: database fields)
  Operador2,      // CmbOperador2 (assignments)
};

// Fixed lists.
const QStringList& TiposDato();  // "Texto", "Fecha", "Numérico", "Cuit", "Autonumerico"
const QStringList& OperadoresEquivalencia();  // " =", "<>", four blanks
const QStringList& OperadoresAsignacion();    // "=", "<>", ">=", "<=", ">", "<"

// The format list of a line by its type (case ignored): its items, the text it starts with
// (none: the list keeps its text) and whether the format box is emptied instead.
struct ListaFormatos {
  QStringList items;
  std::optional<QString> texto;
  bool vaciarCaja = false;
};
ListaFormatos FormatosDeTipo(const QString& tipo, const QString& textoFormato);

// The item a list laid over a box starts on: the one its text names (blanks and case aside), -1
// when none does. An empty text chooses nothing: only a list whose first item is the blank one
// starts there, which is the same absence of a choice.
int ItemInicial(const QStringList& items, const QString& texto);

// Page commands an editor asks the window to run.
enum class ComandoPagina { Ninguno, Siguiente, Anterior };

// Entering a box: the list to lay over it (the others hidden; Ninguna hides them all), its items
// when rebuilt, its text, and what the box then holds when the list wrote into it. A box whose
// text the list changed has been stored (silently) already: `guardado` says how, for the redraw.
struct EntradaCaja {
  ListaEnCaja lista = ListaEnCaja::Ninguna;
  bool reconstruida = false;
  QStringList items;
  QString textoLista;
  int actual = -1;  // the item the list starts on (ItemInicial)
  std::optional<QString> textoCaja;
  std::optional<ResultadoValidacion> guardado;
};

// A key in a box: what validation said, and what the window does next.
struct RespuestaTecla {
  std::optional<ResultadoValidacion> validacion;  // the box was validated with messages
  bool moverFoco = false;                         // move the focus as the key asks
  ComandoPagina pagina = ComandoPagina::Ninguno;  // run this page command afterwards
  bool lineaInsertada = false;                    // Insert: redraw the page, focus stays
};

// A key in a list.
enum class AccionLista {
  Descartar,      // the key is dropped (KeyCode 0)
  DejarALaLista,  // Up and Down move through the list
  TeclaDeLaCaja,  // the key is the box's (Enter, the page keys): the box's key handling runs,
                  // for the box in the list's Tag
};
struct RespuestaLista {
  AccionLista accion = AccionLista::Descartar;
  std::optional<QString> textoCaja;  // the box takes this text first (untrimmed)
};

class EditorLineas {
 public:
  // `camposBase` fills the assignments' database-field list (the chosen tables' columns); the
  // file-field lists come from the structure lines that `validacion` stores into.
  EditorLineas(TipoEditor tipo, ValidacionCampos& validacion,
               const ArregloLineas<TDetalleCampo>& aDetalle,
               std::function<QStringList()> camposBase = {})
      : tipo_(tipo),
        validacion_(validacion),
        aDetalle_(aDetalle),
        camposBase_(std::move(camposBase)) {}

  TipoEditor Tipo() const { return tipo_; }

  // GotFocus of box `indice` of the grid, which shows `casilla`. `textoTipoLinea` is the text of
  // the type box of the same line (structure formats only). `bValidando` serves the storing of
  // the box.
  EntradaCaja Entrar(int indice, const CasillaLinea& casilla, const QString& textoCaja,
                     const QString& textoTipoLinea, bool bValidando);

  // The text of box `casilla` changed by the operator (typed or pasted), not stored yet: how its
  // line's boxes show then, for a box whose text decides that (a structure name); else nothing.
  std::optional<VistaLinea> Edicion(const CasillaLinea& casilla, const QString& texto) const;

  // KeyDown of box `indice`, showing `casilla` (also run by a list for the box in its Tag).
  // `esNavegacion` is the key library's answer for `keyCode`.
  RespuestaTecla TeclaEnCaja(int indice, const CasillaLinea& casilla, const QString& textoCaja,
                             int keyCode, bool esNavegacion, bool bValidando);

  // KeyDown of the shown list, holding `textoLista`. A list laid over a box answers the keys
  // the box answers (Enter, the page keys) as the box does.
  RespuestaLista TeclaEnLista(int keyCode, const QString& textoLista) const;
  // KeyPress of any list: nothing is typed into it.
  static int CaracterLista(int /*keyAscii*/) { return 0; }
  // DblClick of the shown list: the box's Enter handling on the box's own text.
  static RespuestaLista DobleClicEnLista() { return {AccionLista::TeclaDeLaCaja, std::nullopt}; }

  // Click of list `lista`: the operator picked `textoLista` in it (what a pick is: ui::AlElegir).
  // The text goes into the box the list serves and is stored at once (silently), so that a pick
  // is kept however the list is then left. Nothing is written (nullopt) when `lista` is not the
  // list shown, when the box it was laid over shows another line now (`casillaAhora`: a page
  // drawn since), or when the text names what the box holds (`textoCaja`) already, case and
  // blanks aside: "TEXTO" is the type "Texto".
  std::optional<QString> ClicEnLista(ListaEnCaja lista, const CasillaLinea& casillaAhora,
                                     const QString& textoLista, const QString& textoCaja,
                                     bool bValidando);

  // The list shown over a box, Ninguna when none is.
  ListaEnCaja Mostrada() const { return lista_; }
  // The box the shown list serves (its Tag), -1 when none was laid yet.
  int Tag() const { return tag_; }
  // The box list `l` was last laid over (its Tag), -1 when it never was.
  int TagDe(ListaEnCaja l) const { return servidas_[static_cast<std::size_t>(l)].indice; }

 private:
  // The box a list was laid over: its place in the grid and what it showed then.
  struct Servida {
    int indice = -1;
    CasillaLinea casilla;
  };
  ResultadoValidacion Guardar(const CasillaLinea& casilla, const QString& texto, bool bValidando);
  EntradaCaja Colocar(ListaEnCaja lista, QStringList items, int indice, const CasillaLinea& casilla,
                      const QString& textoCaja);
  void Servir(ListaEnCaja l, int indice, const CasillaLinea& casilla) {
    tag_ = indice;
    servidas_[static_cast<std::size_t>(l)] = {indice, casilla};
  }

  TipoEditor tipo_;
  ValidacionCampos& validacion_;
  const ArregloLineas<TDetalleCampo>& aDetalle_;
  std::function<QStringList()> camposBase_;
  ListaEnCaja lista_ = ListaEnCaja::Ninguna;
  int tag_ = -1;
  std::array<Servida, 8> servidas_{};  // by ListaEnCaja
};

}  // namespace asistente
