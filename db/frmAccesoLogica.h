#pragma once
// What the access dialog "Control de Acceso" does, apart from how it is drawn: its hints, the
// list of registered connections, accepting and cancelling, registering a tested connection and
// the desktop shortcut. The window (frmAcceso) shows it and calls its handlers; the handlers reach
// the window only through VistaAcceso, so that they run without a display.

#include <QColor>
#include <QString>

#include "db/LBM_Common.h"
#include "platform/vb/Variant.h"

namespace acceso {

enum class Caja { TxtUserId, TxtUserPassword, TxtDbName, TxtServidor, TxtPuerto };

// The window as the handlers see it. Writing a box's text runs the box's change handling at once,
// and only when the text changes; moving the list's selection runs its click handling.
class VistaAcceso {
 public:
  virtual ~VistaAcceso() = default;
  virtual QString Texto(Caja caja) const = 0;
  virtual void PonerTexto(Caja caja, const QString& texto) = 0;
  // The hint's look: text colour, caret at the start with `largo` characters selected, repainted.
  virtual void MarcarSugerencia(Caja caja, const QColor& color, int largo) = 0;
  virtual void LimpiarLista() = 0;
  virtual void AgregarALista(const QString& texto) = 0;
  virtual int CantidadLista() const = 0;
  virtual void SeleccionarEnLista(int indice) = 0;
  // The selected entry's text; "" when none is selected.
  virtual QString TextoLista() const = 0;
  // Hides the window, which gives control back to whoever showed it.
  virtual void Ocultar() = 0;
};

// The hint a box shows while it is empty ("" for the password box, which never shows one).
QString Sugerencia(Caja caja);

class LogicaAcceso {
 public:
  explicit LogicaAcceso(VistaAcceso& vista) : vista_(vista) {}
  LogicaAcceso(const LogicaAcceso&) = delete;
  LogicaAcceso& operator=(const LogicaAcceso&) = delete;

  // True once the dialog was closed by accepting.
  bool Aceptar = false;

  // Runs a command line (no shell) and waits for it to end, letting window events through
  // meanwhile. False, with `ErrDevuelto` set, when it cannot be started.
  bool EjecutarCmdRegDB(const QString& Archivo, QString& ErrDevuelto);
  // Refills the list from BASES.TXT and selects its first entry.
  void llenarlist();
  // Looks up the registered entry whose key is `Nombre` (exact, blanks around ignored) and keeps
  // it; when none matches, the entry last found stays.
  void DatosBase(const QString& Nombre);
  // Whether a SQL Server connection with these data opens (on the main database object's
  // connection, closed again afterwards). Never raises.
  bool ExisteBaseDeDatos(const QString& Servidor, const QString& Dbname, const QString& Usuario,
                         const QString& Password, const QString& Proveedor);
  // Copies the selected entry into the boxes (never its login or password).
  void AsignarDatosBase();
  // Shows the box's hint when the box is empty or already shows it.
  void MensajeInicial(Caja caja);

  // Handlers.
  void Form_Load();
  void Txt_Change(Caja caja);  // TxtDbName, TxtServidor, TxtUserPassword
  void TxtUserId_GotFocus();
  void lstBases_Click();
  void lstBases_KeyDown();
  void lstBases_DblClick();
  void bcAceptar_Click();
  void bcCancelar_Click();
  void CmdRegistrar_Click();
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
  bool AbrirYLeerLista();

  VistaAcceso& vista_;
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
