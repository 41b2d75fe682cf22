// Starting the suite's other programs with the tag line of the current login.

#include "core/ModGlobal.h"
#include "db/DB_Dll.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Pasos.h"
#include "platform/vb/Programa.h"
#include "platform/vb/Texto.h"

namespace ModGlobal {

void MenuExes(const QString& Programa, QString& Parametros, long& ProcessId) {
  DB_Dll& principal = gDB_Dll();
  QString cola;
  QString programa;
  const auto informar = [](const vb::Error& e) {
    return ManejoError(e, std::nullopt, QStringLiteral("MenuExes"));
  };
  vb::EjecutarInformando(
      informar,
      {
          [&] {
            const int blanco = vb::InStr(Parametros, QStringLiteral(" "));
            if (blanco > 0) Parametros = vb::Mid(Parametros, blanco + 1);
          },
          [&] {
            cola = ArmarColaEtiquetas(principal.gServidor, principal.gDBName, principal.gUsuario,
                                      principal.gUserPassWord, Parametros, gUsuarioLogeado, gCaja);
          },
          [&] {
            // The first six characters are where the "SHELL:" marker stands.
            if (Programa.contains(u'/') || Programa.contains(u'\\'))
              programa = vb::Mid(Programa, 7).replace(u'\\', u'/');
            else if (vb::InStr(Programa, QStringLiteral("SHELL")) > 0)
              programa = vb::CarpetaPrograma() + vb::Mid(Programa, 7);
            else
              programa = vb::CarpetaPrograma() + Programa;
          },
          [&] {
            // The tag line is one argument: the started program reads its whole command line.
            ProcessId = shell::IniciarPrograma(programa, {cola});
            if (ProcessId == 0) vb::Raise(vb::err::ArchivoNoEncontrado);
          },
          [&] {
            if (ProcessId == 0)
              ui::MsgBox(QStringLiteral("Opcion no Implementada!") + QStringLiteral("\r") +
                             QStringLiteral("Comuniquese con su proveedor de sistemas"),
                         ui::vbCritical + ui::vbOKOnly, QStringLiteral("Atención"));
          },
      });
}

}  // namespace ModGlobal
