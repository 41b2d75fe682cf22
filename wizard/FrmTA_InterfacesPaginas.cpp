// The catalogue of tables, the lists of file and database fields, and the paging of the three
// line editors (the arithmetic is Paginacion's; this binds it to the boxes).
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "db/DB_Dll.h"
#include "platform/tarnelo/Tarnelo.h"
#include "platform/vb/Pasos.h"
#include "wizard/CatalogoTablas.h"
#include "wizard/FrmTA_Interfaces.h"
#include "wizard/ListasCampos.h"

namespace asistente {

void FrmTA_Interfaces::Cargar_Tablas() {
  aTablas = CatalogoTablas(OptExporta[0]->isChecked());
  LstTablas->clear();
  for (const TTablaSistema& t : aTablas) LstTablas->addItem(t.Descripcion);
}

void FrmTA_Interfaces::InsertarCampos_Archivo(QComboBox* Combo, bool ConBlanco) {
  Combo->clear();
  Combo->addItems(CamposArchivo(aDetalle, ConBlanco));
}

// The window's catalog of the database, created on first use over the main connection.
ado::adox::Catalog& FrmTA_Interfaces::CatalogoBase() {
  if (!catBase) {
    catBase = std::make_shared<ado::adox::Catalog>();
    catBase->SetActiveConnection(gDB_Dll().gCnn);
  }
  return *catBase;
}

// The columns of the tables chosen in the list, read from the database when the choice changed.
QStringList FrmTA_Interfaces::CamposBaseElegidos() {
  std::vector<bool> seleccion(static_cast<std::size_t>(LstTablas->count()));
  for (int i = 0; i < LstTablas->count(); ++i)
    seleccion[static_cast<std::size_t>(i)] = LstTablas->item(i)->isSelected();
  return camposBase_.Items(TablasSeleccionadas(aTablas, seleccion), CatalogoBase(), gDB_Dll(),
                           ui::operador());
}

void FrmTA_Interfaces::InsertarCampos_Base() {
  const QStringList items = CamposBaseElegidos();
  CmbCamposTablas->clear();
  CmbCamposTablas->addItems(items);
}

void FrmTA_Interfaces::Cargar_CamposTablas() {
  aCamposTablas = asistente::Cargar_CamposTablas(aTablasActualiza, CatalogoBase(), ui::operador());
}

// ---- Paging ----

void FrmTA_Interfaces::DibujarPagina(const Paginacion& pag, QLabel* etiqueta,
                                     const std::vector<QLineEdit*>& boxes,
                                     const std::function<void(std::int16_t)>& linea) {
  const Redibujando redibujo(redibujando_);
  for (QLineEdit* b : boxes) b->clear();
  etiqueta->setText(pag.Etiqueta());
  for (int r = pag.PrimerRegistro(); r <= pag.UltimoRegistro(); ++r)
    linea(static_cast<std::int16_t>(r));
}

void FrmTA_Interfaces::Brw_DisplayLineas() {
  DibujarPagina(pagDetalle, lblPagina, brwtxt, [this](std::int16_t r) { Brw_DisplayLinea(r); });
}
void FrmTA_Interfaces::Equiv_DisplayLineas() {
  DibujarPagina(pagEquiv, lblPagina2, EquivTxt, [this](std::int16_t r) { Equiv_DisplayLinea(r); });
}
void FrmTA_Interfaces::Asign_DisplayLineas() {
  DibujarPagina(pagAsign, lblPagina3, BrwAsignaCta,
                [this](std::int16_t r) { Asign_DisplayLinea(r); });
}

void FrmTA_Interfaces::Brw_DisplayLinea(std::int16_t Registro) {
  if (Registro < 0 || Registro > UBound(aDetalle)) return;
  const TDetalleCampo& d = aDetalle[static_cast<std::size_t>(Registro)];
  const auto f = static_cast<std::size_t>(pagDetalle.PrimeraCasilla(Registro));
  brwtxt[f]->setText(d.Nombre_Campo.Recortado());
  brwtxt[f + 1]->setText(d.Tipo_Dato.Recortado());
  brwtxt[f + 2]->setText(d.Longitud.Recortado());
  brwtxt[f + 3]->setText(d.Formato.Recortado());
  const bool sinNombre =
      d.Nombre_Campo.EnBlanco() || tarnelo::gUtil().EsVacio(d.Nombre_Campo.Texto());
  for (std::size_t c = 1; c <= 3; ++c) brwtxt[f + c]->setEnabled(!sinNombre);
  const QString tipo = d.Tipo_Dato.Recortado();
  if (tarnelo::gUtil().EsVacio(tipo)) return;
  if (tipo.compare(QStringLiteral("texto"), Qt::CaseInsensitive) == 0) {
    brwtxt[f + 3]->setEnabled(false);
    brwtxt[f + 3]->clear();
  } else if (tipo.compare(QStringLiteral("fecha"), Qt::CaseInsensitive) == 0 ||
             tipo.compare(QStringLiteral("Numérico"), Qt::CaseInsensitive) == 0) {
    brwtxt[f + 3]->setEnabled(true);
  }
}

void FrmTA_Interfaces::Equiv_DisplayLinea(std::int16_t RegistroEquiv) {
  if (RegistroEquiv < 0 || RegistroEquiv > UBound(aEquivalencias)) return;
  const TEquivalencia& e = aEquivalencias[static_cast<std::size_t>(RegistroEquiv)];
  const auto f = static_cast<std::size_t>(pagEquiv.PrimeraCasilla(RegistroEquiv));
  EquivTxt[f]->setText(e.Campo_Origen.Recortado());
  EquivTxt[f + 1]->setText(e.Nuevo_Valor.Recortado());
  EquivTxt[f + 2]->setText(e.Campo.Recortado());
  EquivTxt[f + 3]->setText(e.Operador.Recortado());
  EquivTxt[f + 4]->setText(vb::Trim(e.Valor));
}

void FrmTA_Interfaces::Asign_DisplayLinea(std::int16_t RegistroAsign) {
  if (RegistroAsign < 0 || RegistroAsign > UBound(aAsignaciones)) return;
  const TAsignacionCampo& a = aAsignaciones[static_cast<std::size_t>(RegistroAsign)];
  const auto f = static_cast<std::size_t>(pagAsign.PrimeraCasilla(RegistroAsign));
  BrwAsignaCta[f]->setText(a.Campo_Origen.Recortado());
  BrwAsignaCta[f + 1]->setText(a.Campo_Base.Recortado());
  BrwAsignaCta[f + 2]->setText(a.Campo.Recortado());
  BrwAsignaCta[f + 3]->setText(a.Operador.Recortado());
  BrwAsignaCta[f + 4]->setText(vb::Trim(a.Valor));
}

bool FrmTA_Interfaces::Prueba(Paginacion&, QPushButton* boton, bool permitido) {
  boton->setEnabled(permitido);
  return boton->isEnabled();
}

bool FrmTA_Interfaces::BRW_UltimaPag() {
  return Prueba(pagDetalle, CmdAvPag, pagDetalle.PuedeAvanzar());
}
bool FrmTA_Interfaces::Equiv_UltimaPag() {
  return Prueba(pagEquiv, CmdAvPagina, pagEquiv.PuedeAvanzar());
}
bool FrmTA_Interfaces::Asign_UltimaPag() {
  return Prueba(pagAsign, CmdAvancePagina, pagAsign.PuedeAvanzar());
}
bool FrmTA_Interfaces::BRW_PrimeraPag() {
  return Prueba(pagDetalle, CmdRetPag, pagDetalle.PuedeRetroceder());
}
bool FrmTA_Interfaces::Equiv_PrimeraPag() {
  return Prueba(pagEquiv, CmdRetPagina, pagEquiv.PuedeRetroceder());
}
bool FrmTA_Interfaces::Asign_PrimeraPag() {
  return Prueba(pagAsign, CmdRetrocesoPagina, pagAsign.PuedeRetroceder());
}

void FrmTA_Interfaces::BotonesPagina() {
  BRW_PrimeraPag();
  Equiv_PrimeraPag();
  Asign_PrimeraPag();
  BRW_UltimaPag();
  Equiv_UltimaPag();
  Asign_UltimaPag();
}

void FrmTA_Interfaces::Brw_LimpiaTxt() {
  for (QLineEdit* b : brwtxt) b->clear();
}
void FrmTA_Interfaces::Equiv_LimpiaTxt() {
  for (QLineEdit* b : EquivTxt) b->clear();
}
void FrmTA_Interfaces::Asign_LimpiaTxt() {
  for (QLineEdit* b : BrwAsignaCta) b->clear();
}

void FrmTA_Interfaces::PaginaSiguiente(Paginacion& pag, QPushButton* siguiente,
                                       QPushButton* anterior, const std::function<void()>& dibujar,
                                       const std::vector<QLineEdit*>& boxes, QLabel* etiqueta) {
  if (!Prueba(pag, siguiente, pag.PuedeAvanzar())) return;
  vb::EjecutarSaltando({
      [&] { ++pag.iPagina; },
      [&] { dibujar(); },
      [&] { boxes[0]->setFocus(); },
      [&] { etiqueta->setText(pag.Etiqueta()); },
      [&] { anterior->setEnabled(pag.PuedeRetroceder()); },
      [&] { siguiente->setEnabled(pag.PuedeAvanzar()); },
  });
}

void FrmTA_Interfaces::PaginaAnterior(Paginacion& pag, QPushButton* siguiente,
                                      QPushButton* anterior, const std::function<void()>& dibujar,
                                      const std::vector<QLineEdit*>& boxes, QLabel* etiqueta) {
  if (!Prueba(pag, anterior, pag.PuedeRetroceder())) return;
  vb::EjecutarSaltando({
      [&] { --pag.iPagina; },
      [&] { dibujar(); },
      [&] { boxes[static_cast<std::size_t>(pag.CasillaTrasRetroceso())]->setFocus(); },
      [&] { etiqueta->setText(pag.Etiqueta()); },
      [&] { siguiente->setEnabled(pag.PuedeAvanzar()); },
      [&] { anterior->setEnabled(pag.PuedeRetroceder()); },
  });
}

void FrmTA_Interfaces::CmdAvPag_Click() {
  PaginaSiguiente(
      pagDetalle, CmdAvPag, CmdRetPag, [this] { Brw_DisplayLineas(); }, brwtxt, lblPagina);
}
void FrmTA_Interfaces::CmdRetPag_Click() {
  PaginaAnterior(
      pagDetalle, CmdAvPag, CmdRetPag, [this] { Brw_DisplayLineas(); }, brwtxt, lblPagina);
}
void FrmTA_Interfaces::CmdAvPagina_Click() {
  PaginaSiguiente(
      pagEquiv, CmdAvPagina, CmdRetPagina, [this] { Equiv_DisplayLineas(); }, EquivTxt, lblPagina2);
}
void FrmTA_Interfaces::CmdRetPagina_Click() {
  PaginaAnterior(
      pagEquiv, CmdAvPagina, CmdRetPagina, [this] { Equiv_DisplayLineas(); }, EquivTxt, lblPagina2);
}
void FrmTA_Interfaces::CmdAvancePagina_Click() {
  PaginaSiguiente(
      pagAsign, CmdAvancePagina, CmdRetrocesoPagina, [this] { Asign_DisplayLineas(); },
      BrwAsignaCta, lblPagina3);
}
void FrmTA_Interfaces::CmdRetrocesoPagina_Click() {
  PaginaAnterior(
      pagAsign, CmdAvancePagina, CmdRetrocesoPagina, [this] { Asign_DisplayLineas(); },
      BrwAsignaCta, lblPagina3);
}

}  // namespace asistente
