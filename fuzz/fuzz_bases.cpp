// BASES.TXT. Any file is read record by record to its end (each read moves on, so reading ends).
// A connection registered with values the file can carry (no comma, quote or line end,
// Windows-1252) reads back as written, its password decoded; the password is not in the file in
// clear. A stored password decodes only when Codificar produced it.
// Fields: any file, key, database, login, password, server.

#include <QFile>
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "db/LBM_Common.h"
#include "fuzz/Apoyo.h"
#include "platform/tarnelo/Tarnelo.h"
#include "platform/tarnelo/Utilidades.h"
#include "platform/vb/Archivo1252.h"
#include "platform/vb/Texto.h"

namespace {

void LeerTodo(const QString& texto) {
  LBM_Common::LectorBases lector = LBM_Common::LectorBases::DesdeTexto(texto);
  LBM_Common::RegistroBase campos;
  // Every item read consumes at least its separator: the count bounds the reads.
  for (qsizetype vueltas = 0; !lector.FinArchivo(); ++vueltas) {
    fuzz::Exigir(vueltas <= texto.size(), "la lectura de BASES.TXT avanza");
    fuzz::Correr([&] { lector.LeerRegistro(campos); });
  }
}

bool Llevable(const QString& v) {
  return !v.contains(u',') && !v.contains(u'"') && !v.contains(u'\r') && !v.contains(u'\n') &&
         vb::De1252(vb::A1252(v)) == v;
}

void Decodificar(const QString& guardado) {
  const tarnelo::Utilidades& util = tarnelo::gUtil();
  const QString leido = util.Decodificar(guardado);
  fuzz::Exigir(leido == guardado || util.Codificar(leido) == guardado,
               "sólo se decodifica lo que Codificar produjo", guardado);
  fuzz::Exigir(util.Decodificar(util.Codificar(guardado)) == guardado,
               "Decodificar devuelve lo codificado", guardado);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  const auto campos = fuzz::Campos(datos, largo, 6);
  LeerTodo(vb::De1252(campos[0]));

  QString v[5];
  for (int i = 0; i < 5; ++i) v[i] = fuzz::Texto(campos[i + 1]);
  for (const QString& c : v)
    if (!Llevable(c)) {
      Decodificar(v[3]);
      return 0;
    }

  const QString ruta = fuzz::Carpeta() + QStringLiteral("BASES.TXT");
  QFile::remove(ruta);
  LBM_Common::gRutaBases() = ruta;
  fuzz::Exigir(
      fuzz::Correr([&] { LBM_Common::RegistrarBase(v[0], v[1], v[2], v[3], v[4], {}, false); }),
      "RegistrarBase escribe en una carpeta propia");

  QByteArray bytes;
  {
    QFile archivo(ruta);
    fuzz::Exigir(archivo.open(QIODevice::ReadOnly), "BASES.TXT se abre");
    bytes = archivo.readAll();
  }
  const QString texto = vb::De1252(bytes);
  const QString& clave = v[3];
  const bool soloHex = std::all_of(clave.begin(), clave.end(), [](QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F');
  });
  if (vb::Trim(clave).size() >= 4 && !soloHex && !v[0].contains(clave) && !v[1].contains(clave) &&
      !v[2].contains(clave) && !v[4].contains(clave))
    fuzz::Exigir(!texto.contains(clave), "la contraseña no está en claro en BASES.TXT", texto);

  LBM_Common::LectorBases lector = LBM_Common::LectorBases::DesdeTexto(texto);
  LBM_Common::RegistroBase leidos;
  fuzz::Exigir(fuzz::Correr([&] { lector.LeerRegistro(leidos); }), "el registro escrito se lee",
               texto);
  fuzz::Exigir(lector.FinArchivo(), "un registro es una línea", texto);
  const int trimados[] = {0, 1, 2, 4};
  for (int i : trimados)
    fuzz::Exigir(leidos[i] == vb::Trim(v[i]), "cada campo vuelve como se escribió",
                 QStringLiteral("«%1» leído «%2»").arg(v[i], leidos[i]));
  fuzz::Exigir(tarnelo::gUtil().Decodificar(leidos[3]) == clave, "la contraseña vuelve", texto);
  Decodificar(v[3]);
  return 0;
}
