#include "db/LBM_Common.h"

#include <sys/stat.h>
#include <unistd.h>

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
  // Only the last byte tells; a file that cannot be read is refused by the append itself.
  const int fd = vb::AbrirArchivoCompartido(ruta, vb::Apertura::Leer);
  if (fd < 0) return false;
  struct stat info {};
  char ultimo = '\n';
  if (::fstat(fd, &info) != 0 || info.st_size == 0 ||
      ::pread(fd, &ultimo, 1, info.st_size - 1) != 1)
    ultimo = '\n';
  ::close(fd);
  return ultimo != '\n' && ultimo != '\r';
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

LectorBases::LectorBases(const QString& ruta) : ruta_(ruta) {
  if (!QFileInfo::exists(ruta)) vb::Raise(vb::err::ArchivoNoEncontrado);
  QString motivo;
  auto bytes = vb::LeerArchivoCompartido(ruta, &motivo);
  if (!bytes) vb::RechazarArchivo(ruta, motivo);
  bytes_ = std::move(*bytes);
}

LectorBases LectorBases::DesdeTexto(const QString& texto) {
  LectorBases lector;
  lector.bytes_ = vb::A1252(texto);
  return lector;
}

namespace {
constexpr long kEntradaPasadaDelFinal = 62;

bool EsFinDeLinea(char c) {
  return c == '\r' || c == '\n';
}
}  // namespace

// The separators are ASCII, one byte each in Windows-1252: the items are found in the bytes and
// only the items returned are decoded.
QString LectorBases::LeerElemento() {
  if (FinArchivo()) vb::Raise(kEntradaPasadaDelFinal);
  const qsizetype n = bytes_.size();
  while (pos_ < n && bytes_.at(pos_) == ' ') ++pos_;
  const qsizetype inicioElemento = pos_;

  const auto pasarHastaSeparador = [&] {
    while (pos_ < n && bytes_.at(pos_) != ',' && !EsFinDeLinea(bytes_.at(pos_))) ++pos_;
  };

  qsizetype inicio = pos_;
  qsizetype largo = 0;
  if (pos_ < n && bytes_.at(pos_) == '"') {
    inicio = pos_ + 1;
    qsizetype cierre = bytes_.indexOf('"', inicio);
    if (cierre < 0) cierre = n;
    largo = cierre - inicio;
    pos_ = cierre < n ? cierre + 1 : n;
  } else {
    pasarHastaSeparador();
    largo = pos_ - inicio;
  }
  if (largo > kLargoMaximoCampo) RechazarRegistro(inicioElemento);
  const QString elemento = vb::De1252(QByteArrayView(bytes_).sliced(inicio, largo));
  // What follows a closing quote up to the separator is passed over; then the comma or the line
  // end (CR LF as one) that ends the item.
  pasarHastaSeparador();
  if (pos_ < n && bytes_.at(pos_++) == '\r' && pos_ < n && bytes_.at(pos_) == '\n') ++pos_;
  return elemento;
}

void LectorBases::RechazarRegistro(qsizetype inicioElemento) {
  // The line where the item began, counted as the reader ends lines (CR LF, LF or a lone CR).
  const qsizetype n = bytes_.size();
  qsizetype linea = 1;
  for (qsizetype i = 0; i < inicioElemento; ++i) {
    const char c = bytes_.at(i);
    if (c == '\n' || (c == '\r' && (i + 1 >= n || bytes_.at(i + 1) != '\n'))) ++linea;
  }
  // The reading goes on at the next line, so that the records after this one are read as
  // written.
  while (pos_ < n && !EsFinDeLinea(bytes_.at(pos_))) ++pos_;
  if (pos_ < n && bytes_.at(pos_++) == '\r' && pos_ < n && bytes_.at(pos_) == '\n') ++pos_;
  vb::Raise(kRegistroMalFormado, {},
            vb::MensajeEstandar(kRegistroMalFormado) + QStringLiteral(": ") + ruta_ +
                QStringLiteral(", línea %1: un campo pasa de %2 caracteres, lo que ninguna "
                               "conexión registrada tiene; esa línea no se lista")
                    .arg(linea)
                    .arg(kLargoMaximoCampo));
}

void LectorBases::LeerRegistro(RegistroBase& campos) {
  for (QString& campo : campos) {
    try {
      campo = LeerElemento();
    } catch (const vb::Error& e) {
      if (e.Number() == kRegistroMalFormado) campos.fill(QString());
      throw;
    }
  }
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
