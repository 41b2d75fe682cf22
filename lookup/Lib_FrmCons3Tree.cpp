/*
 * Builds the Qt dialog for the tree lookup and wires every widget event to an ArbolConsulta, which
 * holds the behaviour. Each handler calls into arbol_ and passes the returned list of changes to
 * Dibujar, which applies them in order: expand the root, scroll to a node, set the search text,
 * focus the tree or close the dialog. Load must run before the dialog is shown and Unload after
 * it. The cargado_ flag keeps the load step from running twice and lets the destructor run the
 * unload step when Unload was never called.
 */
#include "lookup/Lib_FrmCons3Tree.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeView>

#include "platform/ui/Dimensiones.h"
#include "platform/ui/Operador.h"

namespace lookup {
namespace {

// The designed layout, in twips; the window keeps it whatever its size.
constexpr int kAnchoVentana = 6000;
constexpr int kAltoVentana = 6900;
constexpr int kAnchoPic = 5760;
constexpr int kAltoPic = 5820;
constexpr int kAltoCaja = 315;
constexpr int kArribaArbol = 360;
constexpr int kArribaMarco = 5940;
constexpr int kAltoBoton = 375;
constexpr int kAnchoBoton = 1695;

// Adapts the dialog to the DialogoArbol interface that CrearLib_FrmCons3Tree hands out, so each
// request gets a fresh dialog on the stack.
class ArbolDelServicio : public DialogoArbol {
 public:
  // The request fields are copied into the tree before Load because the load step reads them, and
  // the answer is read back before Unload, which removes the nodes.
  void Mostrar() override {
    Lib_FrmCons3Tree frm;
    ArbolConsulta& a = frm.Arbol();
    a.Sql = Sql;
    a.CampoDevuelto = CampoDevuelto;
    a.CheckBoxes = CheckBoxes;
    frm.Load();
    ui::operador().MostrarModal(frm);
    ValorDevuelto = a.ValorDevuelto;
    Valores = a.Valores;
    frm.Unload();
  }
};

}  // namespace

Lib_FrmCons3Tree::Lib_FrmCons3Tree(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("Lib_FrmCons3Tree"));
  setWindowTitle(QStringLiteral("Consulta..."));
  resize(ui::Twips(kAnchoVentana), ui::Twips(kAltoVentana));

  picFields_ = new QWidget(this);
  picFields_->setGeometry(ui::RectTwips(60, 60, kAnchoPic, kAltoPic));

  auto* caja = new QComboBox(picFields_);
  caja->setEditable(true);
  caja->setInsertPolicy(QComboBox::NoInsert);
  caja->setToolTip(QStringLiteral("F5 realiza nueva busqueda"));
  caja->setGeometry(ui::RectTwips(0, 0, kAnchoPic, kAltoCaja));
  // The dialog sees the box's key and focus events first, so F5, Enter and the arrows reach the
  // tree's logic before the combo box acts on them.
  caja->installEventFilter(this);
  // Only one box is created, and every handler passes index 0.
  CmbSearch_.push_back(caja);

  TreeV_ = new QTreeView(picFields_);
  TreeV_->setGeometry(ui::RectTwips(0, kArribaArbol, kAnchoPic, kAltoPic - kArribaArbol));
  TreeV_->setHeaderHidden(true);
  TreeV_->setRootIsDecorated(true);
  // Every row as high as the first: the view never measures tens of thousands of nodes.
  TreeV_->setUniformRowHeights(true);
  TreeV_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  TreeV_->setSelectionMode(QAbstractItemView::SingleSelection);
  // The view shares the model and selection that arbol_ owns, so what the tree selects shows
  // without copying; this is why the destructor deletes the view first.
  TreeV_->setModel(&arbol_.Modelo());
  TreeV_->setSelectionModel(&arbol_.Seleccion());

  lblFieldName_ = new QLabel(picFields_);
  lblFieldName_->hide();

  Frame1_ = new QWidget(this);
  Frame1_->setGeometry(ui::RectTwips(0, kArribaMarco, kAnchoVentana, kAltoVentana - kArribaMarco));
  CmdAceptar_ = new QPushButton(QStringLiteral("&Aceptar"), Frame1_);
  CmdCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), Frame1_);
  CmdNueva_ = new QPushButton(QStringLiteral("&Nueva Busqueda"), Frame1_);
  CmdAceptar_->setGeometry(ui::RectTwips(100, 60, kAnchoBoton, kAltoBoton));
  CmdCancelar_->setGeometry(
      ui::RectTwips((kAnchoVentana - kAnchoBoton) / 2, 60, kAnchoBoton, kAltoBoton));
  CmdNueva_->setGeometry(
      ui::RectTwips(kAnchoVentana - kAnchoBoton - 150, 60, kAnchoBoton, kAltoBoton));
  // Enter belongs to the search box and the tree: no button takes it for itself.
  for (QPushButton* b : {CmdAceptar_, CmdCancelar_, CmdNueva_}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }

  MNU_Emergente_ = new QMenu(this);
  MNU_Emergente_->addAction(QStringLiteral("Llenar Con Posibles Valores"));
  MNU_Emergente_->addSeparator();
  MNU_Emergente_->addAction(QStringLiteral("Cancelar"));

  // Text written by MostrarTextoBusqueda would otherwise fire a search of its own.
  connect(caja, &QComboBox::editTextChanged, this, [this](const QString& texto) {
    if (!sincronizando_) Dibujar(arbol_.CmbSearch_Change(0, texto));
  });
  connect(caja, &QComboBox::activated, this,
          [this, caja](int) { Dibujar(arbol_.CmbSearch_Click(0, caja->currentText())); });
  connect(CmdAceptar_, &QPushButton::clicked, this, [this] { Dibujar(arbol_.CmdAceptar_Click()); });
  connect(CmdCancelar_, &QPushButton::clicked, this,
          [this] { Dibujar(arbol_.CmdCancelar_Click()); });
  connect(CmdNueva_, &QPushButton::clicked, this, [this] { Dibujar(arbol_.CmdNueva_Click()); });
  connect(TreeV_, &QTreeView::doubleClicked, this, [this] { Dibujar(arbol_.TreeV_DblClick()); });
}

Lib_FrmCons3Tree::~Lib_FrmCons3Tree() {
  // A dialog destroyed while still loaded still gets its unload step.
  if (cargado_) arbol_.Form_Unload();
  // The view lets go of the tree's model and selection before they go.
  delete TreeV_;
  TreeV_ = nullptr;
}

void Lib_FrmCons3Tree::Load() {
  if (cargado_) return;
  cargado_ = true;
  Dibujar(arbol_.Form_Load());
}

void Lib_FrmCons3Tree::Unload() {
  if (cargado_) arbol_.Form_Unload();
  cargado_ = false;
  hide();
}

QComboBox* Lib_FrmCons3Tree::CmbSearch(int indice) const {
  if (indice < 0 || indice >= static_cast<int>(CmbSearch_.size())) return nullptr;
  return CmbSearch_[static_cast<std::size_t>(indice)];
}

void Lib_FrmCons3Tree::Dibujar(const DibujoArbol& dibujo) {
  for (const CambioArbol& c : dibujo) {
    switch (c.que) {
      case MuestraArbol::Armado:
        // Armado expands the root at row 0, so its codes show at once.
        TreeV_->expand(arbol_.Modelo().index(0, 0));
        break;
      case MuestraArbol::Nodo:
        // IndiceDe turns the tree's node index into a model index the view can scroll to.
        TreeV_->scrollTo(arbol_.Modelo().IndiceDe(c.indice));
        break;
      case MuestraArbol::TextoBusqueda:
        MostrarTextoBusqueda(c.texto);
        break;
      case MuestraArbol::FocoArbol:
        TreeV_->setFocus();
        break;
      case MuestraArbol::Ocultar:
        // The change's aceptado flag decides what result the modal run returns.
        done(c.aceptado ? QDialog::Accepted : QDialog::Rejected);
        break;
    }
  }
}

bool Lib_FrmCons3Tree::CmbSearch_KeyDown(int indice, int KeyCode, int Shift) {
  const RespuestaTeclaArbol r = arbol_.CmbSearch_KeyDown(indice, KeyCode, Shift);
  Dibujar(r.dibujo);
  // After F5 narrows the statement the whole load runs again, and its changes are drawn after the
  // key's own changes.
  if (r.recargar) Dibujar(arbol_.Form_Load());
  // True makes eventFilter swallow the key, so the combo box never sees it.
  return r.usada;
}

void Lib_FrmCons3Tree::MostrarTextoBusqueda(const QString& texto) {
  sincronizando_ = true;
  CmbSearch_.front()->setEditText(texto);
  sincronizando_ = false;
}

void Lib_FrmCons3Tree::reject() {
  // Escape and the title-bar close go through the same tree handler as Cancelar rather than
  // closing directly; the dialog closes only when that handler's answer carries Ocultar.
  Dibujar(arbol_.CmdCancelar_Click());
}

bool Lib_FrmCons3Tree::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == CmbSearch_.front()) {
    if (evento->type() == QEvent::KeyPress) {
      const auto* tecla = static_cast<QKeyEvent*>(evento);
      // A key whose code is 0 goes on to the combo box untouched.
      const int codigo = ui::CodigoTecla(*tecla);
      if (codigo != 0 && CmbSearch_KeyDown(0, codigo, ui::MascaraShift(tecla->modifiers())))
        return true;
    } else if (evento->type() == QEvent::FocusIn) {
      arbol_.CmbSearch_GotFocus(0);
    }
  }
  // Events the tree does not use, and every event of other objects, get Qt's default handling.
  return QDialog::eventFilter(objeto, evento);
}

std::unique_ptr<DialogoArbol> CrearLib_FrmCons3Tree() {
  return std::make_unique<ArbolDelServicio>();
}

}  // namespace lookup
