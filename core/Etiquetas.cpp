/*
 * Reads and builds the suite's tag lines. One search, BuscarEtiqueta, serves both readers.
 * LeerEtiqueta takes the first tag found with an "=" after it, and TramosDeClave walks every
 * "@Password" pair to give the ranges of its values. LeerEtiquetas reads the fixed set of tags,
 * and the two builders write lines these readers accept.
 */
#include "core/Etiquetas.h"

#include "platform/vb/Texto.h"

namespace ModGlobal {

namespace {

// Where the first `etiqueta` at or after `desde` followed by optional blanks and "=" starts; -1
// when none. `igual`, when given, receives where that "=" stands.
qsizetype BuscarEtiqueta(const QString& linea, const QString& etiqueta, qsizetype desde = 0,
                         qsizetype* igual = nullptr) {
  // Each search restarts one character past the last hit. For "@Usuario" in "@UsuarioLogeado = a;
  // @Usuario=b", the first hit is rejected because an "L" follows the tag, and the second hit is
  // returned.
  for (qsizetype p = linea.indexOf(etiqueta, desde, Qt::CaseInsensitive); p >= 0;
       p = linea.indexOf(etiqueta, p + 1, Qt::CaseInsensitive)) {
    qsizetype q = p + etiqueta.size();
    while (q < linea.size() && linea.at(q) == u' ') ++q;
    if (q < linea.size() && linea.at(q) == u'=') {
      if (igual) *igual = q;
      return p;
    }
  }
  return -1;
}

}  // namespace

QString LeerEtiqueta(const QString& linea, const QString& etiqueta, const QString& defecto) {
  const qsizetype p = BuscarEtiqueta(linea, etiqueta);
  if (p < 0) return defecto;
  const qsizetype inicio = p + etiqueta.size();
  const qsizetype fin = linea.indexOf(u';', inicio);
  // The value starts just past the tag, so it includes the blanks and the "=". For "@Caja = 3 ;",
  // mid gives " = 3 ", which becomes "3" once the "=" is removed and the text trimmed.
  QString valor = linea.mid(inicio, fin < 0 ? -1 : fin - inicio);
  valor.remove(u'=');
  return vb::Trim(valor);
}

std::vector<Tramo> TramosDeClave(const QString& linea) {
  const QString etiqueta = QString::fromLatin1(kEtiquetaClave);
  std::vector<Tramo> tramos;
  qsizetype igual = 0;
  for (qsizetype p = BuscarEtiqueta(linea, etiqueta, 0, &igual); p >= 0;
       p = BuscarEtiqueta(linea, etiqueta, p + 1, &igual)) {
    const qsizetype fin = linea.indexOf(u';', p + etiqueta.size());
    // Starting at igual + 1 leaves the "=" and any blanks before it out of the range; blanks after
    // it stay in.
    tramos.push_back({igual + 1, fin < 0 ? linea.size() : fin});
  }
  return tramos;
}

ValoresEtiquetas LeerEtiquetas(const QString& linea) {
  const auto leer = [&](const char* etiqueta, const QString& defecto = {}) {
    return LeerEtiqueta(linea, QString::fromLatin1(etiqueta), defecto);
  };
  ValoresEtiquetas v;
  v.ParametroAdicional = leer(kEtiquetaParametroAdicional);
  v.Menu = leer(kEtiquetaMenu);
  v.Servidor = leer(kEtiquetaServidor);
  v.DbName = leer(kEtiquetaBase);
  v.Usuario = leer(kEtiquetaUsuario);
  v.Password = leer(kEtiquetaClave);
  v.UsuarioLogeado = leer(kEtiquetaUsuarioLogeado);
  v.Caja = leer(kEtiquetaCaja, QStringLiteral("1"));
  return v;
}

QString ArmarColaEtiquetas(const QString& servidor, const QString& base, const QString& usuario,
                           const QString& clave, const QString& parametros,
                           const QString& usuarioLogeado, const QString& caja) {
  // Opens with " ; " so it can follow text already on a line; "mepu@" sits between pairs, where
  // the readers skip it.
  return QStringLiteral(" ; @server=") + servidor + QStringLiteral("; @dbname=") + base +
         QStringLiteral("; @usuario=") + usuario + QStringLiteral("; @Password=") + clave +
         QStringLiteral("; @ParametroAdicional=") + parametros + QStringLiteral("; ") +
         QStringLiteral("mepu@") + QStringLiteral(" ; @UsuarioLogeado = ") + usuarioLogeado +
         QStringLiteral("; @Caja=") + caja + QStringLiteral(";");
}

QString ArmarLineaIni(const QString& servidor, const QString& base, const QString& usuario,
                      const QString& clave) {
  // Lower-case "@server" still matches "@Server", since tags are found without regard to case.
  // LeerEtiqueta trims the blanks written after each "=".
  return QStringLiteral("@server=") + servidor + QStringLiteral("; @dbname= ") + base +
         QStringLiteral("; @usuario= ") + usuario + QStringLiteral("; @Password= ") + clave +
         QStringLiteral("; @ParametroAdicional=; @Caja=1;") + QStringLiteral("mepu@");
}

}  // namespace ModGlobal
