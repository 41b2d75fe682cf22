#pragma once
// The statement texts that the database class builds from its arguments: lookups, aggregates,
// ALTER TABLE, and the connection strings. Every literal is kept exactly, blanks included; a value
// that lands inside a quoted literal has its quotes doubled.
//
// The lookups splice a date (type code 7) and a value of any code other than text (8) and the
// number codes (3, 4, 5) bare, as the suite writes them: such a value, like every table, column
// and condition, comes from the program (a date or a code it writes itself), never from typed
// text. A caller that looks up typed text passes it as text (8), which quotes it.

#include <QString>
#include <optional>

#include "platform/vb/Variant.h"

namespace db {

// Type codes of the lookups (ADO DataTypeEnum numbers), compared by value.
inline constexpr int kTipoTexto = 8;
inline constexpr int kTipoFecha = 7;
bool EsCodigoTipo(const vb::Variant& tipo, int codigo);
bool EsTipoNumero(const vb::Variant& tipo);  // 3, 4 or 5

// The statement without its "@Admin_" markers, in any letter case; a value, a bracketed name or
// a comment keeps whatever it holds.
QString QuitarMarcadores(const QString& sql);
// The leading number of `valor` written back as the workstation writes numbers.
QString NumeroComoTexto(const QString& valor);

QString SentenciaExisteEnTabla(const QString& tabla, const QString& valor, const QString& campo,
                               const vb::Variant& tipo, const QString& condicion);
QString SentenciaExisteEnTablaST(const QString& tabla, const QString& valor, const QString& campo,
                                 const vb::Variant& tipo, const QString& condicion);
QString SentenciaDatosTabla(const QString& tabla, const QString& valor, const QString& campo,
                            const vb::Variant& tipo, const QString& condicion, bool usaTrim);
// `condicion` nullopt when the caller left it out.
QString SentenciaBuscaMaximo(const QString& tabla, const QString& campo,
                             const std::optional<QString>& condicion);
QString SentenciaBuscaMinimo(const QString& tabla, const QString& campo,
                             const std::optional<QString>& condicion);
QString SentenciaBuscaUltimoCodigo(const QString& tabla, const QString& campo,
                                   const QString& condicion);
QString SentenciaAddField(const QString& tabla, const QString& campo, const QString& tipo,
                          bool permiteNulos, const std::optional<QString>& valorDefecto);

QString CadenaSqlServer(const QString& proveedor, const QString& servidor, const QString& base,
                        const QString& usuario, const QString& clave, const QString& extendido);
QString CadenaOracle(const QString& base, const QString& usuario, const QString& clave);
QString CadenaAccess(const QString& proveedor, const QString& base, const QString& claveUsuario,
                     const QString& usuario, const QString& claveContrasena,
                     const QString& contrasena, const QString& extendido);

}  // namespace db
