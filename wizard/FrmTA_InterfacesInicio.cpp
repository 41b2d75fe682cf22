// Start-up, the reset of the wizard, browse and edit state, key forwarding, the end of the
// program and the predefined definitions.
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QWindow>
#include <algorithm>

#include "core/ModGlobal.h"
#include "db/DB_Dll.h"
#include "platform/pradvel/Pradvel.h"
#include "platform/tarnelo/Tarnelo.h"
#include "platform/ui/Dimensiones.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Pasos.h"
#include "wizard/AlmacenInterfaces.h"
#include "wizard/FrmTA_Interfaces.h"
#include "wizard/ReinicioAsistente.h"
#include "wizard/RevisionDefinicion.h"

namespace asistente {

namespace {
FrmTA_Interfaces*& Unica() {
  static FrmTA_Interfaces* ventana = nullptr;
  return ventana;
}
}  // namespace

FrmTA_Interfaces* VentanaPrincipal() {
  return Unica();
}

FrmTA_Interfaces::FrmTA_Interfaces(QWidget* padre) : QMainWindow(padre) {
  CrearControles();
  Conectar();
  qApp->installEventFilter(this);
  Unica() = this;
}

FrmTA_Interfaces::~FrmTA_Interfaces() {
  if (qApp) qApp->removeEventFilter(this);
  if (Unica() == this) Unica() = nullptr;
  // The controls would go after this window's own members: they go now, their signals blocked
  // and the boxes' focus handlers held, so that no handler reaches a member already gone (an
  // editable list that loses the focus reports its text as chosen).
  const Redibujando cierre(redibujando_);
  for (QObject* o : findChildren<QObject*>()) o->blockSignals(true);
  delete centralWidget();
}

void FrmTA_Interfaces::Guardia(const std::function<void()>& cuerpo) {
  try {
    cuerpo();
  } catch (const vb::Error& e) {
    vb::Err().Establecer(e);
    ui::MsgBox(TextoDeError(e.Number(), e.Description()), ui::vbOKOnly, ui::TituloAplicacion());
  } catch (const ui::ProgramaTerminado&) {
    throw;  // a test's stand-in for the end of the program
  } catch (const std::exception& e) {
    ui::MsgBox(QStringLiteral("Error inesperado: ") + QString::fromLocal8Bit(e.what()),
               ui::vbOKOnly, ui::TituloAplicacion());
  } catch (...) {
    ui::MsgBox(QStringLiteral("Error inesperado."), ui::vbOKOnly, ui::TituloAplicacion());
  }
}

void FrmTA_Interfaces::Form_Load() {
  bool pedirIni = false;
  QString cadena;
  ModGlobal::IniciarAplicacion(pedirIni, {}, cadena, ado::adUseClient);
  ModGlobal::AplicarSkin(*this);
  ModGlobal::AsignarIconoFormulario(*this);
  EstructuraModeloVtas();
  pagDetalle.iPagina = pagEquiv.iPagina = pagAsign.iPagina = ValoresDeReinicio().pagina;
  CmdRetPag->setEnabled(false);
  CmdRetPagina->setEnabled(false);
  CmdRetrocesoPagina->setEnabled(false);
  sTablaInterfaces = kTablaInterfaces;
  AbrirRecordset(sTablaInterfaces);
  Inicializa();
  Brw_DisplayLineas();
  Equiv_DisplayLineas();
  Asign_DisplayLineas();
}

void FrmTA_Interfaces::AbrirRecordset(const QString& TablaActiva) {
  vb::EjecutarInformando(
      [](const vb::Error& e) {
        return tarnelo::gUtil().DialogoError(e, ui::vbAbortRetryIgnore + ui::vbCritical,
                                             QStringLiteral("AbrirRecordset"));
      },
      {[&] {
        if (!rsInterface) rsInterface = ado::Recordset::Crear();
        QString sql = SentenciaPrimeraFila(TablaActiva);
        gDB_Dll().AbrirRecordset(sql, rsInterface, gDB_Dll().gCnn, ado::adOpenDynamic,
                                 ado::adLockOptimistic, -1, true);
      }});
}

void FrmTA_Interfaces::Inicializa() {
  // A box that loses the focus while the steps are reset must not store the previous
  // definition's text into the emptied lines.
  const Redibujando reinicio(redibujando_);
  const Reinicio r = ValoresDeReinicio();
  nombreCargado_.clear();
  pagDetalle.iPagina = pagEquiv.iPagina = pagAsign.iPagina = r.pagina;
  Dibujar(estado_.Reiniciado());
  iTxtFieldsActual = r.cajaRecordada;
  Redim(aDetalle, 0);
  Redim(aEquivalencias, 0);
  Redim(aAsignaciones, 0);
  tarnelo::gControles().LimpiarControles(this, -1, QStringLiteral("txtfields"));
  InicializaDetalle();
  TXTAVANZADO->setPlainText({});
  for (int i = 0; i < LstTablas->count(); ++i) LstTablas->item(i)->setSelected(false);
  for (QComboBox* c : {CmbCamposArchivo, CmbCampos, CmbCamposTablas})
    tarnelo::gSistema().EnviarMensaje(c, tarnelo::gSistema().MensajeLista(), 300, 0);
  if (!catBase) catBase = std::make_shared<ado::adox::Catalog>();
  catBase->SetActiveConnection(gDB_Dll().gCnn);
  camposBase_.Olvidar();
  InicializaGrid();
  SSTab1->setCurrentIndex(r.paso);
  OptExporta[static_cast<std::size_t>(OpcionDireccion(r.exporta))]->setChecked(true);
  Dibujar(estado_.PasosReiniciados());
  chkAvanzado->setChecked(r.avanzado);
  DetalleOn(r.edicion);
  Cargar_Tablas();
  // The equivalence and assignment boxes are redrawn too, so that nothing of the previous
  // definition stays on screen.
  Equiv_LimpiaTxt();
  Asign_LimpiaTxt();
  BotonesPagina();
  const auto enfocada = std::find(txtFields.begin(), txtFields.end(), QApplication::focusWidget());
  iTxtFieldsActual = CajaRecordadaAlReiniciar(
      enfocada == txtFields.end() ? -1 : static_cast<int>(enfocada - txtFields.begin()));
}

void FrmTA_Interfaces::InicializaDetalle() {
  vb::EjecutarSaltando({
      [&] { tarnelo::gControles().LimpiarControles(this, 1, QStringLiteral("txtfields")); },
      [&] { tarnelo::gControles().LimpiarControles(this, -1, QStringLiteral("Brwtxt")); },
      [&] { tarnelo::gControles().LimpiarControles(this, -1, QStringLiteral("BrwTXTCond")); },
      // A length column a save's refusal showed in a delimited file belongs to that definition:
      // the emptied structure is laid out for the file type again.
      [&] { ColumnaLongitud(LongitudesOcultas(AnchoFijo(), std::nullopt)); },
      [&] { txtFields[0]->setFocus(); },
  });
}

void FrmTA_Interfaces::DetalleOn(bool Activar) {
  Dibujar(estado_.DetalleOn(Activar));
}

void FrmTA_Interfaces::Dibujar(const Dibujo& d) {
  using Estado = void (pradvel::Pradvel::*)(bool);
  static constexpr Estado kEstados[] = {&pradvel::Pradvel::Estado1, &pradvel::Pradvel::Estado2,
                                        &pradvel::Pradvel::Estado3, &pradvel::Pradvel::Estado4,
                                        &pradvel::Pradvel::Estado5, &pradvel::Pradvel::Estado6,
                                        &pradvel::Pradvel::Estado7, &pradvel::Pradvel::Estado8};
  for (const Cambio& c : d) {
    switch (c.senal) {
      case Senal::Siguiente:
        CmdSiguiente->setEnabled(c.valor);
        break;
      case Senal::Anterior:
        CmdAnterior->setEnabled(c.valor);
        break;
      case Senal::Terminar:
        CmdTerminar->setEnabled(c.valor);
        break;
      case Senal::Cabecera:
        for (QWidget* t : txtFields) t->setEnabled(c.valor);
        break;
      default:
        (Pradvel1->*kEstados[static_cast<std::size_t>(c.senal)])(c.valor);
        break;
    }
  }
}

void FrmTA_Interfaces::Form_KeyDown(int KeyCode, int) {
  const int copia = KeyCode;
  Pradvel1->ProcesarTecla(copia);
}

void FrmTA_Interfaces::Form_Unload() {
  vb::EjecutarSaltando({
      [&] { hide(); },
      [&] { terminando_ = true; },
      [&] { ui::End(); },
  });
}

void FrmTA_Interfaces::closeEvent(QCloseEvent* evento) {
  if (terminando_) return evento->accept();
  evento->ignore();
  Guardia([&] { Form_Unload(); });
}

namespace {

// The combo box whose dropped-down list `w` lies in (a window of its own), nullptr when none.
QComboBox* ListaDesplegada(const QWidget* w) {
  const QWidget* ventana = w->window();
  return ventana->windowType() == Qt::Popup ? qobject_cast<QComboBox*>(ventana->parentWidget())
                                            : nullptr;
}

}  // namespace

// The window previews every key pressed in it, also in a list dropped down from one of its
// controls: the toolbar sees the key before the control. A key the toolbar maps to a command,
// pressed in a dropped-down list, closes the list without a pick and runs as with the list
// closed; the list does not see it.
// A key press that the control ignores climbs to its parents as the same event object, and the
// filter sees it again at each of them: it is forwarded on its first receiver only. Event objects
// are reused (the window system builds each on the stack), so an address alone does not tell a
// climbing key from the next one: every key press starts with its shortcut check, and a key press
// reaching the window's own QWindow comes from the window system; either one starts a new key.
bool FrmTA_Interfaces::eventFilter(QObject* objeto, QEvent* evento) {
  const QEvent::Type tipo = evento->type();
  if (tipo != QEvent::KeyPress && tipo != QEvent::ShortcutOverride) return false;
  if (objeto == windowHandle()) {
    teclaEnviada_ = nullptr;
    return false;
  }
  auto* w = qobject_cast<QWidget*>(objeto);
  if (!w) return false;
  QComboBox* desplegada = ListaDesplegada(w);
  if ((desplegada ? desplegada->window() : w->window()) != this) return false;
  if (tipo == QEvent::ShortcutOverride) {
    teclaEnviada_ = nullptr;
    return false;
  }
  if (evento == teclaEnviada_ && receptorTecla_ && w != receptorTecla_ &&
      w->isAncestorOf(receptorTecla_))
    return false;
  const auto* tecla = static_cast<QKeyEvent*>(evento);
  const int codigo = ui::CodigoTecla(*tecla);
  const int shift = ui::MascaraShift(tecla->modifiers());
  const QPointer<QWidget> receptor(w);
  const bool cierra = desplegada && !pradvel::Pradvel::ComandoDeTecla(codigo).isEmpty();
  if (cierra) desplegada->hidePopup();
  Guardia([&] { Form_KeyDown(codigo, shift); });
  // Marked after the command ran: keys pressed in a loop the command spun are done by now.
  teclaEnviada_ = evento;
  receptorTecla_ = receptor;
  return cierra;
}

void FrmTA_Interfaces::EstructuraModeloVtas() {
  AlmacenInterfaces(gDB_Dll(), ui::operador()).GuardarModelosPredefinidos();
}

}  // namespace asistente
