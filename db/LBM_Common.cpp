#include "db/LBM_Common.h"

#include <QDir>
#include <QFileInfo>

#include "platform/tarnelo/Tarnelo.h"
#include "platform/vb/Archivo1252.h"
#include "platform/vb/ArchivoCompartido.h"
#include "platform/vb/Programa.h"
#include "platform/vb/Texto.h"

namespace LBM_Common {

QString& gRutaBases() {
  static QString ruta;
  return ruta;
}

QString& gPuertoBase() {
  static QString puerto;
  return puerto;
}

QString RutaBasesPrograma() {
  return tarnelo::gUtil().RutaConBarra(vb::CarpetaPrograma()) + QStringLiteral("BASES.TXT");
}

namespace {

// True when the file holds something and its last line has no line end: a line appended to it
// would otherwise be glued to that last line, spoiling both entries.
bool TerminaSinFinDeLinea(const QString& ruta) {
  const auto contenido = vb::LeerArchivoCompartido(ruta);
  if (!contenido || contenido->isEmpty()) return false;
  return !contenido->endsWith('\n') && !contenido->endsWith('\r');
}

}  // namespace

void RegistrarBase(const QString& clave, const QString& base, const QString& login,
                   const QString& password, const QString& servidor,
                   const QString& servidorCompleto, bool oracle) {
  QString sufijo;
  if (!servidorCompleto.isEmpty())
    sufijo = QStringLiteral("/") + servidorCompleto + QStringLiteral(":") + gPuertoBase();
  else if (!gPuertoBase().isEmpty())
    sufijo = QStringLiteral(":") + gPuertoBase();

  const QString campoServidor = oracle ? QStringLiteral("#") + servidor : servidor;
  if (vb::Trim(gRutaBases()).isEmpty()) gRutaBases() = RutaBasesPrograma();

  const QString codificada = tarnelo::gUtil().Codificar(password);
  const QString linea = vb::Trim(clave) + QLatin1Char(',') + vb::Trim(base) + QLatin1Char(',') +
                        vb::Trim(login) + QLatin1Char(',') + vb::Trim(codificada) +
                        QLatin1Char(',') + vb::Trim(campoServidor) + sufijo;
  QByteArray bytes;
  if (TerminaSinFinDeLinea(gRutaBases())) bytes += "\r\n";
  bytes += vb::A1252(linea) + "\r\n";
  if (!QFileInfo(gRutaBases()).absoluteDir().exists()) vb::Raise(vb::err::RutaNoEncontrada);
  QString motivo;
  if (!vb::AnexarArchivoCompartido(gRutaBases(), bytes, &motivo))
    vb::RechazarArchivo(gRutaBases(), motivo);
}

bool ExisteArchivo(const QString& ruta) {
  // Whatever is there counts: when it cannot be read (a folder, a FIFO, a device, a file whose
  // permissions keep this user out), the reader refuses it and says what is wrong with it, rather
  // than the list coming up empty without a word.
  return !ruta.isEmpty() && QFileInfo::exists(ruta);
}

LectorBases::LectorBases(const QString& ruta) {
  if (!QFileInfo::exists(ruta)) vb::Raise(vb::err::ArchivoNoEncontrado);
  QString motivo;
  const auto bytes = vb::LeerArchivoCompartido(ruta, &motivo);
  if (!bytes) vb::RechazarArchivo(ruta, motivo);
  texto_ = vb::De1252(*bytes);
}

LectorBases LectorBases::DesdeTexto(const QString& texto) {
  LectorBases lector;
  lector.texto_ = texto;
  return lector;
}

namespace {
constexpr long kEntradaPasadaDelFinal = 62;

bool EsFinDeLinea(QChar c) {
  return c == u'\r' || c == u'\n';
}
}  // namespace

QString LectorBases::LeerElemento() {
  if (FinArchivo()) vb::Raise(kEntradaPasadaDelFinal);
  const qsizetype n = texto_.size();
  while (pos_ < n && texto_.at(pos_) == u' ') ++pos_;

  // Passes the comma or the line end (CR LF as one) that ends the item.
  const auto pasarSeparador = [&] {
    if (pos_ >= n) return;
    const QChar c = texto_.at(pos_++);
    if (c == u'\r' && pos_ < n && texto_.at(pos_) == u'\n') ++pos_;
  };

  QString elemento;
  if (pos_ < n && texto_.at(pos_) == u'"') {
    const qsizetype inicio = pos_ + 1;
    qsizetype cierre = texto_.indexOf(QLatin1Char('"'), inicio);
    if (cierre < 0) cierre = n;
    elemento = texto_.mid(inicio, cierre - inicio);
    pos_ = cierre < n ? cierre + 1 : n;
    while (pos_ < n && texto_.at(pos_) != u',' && !EsFinDeLinea(texto_.at(pos_))) ++pos_;
    pasarSeparador();
    return elemento;
  }
  const qsizetype inicio = pos_;
  while (pos_ < n && texto_.at(pos_) != u',' && !EsFinDeLinea(texto_.at(pos_))) ++pos_;
  elemento = texto_.mid(inicio, pos_ - inicio);
  pasarSeparador();
  return elemento;
}

void LectorBases::LeerRegistro(RegistroBase& campos) {
  for (QString& campo : campos) campo = LeerElemento();
}

namespace {
ReporteErrorBases& reporteEnlazado() {
  static ReporteErrorBases r;
  return r;
}
}  // namespace

ReporteErrorBases EstablecerReporteErrorBases(ReporteErrorBases reporte) {
  ReporteErrorBases anterior = std::move(reporteEnlazado());
  reporteEnlazado() = std::move(reporte);
  return anterior;
}

int ReportarErrorBases(const vb::Error& error, int botones, const QString& rutina) {
  const ReporteErrorBases& r = reporteEnlazado();
  if (r) return r(error, botones, rutina);
  return tarnelo::gUtil().DialogoError(error, botones, rutina);
}

}  // namespace LBM_Common
