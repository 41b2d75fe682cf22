// The toolbar's commands and what they do with the definition the window holds: the checks of a
// whole definition before it is saved, saving, deleting, loading and reporting it, the header
// controls' side of a definition (what they hold for a save, what a loaded header sets in them),
// and the automatic definition from the columns of the chosen tables. Which command a button
// names, the commands' questions and messages, the order of the checks and what an outcome asks
// of the window are ComandosBarra's; the checks themselves RevisionDefinicion's; the storage
// (statements, transaction, messages of a failed save) AlmacenInterfaces'; what the header's
// values mean CabeceraControles'.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCursor>

#include "core/ModGlobal.h"
#include "db/DB_Dll.h"
#include "platform/tarnelo/Tarnelo.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Error.h"
#include "platform/vb/Programa.h"
#include "platform/vb/Texto.h"
#include "wizard/AlmacenInterfaces.h"
#include "wizard/CabeceraControles.h"
#include "wizard/ComandosBarra.h"
#include "wizard/DefinicionAutomatica.h"
#include "wizard/EditoresLineas.h"
#include "wizard/FrmTA_Interfaces.h"
#include "wizard/ReporteInterface.h"
#include "wizard/RevisionDefinicion.h"
#include "wizard/SentenciasInterfaces.h"
#include "wizard/ValidacionCampos.h"

namespace asistente {

namespace {

// Raises a window flag for a scope and lowers it when the scope ends, however it ends.
class Bandera {
 public:
  explicit Bandera(bool& flag) : flag_(flag) { flag_ = true; }
  ~Bandera() { flag_ = false; }
  Bandera(const Bandera&) = delete;
  Bandera& operator=(const Bandera&) = delete;

 private:
  bool& flag_;
};

int IndiceNombre(const std::vector<QWidget*>& txtFields) {
  return tarnelo::gControles().IndiceControl(QStringLiteral("NOMBRE"), txtFields);
}

QWidget* CajaSQL(const std::vector<QWidget*>& txtFields) {
  return txtFields[static_cast<std::size_t>(
      tarnelo::gControles().IndiceControl(QStringLiteral("SQLAvanzado"), txtFields))];
}

}  // namespace

int FrmTA_Interfaces::Avisar(const AvisoOperador& a) {
  return ui::MsgBox(a.texto, a.estilo, a.titulo);
}

void FrmTA_Interfaces::Pradvel1_ClickBoton(QString& Boton) {
  switch (ComandoDeBoton(Boton)) {
    case Comando::Nuevo:
      Inicializa();
      Dibujar(estado_.Nuevo());
      break;
    case Comando::Borrar:
      if (!Confirmada(Avisar(PreguntaBaja()))) return;
      estado_.BorrarConfirmado();
      bErrorValidacion = false;
      GrabarInterface();
      // Nothing deleted: the window keeps the definition it shows.
      if (bErrorValidacion) return Dibujar(estado_.Borrado(false));
      Inicializa();
      Dibujar(estado_.Borrado(true));
      txtFields[1]->setFocus();
      break;
    case Comando::Grabar: {
      GuardarEdicionEnCurso();
      if (const auto r = RechazarSQL()) {
        SSTab1->setCurrentIndex(r->paso);
        // The box is on that step: only now can it show the selected word with the focus.
        CajaSQL(txtFields)->setFocus();
        return;
      }
      estado_.GrabarPedido();
      Bandera validando(bValidando);
      if (Datosvalidos()) {
        estado_.GrabacionIniciada();
        GrabarInterface();
        // Nothing written: the window keeps the definition it shows.
        estado_.Grabada(!bErrorValidacion);
        if (!bErrorValidacion) Inicializa();
      }
      break;
    }
    case Comando::Planilla:
      tarnelo::gPlanilla().MostrarPlanilla(SentenciaPlanilla(), gDB_Dll().gConnString,
                                           QStringLiteral("INTERFACES"));
      break;
    case Comando::Consultar:
      ConsultarCampo();
      break;
    case Comando::Reporte:
      ReporteInterface(NombreDeCaja());
      break;
    case Comando::Cerrar:
      Form_Unload();
      break;
    case Comando::Cancelar:
      AbrirRecordset(sTablaInterfaces);
      Inicializa();
      txtFields[0]->setFocus();
      break;
    case Comando::Ninguno:
      break;
  }
}

// ---- Whole-definition checks ----

bool FrmTA_Interfaces::SQLAvanzado_Valido() {
  return !RechazarSQL();
}

std::optional<RechazoSQL> FrmTA_Interfaces::RechazarSQL() {
  QWidget* caja = CajaSQL(txtFields);
  auto r = RechazoSQLAvanzado(chkAvanzado->isChecked(), tarnelo::TextoControl(caja));
  if (!r) return r;
  Avisar(r->aviso);
  if (auto* texto = qobject_cast<QPlainTextEdit*>(caja)) {
    QTextCursor cursor = texto->textCursor();
    cursor.setPosition(r->inicioSeleccion);
    cursor.setPosition(r->inicioSeleccion + r->largoSeleccion, QTextCursor::KeepAnchor);
    texto->setTextCursor(cursor);
  } else if (auto* linea = qobject_cast<QLineEdit*>(caja)) {
    linea->setSelection(r->inicioSeleccion, r->largoSeleccion);
  }
  caja->setFocus();
  return r;
}

// Shows line `linea` of the editor on step `paso` and puts the focus on its box of column
// `columna`.
void FrmTA_Interfaces::MostrarLinea(int paso, int linea, int columna) {
  EditorPaginado& e = Editor(EditorDePaso(paso));
  if (SSTab1->currentIndex() != paso) SSTab1->setCurrentIndex(paso);
  e.MostrarLinea(linea, columna);
}

bool FrmTA_Interfaces::LineasValidas() {
  DefinicionInterface lineas;
  lineas.aDetalle = aDetalle;
  lineas.aEquivalencias = aEquivalencias;
  lineas.aAsignaciones = aAsignaciones;
  const bool anchoFijo = AnchoFijo();
  const auto r = RevisarLineas(lineas, anchoFijo);
  ColumnaLongitud(LongitudesOcultas(anchoFijo, r));
  if (!r) return true;
  MostrarLinea(r->paso, r->linea, r->columna);
  Avisar(AvisoDeRechazo(r->mensaje));
  bErrorValidacion = true;
  return false;
}

bool FrmTA_Interfaces::Datosvalidos() {
  bErrorValidacion = false;
  for (std::size_t i = 0; i < txtFields.size(); ++i) {
    if (!txtFields[i]->isHidden()) Campo_Valida(txtFields[i], static_cast<int>(i), true);
    if (bErrorValidacion) return false;
  }
  if (!LineasValidas()) return false;

  const std::vector<FilaFiltro> filas = rejilla_.Filas();
  for (const RevisionFiltro& p : RevisionDeFiltros(rejilla_.Rows())) {
    if (p.finCondicion) {
      const auto aviso = FinCondicionValido(filas);
      if (!aviso) continue;
      Avisar(AvisoDeFiltros(*aviso));
      return false;
    }
    QWidget* editor = EditorFiltroWidget(EditorDeColumna(p.columna));
    tarnelo::EstablecerTextoControl(editor, rejilla_.TextMatrix(p.fila, p.columna));
    Campo_Valida(editor, p.fila, true);
    if (bErrorValidacion) return false;
  }
  return true;
}

// ---- Automatic definition ----

void FrmTA_Interfaces::CmdCrearDefault_Click() {
  QStringList descripciones, tablas;
  for (int i = 0; i < LstTablas->count() && i < static_cast<int>(aTablas.size()); ++i) {
    if (!LstTablas->item(i)->isSelected()) continue;
    descripciones << LstTablas->item(i)->text();
    tablas << aTablas[static_cast<std::size_t>(i)].Tabla;
  }
  if (!Confirmada(Avisar(PreguntaAutomatica(descripciones)))) return;
  Redim(aDetalle, 1);
  Redim(aAsignaciones, 1);
  // Also when a table could not be read: the editors show the lines the arrays hold.
  CrearDefinicionAutomatica(tablas, ColumnasDelCatalogo(gDB_Dll()), tarnelo::gUtil(), aDetalle,
                            aAsignaciones);
  pagDetalle.iPagina = 1;
  pagAsign.iPagina = 1;
  Brw_DisplayLineas();
  Asign_DisplayLineas();
  BRW_PrimeraPag();
  BRW_UltimaPag();
  Asign_PrimeraPag();
  Asign_UltimaPag();
}

// ---- Save and delete ----

QString FrmTA_Interfaces::NombreDeCaja() const {
  return NombreInterface(
      tarnelo::TextoControl(txtFields[static_cast<std::size_t>(IndiceNombre(txtFields))]));
}

DefinicionInterface FrmTA_Interfaces::DefinicionEnVentana() {
  DefinicionInterface d;
  d.cabecera = ArmarCabecera(ValoresDeCabecera());
  d.cabecera.Nombre = NombreDeCaja();
  d.aDetalle = aDetalle;
  d.aEquivalencias = aEquivalencias;
  d.aAsignaciones = aAsignaciones;
  d.filtros = rejilla_.Filas();
  return d;
}

void FrmTA_Interfaces::EnfocarCaja(const QString& dataField) {
  QWidget* caja = nullptr;
  if (vb::Iguales(vb::Trim(dataField), QStringLiteral("Calificador"))) {
    caja = CmbCalificador;
  } else {
    const int i = tarnelo::gControles().IndiceControl(dataField, txtFields);
    if (i < 0) return;
    caja = txtFields[static_cast<std::size_t>(i)];
  }
  // A box on a step not shown cannot take the focus: its step is shown first.
  for (int paso = 0; paso < SSTab1->count(); ++paso) {
    if (!SSTab1->widget(paso)->isAncestorOf(caja)) continue;
    if (SSTab1->currentIndex() != paso) SSTab1->setCurrentIndex(paso);
    break;
  }
  caja->setFocus();
}

void FrmTA_Interfaces::GrabarInterface() {
  const DefinicionInterface d = DefinicionEnVentana();
  const QString cargada = GuardadoNombrado(d.cabecera.Nombre, nombreCargado_);
  const ModoGrabacion modo = estado_.ModoDeGrabacion(!cargada.isEmpty());
  AlmacenInterfaces almacen(gDB_Dll(), ui::operador());
  const TrasGrabacion t = TrasGrabar(almacen.Grabar(d, modo, cargada), modo);
  bErrorValidacion = bErrorValidacion || t.fallo;
  if (!t.cajaFoco.isEmpty()) EnfocarCaja(t.cajaFoco);
  if (!t.reiniciar) return;
  Inicializa();
  DetalleOn(false);
  AbrirRecordset(sTablaInterfaces);
}

// ---- Load ----

void FrmTA_Interfaces::ModificarInterface() {
  estado_.Cargando();
  try {
    Cargar_Interface();
  } catch (const vb::Error& e) {
    if (const auto aviso = AvisoErrorDeCarga(e.Number())) Avisar(*aviso);
  }
}

// A definition read or shown only in part must never be saved over the stored one: the window
// starts again, out of modify mode, and the operator is told why.
void FrmTA_Interfaces::FalloDeCarga(const QString& mensaje) {
  Inicializa();
  estado_.CargaFallida();
  Avisar(AvisoFalloDeCarga(mensaje));
}

void FrmTA_Interfaces::Cargar_Interface() {
  // Nothing of a definition shown earlier is carried into this one, found or not.
  TXTAVANZADO->setPlainText({});
  nombreCargado_.clear();
  Redim(aDetalle, 1);
  Redim(aEquivalencias, 1);
  Redim(aAsignaciones, 1);
  InicializaGrid();

  AlmacenInterfaces almacen(gDB_Dll(), ui::operador());
  const QString nombre = NombreDeCaja();
  // A name picked from the list of stored names is reached as stored, also where another
  // definition cleans to the same name.
  const ResultadoCarga carga = almacen.Cargar(nombre, GuardadoNombrado(nombre, elegido_));
  switch (carga.estado) {
    case ResultadoCarga::Estado::Fallo:
      return FalloDeCarga(carga.mensaje);
    case ResultadoCarga::Estado::NoEncontrada:
      pagDetalle.iPagina = pagEquiv.iPagina = pagAsign.iPagina = 1;
      Brw_DisplayLineas();
      Equiv_DisplayLineas();
      Asign_DisplayLineas();
      BotonesPagina();
      break;
    case ResultadoCarga::Estado::Cargada:
      try {
        MostrarDefinicion(carga.definicion);
        nombreCargado_ = carga.definicion.cabecera.Nombre;
      } catch (const vb::Error& e) {
        return FalloDeCarga(TextoDeError(e.Number(), e.Description()));
      }
      break;
  }
  DetalleOn(false);
}

// Every control set from the stored definition, the header's first.
void FrmTA_Interfaces::MostrarDefinicion(const DefinicionInterface& d) {
  MostrarCabecera(d.cabecera);

  aDetalle = d.aDetalle;
  aEquivalencias = d.aEquivalencias;
  aAsignaciones = d.aAsignaciones;
  PonerFiltros(d.filtros);

  pagDetalle.iPagina = pagEquiv.iPagina = pagAsign.iPagina = 1;
  Brw_DisplayLineas();
  Equiv_DisplayLineas();
  Asign_DisplayLineas();
  BotonesPagina();
}

// ---- Report ----

// A name that names the definition the window shows reports that one, as F9 and F4 work on it,
// whatever else the name reaches by now.
void FrmTA_Interfaces::ReporteInterface(const QString& Nombre) {
  AlmacenInterfaces almacen(gDB_Dll(), ui::operador());
  asistente::ReporteInterface(Nombre,
                              {almacen, ui::operador(), vb::CarpetaPrograma(),
                               [] { return ModGlobal::Cfg(QStringLiteral("EMPRESA")); },
                               AbridorReportes(tarnelo::gSistema())},
                              GuardadoNombrado(Nombre, nombreCargado_));
}

// ---- The header controls ----

ValoresCabecera FrmTA_Interfaces::ValoresDeCabecera() {
  ValoresCabecera v;
  for (QWidget* w : {txtFields[0], txtFields[1], txtFields[2],
                     static_cast<QWidget*>(CmbCalificador), txtFields[3]})
    v.cajas.push_back({tarnelo::DataField(w), tarnelo::TextoControl(w), !w->isHidden()});
  v.tagTipoArchivo = tarnelo::Tag(OptTipoDatos[AnchoFijo() ? 1 : 0]);
  for (BotonOpcion* o : OptSeparadores)
    if (o->isChecked()) v.tagSeparador = tarnelo::Tag(o);
  v.exporta = OptExporta[0]->isChecked();
  v.chkAvanzado = chkAvanzado->isChecked() ? 1 : 0;
  v.txtAvanzado = TXTAVANZADO->toPlainText();
  for (int j = 0; j < LstTablas->count() && j < static_cast<int>(aTablas.size()); ++j)
    if (LstTablas->item(j)->isSelected())
      v.tablasSeleccionadas << aTablas[static_cast<std::size_t>(j)].Tabla;
  aTablasActualiza = v.TablasActualiza();

  return v;
}

// Options and check boxes set here run their handlers nested, which lay out the step; the values
// set after them decide the final state.
void FrmTA_Interfaces::MostrarCabecera(const CabeceraInterface& c) {
  const EstadoCabecera e = EstadoDeCabecera(c);
  OptTipoDatos[static_cast<std::size_t>(e.OpcionTipoDatos())]->setChecked(true);
  // The import option first: each change runs the group's handler in this order.
  OptExporta[1]->setChecked(!e.exporta);
  OptExporta[0]->setChecked(e.exporta);

  const int iSql = tarnelo::gControles().IndiceControl(QStringLiteral("SQLAvanzado"), txtFields);
  for (std::size_t i = 0; i < txtFields.size(); ++i) {
    tarnelo::EstablecerTextoControl(txtFields[i],
                                    ValorDeColumna(c, tarnelo::DataField(txtFields[i])));
    if (static_cast<int>(i) == iSql) {
      TXTAVANZADO->setPlainText(e.txtAvanzado);
      chkAvanzado->setChecked(e.chkAvanzado == 1);
    }
  }
  tarnelo::EstablecerTextoControl(CmbCalificador, c.Calificador);

  QWidget* separador = txtFields[static_cast<std::size_t>(
      tarnelo::gControles().IndiceControl(QStringLiteral("SEPARADOR"), txtFields))];
  // A standard separator leaves the free box empty; another one selects no option.
  ChkOtroSeparador->setChecked(e.otroSeparador);
  tarnelo::EstablecerTextoControl(separador, e.textoSeparador);
  if (e.opcionSeparador >= 0)
    OptSeparadores[static_cast<std::size_t>(e.opcionSeparador)]->setChecked(true);

  Cargar_Tablas();
  aTablasActualiza = e.TablasActualiza();
  QStringList catalogo;
  for (const TTablaSistema& t : aTablas) catalogo << t.Tabla;
  const std::vector<bool> seleccion = SeleccionTablas(catalogo, e.tablas);
  for (int i = 0; i < LstTablas->count() && i < static_cast<int>(seleccion.size()); ++i)
    LstTablas->item(i)->setSelected(seleccion[static_cast<std::size_t>(i)]);
}

}  // namespace asistente
