/*
 * Builds a non-movable toolbar with one action per entry of kComandos, each of which emits
 * ClickBoton with its command name through Disparar. Eight state flags, set by Establecer, decide
 * which actions are enabled; Actualizar recomputes them all after every change. Keys reach the
 * same path through ProcesarTecla, which maps a key to a name and fires it only while that button
 * is enabled.
 */
#include "platform/pradvel/Pradvel.h"

#include <QAction>
#include <QStyle>

#include "platform/ui/Dimensiones.h"

namespace pradvel {

namespace {

struct Definicion {
  const char* nombre;
  const char* texto;
  // The key is compared with ui key codes, and 0 never matches a key, since ComandoDeTecla rejects
  // 0 first.
  int tecla;  // 0: none
  QStyle::StandardPixmap icono;
};

constexpr Definicion kComandos[] = {
    {"NUEVO", "Nuevo", ui::vbKeyF2, QStyle::SP_FileIcon},
    {"BORRAR", "Borrar", ui::vbKeyF4, QStyle::SP_TrashIcon},
    {"GRABAR", "Grabar", ui::vbKeyF9, QStyle::SP_DialogSaveButton},
    {"PLANILLA", "Planilla", ui::vbKeyF6, QStyle::SP_FileDialogDetailedView},
    {"CONSULTAR", "Consultar", ui::vbKeyF3, QStyle::SP_FileDialogContentsView},
    {"REPORTE", "Reporte", ui::vbKeyF7, QStyle::SP_FileDialogInfoView},
    {"CERRAR", "Cerrar", 0, QStyle::SP_DialogCloseButton},
    {"CANCELAR", "Cancelar", ui::vbKeyF11, QStyle::SP_DialogCancelButton},
};

QString NombreTecla(int tecla) {
  // The F number is the offset from F1 plus one, so F1 itself gives "F1".
  return tecla ? QStringLiteral("F%1").arg(tecla - ui::vbKeyF1 + 1) : QString();
}

}  // namespace

Pradvel::Pradvel(QWidget* padre) : QToolBar(padre) {
  setObjectName(QStringLiteral("Pradvel1"));
  setMovable(false);
  setFloatable(false);
  setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  // comandos_[i] is paired with kComandos[i]; both have eight entries.
  for (std::size_t i = 0; i < comandos_.size(); ++i) {
    const Definicion& d = kComandos[i];
    const QString nombre = QString::fromLatin1(d.nombre);
    QAction* a = addAction(style()->standardIcon(d.icono), QString::fromLatin1(d.texto));
    a->setObjectName(nombre);
    if (d.tecla) a->setToolTip(a->text() + QStringLiteral(" (") + NombreTecla(d.tecla) + u')');
    // The name is captured by value, so each action emits its own command.
    connect(a, &QAction::triggered, this, [this, nombre] { Disparar(nombre); });
    comandos_[i] = {nombre, a};
  }
  // Index 5 is Estado6, the only flag set at start; Actualizar then disables every button but
  // CERRAR.
  estados_[5] = true;
  Actualizar();
}

QString Pradvel::ComandoDeTecla(int KeyCode) {
  if (KeyCode == 0) return {};
  for (const Definicion& d : kComandos)
    if (d.tecla == KeyCode) return QString::fromLatin1(d.nombre);
  return {};
}

QAction* Pradvel::Boton(const QString& comando) const {
  for (const Comando& c : comandos_)
    if (c.nombre.compare(comando.trimmed(), Qt::CaseInsensitive) == 0) return c.accion;
  return nullptr;
}

void Pradvel::ProcesarTecla(int KeyCode) {
  const QString comando = ComandoDeTecla(KeyCode);
  if (comando.isEmpty()) return;
  QAction* a = Boton(comando);
  if (a && a->isEnabled()) Disparar(comando);
}

void Pradvel::Establecer(int estado, bool valor) {
  // estado must be 0 to 7; it is not checked.
  estados_[static_cast<std::size_t>(estado)] = valor;
  Actualizar();
}

void Pradvel::Actualizar() {
  // e(n) is the flag of Estado n, one-based, on the zero-based array.
  const auto e = [this](int n) { return estados_[static_cast<std::size_t>(n - 1)]; };
  Boton(QStringLiteral("NUEVO"))->setEnabled(e(1));
  Boton(QStringLiteral("GRABAR"))->setEnabled(e(2) || e(4));
  Boton(QStringLiteral("CANCELAR"))->setEnabled(e(3) || e(4));
  Boton(QStringLiteral("BORRAR"))->setEnabled(e(4));
  Boton(QStringLiteral("REPORTE"))->setEnabled(e(4));
  Boton(QStringLiteral("CONSULTAR"))->setEnabled(e(5));
  Boton(QStringLiteral("CERRAR"))->setEnabled(e(6));
  Boton(QStringLiteral("PLANILLA"))->setEnabled(e(6) && e(8));
}

void Pradvel::Disparar(const QString& comando) {
  // The signal takes a non-const reference, so the name is copied; whatever a handler writes into
  // it is discarded.
  QString boton = comando;
  emit ClickBoton(boton);
}

}  // namespace pradvel
