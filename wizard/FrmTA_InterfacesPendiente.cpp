// Entry points that the window calls and that the editing work completes. Each does the least
// that keeps the road working: naming a definition, a clean filter grid, the page keys.
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <functional>

#include "db/DB_Dll.h"
#include "platform/tarnelo/Tarnelo.h"
#include "platform/ui/Dimensiones.h"
#include "platform/ui/Operador.h"
#include "wizard/FrmTA_Interfaces.h"

namespace asistente {

// Completed by the field validation work: here only the interface name is checked, and a name
// decides between a new and a stored definition (loading it is the storage work's).
void FrmTA_Interfaces::Campo_Valida(QWidget* Control, int, bool MostrarMensaje) {
  bErrorValidacion = false;
  if (tarnelo::DataField(Control).trimmed().compare(QStringLiteral("nombre"),
                                                    Qt::CaseInsensitive) != 0)
    return;
  const QString nombre = tarnelo::TextoControl(Control).trimmed();
  if (nombre.isEmpty()) {
    bErrorValidacion = true;
    if (MostrarMensaje)
      ui::MsgBox(QStringLiteral("Debe informar un Nombre"), ui::vbExclamation,
                 QStringLiteral("Aviso al Operador"));
    return;
  }
  const bool guardada = gDB_Dll().ExisteEnTabla(sTablaInterfaces, nombre, QStringLiteral("Nombre"),
                                                nullptr, vb::Variant(8), {}, true);
  bModifica = guardada;
  bNuevo = !guardada;
  if (bValidando) return;
  if (bNuevo)
    DetalleOn(true);
  else
    ModificarInterface();
}

// Completed by the filter grid work: the heading row and one empty condition row.
void FrmTA_Interfaces::InicializaGrid() {
  MSFlexGrid1->clearContents();
  MSFlexGrid1->setColumnCount(4);
  MSFlexGrid1->setRowCount(2);
  const int anchos[] = {2500, 1000, 2500, 1500};
  const char* titulos[] = {"Campo", "Operador", "Valor", "Operador Logico"};
  for (int c = 0; c < 4; ++c) {
    MSFlexGrid1->setColumnWidth(c, ui::Twips(anchos[c]));
    auto* celda = new QTableWidgetItem(QString::fromLatin1(titulos[c]));
    celda->setFlags(Qt::ItemIsEnabled);
    celda->setBackground(MSFlexGrid1->palette().button());
    MSFlexGrid1->setItem(0, c, celda);
    MSFlexGrid1->setItem(1, c, new QTableWidgetItem(QString()));
  }
}

// Completed by the line editors' work: page keys turn the page, navigation keys move on.
namespace {
void TeclaDeGrilla(int& KeyCode, const std::function<void()>& siguiente,
                   const std::function<void()>& anterior) {
  if (KeyCode == ui::vbKeyPageDown) return siguiente();
  if (KeyCode == ui::vbKeyPageUp) return anterior();
  if (tarnelo::gControles().EsTeclaNavegacion(KeyCode)) tarnelo::gControles().MoverFoco(KeyCode);
}
}  // namespace

void FrmTA_Interfaces::brwtxt_KeyDown(int, int& KeyCode, int) {
  TeclaDeGrilla(
      KeyCode, [this] { CmdAvPag_Click(); }, [this] { CmdRetPag_Click(); });
}
void FrmTA_Interfaces::EquivTxt_KeyDown(int, int& KeyCode, int) {
  TeclaDeGrilla(
      KeyCode, [this] { CmdAvPagina_Click(); }, [this] { CmdRetPagina_Click(); });
}
void FrmTA_Interfaces::BrwAsignaCta_KeyDown(int, int& KeyCode, int) {
  TeclaDeGrilla(
      KeyCode, [this] { CmdAvancePagina_Click(); }, [this] { CmdRetrocesoPagina_Click(); });
}

}  // namespace asistente
