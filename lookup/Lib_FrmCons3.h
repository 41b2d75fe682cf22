#pragma once
// The list dialog "Consulta...": the rows of one statement in a grid with a search box under each
// column, the buttons "&Aceptar", "&Cancelar", "&Nueva Busqueda", "&Marcar" and "N&uevo". The
// window forwards its events to ListaConsulta, where what it does lives, and draws the answers.

#include <QDialog>
#include <vector>

#include "lookup/ListaConsulta.h"

class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QTableView;

namespace lookup {

class Lib_FrmCons3 : public QDialog {
  Q_OBJECT

 public:
  explicit Lib_FrmCons3(QWidget* padre = nullptr);
  ~Lib_FrmCons3() override;

  ListaConsulta& Lista() { return lista_; }

  // The window's load: the load step runs the first time only (Form_Load runs again on its own
  // for F5 and "&Nueva Busqueda").
  void Load();
  bool Cargado() const { return cargado_; }
  // The unload step (widths saved, rows dropped); the window is then hidden.
  void Unload();

  // Controls, for the lookup service's pickers and for tests.
  QTableView* ListView1() const { return ListView1_; }
  QComboBox* CmbSearch(int indice) const;
  int CantidadCajas() const { return static_cast<int>(CmbSearch_.size()); }
  QPushButton* CmdAceptar() const { return CmdAceptar_; }
  QPushButton* CmdCancelar() const { return CmdCancelar_; }
  QPushButton* CmdNueva() const { return CmdNueva_; }
  QPushButton* CmdTodos() const { return CmdTodos_; }
  QScrollBar* HScroll1() const { return HScroll1_; }
  // The list's width in twips.
  double AnchoLista() const;
  // The window's width in twips.
  void EstablecerAncho(double twips);

  // The keys of a search box and of the list, as the window gets them: whether the key was used.
  bool CmbSearch_KeyDown(int indice, int KeyCode, int Shift);
  bool ListView1_KeyDown(int KeyCode, int Shift);

  void reject() override;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  void showEvent(QShowEvent* evento) override;

 private:
  // Draws what a call of the list answered, in its order.
  void Dibujar(const DibujoLista& dibujo);
  // Draws each part as the call hands it over, before the call goes on.
  void Dibujar(PartesLista partes);
  // A key's answer drawn, the load step run and drawn after it when it asks: whether it was used.
  bool Responder(const RespuestaTeclaLista& respuesta);
  void MostrarColumnas();
  void MostrarTextoCaja(int indice, const QString& texto);
  void MostrarMedidas();
  void Form_Resize();
  QComboBox* CrearCaja(int indice);
  int IndiceDeCaja(const QObject* objeto) const;

  ListaConsulta lista_;
  bool cargado_ = false;
  bool sincronizando_ = false;

  QLabel* Label1_ = nullptr;
  QPushButton* CmdTodos_ = nullptr;
  QPushButton* CmdNuevo_ = nullptr;
  QWidget* marco_ = nullptr;      // clips the panned area
  QWidget* picFields_ = nullptr;  // the list and its search boxes, panned by HScroll1
  QTableView* ListView1_ = nullptr;
  std::vector<QComboBox*> CmbSearch_;
  QScrollBar* HScroll1_ = nullptr;
  QWidget* Frame1_ = nullptr;
  QPushButton* CmdAceptar_ = nullptr;
  QPushButton* CmdCancelar_ = nullptr;
  QPushButton* CmdNueva_ = nullptr;
  double anchoAceptar_ = 1695;  // twips; halved on narrow picker windows
  double anchoCancelar_ = 1695;
};

}  // namespace lookup
