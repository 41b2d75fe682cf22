#pragma once
// The tag line with which the suite's programs hand the login and the working context to one
// another: pairs of a tag, "=", the value and ";", in any order, blanks allowed around "=" and the
// value, anything between pairs ignored. The line carries the database password: it is passed on
// as it is and never written to a log.

#include <QString>
#include <vector>

namespace ModGlobal {

// Tags, matched without regard to case.
inline constexpr const char* kEtiquetaParametroAdicional = "@ParametroAdicional";
inline constexpr const char* kEtiquetaMenu = "@Menu";
inline constexpr const char* kEtiquetaServidor = "@Server";
inline constexpr const char* kEtiquetaBase = "@DbName";
inline constexpr const char* kEtiquetaUsuario = "@Usuario";
inline constexpr const char* kEtiquetaClave = "@Password";
inline constexpr const char* kEtiquetaUsuarioLogeado = "@UsuarioLogeado";
inline constexpr const char* kEtiquetaCaja = "@Caja";

// The value of `etiqueta`: found only where "=" follows it after optional blanks (so "@Usuario"
// is never read out of "@UsuarioLogeado"), the first such place counting; the text after the tag
// up to the next ";" (or to the end of the line when no ";" closes it), without any "=", trimmed
// of blanks. `defecto` when the tag is absent.
QString LeerEtiqueta(const QString& linea, const QString& etiqueta, const QString& defecto = {});

// Where the value of every "@Password" pair stands in the line: from just after the "=" that
// follows the tag up to the ";" that closes it (or the end of the line), character positions
// [desde, hasta).
struct Tramo {
  qsizetype desde = 0;
  qsizetype hasta = 0;
};
std::vector<Tramo> TramosDeClave(const QString& linea);

struct ValoresEtiquetas {
  QString ParametroAdicional;
  QString Menu;
  QString Servidor;
  QString DbName;
  QString Usuario;
  QString Password;
  QString UsuarioLogeado;
  QString Caja;  // "1" when absent
};
ValoresEtiquetas LeerEtiquetas(const QString& linea);

// The tail that MenuExes hands to the program it starts.
QString ArmarColaEtiquetas(const QString& servidor, const QString& base, const QString& usuario,
                           const QString& clave, const QString& parametros,
                           const QString& usuarioLogeado, const QString& caja);
// The line start-up builds from the INI file's login data when it has no command line.
QString ArmarLineaIni(const QString& servidor, const QString& base, const QString& usuario,
                      const QString& clave);

}  // namespace ModGlobal
