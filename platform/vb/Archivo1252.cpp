#include "platform/vb/Archivo1252.h"

#include <QDir>
#include <QFileInfo>
#include <array>

#include "platform/vb/ArchivoCompartido.h"
#include "platform/vb/Error.h"

namespace vb {
namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F. The five bytes the code page leaves
// undefined decode to the control character of the same value, as the platform's conversion does,
// so that any byte survives a read and a write unchanged.
constexpr std::array<char16_t, 32> kTramo80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

constexpr std::array<char16_t, 256> construirTabla() {
  std::array<char16_t, 256> t{};
  for (int i = 0; i < 256; ++i) t[i] = static_cast<char16_t>(i);
  for (int i = 0; i < 32; ++i) t[0x80 + i] = kTramo80[i];
  return t;
}
constexpr std::array<char16_t, 256> kTabla = construirTabla();

// The byte of one UTF-16 unit, or '?' when the code page lacks it.
char byteDe(char16_t u) {
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
  for (int i = 0; i < 32; ++i) {
    if (kTramo80[i] == u) return static_cast<char>(0x80 + i);
  }
  return '?';
}

}  // namespace

QByteArray A1252(const QString& texto) {
  QByteArray bytes;
  bytes.reserve(texto.size());
  for (qsizetype i = 0; i < texto.size(); ++i) {
    const QChar c = texto.at(i);
    // A character beyond the basic plane is one character and becomes one "?".
    if (c.isHighSurrogate() && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate()) ++i;
    bytes.append(c.isSurrogate() ? '?' : byteDe(c.unicode()));
  }
  return bytes;
}

QString De1252(QByteArrayView bytes) {
  QString texto(bytes.size(), Qt::Uninitialized);
  QChar* destino = texto.data();
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    destino[i] = QChar(kTabla[static_cast<unsigned char>(bytes.at(i))]);
  }
  return texto;
}

void RecorrerLineas(QByteArrayView bytes, const std::function<bool(QByteArrayView)>& linea) {
  qsizetype inicio = 0;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const char c = bytes.at(i);
    if (c != '\r' && c != '\n') continue;
    if (!linea(bytes.sliced(inicio, i - inicio))) return;
    if (c == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n') ++i;
    inicio = i + 1;
  }
  if (inicio < bytes.size()) linea(bytes.sliced(inicio));
}

std::optional<QStringList> LeerLineas(const QString& ruta, QString* motivo) {
  const auto contenido = LeerArchivoCompartido(ruta, motivo);
  if (!contenido) return std::nullopt;
  QStringList lineas;
  RecorrerLineas(*contenido, [&](QByteArrayView linea) {
    lineas.append(De1252(linea));
    return true;
  });
  return lineas;
}

void EscribirLineas(const QString& ruta, const QStringList& lineas, Modo modo) {
  if (ruta.isEmpty()) Raise(err::ErrorAccesoRuta);
  if (!QFileInfo(ruta).absoluteDir().exists()) Raise(err::RutaNoEncontrada);

  QByteArray bytes;
  for (const QString& linea : lineas) {
    bytes += A1252(linea);
    bytes += "\r\n";
  }
  // One write, so that programs appending to the same file do not interleave within a call.
  QString motivo;
  const bool escrito = modo == Modo::Anexar ? AnexarArchivoCompartido(ruta, bytes, &motivo)
                                            : EscribirArchivoCompartido(ruta, bytes, &motivo);
  if (!escrito) RechazarArchivo(ruta, motivo);
}

}  // namespace vb
