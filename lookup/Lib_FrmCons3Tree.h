#pragma once
// The tree dialog "Consulta...": the rows of a code/description statement as a tree of codes
// under one root, a search box (F5 narrows the statement), and the buttons "&Aceptar",
// "&Cancelar" and "&Nueva Busqueda". The window forwards its events to ArbolConsulta, where what
// it does lives, and draws the answers.

#include <QDialog>
#include <memory>
#include <vector>

#include "lookup/ArbolConsulta.h"
#include "lookup/DialogoArbol.h"

class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTreeView;

namespace lookup {

class Lib_FrmCons3Tree : public QDialog {
  Q_OBJECT

 public:
  explicit Lib_FrmCons3Tree(QWidget* padre = nullptr);
  ~Lib_FrmCons3Tree() override;

  ArbolConsulta& Arbol() { return arbol_; }

  // The window's load: the load step runs the first time only.
  void Load();
  bool Cargado() const { return cargado_; }
  // The unload step (every node removed); the window is then hidden.
  void Unload();

  // Controls, for tests.
  QTreeView* TreeV() const { return TreeV_; }
  QComboBox* CmbSearch(int indice) const;
  QPushButton* CmdAceptar() const { return CmdAceptar_; }
  QPushButton* CmdCancelar() const { return CmdCancelar_; }
  QPushButton* CmdNueva() const { return CmdNueva_; }

  // A key in the search box, as the window gets it: whether the key was used.
  bool CmbSearch_KeyDown(int indice, int KeyCode, int Shift);

  void reject() override;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  // Draws what a call of the tree answered, in its order.
  void Dibujar(const DibujoArbol& dibujo);
  void MostrarTextoBusqueda(const QString& texto);

  ArbolConsulta arbol_;
  bool cargado_ = false;
  bool sincronizando_ = false;

  QWidget* picFields_ = nullptr;
  QTreeView* TreeV_ = nullptr;
  std::vector<QComboBox*> CmbSearch_;
  QLabel* lblFieldName_ = nullptr;
  QWidget* Frame1_ = nullptr;
  QPushButton* CmdAceptar_ = nullptr;
  QPushButton* CmdCancelar_ = nullptr;
  QPushButton* CmdNueva_ = nullptr;
  QMenu* MNU_Emergente_ = nullptr;
};

// The tree dialog as the lookup service asks for one (see EstablecerFabricaArbol): it loads the
// dialog with what the service set, shows it modally, hands back the answer and unloads it.
std::unique_ptr<DialogoArbol> CrearLib_FrmCons3Tree();

}  // namespace lookup
