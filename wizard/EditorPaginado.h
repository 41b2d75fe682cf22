#pragma once
// One paged line editor of the window (the file structure's, the equivalences' or the
// assignments'): its grid of boxes, its in-place lists, its two page buttons and its page label,
// with its paging and its EditorLineas. It draws a page or a line of its array, turns the page,
// enables its buttons and lays its lists over its boxes; what a box, key or list asks for is
// EditorLineas' answer. The window holds one per TipoEditor and forwards the editor's handlers
// to it; what differs between the editors (the line drawn, the type box of a format list, the
// database fields) is given at construction.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "wizard/CasillasLineas.h"
#include "wizard/EditoresLineas.h"
#include "wizard/Modelo.h"
#include "wizard/Paginacion.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;

namespace asistente {

// Counts the redraws in progress: a box that loses or gets the focus because a redraw disabled
// it is not the operator's doing, and is neither stored nor given a list.
class Redibujando {
 public:
  explicit Redibujando(int& n) : n_(n) { ++n_; }
  ~Redibujando() { --n_; }
  Redibujando(const Redibujando&) = delete;
  Redibujando& operator=(const Redibujando&) = delete;

 private:
  int& n_;
};

class EditorPaginado {
 public:
  // One in-place list: which it is and the window's member that holds its control.
  struct Lista {
    ListaEnCaja lista;
    QComboBox* const* control;
  };
  // The window's controls of the editor. They are created after the editor: it holds the
  // window's members themselves, never a copy of what they held at its construction.
  struct Controles {
    std::vector<QLineEdit*>& cajas;
    std::vector<Lista> listas;
    QPushButton* const& siguiente;
    QPushButton* const& anterior;
    QLabel* const& etiqueta;
  };
  // What the boxes of line `registro` of the editor's array show (VistaDeLinea over that array).
  using VistaDe = std::function<VistaLinea(int registro)>;

  // `redibujando` is the window's count of redraws in progress. `cajasHastaTipo`: how many boxes
  // back from a format box the type box of its line lies (structure only; 0: no format list).
  EditorPaginado(TipoEditor tipo, ValidacionCampos& validacion,
                 const ArregloLineas<TDetalleCampo>& aDetalle, Controles controles, VistaDe vista,
                 int& redibujando, std::function<QStringList()> camposBase = {},
                 int cajasHastaTipo = 0);
  EditorPaginado(const EditorPaginado&) = delete;
  EditorPaginado& operator=(const EditorPaginado&) = delete;

  Paginacion pag;
  EditorLineas lineas;

  std::vector<QLineEdit*>& Cajas() const { return c_.cajas; }
  QLineEdit* Caja(int i) const { return c_.cajas[static_cast<std::size_t>(i)]; }
  // The box that is `objeto`, -1 when none is.
  int IndiceDe(const QObject* objeto) const;
  // What box `indice` shows on the current page: its column and line.
  CasillaLinea CasillaDe(int indice) const { return Casilla(lineas.Tipo(), indice, pag.iPagina); }

  // The current page drawn, and one line of it.
  void DibujarPagina();
  void DibujarLinea(std::int16_t registro);
  // What a stored box asks to be redrawn (nothing after a refusal).
  void Redibujar(const ResultadoValidacion& r);
  // Box `indice` changed by the operator, typed or pasted: its line's boxes enabled as its text
  // asks (EditorLineas::Edicion) before anything is stored, so that Tab or a click finds them.
  void Editada(int indice);
  void Limpiar();

  // The next (previous) page button enabled as the page allows: whether it is.
  bool UltimaPag();
  bool PrimeraPag();
  // The page turned (when its button allows), drawn, and the focus on the page's first box, or
  // on the first box of the last line after a move back.
  void Siguiente();
  void Anterior();
  void Pagina(ComandoPagina c);
  // The page of line `linea` drawn, its buttons set, the focus on its box of column `columna`.
  void MostrarLinea(int linea, int columna);

  // The editor's lists.
  std::vector<QComboBox*> Listas() const;
  bool EsSuya(const QComboBox* lista) const;
  // The box a list serves: the one its editor last laid it over (the list's Tag shows the same);
  // -1 when it never was.
  int CajaServida(const QComboBox* lista) const;
  // Box `indice` entered: its list laid over it (the others hidden), holding what EditorLineas
  // answered, and what the list stored in it redrawn.
  void Entrar(int indice, bool bValidando);
  // The operator picked the item `lista` shows (its Click): what EditorLineas lets the pick
  // write goes into the box the list serves, and its line is redrawn.
  void Elegir(const QComboBox* lista, bool bValidando);

 private:
  // The boxes of a line from its first, `primera`, enabled as `v` says.
  void Habilitar(std::size_t primera, const VistaLinea& v);
  QComboBox* ListaDe(ListaEnCaja l) const;
  ListaEnCaja CualLista(const QComboBox* lista) const;

  Controles c_;
  VistaDe vista_;
  int& redibujando_;
  int cajasHastaTipo_;
  QLineEdit* cubierta_ = nullptr;  // the box the shown list lies over
};

}  // namespace asistente
