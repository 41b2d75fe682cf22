#pragma once
// What the access dialog "Control de Acceso" does, apart from how it is drawn: its hints, the
// list of registered connections, accepting and cancelling, registering a tested connection and
// the desktop shortcut. The logic holds what the boxes and the list hold; the window (frmAcceso)
// tells it what the operator changed, and draws what each handler answers, so that the handlers
// run without a display and never call into the window.

#include <QColor>
#include <QString>
#include <QStringList>
#include <array>
#include <utility>
#include <vector>

#include "db/LBM_Common.h"
#include "platform/ui/Partes.h"
#include "platform/vb/Variant.h"

namespace acceso {

enum class Caja { TxtUserId, TxtUserPassword, TxtDbName, TxtServidor, TxtPuerto };

// One thing the window shows.
struct Cambio {
  enum class Tipo {
    Texto,          // `caja` takes `texto`
    Sugerencia,     // `caja` shows the hint's look: `color`, caret at the start, `numero` selected
    VaciarLista,    // the list is emptied (nothing selected)
    AgregarALista,  // `texto` is added at the end of the list
    Seleccionar,    // the list's entry `numero` becomes the selected one
    Ocultar,        // the dialog hides, which gives control back to whoever showed it
  };
  Tipo tipo;
  Caja caja = Caja::TxtUserId;
  QString texto;
  int numero = 0;
  QColor color;
  bool operator==(const Cambio&) const = default;

  static Cambio PonerTexto(Caja caja, const QString& texto) {
    return {Tipo::Texto, caja, texto, 0, QColor()};
  }
  static Cambio MarcarSugerencia(Caja caja, int largo, const QColor& color) {
    return {Tipo::Sugerencia, caja, QString(), largo, color};
  }
  static Cambio Lista(Tipo tipo, const QString& texto = {}, int fila = 0) {
    return {tipo, Caja::TxtUserId, texto, fila, QColor()};
  }
  static Cambio OcultarDialogo() {
    return {Tipo::Ocultar, Caja::TxtUserId, QString(), 0, QColor()};
  }
};
// What a handler answers: the changes in the order the window must show them.
using Dibujo = std::vector<Cambio>;

// The answer of a handler that may ask the operator something after it has drawn: its drawing in
// parts, each drawn by the window before the handler goes on.
using Partes = ui::Partes<Dibujo>;

// The hint a box shows while it is empty ("" for the password box, which never shows one).
QString Sugerencia(Caja caja);

class LogicaAcceso {
 public:
  LogicaAcceso() = default;
  LogicaAcceso(const LogicaAcceso&) = delete;
  LogicaAcceso& operator=(const LogicaAcceso&) = delete;

  // True once the dialog was closed by accepting.
  bool Aceptar = false;

  // What a box holds. The boxes start as designed: a blank in the user box and the SQL Server
  // port.
  const QString& Texto(Caja caja) const { return cajas_[static_cast<std::size_t>(caja)]; }

  // Runs a command line (no shell) and waits for it to end, letting window events through
  // meanwhile. False, with `ErrDevuelto` set, when it cannot be started.
  bool EjecutarCmdRegDB(const QString& Archivo, QString& ErrDevuelto);
  // Looks up the registered entry whose key is `Nombre` (exact, blanks around ignored) and keeps
  // it; when none matches, the entry last found stays.
  void DatosBase(const QString& Nombre);
  // Whether a SQL Server connection with these data opens (on the main database object's
  // connection, closed again afterwards). Never raises.
  bool ExisteBaseDeDatos(const QString& Servidor, const QString& Dbname, const QString& Usuario,
                         const QString& Password, const QString& Proveedor);

  // Handlers. A box's text written by an answer runs the box's change handling within the same
  // answer, and the list's selection moved by an answer runs its click handling: the window draws
  // the answer without telling the logic again.
  Partes Form_Load();
  // The box now holds `texto` (typed, or written by the opener); the database, server and
  // password boxes then show their hints when empty.
  Dibujo Txt_Change(Caja caja, const QString& texto);
  Dibujo TxtUserId_GotFocus();
  // The list's selection is now entry `fila` (a click, or the selection moved).
  Dibujo lstBases_Click(int fila);
  // A key in the list, before the list moves its selection.
  Dibujo lstBases_KeyDown();
  Dibujo lstBases_DblClick();
  Dibujo bcAceptar_Click();
  Dibujo bcCancelar_Click();
  Partes CmdRegistrar_Click();
  void CmdLineaComando_Click();

  // Cancelled: the program is to end as soon as the dialog is hidden.
  bool TerminarPrograma() const { return terminar_; }
  // What the opener takes from a box: a box that still shows its hint gives "".
  QString ValorEntregado(Caja caja) const;

  // The entry last found by DatosBase.
  const QString& ServidorBase() const { return mServidorBase; }
  const QString& NombreBase() const { return mNombreBase; }
  const QString& UsuarioBase() const { return mUsuarioBase; }
  const QString& PasswordBase() const { return mPasswordBase; }
  const vb::Variant& Puerto() const { return mPuerto; }

 private:
  // Refills the list from BASES.TXT and selects its first entry.
  Partes llenarlist();
  // Copies the selected entry into the boxes (never its login or password).
  void AsignarDatosBase();
  // Shows the box's hint when the box is empty or already shows it.
  void MensajeInicial(Caja caja);
  // Writes a box as the window will, running its change handling when the text changes.
  void PonerTexto(Caja caja, const QString& texto);
  QString TextoLista() const;
  // What was drawn since the last answer, taken.
  Dibujo Tomar() { return std::exchange(dibujo_, {}); }

  std::array<QString, 5> cajas_ = {QStringLiteral(" "), QString(), QString(), QString(),
                                   QStringLiteral("1433")};
  QStringList lista_;   // the list's entries
  int seleccion_ = -1;  // the selected entry, -1 when none is
  Dibujo dibujo_;
  bool terminar_ = false;
  QString mRutaBases;
  LBM_Common::RegistroBase campos_;  // the line last read
  QString mServidorBase;
  QString mNombreBase;
  QString mUsuarioBase;
  QString mPasswordBase;
  vb::Variant mPuerto;
};

}  // namespace acceso
