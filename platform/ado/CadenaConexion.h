#pragma once
// Connection strings as the suite builds them ("PROVIDER=SQLOLEDB;Server=x;Database =y;UId=u;..."):
// key=value pairs separated by ";", keys compared without regard to case or surrounding blanks,
// values optionally quoted with "..." or '...' or {...}. The text itself is never changed; this
// only reads it, and decides which engine reaches it.

#include <QString>
#include <utility>
#include <vector>

namespace ado {

class CadenaConexion {
 public:
  explicit CadenaConexion(const QString& texto);
  // The value of the first key present ("" when none is).
  QString Valor(std::initializer_list<const char*> claves) const;
  bool Tiene(const char* clave) const;
  const std::vector<std::pair<QString, QString>>& Pares() const { return pares_; }
  // The text as written, without the pairs of these keys (for passing a string on unchanged).
  QString TextoSin(std::initializer_list<const char*> claves) const;
  // The text as written with every password value, all of what this reading takes as that value,
  // replaced by "****": read again, it holds the same pairs with no password in them.
  QString TextoOculto() const;

 private:
  QString texto_;
  std::vector<std::pair<QString, QString>> pares_;
  std::vector<std::pair<int, int>> tramos_;       // where each pair lies in texto_ (start, end)
  std::vector<std::pair<int, int>> tramosValor_;  // where each value as written lies
};

enum class TipoMotor {
  Embebido,       // SQL Server string whose Server is a folder ("/..." or "."...)
  OdbcSqlServer,  // SQL Server string, any other server: FreeTDS (or the driver of a setting)
  OdbcOracle,     // Oracle string: the ODBC data source named by Data Source
  OdbcAccess,     // Jet string: the ODBC driver of a setting, else a clear error
  OdbcDirecto,    // Provider=MSDASQL, DSN= or Driver=: ODBC with the rest as given
  Desconocido,    // a provider no engine here stands in for
};

TipoMotor ClasificarCadena(const CadenaConexion& c);

// The embedded engine's database file: <folder>/<database>.sqlite, a relative folder taken from
// the program folder.
QString ArchivoEmbebido(const CadenaConexion& c);

// A value as it goes into a connection string, so that it is read back as that one value and
// never adds or overrides a key: as it stands when it holds no ";" and does not begin with a
// quote or a brace, else between braces with every "}" doubled ("p;Server=/x" gives
// "{p;Server=/x}").
QString ValorEnCadena(const QString& valor);
// The value between braces whatever it holds.
QString ValorEntreLlaves(const QString& valor);

// The text with every password value replaced by "****", for messages and logs: the same reading
// as CadenaConexion's, so that what the driver takes as a password never shows.
QString OcultarClave(const QString& cadena);

}  // namespace ado
