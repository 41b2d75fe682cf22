#include "core/Etiquetas.h"

#include "platform/vb/Texto.h"

namespace ModGlobal {

namespace {

// Where the first `etiqueta` followed by optional blanks and "=" starts; -1 when none.
qsizetype BuscarEtiqueta(const QString& linea, const QString& etiqueta) {
  for (qsizetype p = linea.indexOf(etiqueta, 0, Qt::CaseInsensitive); p >= 0;
       p = linea.indexOf(etiqueta, p + 1, Qt::CaseInsensitive)) {
    qsizetype q = p + etiqueta.size();
    while (q < linea.size() && linea.at(q) == u' ') ++q;
    if (q < linea.size() && linea.at(q) == u'=') return p;
  }
  return -1;
}

}  // namespace

QString LeerEtiqueta(const QString& linea, const QString& etiqueta, const QString& defecto) {
  const qsizetype p = BuscarEtiqueta(linea, etiqueta);
  if (p < 0) return defecto;
  const qsizetype inicio = p + etiqueta.size();
  const qsizetype fin = linea.indexOf(u';', inicio);
  QString valor = linea.mid(inicio, fin < 0 ? -1 : fin - inicio);
  valor.remove(u'=');
  return vb::Trim(valor);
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
  return QStringLiteral(" ; @server=") + servidor + QStringLiteral("; @dbname=") + base +
         QStringLiteral("; @usuario=") + usuario + QStringLiteral("; @Password=") + clave +
         QStringLiteral("; @ParametroAdicional=") + parametros + QStringLiteral("; ") +
         QStringLiteral("mepu@") + QStringLiteral(" ; @UsuarioLogeado = ") + usuarioLogeado +
         QStringLiteral("; @Caja=") + caja + QStringLiteral(";");
}

QString ArmarLineaIni(const QString& servidor, const QString& base, const QString& usuario,
                      const QString& clave) {
  return QStringLiteral("@server=") + servidor + QStringLiteral("; @dbname= ") + base +
         QStringLiteral("; @usuario= ") + usuario + QStringLiteral("; @Password= ") + clave +
         QStringLiteral("; @ParametroAdicional=; @Caja=1;") + QStringLiteral("mepu@");
}

}  // namespace ModGlobal
