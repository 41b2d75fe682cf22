#include "platform/ado/CadenaConexion.h"

#include <QDir>

#include "platform/vb/NombreArchivo.h"
#include "platform/vb/Programa.h"

namespace ado {
namespace {

// One key=value pair with where it lies in the text: the whole pair (up to and including its
// ";") and the value as written (quotes included, and whatever stands after a closing quote
// before the ";", which belongs to no other pair).
struct Par {
  QString clave;
  QString valor;
  int inicio = 0;
  int fin = 0;
  int inicioValor = 0;
  int finValor = 0;
  bool citado = false;
  bool sinValor = false;  // a lone word before any pair: a key with no "=" and no value
};

bool EsBlanco(QChar c) {
  return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

int SaltarBlancos(const QString& t, int i) {
  while (i < t.size() && EsBlanco(t[i])) ++i;
  return i;
}

int QuitarBlancosFinales(const QString& t, int desde, int hasta) {
  while (hasta > desde && EsBlanco(t[hasta - 1])) --hasta;
  return hasta;
}

int BuscarPuntoYComa(const QString& t, int desde) {
  const int p = t.indexOf(QLatin1Char(';'), desde);
  return p < 0 ? t.size() : p;
}

QChar Cierre(QChar apertura) {
  if (apertura == QLatin1Char('{')) return QLatin1Char('}');
  return apertura;
}

std::vector<Par> Analizar(const QString& t) {
  std::vector<Par> pares;
  const int n = t.size();
  int i = 0;
  while (i < n) {
    int igual = i;
    while (igual < n && t[igual] != QLatin1Char('=') && t[igual] != QLatin1Char(';')) ++igual;
    if (igual >= n || t[igual] == QLatin1Char(';')) {
      // A piece without "=" is no pair of its own: it can only be the rest of an unquoted value
      // that held a ";" (the suite inserts values as they stand, passwords included).
      const int inicio = SaltarBlancos(t, i);
      const int fin = QuitarBlancosFinales(t, inicio, igual);
      if (fin > inicio) {
        if (!pares.empty() && !pares.back().citado && !pares.back().sinValor) {
          Par& p = pares.back();
          p.finValor = fin;
          p.valor = t.mid(p.inicioValor, fin - p.inicioValor);
          p.fin = std::min(igual + 1, n);
        } else if (!pares.empty()) {
          // After a quoted value (or a lone word) the piece is no value and no key: what stands
          // there is leftover text of that pair, and goes where the pair goes.
          Par& p = pares.back();
          if (!p.sinValor) p.finValor = fin;
          p.fin = std::min(igual + 1, n);
        } else {
          pares.push_back({t.mid(inicio, fin - inicio).trimmed(), QString(), i,
                           std::min(igual + 1, n), fin, fin, false, true});
        }
      }
      i = igual + 1;
      continue;
    }
    Par p;
    p.inicio = i;
    p.clave = t.mid(i, igual - i).trimmed();
    int k = SaltarBlancos(t, igual + 1);
    p.inicioValor = k;
    int fin;
    if (k < n &&
        (t[k] == QLatin1Char('"') || t[k] == QLatin1Char('\'') || t[k] == QLatin1Char('{'))) {
      const QChar cierre = Cierre(t[k]);
      int m = k + 1;
      while (m < n) {
        if (t[m] == cierre) {
          if (m + 1 < n && t[m + 1] == cierre) {  // a doubled closer stands for itself
            p.valor += cierre;
            m += 2;
            continue;
          }
          break;
        }
        p.valor += t[m];
        ++m;
      }
      p.citado = true;
      fin = BuscarPuntoYComa(t, std::min(m + 1, n));
      p.finValor = QuitarBlancosFinales(t, k, fin);
    } else {
      fin = BuscarPuntoYComa(t, k);
      p.finValor = QuitarBlancosFinales(t, k, fin);
      p.valor = t.mid(k, p.finValor - k);
    }
    p.fin = std::min(fin + 1, n);
    if (!p.clave.isEmpty() || !p.valor.isEmpty()) pares.push_back(std::move(p));
    i = fin + 1;
  }
  return pares;
}

bool MismaClave(const QString& a, const char* b) {
  return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

bool EsClaveDeContrasena(const QString& clave) {
  return MismaClave(clave, "pwd") || clave.endsWith(QLatin1String("password"), Qt::CaseInsensitive);
}

bool Empieza(const QString& s, const char* prefijo) {
  return s.startsWith(QLatin1String(prefijo), Qt::CaseInsensitive);
}

}  // namespace

CadenaConexion::CadenaConexion(const QString& texto) : texto_(texto) {
  for (const Par& p : Analizar(texto)) {
    pares_.emplace_back(p.clave, p.valor);
    tramos_.emplace_back(p.inicio, p.fin);
    tramosValor_.emplace_back(p.inicioValor, p.finValor);
  }
}

QString CadenaConexion::TextoOculto() const {
  QString resultado = texto_;
  // From the end, so that earlier positions stay valid.
  for (std::size_t i = pares_.size(); i-- > 0;) {
    const auto [inicio, fin] = tramosValor_[i];
    if (!EsClaveDeContrasena(pares_[i].first) || fin <= inicio) continue;
    resultado.replace(inicio, fin - inicio, QStringLiteral("****"));
  }
  return resultado;
}

QString CadenaConexion::Valor(std::initializer_list<const char*> claves) const {
  for (const char* clave : claves) {
    // A key given twice: the later one counts, as OLE DB reads it.
    for (auto it = pares_.rbegin(); it != pares_.rend(); ++it)
      if (MismaClave(it->first, clave)) return it->second;
  }
  return {};
}

bool CadenaConexion::Tiene(const char* clave) const {
  for (const auto& [c, v] : pares_)
    if (MismaClave(c, clave)) return true;
  return false;
}

QString CadenaConexion::TextoSin(std::initializer_list<const char*> claves) const {
  QString resultado;
  int desde = 0;
  for (std::size_t i = 0; i < pares_.size(); ++i) {
    bool quitar = false;
    for (const char* c : claves) quitar = quitar || MismaClave(pares_[i].first, c);
    if (!quitar) continue;
    resultado += texto_.mid(desde, tramos_[i].first - desde);
    desde = tramos_[i].second;
  }
  resultado += texto_.mid(desde);
  return resultado;
}

namespace {
QString Servidor(const CadenaConexion& c) {
  return c.Valor({"Server", "Data Source", "Address", "Addr", "Network Address"}).trimmed();
}

bool NombraOdbc(const CadenaConexion& c) {
  return !c.Valor({"DSN"}).trimmed().isEmpty() || !c.Valor({"Driver"}).trimmed().isEmpty();
}

TipoMotor SegunServidor(const QString& servidor) {
  if (servidor.startsWith(QLatin1Char('/')) || servidor.startsWith(QLatin1Char('.')))
    return TipoMotor::Embebido;
  return TipoMotor::OdbcSqlServer;
}
}  // namespace

TipoMotor ClasificarCadena(const CadenaConexion& c) {
  const QString proveedor = c.Valor({"Provider"}).trimmed();
  if (proveedor.isEmpty()) {
    // A bare ODBC string may name a Server too (a driver's own key): the driver decides.
    if (NombraOdbc(c)) return TipoMotor::OdbcDirecto;
    const QString servidor = c.Valor({"Server"}).trimmed();
    if (!servidor.isEmpty()) return SegunServidor(servidor);
    return TipoMotor::Desconocido;
  }
  if (Empieza(proveedor, "SQLOLEDB")) return SegunServidor(Servidor(c));
  if (Empieza(proveedor, "OraOLEDB")) return TipoMotor::OdbcOracle;
  if (Empieza(proveedor, "Microsoft.Jet")) return TipoMotor::OdbcAccess;
  if (Empieza(proveedor, "MSDASQL") && NombraOdbc(c)) return TipoMotor::OdbcDirecto;
  return TipoMotor::Desconocido;
}

QString ArchivoEmbebido(const CadenaConexion& c) {
  QString base = c.Valor({"Database", "Initial Catalog"}).trimmed();
  // The name is typed in the access dialog: it must not lead out of the server's folder.
  QString limpio;
  for (QChar ch : base)
    if (!vb::ProhibidoEnNombreDeArchivo(ch)) limpio += ch;
  limpio = limpio.trimmed();
  if (limpio.isEmpty()) return {};
  QString carpeta = Servidor(c);
  if (!carpeta.startsWith(QLatin1Char('/'))) carpeta = vb::CarpetaPrograma() + carpeta;
  return QDir::cleanPath(carpeta + QLatin1Char('/') + limpio + QStringLiteral(".sqlite"));
}

QString ValorEntreLlaves(const QString& valor) {
  QString v = valor;
  v.replace(QLatin1Char('}'), QLatin1String("}}"));
  return QLatin1Char('{') + v + QLatin1Char('}');
}

QString ValorEnCadena(const QString& valor) {
  const int inicio = SaltarBlancos(valor, 0);
  const bool abreCita = inicio < valor.size() &&
                        (valor[inicio] == QLatin1Char('"') || valor[inicio] == QLatin1Char('\'') ||
                         valor[inicio] == QLatin1Char('{'));
  if (!abreCita && !valor.contains(QLatin1Char(';'))) return valor;
  return ValorEntreLlaves(valor);
}

QString OcultarClave(const QString& cadena) {
  return CadenaConexion(cadena).TextoOculto();
}

}  // namespace ado
