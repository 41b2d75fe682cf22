#pragma once
// What the list dialog does, without its widgets: the public variables the lookup service sets
// and reads, the load step that turns a statement into columns, search boxes and rows, and the
// handlers of every key, click and button. The window (Lib_FrmCons3) forwards its events here
// and draws what each call answers; tests drive this class directly.

#include <QItemSelectionModel>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "lookup/ModeloConsulta.h"
#include "platform/ado/Ado.h"
#include "platform/ui/Partes.h"
#include "platform/vb/Variant.h"

namespace lookup {

// The suite's collections of returned values; "none" is a null pointer. Shared, because a caller
// may hold the same collection as the dialog.
using Coleccion = QStringList;
using ColeccionPtr = std::shared_ptr<Coleccion>;

// What the list window shows after a call, one change after another in the order the call met
// them: the window draws them in that order.
enum class MuestraLista {
  Columnas,   // the search boxes and the columns' widths, as Cajas() and the model hold them now
  Medidas,    // the sizes of the last CalcularAncho
  TextoCaja,  // box `indice` shows `texto`, without running its Change
  FocoCaja,   // the focus goes to box `indice`
  FocoLista,  // the focus goes to the list
  Fila,       // row `indice`, the selected one, is scrolled into view
  Ocultar,    // the dialog hides, ending its modal display; accepted when `aceptado`
};
struct CambioLista {
  CambioLista(MuestraLista que, int indice = 0, QString texto = {}, bool aceptado = false)
      : que(que), indice(indice), texto(std::move(texto)), aceptado(aceptado) {}
  MuestraLista que;
  int indice;
  QString texto;
  bool aceptado;
  bool operator==(const CambioLista&) const = default;
};
using DibujoLista = std::vector<CambioLista>;
// The answer of a call that may ask the operator something after it has drawn (the load step
// reports a failing step): its drawing in parts, each drawn before the call goes on.
using PartesLista = ui::Partes<DibujoLista>;

// A key: whether it was used up (a key not used goes on to the control) and what to draw. With
// `recargar` the load step runs once that is drawn, and its answer is drawn in turn: F5 shows the
// box's text before the narrowed statement runs (and maybe reports an error).
struct RespuestaTeclaLista {
  bool usada = false;
  DibujoLista dibujo;
  bool recargar = false;
};

class ListaConsulta {
 public:
  // One search box under each column: box i belongs to column i + 1.
  struct Caja {
    QString Campo;  // the field of its column, as the recordset names it
    QString Texto;
    double Izquierda = 0;  // twips, in the panned area
    double Ancho = 0;
    bool Visible = false;
  };

  // Sizes that CalcularAncho works out, in twips.
  struct Medidas {
    double AnchoLista = 0;
    double AnchoPicFields = 0;
    double AnchoHScroll = 0;
    double MaximoHScroll = 0;
    double AnchoVentana = 0;
  };

  ListaConsulta();
  ~ListaConsulta();
  ListaConsulta(const ListaConsulta&) = delete;
  ListaConsulta& operator=(const ListaConsulta&) = delete;

  // Public variables, in the dialog's declared order.
  vb::Variant StkNivel1;
  vb::Variant StkNivel2;
  vb::Variant StkNivel3;
  vb::Variant StkNivel4;
  QString MuestraStock;
  QString Sql;
  QString CampoDevuelto;
  ColeccionPtr CmpsDevueltos;
  bool CheckBoxes = false;
  QString gConnString;
  vb::Variant ValorDevuelto;
  QString FiltroInicial;
  QString CampoBusqueda;
  bool OrdenarPorLwv = false;
  ColeccionPtr Valores;
  ColeccionPtr Cantidades;
  bool UsaCantidades = false;
  QString ValoresDefault;
  bool CfgUsaConsultaLIKE = false;
  bool GrabarCfg = false;
  bool UsarUDBC = false;

  // Public procedures.
  DibujoLista CalcularAncho();
  void Leer(long& Cdesde, int& Cuantas);
  DibujoLista Encolumnar();
  // 1-based row of the first row (in the list's order) whose cell of column `Clave` (below 1 the
  // main text, else sub-item `Clave`), trimmed, starts with the trimmed text, case ignored; 0.
  long Busqueda(long Clave, const QString& QueValor) const;
  // 1-based index of the first column whose header, trimmed, equals the trimmed text; 0.
  int IndiceColumna(const QString& Columna) const;

  // The load step: runs when the window loads and again for F5 and "&Nueva Busqueda". What each
  // of its steps draws is drawn before the next step runs.
  PartesLista Form_Load();
  // The unload step: saves the widths (when GrabarCfg), drops the rows.
  void Form_Unload();

  // Handlers. Key handlers take the virtual-key code and the Shift/Ctrl/Alt mask.
  void CmbSearch_GotFocus(int indice);
  DibujoLista CmbSearch_Change(int indice, const QString& texto);
  RespuestaTeclaLista CmbSearch_KeyDown(int indice, int KeyCode, int Shift);
  PartesLista CmdNueva_Click();
  RespuestaTeclaLista ListView1_KeyDown(int KeyCode, int Shift);
  DibujoLista ListView1_DblClick();
  void ListView1_ColumnClick(int columna);  // 1-based header index
  DibujoLista CmdAceptar_Click();
  DibujoLista CmdCancelar_Click();
  void CmdTodos_Click();
  void CmdNuevo_Click();
  bool Form_KeyDown(int KeyCode, int Shift);

  // The list.
  ModeloConsulta& Modelo() { return *modelo_; }
  const ModeloConsulta& Modelo() const { return *modelo_; }
  QItemSelectionModel& Seleccion() { return *seleccion_; }
  // The selected row (0-based, in the list's order), -1 for none.
  int FilaSeleccionada() const;
  DibujoLista SeleccionarFila(int fila);

  // The search boxes and the sizes of the last CalcularAncho.
  const std::vector<Caja>& Cajas() const { return cajas_; }
  // The box takes the text and the list follows it, as when the operator types it.
  DibujoLista EstablecerTextoCaja(int indice, const QString& texto);
  // The window shows the width when it next shows the columns (a column added, CalcularAncho).
  void EstablecerAnchoCaja(int indice, double ancho);
  int IndiceBusqueda() const { return mIndiceBusqueda; }
  const Medidas& UltimasMedidas() const { return medidas_; }

  // What the load step worked out from the statement.
  const QString& Tabla() const { return mTabla; }
  const QString& SqlOriginal() const { return mSqlOriginal; }

  // How wide `letras` letters "X" are in the window's font, and the screen's width, in twips.
  // The window sets them from its font and screen; tests set fixed measures.
  std::function<double(int letras)> MedirLetras;
  std::function<double()> AnchoPantalla;

 private:
  void CargarDesdeRecordset();
  QString ValorDeFila(int fila, int k, const QString& anterior) const;
  void CambiarCantidad(int KeyCode, int Shift);
  DibujoLista EscribirEnBusqueda(int KeyCode);
  void InformarFaltante();

  std::unique_ptr<ModeloConsulta> modelo_;
  std::unique_ptr<QItemSelectionModel> seleccion_;
  std::vector<Caja> cajas_;
  Medidas medidas_;
  ado::RecordsetPtr mRs;

  QString mSqlBase;
  QString mOrden;
  QString mSqlOriginal;
  int mIndiceBusqueda = 0;
  bool mEsArticulos = false;
  QString mTabla;
};

}  // namespace lookup
