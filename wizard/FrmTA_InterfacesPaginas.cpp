// The catalogue of tables, the lists of file and database fields, and the paging handlers of the
// three line editors (forwarded to their EditorPaginado).
#include <QComboBox>
#include <QListWidget>

#include "db/DB_Dll.h"
#include "wizard/CatalogoTablas.h"
#include "wizard/FrmTA_Interfaces.h"
#include "wizard/ListasCampos.h"

namespace asistente {

// Rebuilds aTablas for the current export direction (OptExporta[0] checked or not) and then
// refills the list in the same order, so list row i always describes aTablas[i];
// CamposBaseElegidos depends on that match.
void FrmTA_Interfaces::Cargar_Tablas() {
  aTablas = CatalogoTablas(OptExporta[0]->isChecked());
  LstTablas->clear();
  for (const TTablaSistema& t : aTablas) LstTablas->addItem(t.Descripcion);
}

// The combo is cleared before filling, so repeated calls never stack names; the names come from
// the file structure in aDetalle, with ConBlanco passed through to CamposArchivo.
void FrmTA_Interfaces::InsertarCampos_Archivo(QComboBox* Combo, bool ConBlanco) {
  Combo->clear();
  Combo->addItems(CamposArchivo(aDetalle, ConBlanco));
}

// The window's catalog of the database, created on first use over the main connection.
ado::adox::Catalog& FrmTA_Interfaces::CatalogoBase() {
  // Inicializa also creates catBase when it is missing and sets its connection on every reset, so
  // this lazy path only matters for calls that come before the first reset.
  if (!catBase) {
    catBase = std::make_shared<ado::adox::Catalog>();
    catBase->SetActiveConnection(gDB_Dll().gCnn);
  }
  return *catBase;
}

// The columns of the tables chosen in the list, read from the database when the choice changed.
QStringList FrmTA_Interfaces::CamposBaseElegidos() {
  // One flag per list row, indexed like the rows: with three rows and only the second selected,
  // seleccion is {false, true, false}, and TablasSeleccionadas pairs it with aTablas by position.
  std::vector<bool> seleccion(static_cast<std::size_t>(LstTablas->count()));
  for (int i = 0; i < LstTablas->count(); ++i)
    seleccion[static_cast<std::size_t>(i)] = LstTablas->item(i)->isSelected();
  // camposBase_ holds the columns last read; Inicializa calls its Olvidar, so a new definition
  // never reuses columns read for the previous one.
  return camposBase_.Items(TablasSeleccionadas(aTablas, seleccion), CatalogoBase(), gDB_Dll(),
                           ui::operador());
}

void FrmTA_Interfaces::InsertarCampos_Base() {
  // The items are read before the combo is cleared, so the combo only goes empty when the read has
  // already returned.
  const QStringList items = CamposBaseElegidos();
  CmbCamposTablas->clear();
  CmbCamposTablas->addItems(items);
}

void FrmTA_Interfaces::Cargar_CamposTablas() {
  // Reads the columns of the tables in aTablasActualiza, not of the rows selected in LstTablas.
  aCamposTablas = asistente::Cargar_CamposTablas(aTablasActualiza, CatalogoBase(), ui::operador());
}

// ---- Paging: each handler forwards to its editor ----

void FrmTA_Interfaces::Brw_DisplayLineas() {
  Editor(TipoEditor::Estructura).DibujarPagina();
}
void FrmTA_Interfaces::Equiv_DisplayLineas() {
  Editor(TipoEditor::Equivalencias).DibujarPagina();
}
void FrmTA_Interfaces::Asign_DisplayLineas() {
  Editor(TipoEditor::Asignaciones).DibujarPagina();
}

void FrmTA_Interfaces::Brw_DisplayLinea(std::int16_t Registro) {
  Editor(TipoEditor::Estructura).DibujarLinea(Registro);
}
void FrmTA_Interfaces::Equiv_DisplayLinea(std::int16_t RegistroEquiv) {
  Editor(TipoEditor::Equivalencias).DibujarLinea(RegistroEquiv);
}
void FrmTA_Interfaces::Asign_DisplayLinea(std::int16_t RegistroAsign) {
  Editor(TipoEditor::Asignaciones).DibujarLinea(RegistroAsign);
}

bool FrmTA_Interfaces::BRW_UltimaPag() {
  return Editor(TipoEditor::Estructura).UltimaPag();
}
bool FrmTA_Interfaces::Equiv_UltimaPag() {
  return Editor(TipoEditor::Equivalencias).UltimaPag();
}
bool FrmTA_Interfaces::Asign_UltimaPag() {
  return Editor(TipoEditor::Asignaciones).UltimaPag();
}
bool FrmTA_Interfaces::BRW_PrimeraPag() {
  return Editor(TipoEditor::Estructura).PrimeraPag();
}
bool FrmTA_Interfaces::Equiv_PrimeraPag() {
  return Editor(TipoEditor::Equivalencias).PrimeraPag();
}
bool FrmTA_Interfaces::Asign_PrimeraPag() {
  return Editor(TipoEditor::Asignaciones).PrimeraPag();
}

void FrmTA_Interfaces::BotonesPagina() {
  // Every editor runs PrimeraPag before any editor runs UltimaPag; both results are discarded, so
  // the calls are made only for what the editors do inside them.
  for (EditorPaginado& e : editores_) e.PrimeraPag();
  for (EditorPaginado& e : editores_) e.UltimaPag();
}

void FrmTA_Interfaces::Brw_LimpiaTxt() {
  Editor(TipoEditor::Estructura).Limpiar();
}
void FrmTA_Interfaces::Equiv_LimpiaTxt() {
  Editor(TipoEditor::Equivalencias).Limpiar();
}
void FrmTA_Interfaces::Asign_LimpiaTxt() {
  Editor(TipoEditor::Asignaciones).Limpiar();
}

// The buttons map to editors by name: AvPag and RetPag page the structure, AvPagina and RetPagina
// the equivalences, AvancePagina and RetrocesoPagina the assignments.
void FrmTA_Interfaces::CmdAvPag_Click() {
  Editor(TipoEditor::Estructura).Siguiente();
}
void FrmTA_Interfaces::CmdRetPag_Click() {
  Editor(TipoEditor::Estructura).Anterior();
}
void FrmTA_Interfaces::CmdAvPagina_Click() {
  Editor(TipoEditor::Equivalencias).Siguiente();
}
void FrmTA_Interfaces::CmdRetPagina_Click() {
  Editor(TipoEditor::Equivalencias).Anterior();
}
void FrmTA_Interfaces::CmdAvancePagina_Click() {
  Editor(TipoEditor::Asignaciones).Siguiente();
}
void FrmTA_Interfaces::CmdRetrocesoPagina_Click() {
  Editor(TipoEditor::Asignaciones).Anterior();
}

}  // namespace asistente
