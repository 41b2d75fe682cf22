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
#include "platform/pradvel/Pradvel.h"
#include "platform/tarnelo/Tarnelo.h"
#include "platform/ui/Dimensiones.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Pasos.h"
#include "wizard/FrmTA_Interfaces.h"
#include "wizard/SentenciasInterfaces.h"

namespace asistente {

void FrmTA_Interfaces::SSTab1_Click(int) {
  const auto foco = [](QWidget* w) { return [w] { w->setFocus(); }; };
  const auto botones = [this](bool siguiente, bool anterior, int terminar) {
    return std::vector<vb::Paso>{[=, this] { CmdSiguiente->setEnabled(siguiente); },
                                 [=, this] { CmdAnterior->setEnabled(anterior); },
                                 [=, this] {
                                   if (terminar >= 0) CmdTerminar->setEnabled(terminar == 1);
                                 }};
  };
  std::vector<vb::Paso> pasos;
  const auto agregar = [&pasos](std::vector<vb::Paso> mas) {
    pasos.insert(pasos.end(), mas.begin(), mas.end());
  };
  switch (SSTab1->currentIndex()) {
    case 0:
      agregar(botones(true, false, -1)), pasos.push_back(foco(txtFields[0]));
      break;
    case 1:
      agregar(botones(true, true, 0)), pasos.push_back(foco(brwtxt[0]));
      break;
    case 2:
      agregar(botones(true, true, 0)), pasos.push_back(foco(LstTablas));
      break;
    case 3:
      pasos.push_back(foco(EquivTxt[0])), agregar(botones(true, true, 0));
      break;
    case 4:
      pasos.push_back(foco(BrwAsignaCta[0])), agregar(botones(true, true, 0));
      break;
    case 5:
      agregar(botones(false, true, 1));
      pasos.push_back([this] { FrmAvanzado1->setVisible(OptExporta[0]->isChecked()); });
      break;
    case 6:
      agregar(botones(false, true, 1));
      break;
    default:
      break;
  }
  vb::EjecutarSaltando(pasos);
}

void FrmTA_Interfaces::CmdSiguiente_Click() {
  const int actual = SSTab1->currentIndex();
  if (chkAvanzado->isChecked()) {
    if (ValidaTab(actual)) SSTab1->setCurrentIndex(6);
    return;
  }
  if (actual != 6 && ValidaTab(actual)) SSTab1->setCurrentIndex(actual + 1);
}

void FrmTA_Interfaces::CmdAnterior_Click() {
  if (chkAvanzado->isChecked()) SSTab1->setCurrentIndex(0);
  if (SSTab1->currentIndex() != 0) SSTab1->setCurrentIndex(SSTab1->currentIndex() - 1);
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
  Pradvel1->Estado5(!tarnelo::Tag(txtFields[static_cast<std::size_t>(Index)]).trimmed().isEmpty());
}

void FrmTA_Interfaces::txtFields_KeyPress(int Index, int& KeyAscii) {
  KeyAscii =
      tarnelo::gControles().FiltrarTecla(txtFields[static_cast<std::size_t>(Index)], KeyAscii);
}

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
