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

#include "core/ModGlobal.h"
#include "db/DB_Dll.h"
#include "platform/tarnelo/Tarnelo.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Error.h"
#include "platform/vb/Programa.h"
#include "platform/vb/Texto.h"
#include "wizard/AlmacenInterfaces.h"
#include "wizard/FrmTA_Interfaces.h"
#include "wizard/ReporteInterface.h"

namespace asistente {

// ---- Save and delete ----

DefinicionInterface FrmTA_Interfaces::DefinicionEnVentana() {
  DefinicionInterface d;
  d.cabecera = ArmarCabecera(ValoresDeCabecera());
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
  const bool cargada =
      !nombreCargado_.isEmpty() && vb::Iguales(NombreInterface(d.cabecera.Nombre), nombreCargado_);
  const ModoGrabacion modo = estado_.ModoDeGrabacion(cargada);
  AlmacenInterfaces almacen(gDB_Dll(), ui::operador());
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
  AlmacenInterfaces almacen(gDB_Dll(), ui::operador());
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

void FrmTA_Interfaces::ReporteInterface(const QString& Nombre) {
  AlmacenInterfaces almacen(gDB_Dll(), ui::operador());
  asistente::ReporteInterface(Nombre, {almacen, ui::operador(), vb::CarpetaPrograma(),
                                       [] { return ModGlobal::Cfg(QStringLiteral("EMPRESA")); },
                                       AbridorReportes(tarnelo::gSistema())});
}

}  // namespace asistente
