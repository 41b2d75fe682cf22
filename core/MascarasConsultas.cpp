// The query-mask file consultas.zrk: its record, the default masks and the file test.

#include <unistd.h>

#include <QFile>
#include <QFileInfo>

#include "core/ModGlobal.h"
#include "platform/vb/Archivo1252.h"
#include "platform/vb/ArchivoCompartido.h"
#include "platform/vb/Texto.h"

namespace ModGlobal {

namespace {

QByteArray Campo(const QString& texto, int largo) {
  QByteArray bytes = vb::A1252(texto).left(largo);
  bytes.append(largo - bytes.size(), ' ');
  return bytes;
}

QString LeerCampo(const QByteArray& registro, int desde, int largo) {
  QByteArray bytes = registro.mid(desde, largo);
  bytes.append(largo - bytes.size(), ' ');
  return vb::De1252(bytes);
}

struct MascaraDefecto {
  const char* titulo;
  const char* tabla;
  const char* campos;
};

constexpr MascaraDefecto kMascarasDefecto[] = {
    {"ARTICULOS", "V_MA_ARTICULOS", "|DESCRIPCION|IDARTICULO|"},
    {"CLIENTES", "VT_CLIENTES", "|RAZON_SOCIAL|CODIGO|CONTACTO|"},
    {"PROVEEDORES", "VT_PROVEEDORES", "|RAZON_SOCIAL|CODIGO|"},
    {"CONTACTOS", "MA_CONTACTOS", "|Nombre_y_Apellido|Domicilio|Localidad|Telefono|"},
    {"VENDEDORES", "V_TA_VENDEDORES", "|NOMBRE|IDVENDEDOR|"},
    {"TECNICOS", "V_TA_TECNICOS", "|NOMBRE|IDTECNICO|"},
    {"MANTENIMIENTOS", "V_MA_MANTENIMIENTOS", "|DESCRIPCION|CODIGO|"},
    {"CUENTAS", "MA_CUENTAS", "|DESCRIPCION|CODIGO|"},
    {"TAREAS", "V_TA_Tareas", "|Descripcion|IdTarea|"},
    {"UnidadNegocio", "V_TA_UnidadNegocio", "|Descripcion|Codigo|"},
    {"DEPOSITO", "V_TA_DEPOSITO", "|Descripcion|IdDeposito|"},
};

}  // namespace

QByteArray RegistroMascara(const TipoMascaraConsulta& m) {
  QByteArray r;
  r.reserve(kLargoMascara);
  r += Campo(m.Titulo, kLargoTitulo);
  r += Campo(m.Tabla, kLargoTabla);
  r += Campo(m.Campos, kLargoCampos);
  r += Campo(m.Filtro, kLargoFiltro);
  r += "\r\n";
  return r;
}

TipoMascaraConsulta MascaraDeRegistro(const QByteArray& registro) {
  TipoMascaraConsulta m;
  m.Titulo = LeerCampo(registro, 0, kLargoTitulo);
  m.Tabla = LeerCampo(registro, kLargoTitulo, kLargoTabla);
  m.Campos = LeerCampo(registro, kLargoTitulo + kLargoTabla, kLargoCampos);
  m.Filtro = LeerCampo(registro, kLargoTitulo + kLargoTabla + kLargoCampos, kLargoFiltro);
  return m;
}

namespace {

[[noreturn]] void FallarEscritura(const QString& ruta, const QString& motivo) {
  vb::RechazarArchivo(ruta, motivo, QStringLiteral("CrearMascarasConsultas"));
}

TipoMascaraConsulta MascaraDeDefecto(const MascaraDefecto& d) {
  TipoMascaraConsulta m;
  m.Titulo = vb::Trim(QString::fromLatin1(d.titulo));
  m.Tabla = QString::fromLatin1(d.tabla);
  m.Campos = vb::Trim(QString::fromLatin1(d.campos));
  return m;
}

}  // namespace

void CrearMascarasConsultas() {
  const QString ruta = ConfiguracionConsultas().gRutaMascaraConsultas;
  QString motivo;
  if (!QFileInfo::exists(ruta)) {
    // Written whole before it takes the name (in place of a link to nothing, too): a crash or a
    // full disk never leaves a short file, which start-up would take for a whole one and never
    // repair.
    QByteArray todo;
    for (const MascaraDefecto& d : kMascarasDefecto) todo += RegistroMascara(MascaraDeDefecto(d));
    if (!vb::EscribirArchivoCompartido(ruta, todo, &motivo)) FallarEscritura(ruta, motivo);
    return;
  }
  // Never through a link, and nothing but a regular file, so that the records go nowhere else.
  const int fd = vb::AbrirArchivoCompartido(ruta, vb::Apertura::Modificar, &motivo);
  if (fd < 0) FallarEscritura(ruta, motivo);
  QFile archivo;
  if (!archivo.open(fd, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle))
    FallarEscritura(ruta, archivo.errorString());
  for (const MascaraDefecto& d : kMascarasDefecto) {
    // After the last whole record: stray bytes at the end are overwritten.
    const qint64 numero = archivo.size() / kLargoMascara + 1;
    const QByteArray registro = RegistroMascara(MascaraDeDefecto(d));
    if (!archivo.seek((numero - 1) * kLargoMascara) || archivo.write(registro) != registro.size() ||
        !archivo.flush())
      FallarEscritura(ruta, archivo.errorString());
  }
}

bool ExisteArchivo(const QString& Nombre) {
  QString nombre = Nombre;
  nombre.remove(u'"');
  // Opened as the shared files are, so that a FIFO in the file's place answers at once.
  const int fd = vb::AbrirArchivoCompartido(nombre, vb::Apertura::Leer);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

}  // namespace ModGlobal
