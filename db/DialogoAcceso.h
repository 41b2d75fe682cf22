#pragma once
// How the database class reaches the access dialog "Control de Acceso" without depending on it:
// the dialog registers a factory, and the class asks it for the dialog when the operator has to
// give or correct the login data.

#include <QString>
#include <functional>
#include <memory>

// What the four text boxes and the platform list of the dialog hold.
struct DatosAcceso {
  QString TxtDbName;
  QString TxtServidor;
  QString TxtUserId;
  QString TxtUserPassword;
  int CboPlataformaDB = 0;  // list index: 0 SQL Server, above 0 Oracle
};

class DialogoAcceso {
 public:
  virtual ~DialogoAcceso() = default;
  // Loads the dialog, puts `datos` into the boxes (in the order of the struct, then the platform
  // index), shows it modally and unloads it. True when the operator accepted (Aceptar); `datos`
  // then holds what the boxes held.
  virtual bool MostrarModal(DatosAcceso& datos) = 0;
  // Hides the dialog when it is on screen (a connection test started from inside it).
  virtual void Ocultar() = 0;
};

using FabricaDialogoAcceso = std::function<std::shared_ptr<DialogoAcceso>()>;

// Binds the factory and returns the one it replaces (an empty function unbinds).
FabricaDialogoAcceso EstablecerFabricaDialogoAcceso(FabricaDialogoAcceso fabrica);
// The dialog from the bound factory; nullptr when none is bound.
std::shared_ptr<DialogoAcceso> CrearDialogoAcceso();
