#pragma once
// The wizard's one window: the seven steps that edit one interface definition, its toolbar, the
// three paged line editors and the filter grid. Handlers keep the names the suite gave them and
// run nested, as the runtime ran them: setting a tab, an option or a check box in code runs its
// handler inside the caller, once, and only on a change of value. No exception leaves a Qt event
// handler (Guardia).
//
// The code is split by what it holds:
//   FrmTA_InterfacesControles.cpp  the controls of every step and their places
//   FrmTA_InterfacesInicio.cpp     start-up, reset, drawing of EstadoAsistente, keys, end,
//                                  predefined rows
//   FrmTA_InterfacesPasos.cpp      the steps and their buttons, the header step's handlers
//   FrmTA_InterfacesPaginas.cpp    the catalogue, the field lists and the editors' paging handlers
//                                  (each editor is an EditorPaginado)
//   FrmTA_InterfacesEventos.cpp    the controls' signals bound to the handlers
//   FrmTA_InterfacesEditores.cpp   the field validation, the line editors and their lists
//   FrmTA_InterfacesFiltros.cpp    the filter grid and its editors
//   FrmTA_InterfacesComandos.cpp   the toolbar commands: the whole-definition checks, saving,
//                                  deleting, loading and reporting a definition, the header
//                                  controls' side of it, the automatic definition

#include <QMainWindow>
#include <QPointer>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "db/DB_Dll.h"
#include "platform/ado/Ado.h"
#include "platform/ui/Operador.h"
#include "wizard/AlmacenInterfaces.h"
#include "wizard/ComandosBarra.h"
#include "wizard/EditorPaginado.h"
#include "wizard/EstadoAsistente.h"
#include "wizard/Modelo.h"
#include "wizard/Paginacion.h"
#include "wizard/ReinicioAsistente.h"

// The editing of the boxes, lists and filter grid.
#include "wizard/EditoresLineas.h"
#include "wizard/ListasCampos.h"
#include "wizard/RejillaFiltros.h"
#include "wizard/ValidacionCampos.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;
class QToolButton;

namespace pradvel {
class Pradvel;
}

namespace asistente {

enum class ControlFormato;
enum class PasoOtroSeparador;

// An option button as the runtime had it: a click only selects it, and the group's exclusion is
// the window's own (so that a group may have none selected).
class BotonOpcion : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  void nextCheckState() override {
    if (!isChecked()) setChecked(true);
  }
};

class FrmTA_Interfaces : public QMainWindow {
 public:
  explicit FrmTA_Interfaces(QWidget* padre = nullptr);
  ~FrmTA_Interfaces() override;

  // ---- Start-up, reset, state (Inicio) ----
  void Form_Load();
  void AbrirRecordset(const QString& TablaActiva);
  void Inicializa();
  void InicializaDetalle();
  void DetalleOn(bool Activar);
  void Form_KeyDown(int KeyCode, int Shift);
  void Form_Unload();
  void EstructuraModeloVtas();

  // ---- Steps and header (Pasos) ----
  void SSTab1_Click(int TabAnterior);
  void CmdSiguiente_Click();
  void CmdAnterior_Click();
  void CmdTerminar_Click();
  bool ValidaTab(int QueTab);
  void ImgHelp_Click();
  void OptExporta_Click(int Index);
  void OptTipoDatos_Click(int Index);
  void OptSeparadores_Click(int Index);
  void ChkOtroSeparador_Click();
  void chkAvanzado_Click();
  void txtFields_GotFocus(int Index);
  void txtFields_KeyDown(int Index, int& KeyCode, int Shift);
  void txtFields_KeyPress(int Index, int& KeyAscii);
  void txtFields_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void ConsultarCampo();

  // ---- Catalogue, field lists, paging (Paginas) ----
  void Cargar_Tablas();
  void InsertarCampos_Archivo(QComboBox* Combo, bool ConBlanco);
  void InsertarCampos_Base();
  void Cargar_CamposTablas();
  void Brw_DisplayLineas();
  void Equiv_DisplayLineas();
  void Asign_DisplayLineas();
  void Brw_DisplayLinea(std::int16_t Registro);
  void Equiv_DisplayLinea(std::int16_t RegistroEquiv);
  void Asign_DisplayLinea(std::int16_t RegistroAsign);
  bool BRW_UltimaPag();
  bool Equiv_UltimaPag();
  bool Asign_UltimaPag();
  bool BRW_PrimeraPag();
  bool Equiv_PrimeraPag();
  bool Asign_PrimeraPag();
  void Brw_LimpiaTxt();
  void Equiv_LimpiaTxt();
  void Asign_LimpiaTxt();
  void CmdAvPag_Click();
  void CmdRetPag_Click();
  void CmdAvPagina_Click();
  void CmdRetPagina_Click();
  void CmdAvancePagina_Click();
  void CmdRetrocesoPagina_Click();

  // ---- Validation, grid, loading, saving, report, editor keys ----
  void Campo_Valida(QWidget* Control, int Index, bool MostrarMensaje);
  void InicializaGrid();
  void Pradvel1_ClickBoton(QString& Boton);
  void ModificarInterface();
  void Cargar_Interface();
  void GrabarInterface();
  bool Datosvalidos();
  bool SQLAvanzado_Valido();
  void ReporteInterface(const QString& Nombre);
  void brwtxt_KeyDown(int Index, int& KeyCode, int Shift);
  void EquivTxt_KeyDown(int Index, int& KeyCode, int Shift);
  void BrwAsignaCta_KeyDown(int Index, int& KeyCode, int Shift);

  // ---- Storage and commands (Comandos) ----
  void CmdCrearDefault_Click();
  // The definition as the window holds it: the header controls' values, the line arrays, the
  // selected tables (also into aTablasActualiza) and the filter grid's rows.
  DefinicionInterface DefinicionEnVentana();
  // The name the name box's text gives (NombreInterface): what Enter, F9's check and save, a
  // load, F4 and F7 all take, so that what is saved is found again with the same text.
  QString NombreDeCaja() const;
  // The header controls' values for a save, and the header controls set from a stored header.
  ValoresCabecera ValoresDeCabecera();
  void MostrarCabecera(const CabeceraInterface& c);
  // The filter grid's rows, which MSFlexGrid1 mirrors; and the grid refilled from stored rows.
  const RejillaFiltros& Rejilla() const { return rejilla_; }
  void PonerFiltros(const std::vector<FilaFiltro>& filas);

  // ---- Controls (names as designed; arrays indexed from 0) ----
  pradvel::Pradvel* Pradvel1 = nullptr;
  QTabWidget* SSTab1 = nullptr;
  QPushButton* CmdAnterior = nullptr;
  QPushButton* CmdSiguiente = nullptr;
  QPushButton* CmdTerminar = nullptr;
  std::vector<QLabel*> lblTitulo;  // elements 2, 5, 6, 7, 8 exist
  std::vector<QLabel*> lblPaso;    // the title of each step
  // step 0
  std::vector<BotonOpcion*> OptExporta;
  std::vector<QWidget*> txtFields;  // 0..2 QLineEdit, 3 QPlainTextEdit
  QLabel* lblNombre = nullptr;
  QLabel* lblArchivo = nullptr;
  QGroupBox* Frame1 = nullptr;
  std::vector<BotonOpcion*> OptTipoDatos;
  QGroupBox* FrmSeparadores = nullptr;
  std::vector<BotonOpcion*> OptSeparadores;
  QCheckBox* ChkOtroSeparador = nullptr;
  QComboBox* CmbCalificador = nullptr;
  QCheckBox* chkAvanzado = nullptr;
  // step 1
  std::vector<QLineEdit*> brwtxt;
  QComboBox* CmbTipoDato = nullptr;
  QComboBox* CmbFormato = nullptr;
  QPushButton* CmdAvPag = nullptr;
  QPushButton* CmdRetPag = nullptr;
  QLabel* lblPagina = nullptr;
  // step 2
  QListWidget* LstTablas = nullptr;
  QPushButton* CmdCrearDefault = nullptr;
  // step 3
  QGroupBox* FrmEquivalencias = nullptr;
  std::vector<QPushButton*> CmdTitulo;  // heads of the equivalence and assignment columns
  std::vector<QLineEdit*> EquivTxt;
  QComboBox* CmbCampos = nullptr;
  QComboBox* CmbOperador = nullptr;
  QPushButton* CmdAvPagina = nullptr;
  QPushButton* CmdRetPagina = nullptr;
  QLabel* lblPagina2 = nullptr;
  QToolButton* ImgHelp = nullptr;
  QGroupBox* FrmHelp = nullptr;
  QLabel* lblHelp = nullptr;
  // step 4
  std::vector<QLineEdit*> BrwAsignaCta;
  QComboBox* CmbCamposArchivo = nullptr;
  QComboBox* CmbCamposTablas = nullptr;
  QComboBox* CmbOperador2 = nullptr;
  QPushButton* CmdAvancePagina = nullptr;
  QPushButton* CmdRetrocesoPagina = nullptr;
  QLabel* lblPagina3 = nullptr;
  // step 5
  QTableWidget* MSFlexGrid1 = nullptr;
  QLineEdit* TxtEdit = nullptr;
  QComboBox* CmbFltCampos = nullptr;
  QComboBox* CmbFltOperadores = nullptr;
  QComboBox* CmbFltOperadoresLogicos = nullptr;
  QGroupBox* FrmAvanzado1 = nullptr;
  QPlainTextEdit* TXTAVANZADO = nullptr;
  // step 6
  QLabel* lblFormato = nullptr;
  QLabel* lblFormatoAyuda = nullptr;
  QLabel* lblCondicion = nullptr;
  QLabel* lblCondicionAyuda = nullptr;

  // ---- State ----
  ArregloLineas<TDetalleCampo> aDetalle{1};
  ArregloLineas<TEquivalencia> aEquivalencias{1};
  ArregloLineas<TAsignacionCampo> aAsignaciones{1};
  std::vector<TTablaSistema> aTablas{1};
  QStringList aTablasActualiza;
  QStringList aCamposTablas;
  ado::RecordsetPtr rsInterface;
  std::shared_ptr<ado::adox::Catalog> catBase;
  // Modes, toolbar states and step buttons; the handlers forward their commands to it and draw
  // what it answers.
  EstadoAsistente estado_;
  bool& bNuevo = estado_.modos.bNuevo;
  bool& bModifica = estado_.modos.bModifica;
  bool& bBorrar = estado_.modos.bBorrar;
  bool bValidando = false;
  bool bErrorValidacion = false;
  int iTxtFieldsActual = kSinCajaRecordada;
  QString sTablaInterfaces;

  // Runs a handler's body so that no exception leaves it: the runtime's error is shown with the
  // standard message of its number, anything else as an unexpected error, under the
  // application's title; the program goes on.
  static void Guardia(const std::function<void()>& cuerpo);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;

 private:
  void CrearControles();
  void CrearPaso0(QWidget* p);
  void CrearPaso1(QWidget* p);
  void CrearPaso2(QWidget* p);
  void CrearPaso3(QWidget* p);
  void CrearPaso4(QWidget* p);
  void CrearPaso5(QWidget* p);
  void CrearPaso6(QWidget* p);
  // The five column heads of the equivalence or assignment grid (elements of CmdTitulo).
  void Cabezas(QWidget* p, const int (&elementos)[5], const char* const (&textos)[5],
               const char* const (&ayudas)[5], const int (&x)[5], const int (&w)[5], int top);
  void Conectar();
  // Shows a message the core answered; the operator's answer.
  static int Avisar(const AvisoOperador& a);
  // Selects option `i` of a group that may have none selected, clearing the others.
  static void ExcluirOpciones(const std::vector<BotonOpcion*>& grupo, int i);
  // What the core's answers name, as this window's controls.
  vb::Paso PasoDeEntrada(EntradaPaso e, int paso);
  std::vector<QWidget*> ControlesDeFormato(ControlFormato c);
  // The structure step's length column (its head and boxes) hidden, each type box over its
  // length box (a delimited file's, while no refused length is to be corrected), or shown.
  void ColumnaLongitud(bool ocultas);
  std::vector<vb::Paso> PasosDeSeparador(const std::vector<PasoOtroSeparador>& orden);
  // The six page buttons enabled as their grids' pages allow.
  void BotonesPagina();
  // A new definition: no line, no filter row of the one shown before is kept.
  void VaciarLineas();
  void Cerrar();
  // Storage and commands.
  void MostrarDefinicion(const DefinicionInterface& d);
  void FalloDeCarga(const QString& mensaje);
  void EnfocarCaja(const QString& dataField);
  bool LineasValidas();
  // The file type the options show, the one reading of it in the window: fixed-width when its
  // option is selected, else delimited (as a load takes any stored type but "F").
  bool AnchoFijo() const { return OptTipoDatos[1]->isChecked(); }
  // The advanced SQL text checked; a refusal is shown, its word selected, its box focused.
  std::optional<RechazoSQL> RechazarSQL();
  void MostrarLinea(int paso, int linea, int columna);

  // The key press last forwarded to the toolbar and the control that received it first.
  const QEvent* teclaEnviada_ = nullptr;
  QPointer<QWidget> receptorTecla_;
  bool terminando_ = false;

  // ---- Editing of the boxes, the line editors' lists and the filter grid ----
  //   FrmTA_InterfacesEditores.cpp  Campo_Valida and the three line editors with their lists
  //   FrmTA_InterfacesFiltros.cpp   the filter grid and its in-place editors
 public:
  void brwtxt_GotFocus(int Index);
  void brwtxt_KeyPress(int Index, int& KeyAscii);
  void brwtxt_LostFocus(int Index);
  void brwtxt_MouseDown(int Index, int Button, int Shift, float X, float Y);
  // The operator changed the box's text, typed or pasted.
  void brwtxt_Change(int Index);
  void EquivTxt_GotFocus(int Index);
  void EquivTxt_KeyPress(int Index, int& KeyAscii);
  void EquivTxt_LostFocus(int Index);
  void EquivTxt_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void BrwAsignaCta_GotFocus(int Index);
  void BrwAsignaCta_KeyPress(int Index, int& KeyAscii);
  void BrwAsignaCta_LostFocus(int Index);
  // The in-place lists of the three editors (CmbTipoDato, CmbFormato, CmbCampos, CmbOperador,
  // CmbCamposArchivo, CmbCamposTablas, CmbOperador2) share one set of handlers; each finds the
  // box it serves by its Tag.
  void Lista_Click(QComboBox* Lista);
  void Lista_KeyDown(QComboBox* Lista, int& KeyCode, int Shift);
  void Lista_KeyPress(QComboBox* Lista, int& KeyAscii);
  void Lista_DblClick(QComboBox* Lista);
  // The filter grid and its editors (TxtEdit and the three filter combos).
  void MSFlexGrid1_KeyDown(int& KeyCode, int Shift);
  void MSFlexGrid1_KeyPress(int& KeyAscii);
  void MSFlexGrid1_DblClick();
  void MSFlexGrid1_GotFocus();
  void MSFlexGrid1_LeaveCell(int Fila, int Columna);
  void TxtEdit_KeyDown(int& KeyCode, int Shift);
  void TxtEdit_KeyPress(int& KeyAscii);
  void CmbFlt_KeyDown(QComboBox* Combo, int& KeyCode, int Shift);
  void CmbFlt_KeyPress(QComboBox* Combo, int& KeyAscii);
  // Opens the editor of the current column over the current cell, started by `KeyAscii`.
  void MsflexGridEdt(int KeyAscii);
  // An editing key typed in the open editor `Edt`.
  void EditKeyCode(QWidget* Edt, int KeyCode, int Shift);
  // The filter grid's cell text ("" for a cell without one).
  QString TextMatrix(int Fila, int Columna) const;

 private:
  void ConectarEditores();
  void ConectarFiltros();
  // The three editors built over the window's line arrays and controls.
  std::array<EditorPaginado, 3> Editores();
  EditorPaginado& Editor(TipoEditor t) { return editores_[indice(t)]; }
  // The editor whose list `lista` is, nullptr when none is.
  EditorPaginado* EditorDeLista(const QComboBox* lista);
  void EntrarCaja(EditorPaginado& e, int Index);
  void SalirCaja(EditorPaginado& e, int Index);
  void GuardarEdicionEnCurso();
  void TeclaCaja(EditorPaginado& e, int Index, int& KeyCode);
  // What a key or double click in list `Lista` of `e` asked for.
  void RespuestaDeLista(EditorPaginado& e, QComboBox* Lista, const RespuestaLista& r, int& KeyCode);
  void NombreValidado(const ResultadoNombre& r);
  void AvisoValidacion(const ResultadoValidacion& r);
  // Puts on the controls what the state changed, in its order.
  void Dibujar(const Dibujo& d);
  QStringList CamposBaseElegidos();
  ado::adox::Catalog& CatalogoBase();
  void MostrarRejilla();
  QWidget* EditorFiltroWidget(EditorFiltro e) const;
  void CerrarEditoresFiltro();

  ListaCamposBase camposBase_;
  ValidacionCampos validacion_{
      aDetalle, aEquivalencias, aAsignaciones,
      [](const QString& nombre, const ado::RecordsetPtr& rs) {
        return AlmacenInterfaces(gDB_Dll(), ui::operador()).BuscarNombre(nombre, rs).Alcanzado();
      },
      [this] { return AnchoFijo(); }};
  // The paged editors, indexed by TipoEditor.
  std::array<EditorPaginado, 3> editores_ = Editores();

 public:
  // Each editor's paging (iLineasDetalle/iTopeDetalle/iCamposDetalle/iPaginaDetalle and their
  // twins).
  Paginacion& pagDetalle = Editor(TipoEditor::Estructura).pag;
  Paginacion& pagEquiv = Editor(TipoEditor::Equivalencias).pag;
  Paginacion& pagAsign = Editor(TipoEditor::Asignaciones).pag;

 private:
  RejillaFiltros rejilla_;
  int redibujando_ = 0;
  // The name as stored of the definition the window shows, "" when it shows none: only that
  // definition is saved as a modification, and a modification replaces it and no other. The modes
  // alone would let a name another operator stored after this one named it new be taken for a
  // modification at the check before a save.
  QString nombreCargado_;
  // The stored name picked from the list of names (ConsultarCampo), while the Enter it runs
  // validates and loads it; "" otherwise.
  QString elegido_;
};

// The one window of the run, once created (nullptr before and after).
FrmTA_Interfaces* VentanaPrincipal();

}  // namespace asistente
