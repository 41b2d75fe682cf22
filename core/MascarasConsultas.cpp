// The query-mask file consultas.zrk: its record, the default masks and the file test.

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "core/ModGlobal.h"
#include "platform/vb/Archivo1252.h"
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

[[noreturn]] void FallarEscritura(const QFileDevice& archivo) {
  vb::Raise(vb::err::ErrorAccesoRuta, QStringLiteral("CrearMascarasConsultas"),
            QStringLiteral("No se puede escribir ") + archivo.fileName() + QStringLiteral(": ") +
                archivo.errorString());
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
  if (!QFileInfo::exists(ruta)) {
    // Written whole to a temporary file that then takes the name: a crash or a full disk never
    // leaves a short file, which start-up would take for a whole one and never repair.
    QSaveFile nuevo(ruta);
    if (!nuevo.open(QIODevice::WriteOnly)) FallarEscritura(nuevo);
    QByteArray todo;
    for (const MascaraDefecto& d : kMascarasDefecto) todo += RegistroMascara(MascaraDeDefecto(d));
    // flush: a short write shows there, not always in commit.
    if (nuevo.write(todo) != todo.size() || !nuevo.flush()) {
      nuevo.cancelWriting();
      FallarEscritura(nuevo);
    }
    if (!nuevo.commit()) FallarEscritura(nuevo);
    return;
  }
  QFile archivo(ruta);
  if (!archivo.open(QIODevice::ReadWrite)) FallarEscritura(archivo);
  for (const MascaraDefecto& d : kMascarasDefecto) {
    // After the last whole record: stray bytes at the end are overwritten.
    const qint64 numero = archivo.size() / kLargoMascara + 1;
    const QByteArray registro = RegistroMascara(MascaraDeDefecto(d));
    if (!archivo.seek((numero - 1) * kLargoMascara) || archivo.write(registro) != registro.size() ||
        !archivo.flush())
      FallarEscritura(archivo);
  }
  archivo.close();
}

bool ExisteArchivo(const QString& Nombre) {
  QString nombre = Nombre;
  nombre.remove(u'"');
  if (nombre.isEmpty() || QFileInfo(nombre).isDir()) return false;
  QFile archivo(nombre);
  return archivo.open(QIODevice::ReadOnly);
}

}  // namespace ModGlobal
