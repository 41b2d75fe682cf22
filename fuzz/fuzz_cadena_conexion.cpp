// Connection strings. Any text: read, classified and shown without its passwords. A string the
// database class builds from typed values: each value stays the value of its own key (a value
// never adds or overrides a key), the embedded engine's file lies in the server's folder, and
// the password is in no text shown.
// Fields: any string, database, login, password.

#include <QFileInfo>
#include <cstddef>
#include <cstdint>

#include "db/SentenciasDB.h"
#include "fuzz/Apoyo.h"
#include "platform/ado/CadenaConexion.h"

namespace {

bool EsClaveDeContrasena(const QString& clave) {
  return clave.compare(QLatin1String("pwd"), Qt::CaseInsensitive) == 0 ||
         clave.endsWith(QLatin1String("password"), Qt::CaseInsensitive);
}

void CualquierCadena(const QString& texto) {
  const ado::CadenaConexion c(texto);
  (void)ado::ClasificarCadena(c);
  (void)c.TextoSin({"Pwd", "Password"});
  fuzz::Correr([&] { (void)ado::ArchivoEmbebido(c); });
  // The hidden text, read again, holds the same pairs: each other value as it was, each password
  // (all that the reading took for it) as "****".
  const QString oculta = ado::OcultarClave(texto);
  const auto& antes = c.Pares();
  const ado::CadenaConexion releida(oculta);
  const auto& despues = releida.Pares();
  fuzz::Exigir(antes.size() == despues.size(), "ocultar deja los mismos pares", oculta);
  for (std::size_t i = 0; i < antes.size(); ++i) {
    fuzz::Exigir(antes[i].first == despues[i].first, "ocultar deja las mismas claves", oculta);
    if (!EsClaveDeContrasena(antes[i].first))
      fuzz::Exigir(antes[i].second == despues[i].second, "ocultar deja los otros valores", oculta);
    else if (!antes[i].second.isEmpty())
      fuzz::Exigir(despues[i].second == QLatin1String("****"),
                   "OcultarClave deja ver una contraseña", oculta);
  }
}

void CadenaArmada(const QString& base, const QString& usuario, const QString& clave) {
  const QString carpeta = fuzz::Carpeta() + QStringLiteral("bases");
  const QString cadena =
      db::CadenaSqlServer(QStringLiteral("SQLOLEDB.1"), carpeta, base, usuario, clave, {});
  const ado::CadenaConexion c(cadena);
  fuzz::Exigir(ado::ClasificarCadena(c) == ado::TipoMotor::Embebido,
               "la cadena armada llega al motor embebido", cadena);
  fuzz::Exigir(
      c.Valor({"Server", "Data Source", "Address", "Addr", "Network Address"}).trimmed() == carpeta,
      "un valor no cambia el servidor", cadena);
  fuzz::Exigir(c.Valor({"Provider"}) == QLatin1String("SQLOLEDB.1"),
               "un valor no cambia el proveedor", cadena);
  QString archivo;
  fuzz::Correr([&] { archivo = ado::ArchivoEmbebido(c); });
  if (!archivo.isEmpty())
    fuzz::Exigir(QFileInfo(archivo).absolutePath() == carpeta,
                 "la base embebida está en la carpeta del servidor", archivo);

  // The password shows in no text, unless the rest of the string holds it anyway.
  const QString sinClave =
      db::CadenaSqlServer(QStringLiteral("SQLOLEDB.1"), carpeta, base, usuario, {}, {});
  if (clave.trimmed().size() >= 4 && !clave.contains(u'*') && !sinClave.contains(clave))
    fuzz::Exigir(!ado::OcultarClave(cadena).contains(clave), "OcultarClave deja ver la contraseña",
                 ado::OcultarClave(cadena));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  const auto campos = fuzz::Campos(datos, largo, 4);
  CualquierCadena(fuzz::Texto(campos[0]));
  CadenaArmada(fuzz::Texto(campos[1]), fuzz::Texto(campos[2]), fuzz::Texto(campos[3]));
  return 0;
}
