// consultas.zrk. Any file is read record by record, and each record's statement is built. A
// record written from fields of Windows-1252 reads back as those fields, cut or blank-padded to
// their widths. A statement built from a record holds no byte 0 or 255: padding of other writers
// is cleaned from every field.
// Fields: any file, title, table, field list, filter.

#include <cstddef>
#include <cstdint>

#include "core/Def_QConsulta.h"
#include "fuzz/Apoyo.h"
#include "lookup/ArmadoSentencias.h"
#include "platform/vb/Archivo1252.h"

namespace {

void Sentencia(const ModGlobal::TipoMascaraConsulta& m, const QString& campoBusqueda) {
  QString campo = campoBusqueda;
  std::optional<QString> sentencia;
  fuzz::Correr([&] {
    (void)lookup::TablaDeMascara(m);
    sentencia = lookup::SentenciaDeMascara(m, campo, QStringLiteral("X = 1"), 1000);
  });
  if (sentencia)
    fuzz::Exigir(!sentencia->contains(QChar(0)) && !sentencia->contains(QChar(0xFF)),
                 "la sentencia de una máscara no lleva bytes 0 ni 255",
                 QString(*sentencia).replace(QChar(0), QStringLiteral("\\0")));
}

QString Ajustado(const QString& texto, int largo) {
  QString t = texto.left(largo);
  return t + QString(largo - t.size(), u' ');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  const auto campos = fuzz::Campos(datos, largo, 5);
  const QByteArray& archivo = campos[0];
  for (qsizetype desde = 0; desde < archivo.size(); desde += ModGlobal::kLargoMascara) {
    const ModGlobal::TipoMascaraConsulta m =
        ModGlobal::MascaraDeRegistro(archivo.mid(desde, ModGlobal::kLargoMascara));
    Sentencia(m, {});
    Sentencia(m, QStringLiteral("CODIGO"));
  }

  ModGlobal::TipoMascaraConsulta m;
  m.Titulo = vb::De1252(campos[1]);
  m.Tabla = vb::De1252(campos[2]);
  m.Campos = vb::De1252(campos[3]);
  m.Filtro = vb::De1252(campos[4]);
  const QByteArray registro = ModGlobal::RegistroMascara(m);
  fuzz::Exigir(registro.size() == ModGlobal::kLargoMascara, "un registro mide 1202 bytes");
  fuzz::Exigir(registro.endsWith("\r\n"), "un registro termina en CR LF");
  const ModGlobal::TipoMascaraConsulta leida = ModGlobal::MascaraDeRegistro(registro);
  fuzz::Exigir(leida.Titulo == Ajustado(m.Titulo, ModGlobal::kLargoTitulo), "el título vuelve");
  fuzz::Exigir(leida.Tabla == Ajustado(m.Tabla, ModGlobal::kLargoTabla), "la tabla vuelve");
  fuzz::Exigir(leida.Campos == Ajustado(m.Campos, ModGlobal::kLargoCampos), "los campos vuelven");
  fuzz::Exigir(leida.Filtro == Ajustado(m.Filtro, ModGlobal::kLargoFiltro), "el filtro vuelve");
  Sentencia(leida, {});
  return 0;
}
