// The seven steps and their buttons, and the handlers of the header step.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>

#include "lookup/Lib_ClsCons3.h"
#include "platform/tarnelo/Tarnelo.h"
#include "platform/ui/Dimensiones.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Pasos.h"
#include "wizard/FrmTA_Interfaces.h"
#include "wizard/SentenciasInterfaces.h"

namespace asistente {

void FrmTA_Interfaces::SSTab1_Click(int) {
  const int paso = SSTab1->currentIndex();
  const auto foco = [](QWidget* w) { return [w] { w->setFocus(); }; };
  const vb::Paso botones = [this, paso] { Dibujar(estado_.PasoMostrado(paso)); };
  std::vector<vb::Paso> pasos;
  switch (paso) {
    case 0:
      pasos = {botones, foco(txtFields[0])};
      break;
    case 1:
      pasos = {botones, foco(brwtxt[0])};
      break;
    case 2:
      pasos = {botones, foco(LstTablas)};
      break;
    case 3:
      pasos = {foco(EquivTxt[0]), botones};
      break;
    case 4:
      pasos = {foco(BrwAsignaCta[0]), botones};
      break;
    case 5:
      pasos = {botones, [this] { FrmAvanzado1->setVisible(OptExporta[0]->isChecked()); }};
      break;
    case 6:
      pasos = {botones};
      break;
    default:
      break;
  }
  vb::EjecutarSaltando(pasos);
}

void FrmTA_Interfaces::CmdSiguiente_Click() {
  const int actual = SSTab1->currentIndex();
  const auto destino = EstadoAsistente::PasoSiguiente(actual, chkAvanzado->isChecked());
  if (destino && ValidaTab(actual)) SSTab1->setCurrentIndex(*destino);
}

void FrmTA_Interfaces::CmdAnterior_Click() {
  SSTab1->setCurrentIndex(
      EstadoAsistente::PasoAnterior(SSTab1->currentIndex(), chkAvanzado->isChecked()));
}

void FrmTA_Interfaces::CmdTerminar_Click() {
  QString boton = QStringLiteral("GRABAR");
  Pradvel1_ClickBoton(boton);
}

bool FrmTA_Interfaces::ValidaTab(int QueTab) {
  bValidando = true;
  bErrorValidacion = false;
  if (QueTab == 0) {
    for (int i = 0; i <= 2; ++i) {
      if (txtFields[static_cast<std::size_t>(i)]->isHidden()) continue;
      Campo_Valida(txtFields[static_cast<std::size_t>(i)], i, true);
      if (bErrorValidacion) break;
    }
  } else if (QueTab == 2) {
    if (LstTablas->selectedItems().isEmpty()) {
      bErrorValidacion = true;
      ui::MsgBox(QStringLiteral("La Interface debe Actualizar al menos una de las tablas"),
                 ui::vbCritical, QStringLiteral("Aviso al operador"));
    }
  }
  bValidando = false;
  return !bErrorValidacion;
}

QString FrmTA_Interfaces::TextoAyuda() {
  return QStringList{
      QStringLiteral("FUNCIONES:"),
      QStringLiteral("<DATE> = FECHA ACTUAL"),
      QStringLiteral("<TIME> = HORA ACTUAL"),
      QStringLiteral("<NOW>  = FECHA Y HORA ACTUAL"),
      QStringLiteral("<REGISTRO> = NUMERACION DEL REGISTRO ACTUAL"),
      QStringLiteral("<CFG(\")> = VARIABLES DE CONFIGURACION"),
      QStringLiteral("<<SELECT CAMPO FROM TABLA WHERE CONDICION>> = PERMITE SELECCIONAR UN VALOR "
                     "DE CUALQUIER TABLA DE LA BASE DE DATOS")}
      .join(QStringLiteral("\r\n"));
}

void FrmTA_Interfaces::ImgHelp_Click() {
  FrmHelp->setVisible(FrmHelp->isHidden());
  lblHelp->setText(TextoAyuda());
}

// ---- Header step ----

void FrmTA_Interfaces::OptExporta_Click(int) {
  lblArchivo->setText(OptExporta[0]->isChecked() ? QStringLiteral("Nombre del archivo Destino:")
                                                 : QStringLiteral("Nombre del archivo Origen:"));
  Cargar_Tablas();
}

void FrmTA_Interfaces::OptTipoDatos_Click(int) {
  const bool delimitado = OptTipoDatos[0]->isChecked();
  FrmSeparadores->setVisible(delimitado);
  OptTipoDatos[0]->setText(delimitado ? QStringLiteral("&Delimitado por:")
                                      : QStringLiteral("&Delimitado"));
  lblTitulo[7]->setVisible(!delimitado);
  for (int i = 1; i <= 21; i += 4) {
    QLineEdit* tipo = brwtxt[static_cast<std::size_t>(i)];
    QLineEdit* longitud = brwtxt[static_cast<std::size_t>(i + 1)];
    if (delimitado && !longitud->isHidden()) {
      tipo->resize(tipo->width() + longitud->width(), tipo->height());
      longitud->hide();
    } else if (!delimitado && longitud->isHidden()) {
      tipo->resize(tipo->width() - longitud->width(), tipo->height());
      longitud->show();
    }
  }
}

void FrmTA_Interfaces::ExcluirOpciones(const std::vector<BotonOpcion*>& grupo, int i) {
  for (std::size_t k = 0; k < grupo.size(); ++k)
    if (static_cast<int>(k) != i) grupo[k]->setChecked(false);
}

void FrmTA_Interfaces::OptSeparadores_Click(int) {
  const int separador = tarnelo::gControles().IndiceControl(QStringLiteral("SEPARADOR"), txtFields);
  ChkOtroSeparador->setChecked(false);
  tarnelo::EstablecerTextoControl(txtFields[static_cast<std::size_t>(separador)], {});
}

void FrmTA_Interfaces::ChkOtroSeparador_Click() {
  QWidget* separador = txtFields[static_cast<std::size_t>(
      tarnelo::gControles().IndiceControl(QStringLiteral("SEPARADOR"), txtFields))];
  const bool otro = ChkOtroSeparador->isChecked();
  std::vector<vb::Paso> pasos{[&] { separador->setEnabled(otro); }};
  if (otro) {
    for (BotonOpcion* o : OptSeparadores) pasos.push_back([o] { o->setChecked(false); });
    pasos.push_back([&] { separador->setFocus(); });
  } else {
    // "Otro" cleared by the operator leaves no option selected: "Tabuladores" is. Cleared by
    // the handler of the option just picked, that option stays. Selecting "Tabuladores" runs
    // its handler, which clears "Otro" again: no change, so no loop.
    pasos.push_back([&] {
      const bool ninguna = std::none_of(OptSeparadores.begin(), OptSeparadores.end(),
                                        [](BotonOpcion* o) { return o->isChecked(); });
      if (ninguna) OptSeparadores[0]->setChecked(true);
    });
    pasos.push_back([&] { tarnelo::EstablecerTextoControl(separador, {}); });
  }
  vb::EjecutarSaltando(pasos);
}

void FrmTA_Interfaces::chkAvanzado_Click() {
  const bool e = !chkAvanzado->isChecked();
  Frame1->setEnabled(e);
  for (BotonOpcion* o : OptTipoDatos) o->setEnabled(e);
  for (BotonOpcion* o : OptSeparadores) o->setEnabled(e);
  ChkOtroSeparador->setEnabled(e);
  txtFields[static_cast<std::size_t>(
                tarnelo::gControles().IndiceControl(QStringLiteral("separador"), txtFields))]
      ->setEnabled(e);
  CmbCalificador->setEnabled(e);
  lblTitulo[2]->setEnabled(e);
}

void FrmTA_Interfaces::txtFields_GotFocus(int Index) {
  iTxtFieldsActual = Index;
  Dibujar(estado_.CajaEnfocada(
      !tarnelo::Tag(txtFields[static_cast<std::size_t>(Index)]).trimmed().isEmpty()));
}

void FrmTA_Interfaces::txtFields_KeyPress(int, int&) {}

void FrmTA_Interfaces::txtFields_KeyDown(int Index, int& KeyCode, int) {
  if (Index == tarnelo::gControles().IndiceControl(QStringLiteral("SQLAvanzado"), txtFields))
    return;
  if (!tarnelo::gControles().EsTeclaNavegacion(KeyCode)) return;
  vb::EjecutarSaltando({
      [&] { Campo_Valida(txtFields[static_cast<std::size_t>(Index)], Index, true); },
      [&] {
        if (!bErrorValidacion) tarnelo::gControles().MoverFoco(KeyCode);
      },
  });
}

void FrmTA_Interfaces::txtFields_MouseDown(int Index, int Button, int, float, float) {
  iTxtFieldsActual = Index;
  if (Button == 2) ConsultarCampo();
}

void FrmTA_Interfaces::ConsultarCampo() {
  QString dataField, tag;
  if (iTxtFieldsActual >= 0 && iTxtFieldsActual < static_cast<int>(txtFields.size())) {
    dataField = tarnelo::DataField(txtFields[static_cast<std::size_t>(iTxtFieldsActual)]);
    tag = tarnelo::Tag(txtFields[static_cast<std::size_t>(iTxtFieldsActual)]);
  }
  if (tag.trimmed().isEmpty()) return;
  if (dataField.trimmed().compare(QStringLiteral("Nombre"), Qt::CaseInsensitive) != 0) return;
  QString valor;
  bool elegido = false;
  vb::EjecutarSaltando({
      [&] { lookup::gCons3().CampoDevuelto = QStringLiteral("nombre"); },
      [&] {
        lookup::ColeccionPtr ninguna;
        QString campoBusqueda, where;
        lookup::gCons3().ConsultaSearch(SentenciaNombres(), ninguna, {}, campoBusqueda, where, {},
                                        false, {});
      },
      [&] {
        valor = lookup::gCons3().ValorDevuelto.ToString();
        elegido = !valor.isEmpty();
      },
  });
  // A cancelled lookup leaves the box as it was and validates nothing.
  if (!elegido) return;
  tarnelo::EstablecerTextoControl(txtFields[static_cast<std::size_t>(iTxtFieldsActual)], valor);
  int enter = ui::vbKeyReturn;
  txtFields_KeyDown(iTxtFieldsActual, enter, 0);
}

}  // namespace asistente
