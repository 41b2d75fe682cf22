// The controls of every step, with their designed names, captions, Tags and DataFields, laid out
// in twips.
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include "platform/pradvel/Pradvel.h"
#include "platform/tarnelo/Controles.h"
#include "platform/ui/Dimensiones.h"
#include "platform/ui/LimiteTecleo.h"
#include "platform/ui/TextoEntero.h"
#include "wizard/AlmacenInterfaces.h"
#include "wizard/CabeceraControles.h"
#include "wizard/FrmTA_Interfaces.h"

namespace asistente {

namespace {

// Sets the widget's geometry from twips through ui::RectTwips and returns the same pointer with
// its own type, so a control can be created, placed and stored in one expression.
template <typename W>
W* Poner(W* w, int left, int top, int width, int height) {
  w->setGeometry(ui::RectTwips(left, top, width, height));
  return w;
}

// A label one text line high (255 twips) unless a height is given.
QLabel* Etiqueta(QWidget* p, const QString& texto, int left, int top, int width, int height = 255) {
  return Poner(new QLabel(texto, p), left, top, width, height);
}

// Each step's heading sits at the same place (240, 120), 9000 twips wide and 315 high, bold and
// 1.2 times the inherited size. A 10-point font becomes 12 points.
QLabel* Titulo(QWidget* p, const QString& texto) {
  QLabel* l = Etiqueta(p, texto, 240, 120, 9000, 315);
  QFont f = l->font();
  f.setBold(true);
  f.setPointSizeF(f.pointSizeF() * 1.2);
  l->setFont(f);
  return l;
}

// A one-line box 315 twips high, registered as element `indice` of the control array `nombre` and
// bound to `dataField` with an empty Tag. A `maximo` of 0 or less leaves typing unlimited.
QLineEdit* Caja(QWidget* p, const QString& nombre, int indice, const QString& dataField, int left,
                int top, int width, int maximo = 0) {
  auto* e = Poner(new QLineEdit(p), left, top, width, 315);
  tarnelo::EnArreglo(e, nombre, indice);
  tarnelo::EstablecerDataField(e, dataField);
  tarnelo::EstablecerTag(e, {});
  if (maximo > 0) ui::LimitarTecleo(e, maximo);
  return e;
}

// A drop-down list laid over a grid box or cell while it serves it, hidden until then. Its text
// may be one that no item holds (a box's text shows as it stands); only the filter grid's lists
// take keys into their text, and their handlers discard the typed characters.
QComboBox* ListaEnSitio(QWidget* p, const QString& nombre, const QStringList& items,
                        bool tecleable = false) {
  // Editable so the list can show a text that no item holds. Without `tecleable` its line edit is
  // read-only. NoInsert keeps Enter from adding the text as an item, and index -1 leaves no item
  // chosen until the list serves a box.
  auto* c = new QComboBox(p);
  c->setObjectName(nombre);
  c->setEditable(true);
  c->lineEdit()->setReadOnly(!tecleable);
  c->setInsertPolicy(QComboBox::NoInsert);
  c->addItems(items);
  c->setCurrentIndex(-1);
  tarnelo::EstablecerTag(c, {});
  c->hide();
  return c;
}

// A box of several lines: Tab and Shift+Tab move the focus on, as from every other box, and
// type nothing. A tab typed at the head of a WHERE clause would be stored with it, and the
// clause would load back as a full statement.
QPlainTextEdit* CajaVariasLineas(QWidget* p, const QString& texto, int left, int top, int width,
                                 int height) {
  auto* e = Poner(new QPlainTextEdit(texto, p), left, top, width, height);
  // Without this, Tab would type a tab character into the text instead of leaving the box.
  e->setTabChangesFocus(true);
  return e;
}

QPushButton* Boton(QWidget* p, const QString& nombre, const QString& texto, int left, int top,
                   int width, int height = 375) {
  // The object name is set apart from the caption, so handlers can find the button by its designed
  // name whatever it shows.
  auto* b = Poner(new QPushButton(texto, p), left, top, width, height);
  b->setObjectName(nombre);
  return b;
}

// A paged editor's previous-page button, page label and next-page button, in a row at `top`.
struct Paginador {
  // Each string is read as UTF-8 when the paginator is created.
  const char* nombres[3];  // previous, label, next
  const char* textos[2];   // previous, next
  int x[3];
  int anchoBoton;
};
// Both buttons share `top` and `anchoBoton`. The label starts at "Página: 1", sits 60 twips lower
// to line up with the captions, and is 1500 twips wide. The three controls are handed back through
// the reference parameters.
void CrearPaginador(QWidget* p, const Paginador& d, int top, QPushButton*& anterior,
                    QLabel*& etiqueta, QPushButton*& siguiente) {
  const auto texto = [](const char* t) { return QString::fromUtf8(t); };
  anterior = Boton(p, texto(d.nombres[0]), texto(d.textos[0]), d.x[0], top, d.anchoBoton);
  etiqueta = Etiqueta(p, QStringLiteral("Página: 1"), d.x[1], top + 60, 1500);
  etiqueta->setObjectName(texto(d.nombres[1]));
  siguiente = Boton(p, texto(d.nombres[2]), texto(d.textos[1]), d.x[2], top, d.anchoBoton);
}

}  // namespace

// The steps are built in order, and the order matters. CrearPaso0 sizes txtFields to four, and
// CrearPaso6 fills its slot 3, so step 0 must run before step 6.
void FrmTA_Interfaces::CrearControles() {
  setObjectName(QStringLiteral("FrmTA_Interfaces"));
  setWindowTitle(QStringLiteral("Asistente de Interface para Importacion o Exportacion de Datos."));

  Pradvel1 = new pradvel::Pradvel(this);
  addToolBar(Qt::TopToolBarArea, Pradvel1);

  auto* centro = new QWidget(this);
  setCentralWidget(centro);
  // The window keeps the designed client area of 11160 by 7440 twips and cannot be resized.
  centro->setFixedSize(ui::Twips(11160), ui::Twips(7440));

  SSTab1 = Poner(new QTabWidget(centro), 120, 120, 10920, 6600);
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  SSTab1->tabBar()->setExpanding(true);
  // The steps write into these vectors by index, so they are sized first. Step 1 uses lblTitulo 5
  // to 8, step 0 uses slot 2, and steps 3 and 4 together fill CmdTitulo 0 to 9.
  lblTitulo.assign(9, nullptr);
  lblPaso.assign(7, nullptr);
  CmdTitulo.assign(10, nullptr);
  const QString captions[] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                              QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("5"),
                              QStringLiteral("6")};
  // Entry i builds page i; the loop below calls each one through this table of member pointers.
  void (FrmTA_Interfaces::*pasos[])(QWidget*) = {
      &FrmTA_Interfaces::CrearPaso0, &FrmTA_Interfaces::CrearPaso1, &FrmTA_Interfaces::CrearPaso2,
      &FrmTA_Interfaces::CrearPaso3, &FrmTA_Interfaces::CrearPaso4, &FrmTA_Interfaces::CrearPaso5,
      &FrmTA_Interfaces::CrearPaso6};
  for (int i = 0; i < 7; ++i) {
    // The page is created without a parent; addTab gives it one. Its object name runs from Paso0
    // to Paso6.
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("Paso%1").arg(i));
    (this->*pasos[i])(pagina);
    SSTab1->addTab(pagina, captions[i]);
  }

  // The three navigation buttons sit at 6900, below the tab widget, which ends at 120 + 6600 =
  // 6720 twips.
  CmdAnterior = Boton(centro, QStringLiteral("CmdAnterior"), QStringLiteral("<< Anterior   "), 6120,
                      6900, 1560);
  CmdSiguiente = Boton(centro, QStringLiteral("CmdSiguiente"), QStringLiteral("  Siguiente >>"),
                       7800, 6900, 1560);
  CmdTerminar =
      Boton(centro, QStringLiteral("CmdTerminar"), QStringLiteral("Terminar"), 9480, 6900, 1560);
  adjustSize();
}

void FrmTA_Interfaces::CrearPaso0(QWidget* p) {
  lblPaso[0] = Titulo(p, QStringLiteral("Definición de Interface"));
  // Index 0 is export and index 1 is import; ValoresDeCabecera reads index 0 as the export flag.
  // Import is the designed default.
  OptExporta = {Poner(new BotonOpcion(QStringLiteral("&Exporta"), p), 7440, 120, 1300, 285),
                Poner(new BotonOpcion(QStringLiteral("&Importa"), p), 8880, 120, 1300, 285)};
  for (int i = 0; i < 2; ++i) tarnelo::EnArreglo(OptExporta[i], QStringLiteral("OptExporta"), i);
  OptExporta[1]->setChecked(true);

  lblNombre = Etiqueta(p, QStringLiteral("Nombre de la Interface:"), 240, 660, 2880);
  txtFields.assign(4, nullptr);
  // Each box bound to a stored column takes no more characters than the column holds.
  QLineEdit* nombre = Caja(p, QStringLiteral("txtFields"), 0, QStringLiteral("nombre"), 3180, 600,
                           7260, kLargoNombre);
  txtFields[0] = nombre;
  // The name box alone carries a table name in its Tag; every other box gets an empty one.
  tarnelo::EstablecerTag(txtFields[0], QStringLiteral("MA_INTERFACES"));
  // A control character is dropped whatever put it in the name (typed, pasted, set by code, a
  // pick from the list of names, a load): the box shows the name every road reads from it.
  connect(nombre, &QLineEdit::textChanged, nombre, [nombre](const QString& texto) {
    // Only a change that held a control character goes on. Setting the cleaned text raises
    // textChanged once more, and that call returns here, so the handler does not loop.
    const QString limpio = SinCaracteresDeControl(texto);
    if (limpio == texto) return;
    // The cursor is moved to the cleaned length of the text before it. For "ab", a control
    // character, then "c", with the cursor at 4, it comes back at 3, after the "c".
    const auto cursor = SinCaracteresDeControl(texto.left(nombre->cursorPosition())).size();
    nombre->setText(limpio);
    nombre->setCursorPosition(static_cast<int>(cursor));
  });
  lblArchivo = Etiqueta(p, QStringLiteral("Nombre del archivo de origen:"), 240, 1110, 2880);
  lblArchivo->setObjectName(QStringLiteral("lblArchivo"));
  txtFields[1] = Caja(p, QStringLiteral("txtFields"), 1, QStringLiteral("Nombre_Archivo"), 3180,
                      1050, 7260, 255);

  Frame1 = Poner(new QGroupBox(QStringLiteral("Tipo de Archivo"), p), 240, 1560, 10200, 1800);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  OptTipoDatos = {
      Poner(new BotonOpcion(QStringLiteral("&Delimitado :"), Frame1), 240, 480, 1800, 285),
      Poner(new BotonOpcion(QStringLiteral("De &Ancho fijo"), Frame1), 240, 1320, 1800, 285)};
  // These Tags are what ValoresDeCabecera stores as the file type: D for delimited and F for fixed
  // width.
  tarnelo::EstablecerTag(OptTipoDatos[0], QStringLiteral("D"));
  tarnelo::EstablecerTag(OptTipoDatos[1], QStringLiteral("F"));
  for (int i = 0; i < 2; ++i)
    tarnelo::EnArreglo(OptTipoDatos[i], QStringLiteral("OptTipoDatos"), i);
  // Fixed width is checked by design, which matches the separator group being hidden above.
  OptTipoDatos[1]->setChecked(true);

  FrmSeparadores = Poner(new QGroupBox(Frame1), 2160, 300, 7800, 720);
  FrmSeparadores->setObjectName(QStringLiteral("FrmSeparadores"));
  // Fixed width is the designed file type: no separators to choose.
  FrmSeparadores->hide();
  // Position and width are indexed by each standard separator's `opcion`, so every `opcion` must
  // be 0, 1 or 2.
  const int xs[] = {120, 1740, 3660};
  const int anchos[] = {1500, 1800, 1200};
  for (const SeparadorEstandar& s : SeparadoresEstandar()) {
    const int i = s.opcion;
    auto* o = Poner(new BotonOpcion(QString::fromUtf8(s.titulo), FrmSeparadores), xs[i], 240,
                    anchos[i], 285);
    // Checking one separator option leaves the others as they are; Qt does not uncheck them.
    o->setAutoExclusive(false);
    tarnelo::EnArreglo(o, QStringLiteral("OptSeparadores"), i);
    tarnelo::EstablecerTag(o, s.Tag());
    OptSeparadores.push_back(o);
  }
  OptSeparadores[0]->setChecked(true);
  ChkOtroSeparador =
      Poner(new QCheckBox(QStringLiteral("Otro"), FrmSeparadores), 5040, 240, 900, 285);
  ChkOtroSeparador->setObjectName(QStringLiteral("ChkOtroSeparador"));
  // The free separator box takes at most 10 characters. MostrarCabecera finds it through the
  // DataField SEPARADOR.
  txtFields[2] = Caja(FrmSeparadores, QStringLiteral("txtFields"), 2, QStringLiteral("SEPARADOR"),
                      6000, 225, 1560, 10);

  lblTitulo[2] = Etiqueta(p, QStringLiteral("Calificador de Texto"), 240, 3600, 2520);
  lblTitulo[2]->setObjectName(QStringLiteral("lblTitulo"));
  CmbCalificador = Poner(new QComboBox(p), 3180, 3540, 1200, 315);
  CmbCalificador->setObjectName(QStringLiteral("CmbCalificador"));
  CmbCalificador->setEditable(true);
  // The items are a double quote, a single quote and five spaces. The typing limit of 5 fits the
  // longest of them.
  CmbCalificador->addItems({QStringLiteral("\""), QStringLiteral("'"), QStringLiteral("     ")});
  ui::LimitarTecleo(CmbCalificador->lineEdit(), 5);
  // Clears the edit text, so no qualifier shows at start even though the list has items.
  CmbCalificador->setEditText({});
  // EnfocarCaja recognises this DataField and picks the combo box, because the combo is not in
  // txtFields.
  tarnelo::EstablecerDataField(CmbCalificador, QStringLiteral("Calificador"));

  chkAvanzado = Poner(new QCheckBox(QStringLiteral("Modo Avanzado"), p), 240, 4200, 2520, 285);
  chkAvanzado->setObjectName(QStringLiteral("chkAvanzado"));
}

void FrmTA_Interfaces::CrearPaso1(QWidget* p) {
  lblPaso[1] = Titulo(p, QStringLiteral("Definición de la estructura del Archivo de Origen"));
  // Columns: name, type (1755) and length (795) side by side, so that a type box widened over
  // its length box covers it exactly; format. The type box is as wide as its list needs to show
  // its longest type ("Autonumerico") beside the drop-down arrow.
  const int x[] = {240, 4860, 6615, 7530};
  // The type box ends at 4860 + 1755 = 6615, where the length box starts. The length box ends at
  // 7410, so a type box widened to 1755 + 795 = 2550 ends exactly there.
  const int w[] = {4560, 1755, 795, 2400};
  const char* titulos[] = {"Nombre del Campo", "Tipo", "Longitud", "Formato"};
  const char* campos[] = {"NOMBRE", "TIPO", "lONGITUD", "FORMATO"};
  // Each column's typing limit is the width declared for the matching field of TDetalleCampo.
  const int maximos[] = {
      decltype(TDetalleCampo::Nombre_Campo)::ancho, decltype(TDetalleCampo::Tipo_Dato)::ancho,
      decltype(TDetalleCampo::Longitud)::ancho, decltype(TDetalleCampo::Formato)::ancho};
  for (int c = 0; c < 4; ++c) {
    lblTitulo[5 + c] = Etiqueta(p, QString::fromUtf8(titulos[c]), x[c], 660, w[c]);
    lblTitulo[5 + c]->setObjectName(QStringLiteral("lblTitulo"));
  }
  for (int i = 0; i < 24; ++i) {
    const int c = i % 4;
    brwtxt.push_back(Caja(p, QStringLiteral("brwtxt"), i, QString::fromLatin1(campos[c]), x[c],
                          960 + (i / 4) * 360, w[c], maximos[c]));
  }
  for (QLineEdit* b : brwtxt) ui::MostrarTextoEntero(b);
  // The type list starts with the known types; the format list starts empty.
  CmbTipoDato = ListaEnSitio(p, QStringLiteral("CmbTipoDato"), TiposDato());
  CmbFormato = ListaEnSitio(p, QStringLiteral("CmbFormato"), {});
  ui::MostrarTextoEntero(CmbFormato);
  CrearPaginador(p,
                 {{"CmdRetPag", "lblPagina", "CmdAvPag"},
                  {"Rt. Página", "Av Página"},
                  {240, 1740, 3300},
                  1320},
                 3300, CmdRetPag, lblPagina, CmdAvPag);
}

void FrmTA_Interfaces::CrearPaso2(QWidget* p) {
  lblPaso[2] = Titulo(p, QStringLiteral("Tablas que Actualiza"));
  LstTablas = Poner(new QListWidget(p), 240, 600, 10200, 4320);
  LstTablas->setObjectName(QStringLiteral("LstTablas"));
  // In MultiSelection a click toggles an item without Ctrl. ValoresDeCabecera and
  // CmdCrearDefault_Click read the selected rows, paired by position with aTablas.
  LstTablas->setSelectionMode(QAbstractItemView::MultiSelection);
  CmdCrearDefault =
      Boton(p, QStringLiteral("CmdCrearDefault"),
            QStringLiteral("Crear Definición automaticamente, segun Tabla seleccionada"), 240, 5100,
            6000);
}

namespace {
// The heads and boxes of the equivalence and assignment grids: five columns of eight lines.
constexpr int kXGrilla[] = {120, 2460, 4800, 7140, 7800};
// The columns run edge to edge: 120 + 2340 = 2460, and so on, up to 7800 + 2400 = 10200.
constexpr int kWGrilla[] = {2340, 2340, 2340, 660, 2400};
// The assignment grid's database field ("Se Asignará al Campo") is as wide as the longest
// table-and-column name the catalogue offers at 96 dpi; the file fields and the value give way.
constexpr int kXAsignacion[] = {120, 2100, 6480, 8460, 9060};
// These columns also meet edge to edge: 120 + 1980 = 2100, 2100 + 4380 = 6480, and on to 9060 +
// 1620 = 10680.
constexpr int kWAsignacion[] = {1980, 4380, 1980, 600, 1620};
}  // namespace

void FrmTA_Interfaces::Cabezas(QWidget* p, const int (&elementos)[5],
                               const char* const (&textos)[5], const char* const (&ayudas)[5],
                               const int (&x)[5], const int (&w)[5], int top) {
  for (int c = 0; c < 5; ++c) {
    QPushButton* b =
        Boton(p, QStringLiteral("CmdTitulo"), QString::fromUtf8(textos[c]), x[c], top, w[c], 315);
    // Every heading is named CmdTitulo. The Index property, which matches the button's slot in
    // CmdTitulo, tells them apart, so each value in `elementos` must lie between 0 and 9.
    b->setProperty("Index", elementos[c]);
    b->setToolTip(QString::fromUtf8(ayudas[c]));
    // Tab never stops on a heading; only the boxes take the focus.
    b->setFocusPolicy(Qt::NoFocus);
    CmdTitulo[static_cast<std::size_t>(elementos[c])] = b;
  }
}

void FrmTA_Interfaces::CrearPaso3(QWidget* p) {
  FrmEquivalencias =
      Poner(new QGroupBox(QStringLiteral(" Equivalencias"), p), 120, 60, 10560, 5640);
  FrmEquivalencias->setObjectName(QStringLiteral("FrmEquivalencias"));
  QWidget* f = FrmEquivalencias;
  // The equivalence step has no heading; its group box caption takes that place.
  lblPaso[3] = nullptr;
  // With the step 4 list (8, 7, 2, 1, 0), these fill each CmdTitulo slot exactly once.
  const int titulos[] = {4, 9, 5, 6, 3};
  const char* const caps[] = {"El Campo ", "Tomará el valor", "Cuando el Campo", "Sea", "Valor "};
  const char* const tips[] = {"Cuando el Campo", "Cuando el Campo", "Cuando el Campo", "Sea",
                              "Al Valor Destino"};
  const char* campos[] = {"CAMPO_ORIGEN", "NUEVO_VALOR", "CAMPO", "OPERADOR", "VALOR"};
  const char* tags[] = {" ", " ", " ", "", ""};
  const char* cajaTips[] = {"Cuando el Campo Origen", "", "Cuando el Campo Origen", "Sea",
                            "Al Valor Destino"};
  // The operator column takes at most 4 characters, and the value column (0) is unlimited.
  const int maximos[] = {200, 200, 200, 4, 0};
  Cabezas(f, titulos, caps, tips, kXGrilla, kWGrilla, 300);
  for (int i = 0; i < 40; ++i) {
    const int c = i % 5;
    QLineEdit* e = Caja(f, QStringLiteral("EquivTxt"), i, QString::fromLatin1(campos[c]),
                        kXGrilla[c], 660 + (i / 5) * 345, kWGrilla[c], maximos[c]);
    tarnelo::EstablecerTag(e, QString::fromLatin1(tags[c]));
    e->setToolTip(QString::fromUtf8(cajaTips[c]));
    if (c == 3) e->setAlignment(Qt::AlignHCenter);
    EquivTxt.push_back(e);
  }
  for (QLineEdit* b : EquivTxt) ui::MostrarTextoEntero(b);
  CmbCampos = ListaEnSitio(f, QStringLiteral("CmbCampos"), {});
  ui::MostrarTextoEntero(CmbCampos);
  CmbOperador = ListaEnSitio(f, QStringLiteral("CmbOperador"), OperadoresEquivalencia());
  CrearPaginador(f,
                 {{"CmdRetPagina", "lblPagina2", "CmdAvPagina"},
                  {"Ret.Pag.", "Av.Pag."},
                  {120, 1440, 2940},
                  1200},
                 3540, CmdRetPagina, lblPagina2, CmdAvPagina);
  // The help button takes no focus, and the help frame beside it starts hidden.
  ImgHelp = Poner(new QToolButton(f), 4320, 3540, 420, 375);
  ImgHelp->setObjectName(QStringLiteral("ImgHelp"));
  ImgHelp->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
  ImgHelp->setAutoRaise(true);
  ImgHelp->setFocusPolicy(Qt::NoFocus);
  FrmHelp = Poner(new QGroupBox(f), 4860, 3480, 5580, 2040);
  FrmHelp->setObjectName(QStringLiteral("FrmHelp"));
  lblHelp = Poner(new QLabel(FrmHelp), 120, 60, 5340, 1920);
  lblHelp->setObjectName(QStringLiteral("lblHelp"));
  // Plain text makes the label show any help text as it stands, with no markup read from it.
  lblHelp->setTextFormat(Qt::PlainText);
  lblHelp->setWordWrap(true);
  lblHelp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QFont chica = lblHelp->font();
  chica.setPointSizeF(chica.pointSizeF() * 0.85);
  lblHelp->setFont(chica);
  FrmHelp->hide();
}

void FrmTA_Interfaces::CrearPaso4(QWidget* p) {
  lblPaso[4] = Titulo(p, QStringLiteral("Asignación de Campos"));
  const int titulos[] = {8, 7, 2, 1, 0};
  const char* const caps[] = {"El Campo ", "Se Asignará al Campo", "Cuando el Campo", "Sea",
                              "Valor "};
  const char* const tips[] = {"Cuando el Campo", "Cuando el Campo", "Cuando el Campo", "Sea",
                              "Al Valor Destino"};
  const char* campos[] = {"CAMPO_ORIGEN", "CAMPO_BASE", "CAMPO", "OPERADOR", "VALOR"};
  // The first three columns here take 100 characters, half the limit of the equivalence grid's.
  const int maximos[] = {100, 100, 100, 4, 0};
  Cabezas(p, titulos, caps, tips, kXAsignacion, kWAsignacion, 600);
  // The grid starts at 960, below headings set at 600. Box i sits at 960 + (i / 5) × 345.
  for (int i = 0; i < 40; ++i) {
    const int c = i % 5;
    BrwAsignaCta.push_back(Caja(p, QStringLiteral("BrwAsignaCta"), i,
                                QString::fromLatin1(campos[c]), kXAsignacion[c],
                                960 + (i / 5) * 345, kWAsignacion[c], maximos[c]));
  }
  for (QLineEdit* b : BrwAsignaCta) ui::MostrarTextoEntero(b);
  CmbCamposArchivo = ListaEnSitio(p, QStringLiteral("CmbCamposArchivo"), {});
  CmbCamposTablas = ListaEnSitio(p, QStringLiteral("CmbCamposTablas"), {});
  ui::MostrarTextoEntero(CmbCamposArchivo);
  ui::MostrarTextoEntero(CmbCamposTablas);
  CmbOperador2 = ListaEnSitio(p, QStringLiteral("CmbOperador2"), OperadoresAsignacion());
  CrearPaginador(p,
                 {{"CmdRetrocesoPagina", "lblPagina3", "CmdAvancePagina"},
                  {"Rt. Página", "Av Página"},
                  {240, 1740, 3300},
                  1320},
                 3900, CmdRetrocesoPagina, lblPagina3, CmdAvancePagina);
}

void FrmTA_Interfaces::CrearPaso5(QWidget* p) {
  lblPaso[5] = Titulo(
      p, QStringLiteral("Condiciones que deben cumplir los registros para su actualizacion"));
  MSFlexGrid1 = Poner(new QTableWidget(p), 240, 600, 7920, 2400);
  MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
  // Cells are never edited in place. The hidden TxtEdit and the filter lists are laid over a cell
  // to edit it.
  MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  MSFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  MSFlexGrid1->verticalHeader()->hide();
  // Rows and the heading below share a height of 285 twips.
  MSFlexGrid1->verticalHeader()->setDefaultSectionSize(ui::Twips(285));
  // The heading row is drawn by the header, which stays in view while the rows scroll; like the
  // heading cells, it takes no click and its columns keep their widths.
  QHeaderView* cabeza = MSFlexGrid1->horizontalHeader();
  cabeza->setStretchLastSection(true);
  cabeza->setSectionsClickable(false);
  cabeza->setSectionResizeMode(QHeaderView::Fixed);
  cabeza->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  cabeza->setFixedHeight(ui::Twips(285));
  TxtEdit = new QLineEdit(p);
  TxtEdit->setObjectName(QStringLiteral("TxtEdit"));
  ui::LimitarTecleo(TxtEdit, 255);  // the filter's value column
  TxtEdit->hide();
  ui::MostrarTextoEntero(MSFlexGrid1);
  // Only these three lists are created as typeable.
  CmbFltCampos = ListaEnSitio(p, QStringLiteral("CmbFltCampos"), {}, true);
  ui::MostrarTextoEntero(CmbFltCampos);
  CmbFltOperadores = ListaEnSitio(p, QStringLiteral("CmbFltOperadores"), {}, true);
  CmbFltOperadoresLogicos = ListaEnSitio(p, QStringLiteral("CmbFltOperadoresLogicos"), {}, true);
  FrmAvanzado1 = Poner(
      new QGroupBox(
          QStringLiteral("AVANZADO - Escriba la clausula de selecciòn para la sentencia SQL"), p),
      240, 3180, 10200, 2460);
  FrmAvanzado1->setObjectName(QStringLiteral("FrmAvanzado1"));
  // The clause box starts with "WHERE" on its own line.
  TXTAVANZADO = CajaVariasLineas(FrmAvanzado1, QStringLiteral("WHERE\n"), 120, 360, 9960, 1980);
  TXTAVANZADO->setObjectName(QStringLiteral("TXTAVANZADO"));
}

void FrmTA_Interfaces::CrearPaso6(QWidget* p) {
  lblPaso[6] =
      Titulo(p, QStringLiteral("Ingresar una sentencia SQL para la creación de la Interface."));
  // The SQL box is txtFields[3], found elsewhere through its DataField SQLAvanzado. It can only be
  // assigned here because step 0 has already sized txtFields.
  auto* sql = CajaVariasLineas(p, {}, 240, 540, 10200, 3540);
  tarnelo::EnArreglo(sql, QStringLiteral("txtFields"), 3);
  tarnelo::EstablecerDataField(sql, QStringLiteral("SQLAvanzado"));
  tarnelo::EstablecerTag(sql, {});
  txtFields[3] = sql;
  lblFormato = Etiqueta(p, QStringLiteral("Variables de Formato: "), 240, 4260, 2160);
  lblFormatoAyuda =
      Etiqueta(p,
               QStringLiteral("<F>campo,AAAAMMDD</F>     <F>campo,DD/MM/AA</F>        "
                              "<N>campo,############.##</N>    <N>campo,############DD</N>   "
                              "<T>campo,I$$$$$$$$$$$$$</T>   <T>campo,$$$$$$$$$$$$$D</T>"),
               2400, 4260, 8040, 780);
  // The help text is full of tags in angle brackets. As plain text they show literally rather than
  // being read as rich text.
  lblFormatoAyuda->setTextFormat(Qt::PlainText);
  lblFormatoAyuda->setWordWrap(true);
  lblFormatoAyuda->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblCondicion = Etiqueta(p, QStringLiteral("Variables de Condición: "), 240, 5160, 2160);
  lblCondicionAyuda = Etiqueta(p, QStringLiteral("<FechaDesde> <FechaHasta>"), 2400, 5160, 8040);
  lblCondicionAyuda->setTextFormat(Qt::PlainText);
}

}  // namespace asistente
