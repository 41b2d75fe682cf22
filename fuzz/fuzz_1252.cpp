// Windows-1252. Every byte survives a read and a write; a text of the code page survives a write
// and a read, and any other character becomes one "?". Lines written to a file read back as
// written.

#include <QFile>
#include <QStringList>
#include <cstddef>
#include <cstdint>

#include "fuzz/Apoyo.h"
#include "platform/vb/Archivo1252.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  const QByteArray bytes(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(largo));
  const QString leido = vb::De1252(bytes);
  fuzz::Exigir(leido.size() == bytes.size(), "un byte es un carácter");
  fuzz::Exigir(vb::A1252(leido) == bytes, "todo byte sobrevive a una lectura y una escritura");

  const QString texto = fuzz::Texto(bytes);
  // Latin-1's printable half and ASCII are in the code page as they are; anything else comes
  // back or becomes one "?" (a character beyond the basic plane too).
  const QString vuelta = vb::De1252(vb::A1252(texto));
  qsizetype j = 0;
  for (qsizetype i = 0; i < texto.size(); ++i, ++j) {
    fuzz::Exigir(j < vuelta.size(), "un carácter es un byte");
    const QChar c = texto.at(i);
    if (c.isHighSurrogate() && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate()) {
      ++i;
      fuzz::Exigir(vuelta.at(j) == u'?', "un carácter fuera del plano básico es \"?\"");
    } else if (c.unicode() < 0x80 || (c.unicode() >= 0xA0 && c.unicode() <= 0xFF)) {
      fuzz::Exigir(vuelta.at(j) == c, "un carácter de la página vuelve");
    } else {
      fuzz::Exigir(vuelta.at(j) == c || vuelta.at(j) == u'?', "otro carácter vuelve o es \"?\"");
    }
  }
  fuzz::Exigir(j == vuelta.size(), "un carácter es un byte");

  QStringList lineas;
  for (const QByteArray& trozo : bytes.split('\n')) {
    QByteArray linea = trozo;
    linea.replace('\r', QByteArray());
    lineas << vb::De1252(linea);
  }
  const QString ruta = fuzz::Carpeta() + QStringLiteral("LINEAS.TXT");
  fuzz::Exigir(fuzz::Correr([&] { vb::EscribirLineas(ruta, lineas, vb::Modo::Crear); }),
               "las líneas se escriben");
  const auto releidas = vb::LeerLineas(ruta);
  fuzz::Exigir(releidas.has_value(), "las líneas se leen");
  fuzz::Exigir(*releidas == lineas, "las líneas vuelven como se escribieron");
  return 0;
}
