#pragma once
// What the tree dialog does, without its widgets: the public variables the lookup service sets
// and reads, the load step and the two tree builders (the family tree and the generic tree of
// any code/description statement), the node search, F5's filter, branch checking, accepting and
// cancelling. The window (Lib_FrmCons3Tree) forwards its events here and draws what each call
// answers; tests drive this class.

#include <QItemSelectionModel>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

#include "lookup/ArbolModelo.h"
#include "lookup/DibujoConsulta.h"
#include "lookup/ListaConsulta.h"
#include "platform/vb/Variant.h"

namespace lookup {

// The statement of the family tree: every family the user may see, each with the greatest code
// of the families view that sorts below it and is shorter (its parent), or Null.
QString SentenciaFamilias();

// `sql` narrowed by F5 to the rows whose Descripcion holds `texto` (quotes doubled), the
// condition placed before an ORDER BY tail.
QString SentenciaConDescripcion(const QString& sql, const QString& texto);

// The kinds of change the tree window draws (DibujoConsulta.h).
enum class MuestraArbol {
  Armado,         // a new tree was built: the root shows expanded
  Nodo,           // node `indice`, the selected one, is brought into view
  TextoBusqueda,  // the search box shows `texto`, without running its Change
  FocoArbol,      // the focus goes to the tree
  Ocultar,        // the dialog hides, ending its modal display; accepted when `aceptado`
};
using CambioArbol = CambioConsulta<MuestraArbol>;
using DibujoArbol = std::vector<CambioArbol>;
using RespuestaTeclaArbol = RespuestaTeclaConsulta<MuestraArbol>;

class ArbolConsulta {
 public:
  ArbolConsulta();
  ~ArbolConsulta();
  ArbolConsulta(const ArbolConsulta&) = delete;
  ArbolConsulta& operator=(const ArbolConsulta&) = delete;

  // Public variables, in the dialog's declared order (those the tree does not use are kept for
  // the service, which sets the same set on both dialogs).
  QString Sql;
  QString CampoDevuelto;  // "IDFAMILIA", "IDPOSICION" or "CODIGO"; any other returns nothing
  ColeccionPtr CmpsDevueltos;
  bool CheckBoxes = false;
  QString gConnString;
  vb::Variant ValorDevuelto;
  QString FiltroInicial;
  QString CampoBusqueda;
  bool OrdenarPorLwv = false;
  ColeccionPtr Valores;  // a new collection at every load
  ColeccionPtr Cantidades;
  bool UsaCantidades = false;

  // The load step: runs when the window loads and again for F5.
  DibujoArbol Form_Load();
  DibujoArbol ArmarTreeVFamilias();
  // Removes every node.
  void Form_Unload();

  // Handlers. Key handlers take the virtual-key code and the Shift/Ctrl/Alt mask.
  void CmbSearch_GotFocus(int indice);
  DibujoArbol CmbSearch_Change(int indice, const QString& texto);
  DibujoArbol CmbSearch_Click(int indice, const QString& texto) {
    return CmbSearch_Change(indice, texto);
  }
  RespuestaTeclaArbol CmbSearch_KeyDown(int indice, int KeyCode, int Shift);
  DibujoArbol CmdNueva_Click();
  DibujoArbol CmdAceptar_Click();
  DibujoArbol TreeV_DblClick() { return CmdAceptar_Click(); }
  // After the operator changed the node's check box.
  void TreeV_NodeCheck(int nodo);
  DibujoArbol CmdCancelar_Click();

  // The tree.
  ArbolModelo& Modelo() { return modelo_; }
  const ArbolCodigos& Nodos() const { return modelo_.Nodos(); }
  QItemSelectionModel& Seleccion() { return seleccion_; }
  // The selected node, -1 for none.
  int NodoSeleccionado() const;
  void SeleccionarNodo(int nodo);
  const QString& TextoBusqueda() const { return mTextoBusqueda; }
  int IndiceBusqueda() const { return mIndiceBusqueda; }

 private:
  void ArmarTreeVAutomatico(DibujoArbol& dibujo);
  // The common start of both builders, the rows of `Sql`, and `agregar` for each of them; the
  // tree is shown (into `dibujo`) however the building ends.
  template <typename AgregarFila>
  void Armar(AgregarFila agregar, DibujoArbol& dibujo);
  void ArmarFamilias(DibujoArbol& dibujo);
  // The family tree for a statement that mentions the families view, else the generic tree.
  void Reconstruir(DibujoArbol& dibujo);

  ArbolModelo modelo_;
  QItemSelectionModel seleccion_;

  int mIndiceBusqueda = 0;
  QString mTextoBusqueda;
};

}  // namespace lookup
