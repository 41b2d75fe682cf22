#include "db/frmAcceso.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>

#include "db/DialogoAcceso.h"
#include "platform/ui/Dimensiones.h"
#include "platform/ui/Operador.h"

using acceso::Caja;

namespace {

// The designed size of the client area, in twips.
constexpr int kAnchoTwips = 6780;
constexpr int kAltoTwips = 3360;

QFont FuenteDelFormulario(bool negrita) {
  QFont fuente;
  // Where the designed face is missing, one of the same width: wider faces cut the hints.
  fuente.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Nimbus Sans")});
  fuente.setPointSizeF(8.25);
  fuente.setBold(negrita);
  return fuente;
}

QLineEdit* NuevaCaja(QWidget* padre, const char* nombre, const QString& ayuda, QRect donde) {
  auto* caja = new QLineEdit(padre);
  caja->setObjectName(QString::fromLatin1(nombre));
  caja->setToolTip(ayuda);
  caja->setGeometry(donde);
  // White boxes with black text, whatever the desktop's palette.
  QPalette paleta = caja->palette();
  paleta.setColor(QPalette::Base, ui::ColorWindows(0xFFFFFF));
  paleta.setColor(QPalette::Text, ui::ColorWindows(0));
  caja->setPalette(paleta);
  return caja;
}

QPushButton* NuevoBoton(QWidget* padre, const char* nombre, const QString& texto, bool negrita,
                        QRect donde) {
  auto* boton = new QPushButton(texto, padre);
  boton->setObjectName(QString::fromLatin1(nombre));
  boton->setFont(FuenteDelFormulario(negrita));
  boton->setGeometry(donde);
  // No button answers Enter: the dialog has no default button.
  boton->setAutoDefault(false);
  return boton;
}

QLabel* NuevaEtiqueta(QWidget* padre, const QString& texto, QRect donde) {
  auto* etiqueta = new QLabel(texto, padre);
  etiqueta->setObjectName(QStringLiteral("Label1"));
  etiqueta->setFont(FuenteDelFormulario(true));
  etiqueta->setGeometry(donde);
  etiqueta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return etiqueta;
}

}  // namespace

frmAcceso::frmAcceso(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("frmAcceso"));
  setWindowTitle(QStringLiteral("Control de Acceso"));
  setFont(FuenteDelFormulario(false));
  setFixedSize(ui::Twips(kAnchoTwips), ui::Twips(kAltoTwips));

  Label1.push_back(NuevaEtiqueta(this, QStringLiteral("Complete los datos de conexion"),
                                 ui::RectTwips(0, 120, 3375, 255)));

  framAcceso = new QGroupBox(this);
  framAcceso->setObjectName(QStringLiteral("framAcceso"));
  framAcceso->setGeometry(ui::RectTwips(0, 360, 3375, 2340));

  TxtUserId = NuevaCaja(framAcceso, "TxtUserId", QStringLiteral("Ingrese el nombre de usuario"),
                        ui::RectTwips(120, 240, 3135, 345));
  TxtUserPassword =
      NuevaCaja(framAcceso, "TxtUserPassword", QStringLiteral("Ingrese la contraseña"),
                ui::RectTwips(120, 600, 3135, 345));
  TxtUserPassword->setEchoMode(QLineEdit::Password);
  TxtUserPassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
  TxtDbName =
      NuevaCaja(framAcceso, "TxtDbName", QStringLiteral("ingrese el nombre de la base de datos"),
                ui::RectTwips(120, 960, 3135, 345));
  TxtServidor = NuevaCaja(framAcceso, "TxtServidor",
                          QStringLiteral("ingrese el nombre del servidor e instancia"),
                          ui::RectTwips(120, 1320, 3135, 345));

  CboPlataformaDB = new QComboBox(framAcceso);
  CboPlataformaDB->setObjectName(QStringLiteral("CboPlataformaDB"));
  CboPlataformaDB->addItems({QStringLiteral("SQL Server"), QStringLiteral("ORACLE")});
  CboPlataformaDB->setCurrentIndex(-1);
  CboPlataformaDB->setGeometry(ui::RectTwips(105, 1890, 2190, 315));

  TxtPuerto = NuevaCaja(framAcceso, "TxtPuerto", QStringLiteral("Ingrese el Puerto "),
                        ui::RectTwips(2520, 1920, 735, 330));

  Label1.push_back(NuevaEtiqueta(this, QStringLiteral("Conexiones registradas"),
                                 ui::RectTwips(3480, 120, 3255, 255)));

  lstBases = new QListWidget(this);
  lstBases->setObjectName(QStringLiteral("lstBases"));
  lstBases->setGeometry(ui::RectTwips(3480, 480, 3255, 2205));
  lstBases->setSelectionMode(QAbstractItemView::SingleSelection);

  bcAceptar = NuevoBoton(this, "bcAceptar", QStringLiteral("Aceptar"), true,
                         ui::RectTwips(0, 2880, 1590, 375));
  bcCancelar = NuevoBoton(this, "bcCancelar", QStringLiteral("Cancelar"), true,
                          ui::RectTwips(1800, 2880, 1590, 372));
  CmdRegistrar = NuevoBoton(this, "CmdRegistrar", QStringLiteral("Registrar"), false,
                            ui::RectTwips(3600, 2880, 1095, 255));
  CmdLineaComando = NuevoBoton(this, "CmdLineaComando", QStringLiteral("Crear Acceso Directo"),
                               false, ui::RectTwips(4800, 2880, 1950, 255));

  // The designed tab order; labels and the frame take no focus.
  const std::vector<QWidget*> orden = {
      TxtUserId,  TxtUserPassword, TxtDbName,    TxtServidor, CboPlataformaDB, bcAceptar,
      bcCancelar, lstBases,        CmdRegistrar, TxtPuerto,   CmdLineaComando};
  for (std::size_t i = 1; i < orden.size(); ++i) setTabOrder(orden[i - 1], orden[i]);

  // The boxes start as the logic holds them; from then on it hears of every change.
  for (Caja caja : {Caja::TxtUserId, Caja::TxtUserPassword, Caja::TxtDbName, Caja::TxtServidor,
                    Caja::TxtPuerto}) {
    CajaDe(caja)->setText(logica_.Texto(caja));
    connect(CajaDe(caja), &QLineEdit::textChanged, this, [this, caja](const QString& texto) {
      if (!dibujando_) Dibujar(logica_.Txt_Change(caja, texto));
    });
  }
  TxtUserId->installEventFilter(this);

  // A click, or the selection moved by keyboard or by code; a list emptied selects nothing.
  connect(lstBases, &QListWidget::currentRowChanged, this, [this](int fila) {
    if (!dibujando_ && fila >= 0) Dibujar(logica_.lstBases_Click(fila));
  });
  connect(lstBases, &QListWidget::itemClicked, this,
          [this] { Dibujar(logica_.lstBases_Click(lstBases->currentRow())); });
  lstBases->installEventFilter(this);
  lstBases->viewport()->installEventFilter(this);

  connect(bcAceptar, &QPushButton::clicked, this, [this] { Dibujar(logica_.bcAceptar_Click()); });
  connect(bcCancelar, &QPushButton::clicked, this, [this] { Dibujar(logica_.bcCancelar_Click()); });
  connect(CmdRegistrar, &QPushButton::clicked, this,
          [this] { Dibujar(logica_.CmdRegistrar_Click()); });
  connect(CmdLineaComando, &QPushButton::clicked, this,
          [this] { logica_.CmdLineaComando_Click(); });
}

void frmAcceso::Cargar() {
  if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
    const QRect area = pantalla->geometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  }
  Dibujar(logica_.Form_Load());
  TxtUserId->setFocus();
}

bool frmAcceso::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == TxtUserId && evento->type() == QEvent::FocusIn) {
    Dibujar(logica_.TxtUserId_GotFocus());
  } else if (objeto == lstBases && evento->type() == QEvent::KeyPress) {
    // Before the list moves its selection; the move then raises the click as well.
    Dibujar(logica_.lstBases_KeyDown());
  } else if (objeto == lstBases->viewport() && evento->type() == QEvent::MouseButtonDblClick) {
    Dibujar(logica_.lstBases_DblClick());
    return true;
  }
  return QDialog::eventFilter(objeto, evento);
}

void frmAcceso::keyPressEvent(QKeyEvent* evento) {
  // Escape does not close the dialog: only Aceptar, Cancelar or the close box do.
  if (evento->key() == Qt::Key_Escape) {
    evento->ignore();
    return;
  }
  QDialog::keyPressEvent(evento);
}

QLineEdit* frmAcceso::CajaDe(Caja caja) const {
  switch (caja) {
    case Caja::TxtUserId:
      return TxtUserId;
    case Caja::TxtUserPassword:
      return TxtUserPassword;
    case Caja::TxtDbName:
      return TxtDbName;
    case Caja::TxtServidor:
      return TxtServidor;
    case Caja::TxtPuerto:
      break;
  }
  return TxtPuerto;
}

void frmAcceso::Dibujar(const acceso::Dibujo& dibujo) {
  // The logic already ran what these changes set off; the widgets' echoes are not news to it.
  const QScopedValueRollback<bool> dibujando(dibujando_, true);
  for (const acceso::Cambio& c : dibujo) {
    switch (c.tipo) {
      case acceso::Cambio::Tipo::Texto:
        if (CajaDe(c.caja)->text() != c.texto) CajaDe(c.caja)->setText(c.texto);
        break;
      case acceso::Cambio::Tipo::Sugerencia: {
        QLineEdit* caja = CajaDe(c.caja);
        QPalette paleta = caja->palette();
        paleta.setColor(QPalette::Text, c.color);
        caja->setPalette(paleta);
        // Selected backwards, so that the caret stays at the start and the start of a long hint
        // shows.
        caja->setSelection(c.numero, -c.numero);
        caja->update();
        break;
      }
      case acceso::Cambio::Tipo::VaciarLista:
        lstBases->clear();
        break;
      case acceso::Cambio::Tipo::AgregarALista:
        lstBases->addItem(c.texto);
        break;
      case acceso::Cambio::Tipo::Seleccionar:
        lstBases->setCurrentRow(c.numero);
        break;
      case acceso::Cambio::Tipo::Ocultar:
        done(logica_.Aceptar ? QDialog::Accepted : QDialog::Rejected);
        break;
    }
  }
}

void frmAcceso::Dibujar(acceso::Partes partes) {
  while (partes.Siguiente()) Dibujar(partes.Parte());
}

namespace {

// The dialog as the opener sees it: loaded, given the opener's values, shown modally, read back.
class AccesoModal : public DialogoAcceso {
 public:
  bool MostrarModal(DatosAcceso& datos) override {
    // A connection test started from inside the dialog that fails and is retried: the dialog is
    // already on screen with the values to correct, so it is not shown a second time; the test
    // ends as not opened and the operator goes on in the dialog.
    if (abiertos_ > 0) return false;
    struct Abierto {
      Abierto() { ++abiertos_; }
      ~Abierto() { --abiertos_; }
    } abierto;

    frmAcceso dialogo;
    dialogo.Cargar();
    dialogo.TxtDbName->setText(datos.TxtDbName);
    dialogo.TxtServidor->setText(datos.TxtServidor);
    dialogo.TxtUserId->setText(datos.TxtUserId);
    dialogo.TxtUserPassword->setText(datos.TxtUserPassword);
    dialogo.CboPlataformaDB->setCurrentIndex(datos.CboPlataformaDB);
    ui::operador().MostrarModal(dialogo);

    acceso::LogicaAcceso& logica = dialogo.Logica();
    if (logica.TerminarPrograma()) ui::End();
    if (!logica.Aceptar) return false;
    datos.TxtDbName = logica.ValorEntregado(Caja::TxtDbName);
    datos.TxtServidor = logica.ValorEntregado(Caja::TxtServidor);
    datos.TxtUserId = logica.ValorEntregado(Caja::TxtUserId);
    datos.TxtUserPassword = logica.ValorEntregado(Caja::TxtUserPassword);
    datos.CboPlataformaDB = dialogo.CboPlataformaDB->currentIndex();
    return true;
  }

  // Nothing of this object is on screen outside MostrarModal.
  void Ocultar() override {}

 private:
  static inline int abiertos_ = 0;
};

}  // namespace

void RegistrarDialogoAcceso() {
  EstablecerFabricaDialogoAcceso([] { return std::make_shared<AccesoModal>(); });
}
