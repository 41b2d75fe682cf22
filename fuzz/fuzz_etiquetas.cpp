// The tag line. Any line is read. Lines built by MenuExes and by start-up from values the line
// can carry (no ";" or "=", no blanks around them) read back as those values.
// Fields: any line, server, database, login, password, additional parameter, logged user, till.

#include <cstddef>
#include <cstdint>

#include "core/Etiquetas.h"
#include "fuzz/Apoyo.h"
#include "platform/vb/Texto.h"

namespace {

bool Llevable(const QString& v) {
  return !v.contains(u';') && !v.contains(u'=') && vb::Trim(v) == v;
}

void Igual(const QString& leido, const QString& escrito, const char* etiqueta,
           const QString& linea) {
  fuzz::Exigir(leido == escrito, etiqueta,
               QStringLiteral("leído «%1», escrito «%2» en «%3»").arg(leido, escrito, linea));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  const auto campos = fuzz::Campos(datos, largo, 8);
  fuzz::Correr([&] { (void)ModGlobal::LeerEtiquetas(fuzz::Texto(campos[0])); });

  QString v[7];
  for (int i = 0; i < 7; ++i) {
    v[i] = fuzz::Texto(campos[i + 1]);
    if (!Llevable(v[i])) return 0;
  }
  if (v[6].isEmpty()) v[6] = QStringLiteral("1");

  const QString cola = ModGlobal::ArmarColaEtiquetas(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
  ModGlobal::ValoresEtiquetas leidos;
  fuzz::Exigir(fuzz::Correr([&] { leidos = ModGlobal::LeerEtiquetas(cola); }),
               "la cola de MenuExes se lee");
  Igual(leidos.Servidor, v[0], "@Server vuelve", cola);
  Igual(leidos.DbName, v[1], "@DbName vuelve", cola);
  Igual(leidos.Usuario, v[2], "@Usuario vuelve", cola);
  Igual(leidos.Password, v[3], "@Password vuelve", cola);
  Igual(leidos.ParametroAdicional, v[4], "@ParametroAdicional vuelve", cola);
  Igual(leidos.UsuarioLogeado, v[5], "@UsuarioLogeado vuelve", cola);
  Igual(leidos.Caja, v[6], "@Caja vuelve", cola);

  const QString ini = ModGlobal::ArmarLineaIni(v[0], v[1], v[2], v[3]);
  fuzz::Exigir(fuzz::Correr([&] { leidos = ModGlobal::LeerEtiquetas(ini); }),
               "la línea del INI se lee");
  Igual(leidos.Servidor, v[0], "@Server vuelve de la línea del INI", ini);
  Igual(leidos.DbName, v[1], "@DbName vuelve de la línea del INI", ini);
  Igual(leidos.Usuario, v[2], "@Usuario vuelve de la línea del INI", ini);
  Igual(leidos.Password, v[3], "@Password vuelve de la línea del INI", ini);
  return 0;
}
