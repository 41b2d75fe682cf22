#include "lookup/AnchosConsulta.h"

#include <QFileInfo>
#include <optional>

#include "platform/tarnelo/Tarnelo.h"
#include "platform/vb/Archivo1252.h"
#include "platform/vb/ArchivoCompartido.h"
#include "platform/vb/Error.h"
#include "platform/vb/Programa.h"
#include "platform/vb/Texto.h"
#include "platform/vb/Variant.h"

namespace lookup {
namespace {

struct Registro {
  QString Tabla;
  QString Anchos;
};

// One field of a line as the platform's sequential files hold it: quoted, or bare up to the next
// comma. `pos` ends past the comma that follows it.
std::optional<QString> LeerCampo(const QString& linea, qsizetype& pos) {
  while (pos < linea.size() && linea.at(pos) == u' ') ++pos;
  QString campo;
  if (pos < linea.size() && linea.at(pos) == u'"') {
    const qsizetype cierre = linea.indexOf(u'"', pos + 1);
    if (cierre < 0) return std::nullopt;
    campo = linea.mid(pos + 1, cierre - pos - 1);
    pos = cierre + 1;
    while (pos < linea.size() && linea.at(pos) == u' ') ++pos;
    if (pos < linea.size() && linea.at(pos) != u',') return std::nullopt;
  } else {
    qsizetype coma = linea.indexOf(u',', pos);
    if (coma < 0) coma = linea.size();
    campo = vb::Trim(linea.mid(pos, coma - pos));
    pos = coma;
  }
  if (pos < linea.size()) ++pos;  // the comma
  return campo;
}

std::optional<Registro> LeerRegistro(const QString& linea) {
  qsizetype pos = 0;
  const auto tabla = LeerCampo(linea, pos);
  if (!tabla || pos >= linea.size()) return std::nullopt;
  const auto anchos = LeerCampo(linea, pos);
  if (!anchos || pos < linea.size()) return std::nullopt;
  return Registro{*tabla, *anchos};
}

QString Linea(const Registro& r) {
  return u'"' + r.Tabla + QStringLiteral("\",\"") + r.Anchos + u'"';
}

// A record the file can hold as it reads back: written, its line is read as this very record
// (a double quote or a line break in the name has no way through the quoted field, and a line
// holding one would be skipped by every later reading), and only with characters of
// Windows-1252 (another would be written as "?" and never found again).
bool SeGuardaComoSeLee(const Registro& r) {
  const QString linea = Linea(r);
  if (linea.contains(u'\r') || linea.contains(u'\n') || vb::De1252(vb::A1252(linea)) != linea)
    return false;
  const auto leido = LeerRegistro(linea);
  return leido && leido->Tabla == r.Tabla && leido->Anchos == r.Anchos;
}

[[noreturn]] void FallarEscritura(const QString& ruta, const QString& motivo) {
  vb::Raise(vb::err::ErrorAccesoRuta, QStringLiteral("GrabarAnchos"),
            QStringLiteral("No se pueden grabar los anchos de columna en ") + ruta +
                QStringLiteral(": ") + motivo);
}

}  // namespace

QString RutaAnchos() {
  return vb::CarpetaPrograma() + QStringLiteral("CONSULTASLEN.ZRK");
}

void LeerAnchos(const QString& ruta, QString& tabla, std::vector<double>& anchos) {
  if (!QFileInfo(ruta).isFile()) return;
  if (vb::Iguales(tabla, QStringLiteral("Stk_ma_articulos")))
    tabla = QStringLiteral("VT_MA_ARTICULOS");
  // Whatever stops the reading (a file that cannot be read, a record of the table with fewer
  // widths than columns, a width that no money amount holds) ends it quietly: the widths applied
  // until then stay, and the list goes on loading. Lines are decoded one at a time and none is
  // kept: a file of millions of lines costs its bytes, not a string for each.
  const auto bytes = vb::LeerArchivoCompartido(ruta);
  if (!bytes) return;
  try {
    vb::RecorrerLineas(*bytes, [&](QByteArrayView linea) {
      // A line nobody can read (another program's, a cut write) hides no table after it.
      if (linea.isEmpty()) return true;
      const auto registro = LeerRegistro(vb::De1252(linea));
      if (!registro || !vb::Iguales(registro->Tabla, tabla)) return true;
      QString resto = registro->Anchos;
      for (double& ancho : anchos) {
        const qsizetype barra = resto.indexOf(u'|');
        if (barra < 0) return false;
        ancho = tarnelo::gUtil().TextoAMoneda(resto.left(barra)).ADouble();
        resto = resto.mid(barra + 1);
      }
      return true;
    });
  } catch (const vb::Error&) {
  }
}

void GrabarAnchos(const QString& ruta, const QString& tabla, const std::vector<double>& anchos) {
  QString texto;
  for (double ancho : anchos) texto += vb::Variant(ancho).ToString() + u'|';
  const Registro nuevo{tabla, texto};
  if (!SeGuardaComoSeLee(nuevo)) return;
  // The other tables' records go on as their bytes stand, so they read back as they read
  // (written in this file's own form, a name read bare might not); a line nobody can read is
  // dropped. Nothing but the new content is built.
  QByteArray contenido;
  if (QFileInfo::exists(ruta)) {
    QString motivo;
    const auto viejo = vb::LeerArchivoCompartido(ruta, &motivo);
    if (!viejo) FallarEscritura(ruta, motivo);
    vb::RecorrerLineas(*viejo, [&](QByteArrayView linea) {
      if (linea.isEmpty()) return true;
      const auto registro = LeerRegistro(vb::De1252(linea));
      if (registro && !vb::Iguales(registro->Tabla, tabla)) contenido.append(linea).append("\r\n");
      return true;
    });
  }
  contenido += vb::A1252(Linea(nuevo)) + "\r\n";

  QString motivo;
  if (!vb::EscribirArchivoCompartido(ruta, contenido, &motivo)) FallarEscritura(ruta, motivo);
}

}  // namespace lookup
