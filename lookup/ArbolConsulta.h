#pragma once
// What the tree dialog does, without its widgets: the public variables the lookup service sets
// and reads, the load step and the two tree builders (the family tree and the generic tree of
// any code/description statement), the node search, F5's filter, branch checking, accepting and
// cancelling. The window (Lib_FrmCons3Tree) forwards its events here; tests drive this class.

#include <QItemSelectionModel>
#include <QObject>
#include <QString>
#include <memory>

#include "lookup/ArbolModelo.h"
#include "lookup/ListaConsulta.h"
#include "platform/vb/Variant.h"

namespace lookup {

// The statement of the family tree: every family the user may see, each with the greatest code
// of the families view that sorts below it and is shorter (its parent), or Null.
QString SentenciaFamilias();

// `sql` narrowed by F5 to the rows whose Descripcion holds `texto` (quotes doubled), the
// condition placed before an ORDER BY tail.
QString SentenciaConDescripcion(const QString& sql, const QString& texto);

class ArbolConsulta : public QObject {
  Q_OBJECT

 public:
  explicit ArbolConsulta(QObject* padre = nullptr);
  ~ArbolConsulta() override;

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
  void Form_Load();
  void ArmarTreeVFamilias();
  // Removes every node.
  void Form_Unload();

  // Handlers. Key handlers take the virtual-key code and the Shift/Ctrl/Alt mask and answer
  // whether the key was used up.
  void CmbSearch_GotFocus(int indice);
  void CmbSearch_Change(int indice, const QString& texto);
  void CmbSearch_Click(int indice, const QString& texto) { CmbSearch_Change(indice, texto); }
  bool CmbSearch_KeyDown(int indice, int KeyCode, int Shift);
  void CmdNueva_Click();
  void CmdAceptar_Click();
  void TreeV_DblClick() { CmdAceptar_Click(); }
  // After the operator changed the node's check box.
  void TreeV_NodeCheck(int nodo);
  void CmdCancelar_Click();

  // The tree.
  ArbolModelo& Modelo() { return modelo_; }
  const ArbolCodigos& Nodos() const { return modelo_.Nodos(); }
  QItemSelectionModel& Seleccion() { return seleccion_; }
  // The selected node, -1 for none.
  int NodoSeleccionado() const;
  void SeleccionarNodo(int nodo);
  const QString& TextoBusqueda() const { return mTextoBusqueda; }
  int IndiceBusqueda() const { return mIndiceBusqueda; }

 signals:
  // The node became the selected one and must be brought into view.
  void nodoMostrado(int nodo);
  // A new tree was built: the root shows expanded.
  void arbolArmado();
  // The dialog set the search box's text itself (the window shows it without running Change).
  void textoBusquedaCambiado(const QString& texto);
  void enfocarArbol();
  // Accept or cancel: the dialog hides, ending its modal display.
  void ocultar(bool aceptado);

 private:
  void ArmarTreeVAutomatico();
  // The common start of both builders, the rows of `Sql`, and `agregar` for each of them.
  template <typename AgregarFila>
  void Armar(AgregarFila agregar);
  // The family tree for a statement that mentions the families view, else the generic tree.
  void Reconstruir();

  ArbolModelo modelo_;
  QItemSelectionModel seleccion_;

  int mIndiceBusqueda = 0;
  QString mTextoBusqueda;
};

}  // namespace lookup
