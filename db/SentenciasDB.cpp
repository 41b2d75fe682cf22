/*
 * Builds SQL statement texts and connection strings from caller arguments. The lookup builders
 * choose how to splice the value by asking EsCodigoTipo for the type code: text is quoted with its
 * quotes doubled, a date goes bare, numbers are rewritten by NumeroComoTexto, and any other code
 * passes untouched. A non-empty condition in the lookups overrides value, column and type. The
 * connection builders pass each value through ado::ValorEnCadena, while key names and the extended
 * part go in as given.
 */
#include "db/SentenciasDB.h"

#include "platform/ado/CadenaConexion.h"
#include "platform/ado/Lexico.h"
#include "platform/vb/Texto.h"

namespace db {
namespace {

// Every literal of this file goes through here, read as UTF-8.
QString L(const char* s) {
  return QString::fromUtf8(s);
}

// " " when the condition already holds the word WHERE framed by blanks, " WHERE " otherwise.
QString EnlaceCondicion(const QString& condicion) {
  // InStr counts from 1, so a match at any position gives a result above 0.
  return vb::InStr(condicion, L(" WHERE ")) > 0 ? L(" ") : L(" WHERE ");
}

}  // namespace

bool EsCodigoTipo(const vb::Variant& tipo, int codigo) {
  // A Null type never matches any code.
  if (tipo.IsNull()) return false;
  // A string type counts only when it reads as a number: "8" matches 8, while "abc" matches
  // nothing and is never converted.
  if (tipo.Tipo() == vb::VarType::String) {
    const QString t = tipo.ToString();
    return vb::IsNumeric(t) && tipo.ToDouble() == codigo;
  }
  return tipo.ToDouble() == codigo;
}

bool EsTipoNumero(const vb::Variant& tipo) {
  return EsCodigoTipo(tipo, 3) || EsCodigoTipo(tipo, 5) || EsCodigoTipo(tipo, 4);
}

QString QuitarMarcadores(const QString& sql) {
  return ado::lexico::ReemplazarFuera(sql, u"@Admin_", u"");
}

QString NumeroComoTexto(const QString& valor) {
  // Val keeps only the leading number, and Trim drops the blanks around its written form: "12abc"
  // gives "12", and "abc" gives "0".
  return vb::Trim(vb::Variant(vb::Val(valor)).ToString());
}

QString SentenciaExisteEnTabla(const QString& tabla, const QString& valor, const QString& campo,
                               const vb::Variant& tipo, const QString& condicion) {
  // A condition wins outright: value, column and type are ignored. For example, "Id=3" gives
  // "SELECT TOP 1 * FROM T with(nolock)  WHERE Id=3".
  if (!condicion.isEmpty())
    return L("SELECT TOP 1 * FROM ") + tabla + L(" with(nolock) ") + EnlaceCondicion(condicion) +
           condicion;
  // Both the column and the value are trimmed before comparing, so "O'Neil " becomes 'O''Neil'.
  if (EsCodigoTipo(tipo, kTipoTexto))
    return L("SELECT TOP 1  * FROM ") + tabla + L(" with(nolock)  WHERE LTRIM(RTRIM(") + campo +
           L(")) ='") + ado::lexico::DoblarComillas(vb::Trim(valor)) + L("'");
  const QString base = L("SELECT TOP 1 * FROM ") + tabla + L(" with(nolock)  WHERE ") + campo;
  if (EsCodigoTipo(tipo, kTipoFecha)) return base + L(" = ") + vb::Trim(valor) + L(" ");
  if (EsTipoNumero(tipo)) return base + L(" = ") + NumeroComoTexto(valor);
  // Any other code, a Null type included, splices the value untrimmed.
  return base + L(" = ") + valor;
}

QString SentenciaExisteEnTablaST(const QString& tabla, const QString& valor, const QString& campo,
                                 const vb::Variant& tipo, const QString& condicion) {
  // Unlike the lookup above, there is no TOP 1, so every match returns, and the text value is
  // compared without trimming.
  if (!condicion.isEmpty())
    return L("SELECT * FROM ") + tabla + L(" with(nolock)  ") + EnlaceCondicion(condicion) +
           condicion;
  const QString base = L("SELECT * FROM ") + tabla + L(" with(nolock)   WHERE ") + campo;
  if (EsCodigoTipo(tipo, kTipoTexto))
    return base + L(" ='") + ado::lexico::DoblarComillas(valor) + L("'");
  if (EsCodigoTipo(tipo, kTipoFecha)) return base + L(" = ") + vb::Trim(valor) + L(" ");
  if (EsTipoNumero(tipo)) return base + L(" = ") + NumeroComoTexto(valor);
  return base + L(" = ") + valor;
}

QString SentenciaDatosTabla(const QString& tabla, const QString& valor, const QString& campo,
                            const vb::Variant& tipo, const QString& condicion, bool usaTrim) {
  // The link " AND " comes only when the condition holds non-blank text; the condition follows the
  // value.
  const QString enlace = vb::Trim(condicion).isEmpty() ? QString() : L(" AND ");
  const QString base = L("SELECT TOP 1 * FROM ") + tabla + L(" with(nolock)  WHERE ");
  if (EsCodigoTipo(tipo, kTipoTexto)) {
    if (usaTrim)
      return base + L("LTRIM(RTRIM(") + campo + L(")) ='") +
             ado::lexico::DoblarComillas(vb::Trim(valor)) + L("' ") + enlace + condicion;
    return base + campo + L(" ='") + ado::lexico::DoblarComillas(valor) + L("' ") + enlace +
           condicion;
  }
  if (EsCodigoTipo(tipo, kTipoFecha))
    return base + campo + L(" = #") + vb::Trim(valor) + L("# ") + enlace + condicion;
  if (EsTipoNumero(tipo))
    return base + campo + L(" = ") + NumeroComoTexto(valor) + enlace + condicion;
  return base + campo + L(" = ") + valor + enlace + condicion;
}

QString SentenciaBuscaMaximo(const QString& tabla, const QString& campo,
                             const std::optional<QString>& condicion) {
  QString s = L("SELECT MAX(") + campo + L(") AS MAYOR FROM ") + tabla;
  // Only nullopt leaves WHERE out; an empty string still appends " WHERE ".
  if (condicion) s += L(" WHERE ") + vb::Trim(*condicion);
  return s;
}

QString SentenciaBuscaMinimo(const QString& tabla, const QString& campo,
                             const std::optional<QString>& condicion) {
  // Of the aggregates, only the minimum reads with(nolock).
  QString s = L("SELECT MIN(") + campo + L(") AS MENOR FROM ") + tabla + L("  with(nolock) ");
  if (condicion) s += L(" WHERE ") + vb::Trim(*condicion);
  return s;
}

QString SentenciaBuscaUltimoCodigo(const QString& tabla, const QString& campo,
                                   const QString& condicion) {
  QString s = L("SELECT MAX(") + campo + L(") AS MAYOR FROM ") + tabla;
  // Here a blank condition leaves WHERE out, and a condition that is used goes in untrimmed.
  if (!vb::Trim(condicion).isEmpty()) s += L(" WHERE ") + condicion;
  return s;
}

QString SentenciaAddField(const QString& tabla, const QString& campo, const QString& tipo,
                          bool permiteNulos, const std::optional<QString>& valorDefecto) {
  const QString nulos = permiteNulos ? L(" Null ") : L(" Not Null ");
  QString defecto;
  // The constraint is named from the trimmed names: table "Cli", column "Saldo" and default "0"
  // give " CONSTRAINT DF_Cli_Saldo DEFAULT (0)".
  if (valorDefecto)
    defecto = L(" CONSTRAINT DF_") + vb::Trim(tabla) + L("_") + vb::Trim(campo) + L(" DEFAULT (") +
              *valorDefecto + L(")");
  return L("ALTER TABLE dbo.") + tabla + L(" ADD ") + campo + L(" ") + tipo + nulos + defecto;
}

// Each value goes in so that it reads back as itself: a password "p;Server=/x" must not name
// another server.
QString CadenaSqlServer(const QString& proveedor, const QString& servidor, const QString& base,
                        const QString& usuario, const QString& clave, const QString& extendido) {
  using ado::ValorEnCadena;
  // `extendido` is appended exactly as given, after the last ";".
  return L("PROVIDER=") + ValorEnCadena(proveedor) + L(";") + L("Server=") +
         ValorEnCadena(servidor) + L(";") + L("Database =") + ValorEnCadena(base) + L(";") +
         L("UId=") + ValorEnCadena(usuario) + L(";") + L("Pwd=") + ValorEnCadena(clave) + L(";") +
         extendido;
}

QString CadenaOracle(const QString& base, const QString& usuario, const QString& clave) {
  using ado::ValorEnCadena;
  // The provider is fixed; only the three values vary.
  return L("Provider=OraOLEDB.Oracle.1;Data Source=") + ValorEnCadena(base) + L(";User Id=") +
         ValorEnCadena(usuario) + L(";Password=") + ValorEnCadena(clave) + L(";");
}

QString CadenaAccess(const QString& proveedor, const QString& base, const QString& claveUsuario,
                     const QString& usuario, const QString& claveContrasena,
                     const QString& contrasena, const QString& extendido) {
  using ado::ValorEnCadena;
  // The key names `claveUsuario` and `claveContrasena` and the text `extendido` go in raw; only
  // the values are passed through ValorEnCadena.
  return L("PROVIDER=") + ValorEnCadena(proveedor) + L(";") + L("Data Source =") +
         ValorEnCadena(base) + L(";") + claveUsuario + L("=") + ValorEnCadena(usuario) + L(";") +
         claveContrasena + L("=") + ValorEnCadena(contrasena) + L(";") + extendido;
}

}  // namespace db
