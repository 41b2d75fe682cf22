// The header controls' side of a definition: what they hold for a save and what a loaded header
// sets in them. What the values mean is CabeceraControles'.
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>

#include "platform/tarnelo/Tarnelo.h"
#include "wizard/CabeceraControles.h"
#include "wizard/FrmTA_Interfaces.h"

namespace asistente {

ValoresCabecera FrmTA_Interfaces::ValoresDeCabecera() {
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

  return v;
}

// Options and check boxes set here run their handlers nested, which lay out the step; the values
// set after them decide the final state.
void FrmTA_Interfaces::MostrarCabecera(const CabeceraInterface& c) {
  const EstadoCabecera e = EstadoDeCabecera(c);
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
                                    ValorDeColumna(c, tarnelo::DataField(txtFields[i])));
    if (static_cast<int>(i) == iSql) {
      TXTAVANZADO->setPlainText(e.txtAvanzado);
      chkAvanzado->setChecked(e.chkAvanzado == 1);
    }
  }
  tarnelo::EstablecerTextoControl(CmbCalificador, c.Calificador);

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
}

}  // namespace asistente
