/*
 * Shows the rows of a SQL statement in a read-only modal table. Cargar opens its own connection,
 * copies every value as text into one flat block with a start-and-length span per cell, and hands
 * block, spans and unchecked marks to the table model. MostrarPlanilla builds, loads and shows the
 * dialog, and RegistrarVisorPlanilla hands that function to the platform as its sheet viewer.
 */
#include "lookup/VistaPlanilla.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "lookup/ModeloConsulta.h"
#include "platform/ado/Ado.h"
#include "platform/tarnelo/Planilla.h"
#include "platform/ui/Dimensiones.h"
#include "platform/ui/Operador.h"

namespace lookup {

VistaPlanilla::VistaPlanilla(QWidget* padre)
    : QDialog(padre), modelo_(new ModeloConsulta(this)), tabla_(new QTableView(this)) {
  setObjectName(QStringLiteral("Planilla"));
  tabla_->setModel(modelo_);
  // Cells are shown only; the model is never edited from the view.
  tabla_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabla_->verticalHeader()->setDefaultSectionSize(ui::Twips(285));
  auto* botones = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // In the suite's Spanish even where Qt's own translation is not installed.
  botones->button(QDialogButtonBox::Close)->setText(QStringLiteral("Cerrar"));
  connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* capas = new QVBoxLayout(this);
  capas->addWidget(tabla_);
  capas->addWidget(botones);
  resize(ui::Twips(12000), ui::Twips(7200));
}

void VistaPlanilla::Cargar(const QString& sql, const QString& cadenaConexion) {
  const ado::ConnectionPtr c = ado::Connection::Crear();
  c->Open(cadenaConexion);
  const ado::RecordsetPtr rs = c->Execute(sql);
  const int columnas = rs->GetFields().Count();
  modelo_->LimpiarColumnas();
  // Columns are replaced before the rows load, each starting at a width of 1500 twips.
  for (int i = 0; i < columnas; ++i) modelo_->AgregarColumna(rs->Fields(i).Name(), 1500);
  QString textos;
  std::vector<ModeloConsulta::Tramo> celdas;
  std::vector<bool> marcas;
  for (; !rs->EOF(); rs->MoveNext()) {
    for (int i = 0; i < columnas; ++i) {
      const vb::Variant v = rs->Fields(i).Value();
      // Null and Empty values become empty text, a span of length zero.
      const QString t = v.IsNull() || v.IsEmpty() ? QString() : v.ToString();
      // A span starts at the block's size before the append: values "ab" then "" give {0,2} and
      // {2,0}.
      celdas.push_back({static_cast<quint32>(textos.size()), static_cast<quint32>(t.size())});
      textos += t;
    }
    // One unchecked mark per row keeps marks and rows the same count.
    marcas.push_back(false);
  }
  rs->Close();
  c->Close();
  // No styles are given, so every row keeps the list's look.
  modelo_->CargarFilas(std::move(textos), std::move(celdas), columnas, std::move(marcas), {});
  tabla_->resizeColumnsToContents();
}

void MostrarPlanilla(const QString& sql, const QString& cadenaConexion, const QString& titulo) {
  VistaPlanilla vista;
  vista.setWindowTitle(titulo);
  vista.Cargar(sql, cadenaConexion);
  ui::operador().MostrarModal(vista);
}

void RegistrarVisorPlanilla() {
  tarnelo::Planilla::EstablecerVisor(&MostrarPlanilla);
}

}  // namespace lookup
