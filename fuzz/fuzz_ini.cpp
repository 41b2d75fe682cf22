// kr420mx.ini. Any file is read for any section and key. A value written in quotes under a
// section and a key the file can carry reads back exactly, blanks and quotes included, with the
// section and the key in another letter case, whatever the file holds after it.
// Fields: any file, section, key, value.

#include <QFile>
#include <cstddef>
#include <cstdint>

#include "fuzz/Apoyo.h"
#include "platform/tarnelo/Ini.h"
#include "platform/vb/Archivo1252.h"

namespace {

const QString kArchivo = QStringLiteral("kr420mx.ini");

void Escribir(const QByteArray& bytes) {
  QFile archivo(fuzz::Carpeta() + kArchivo);
  fuzz::Exigir(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate), "el INI se escribe");
  archivo.write(bytes);
}

bool En1252(const QString& t) {
  return vb::De1252(vb::A1252(t)) == t;
}

bool SinFinDeLinea(const QString& t) {
  return !t.contains(u'\r') && !t.contains(u'\n');
}

// Only ASCII letters change case: other scripts' case rules are not the file's business.
QString OtraCaja(const QString& t) {
  QString r = t;
  for (QChar& c : r) {
    const char16_t u = c.unicode();
    if (u >= u'a' && u <= u'z')
      c = QChar(u - 32);
    else if (u >= u'A' && u <= u'Z')
      c = QChar(u + 32);
  }
  return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  const auto campos = fuzz::Campos(datos, largo, 4);
  const QString seccion = fuzz::Texto(campos[1]);
  const QString clave = fuzz::Texto(campos[2]);
  const QString valor = fuzz::Texto(campos[3]);

  Escribir(campos[0]);
  fuzz::Correr([&] { (void)tarnelo::Ini().LeerIni(kArchivo, seccion, clave, {}); });

  const bool llevable = En1252(seccion + clave + valor) && SinFinDeLinea(seccion + clave + valor) &&
                        !seccion.trimmed().isEmpty() && !seccion.contains(u']') &&
                        !clave.trimmed().isEmpty() && !clave.contains(u'=') &&
                        !clave.trimmed().startsWith(u';') && !clave.trimmed().startsWith(u'[');
  if (!llevable) return 0;
  Escribir(vb::A1252(u'[' + seccion + QStringLiteral("]\r\n") + clave + QStringLiteral("=\"") +
                     valor + QStringLiteral("\"\r\n")) +
           campos[0]);
  QString leido;
  fuzz::Exigir(fuzz::Correr([&] {
                 leido = tarnelo::Ini().LeerIni(kArchivo, OtraCaja(seccion), OtraCaja(clave),
                                                QStringLiteral("<ninguno>"));
               }),
               "el INI se lee");
  fuzz::Exigir(leido == valor, "el valor escrito vuelve",
               QStringLiteral("[%1] %2 = «%3», leído «%4»").arg(seccion, clave, valor, leido));
  return 0;
}
