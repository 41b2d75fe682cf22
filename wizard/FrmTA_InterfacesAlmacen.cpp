// Saving, deleting, loading and reporting the definition the window holds. The storage itself
// (statements, transaction, messages of a failed save) is AlmacenInterfaces'; here the window
// collects what its controls hold and sets them from a stored definition.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "platform/tarnelo/Tarnelo.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Error.h"
#include "platform/vb/Texto.h"
#include "wizard/AlmacenInterfaces.h"
#include "wizard/FrmTA_Interfaces.h"
#include "wizard/ReporteInterface.h"

namespace asistente {

namespace {

// The stored header column a bound header control shows, by its DataField.
QString ValorDeColumna(const CabeceraInterface& c, const QString& dataField) {
  const QString campo = vb::Trim(dataField);
  if (vb::Iguales(campo, QStringLiteral("nombre"))) return c.Nombre;
  if (vb::Iguales(campo, QStringLiteral("Nombre_Archivo"))) return c.Nombre_Archivo;
  if (vb::Iguales(campo, QStringLiteral("SEPARADOR"))) return c.Separador;
  if (vb::Iguales(campo, QStringLiteral("SQLAvanzado"))) return c.SQLAvanzado;
  if (vb::Iguales(campo, QStringLiteral("Calificador"))) return c.Calificador;
  return {};
}

QString Celda(const QTableWidget* grilla, int fila, int columna) {
  const QTableWidgetItem* item = grilla->item(fila, columna);
  return item ? item->text() : QString();
}

}  // namespace

// ---- The filter grid's rows ----

std::vector<FilaFiltro> FrmTA_Interfaces::FilasFiltro() const {
  std::vector<FilaFiltro> filas;
  for (int r = 1; r < MSFlexGrid1->rowCount(); ++r)
    filas.push_back({Celda(MSFlexGrid1, r, 0), Celda(MSFlexGrid1, r, 1), Celda(MSFlexGrid1, r, 2),
                     Celda(MSFlexGrid1, r, 3)});
  return filas;
}

void FrmTA_Interfaces::PonerFiltros(const std::vector<FilaFiltro>& filas) {
  if (filas.empty()) return;  // the grid keeps its one empty row
  MSFlexGrid1->setRowCount(static_cast<int>(filas.size()) + 1);
  int r = 1;
  for (const FilaFiltro& f : filas) {
    const QString celdas[] = {vb::Trim(f.Campo), vb::Trim(f.Operador), vb::Trim(f.Valor),
                              vb::Trim(f.Operador_Logico)};
    for (int c = 0; c < 4; ++c) MSFlexGrid1->setItem(r, c, new QTableWidgetItem(celdas[c]));
    ++r;
  }
}

// ---- Save and delete ----

DefinicionInterface FrmTA_Interfaces::DefinicionEnVentana() {
  ValoresCabecera v;
  for (QWidget* w : {txtFields[0], txtFields[1], txtFields[2],
                     static_cast<QWidget*>(CmbCalificador), txtFields[3]})
    v.cajas.push_back({tarnelo::DataField(w), tarnelo::TextoControl(w), !w->isHidden()});
  for (BotonOpcion* o : OptTipoDatos)
    if (o->isChecked()) v.tagTipoArchivo = tarnelo::Tag(o);
  for (BotonOpcion* o : OptSeparadores)
    if (o->isChecked()) v.tagSeparador = tarnelo::Tag(o);
  v.exporta = OptExporta[0]->isChecked();
  v.chkAvanzado = chkAvanzado->isChecked() ? 1 : 0;
  v.txtAvanzado = TXTAVANZADO->toPlainText();
  for (int j = 0; j < LstTablas->count() && j < static_cast<int>(aTablas.size()); ++j)
    if (LstTablas->item(j)->isSelected())
      v.tablasSeleccionadas << aTablas[static_cast<std::size_t>(j)].Tabla;
  // The last element stays empty, as the list of updated tables always had it.
  aTablasActualiza = v.tablasSeleccionadas;
  aTablasActualiza << QString();

  DefinicionInterface d;
  d.cabecera = ArmarCabecera(v);
  d.aDetalle = aDetalle;
  d.aEquivalencias = aEquivalencias;
  d.aAsignaciones = aAsignaciones;
  d.filtros = FilasFiltro();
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
  const bool cargada =
      !nombreCargado_.isEmpty() && vb::Iguales(NombreInterface(d.cabecera.Nombre), nombreCargado_);
  const ModoGrabacion modo = estado_.ModoDeGrabacion(cargada);
  AlmacenInterfaces almacen;
  const ResultadoGrabacion r = almacen.Grabar(d, modo);
  if (r.fallo) {
    // The store told the operator already, after its rollback; the window keeps its content.
    bErrorValidacion = true;
    if (!r.cajaFoco.isEmpty()) EnfocarCaja(r.cajaFoco);
    return;
  }
  if (modo == ModoGrabacion::Borra) return;  // the delete command resets the window itself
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
    if (e.Number() == 3021) return;
    const long n = e.Number();
    const QString numero = n >= 0 ? u' ' + QString::number(n) : QString::number(n);
    ui::MsgBox(QStringLiteral("Error detectado: ") + numero + u' ' + vb::MensajeEstandar(n),
               ui::vbOKOnly, ui::TituloAplicacion());
  }
}

// A definition read or shown only in part must never be saved over the stored one: the window
// starts again, out of modify mode, and the operator is told why.
void FrmTA_Interfaces::FalloDeCarga(const QString& mensaje) {
  Inicializa();
  estado_.CargaFallida();
  ui::MsgBox(mensaje, ui::vbOKOnly, ui::TituloAplicacion());
}

void FrmTA_Interfaces::Cargar_Interface() {
  // Nothing of a definition shown earlier is carried into this one, found or not.
  TXTAVANZADO->setPlainText({});
  nombreCargado_.clear();
  Redim(aDetalle, 1);
  Redim(aEquivalencias, 1);
  Redim(aAsignaciones, 1);
  InicializaGrid();

  const int iNombre = tarnelo::gControles().IndiceControl(QStringLiteral("NOMBRE"), txtFields);
  const QString nombre =
      vb::Trim(tarnelo::TextoControl(txtFields[static_cast<std::size_t>(iNombre)]));
  AlmacenInterfaces almacen;
  const ResultadoCarga carga = almacen.Cargar(nombre);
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
        nombreCargado_ = NombreInterface(carga.definicion.cabecera.Nombre);
      } catch (const vb::Error& e) {
        QString texto = vb::MensajeEstandar(e.Number());
        if (texto.isEmpty()) texto = e.Description();
        return FalloDeCarga(texto);
      }
      break;
  }
  DetalleOn(false);
}

// Every control set from the stored definition. Options and check boxes set here run their
// handlers nested, which lay out the step; the values set after them decide the final state.
void FrmTA_Interfaces::MostrarDefinicion(const DefinicionInterface& d) {
  const EstadoCabecera e = EstadoDeCabecera(d.cabecera);
  OptTipoDatos[e.anchoFijo ? 1 : 0]->setChecked(true);
  if (e.exporta) {
    OptExporta[1]->setChecked(false);
    OptExporta[0]->setChecked(true);
  } else {
    OptExporta[1]->setChecked(true);
    OptExporta[0]->setChecked(false);
  }

  const int iSql = tarnelo::gControles().IndiceControl(QStringLiteral("SQLAvanzado"), txtFields);
  for (std::size_t i = 0; i < txtFields.size(); ++i) {
    tarnelo::EstablecerTextoControl(txtFields[i],
                                    ValorDeColumna(d.cabecera, tarnelo::DataField(txtFields[i])));
    if (static_cast<int>(i) == iSql) {
      TXTAVANZADO->setPlainText(e.txtAvanzado);
      chkAvanzado->setChecked(e.chkAvanzado == 1);
    }
  }
  tarnelo::EstablecerTextoControl(CmbCalificador, d.cabecera.Calificador);

  QWidget* separador = txtFields[static_cast<std::size_t>(
      tarnelo::gControles().IndiceControl(QStringLiteral("SEPARADOR"), txtFields))];
  if (e.otroSeparador) {
    ChkOtroSeparador->setChecked(true);
    tarnelo::EstablecerTextoControl(separador, e.textoSeparador);
  } else {
    ChkOtroSeparador->setChecked(false);
    tarnelo::EstablecerTextoControl(separador, {});
    if (e.opcionSeparador >= 0)
      OptSeparadores[static_cast<std::size_t>(e.opcionSeparador)]->setChecked(true);
  }

  Cargar_Tablas();
  aTablasActualiza = e.tablas.isEmpty() ? QStringList{QString()} : e.tablas;
  QStringList catalogo;
  for (const TTablaSistema& t : aTablas) catalogo << t.Tabla;
  const std::vector<bool> seleccion = SeleccionTablas(catalogo, e.tablas);
  for (int i = 0; i < LstTablas->count() && i < static_cast<int>(seleccion.size()); ++i)
    LstTablas->item(i)->setSelected(seleccion[static_cast<std::size_t>(i)]);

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

void FrmTA_Interfaces::ReporteInterface(const QString& Nombre) {
  asistente::ReporteInterface(Nombre);
}

}  // namespace asistente
