#include "wizard/AlmacenInterfaces.h"

#include <array>
#include <exception>
#include <map>
#include <optional>

#include "db/DB_Dll.h"
#include "platform/ado/Ado.h"
#include "platform/ado/Lexico.h"
#include "platform/ado/Transaccion.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Error.h"
#include "platform/vb/Texto.h"

namespace asistente {

namespace {

// A character of code 0 reaches no stored column: no statement could select it again.
QString SinNul(const QString& texto) {
  QString t = texto;
  t.remove(QChar(0));
  return t;
}

QString Guardable(const QString& texto) {
  return SinNul(vb::Trim(texto));
}

// The columns of field names, operators and compared values lose character 255 as well, as
// they always did; free text (names of files, SQL, values given to a field) keeps it: in the
// suite's code page it is the letter "ÿ".
QString GuardableSin255(const QString& texto) {
  QString t = Guardable(texto);
  t.remove(QChar(0xFF));
  return t;
}

QString Recortado(const QString& s) {
  return vb::Trim(s);
}

}  // namespace

// ---- Statements -------------------------------------------------------------------------------

QString SinCaracteresDeControl(const QString& texto) {
  QString t = texto;
  t.removeIf(ado::lexico::EsDeControl);
  return t;
}

QString NombreInterface(const QString& nombre) {
  return vb::Trim(SinCaracteresDeControl(nombre));
}

void Desgloza_Campo(const QString& TablaCampo, QString& TablaDb, QString& CampoDB) {
  TablaDb.clear();
  CampoDB.clear();
  const qsizetype punto = TablaCampo.indexOf(QLatin1Char('.'));
  if (punto < 0) return;
  TablaDb = TablaCampo.left(punto);
  CampoDB = TablaCampo.mid(punto + 1);
}

// ---- Save and delete ---------------------------------------------------------------------------

namespace {

// Of the names read in the ranges that hold names with control characters, the one that cleans
// to the name (case ignored, as the database compares names); the first in text order when
// several do, so that the same one is reached every time. Its index in `candidatos`.
std::optional<qsizetype> NombreElegido(const QString& limpio, const QStringList& candidatos) {
  std::optional<qsizetype> elegido;
  for (qsizetype i = 0; i < candidatos.size(); ++i) {
    if (!vb::Iguales(NombreInterface(candidatos[i]), limpio)) continue;
    if (!elegido || candidatos[i] < candidatos[*elegido]) elegido = i;
  }
  return elegido;
}

// Where the save was when an error arose, for "En el campo: ".
struct Posicion {
  QString tabla;
  QString columna;
  int linea = -1;
  // The first column of the row being written whose value is longer than the column holds.
  QString larga;
  QString Texto() const {
    if (!columna.isEmpty()) return tabla + u'/' + columna;
    if (linea >= 0) return tabla + u'/' + QString::number(linea);
    return tabla;
  }
};

// The header box that shows a header column; the name box for anything else.
QString CajaDeColumna(const Posicion& p) {
  if (vb::Iguales(p.tabla, TablasDefinicion()[kCabecera])) {
    for (const char* c : {"Nombre_Archivo", "SEPARADOR", "SQLAvanzado", "Calificador"})
      if (vb::Iguales(p.columna, QString::fromLatin1(c))) return QString::fromLatin1(c);
  }
  return QStringLiteral("nombre");
}

// A text's length as the database's check of a declared VARCHAR(n) counts it: characters, one
// for a character outside the Basic Multilingual Plane (two UTF-16 units), trailing blanks left
// out.
qsizetype LargoParaLaColumna(const QString& texto) {
  qsizetype fin = texto.size();
  while (fin > 0 && texto[fin - 1] == u' ') --fin;
  qsizetype caracteres = 0;
  for (qsizetype i = 0; i < fin; ++i, ++caracteres)
    if (texto[i].isHighSurrogate() && i + 1 < fin && texto[i + 1].isLowSurrogate()) ++i;
  return caracteres;
}

// Whether a cleaned name may be the name of a stored definition: not empty, and no longer than the
// name column. Only such a name is spliced into a statement, so that none grows with whatever
// was typed or set in the name box (a look for names with control characters ORs two ranges per
// character of the name: a few hundred characters passed the engine's expression depth).
bool PuedeEstarGuardado(const QString& limpio) {
  return !limpio.isEmpty() && LargoParaLaColumna(limpio) <= kLargoNombre;
}

// The resolver's two reads, in its order: the header stored exactly under the cleaned name, then
// the ranges that hold the names with control characters that may clean to it.
enum class Lectura { Exacta, ConControl };

struct Resolucion {
  NombreResuelto nombre;
  Lectura lectura = Lectura::Exacta;  // the read that reached it
  qsizetype fila = 0;                 // its row in that read
};

// The one order by which a name reaches its stored definition (AlmacenInterfaces::BuscarNombre),
// whoever runs the reads: `leer(lectura, limpio)` answers the NOMBRE of each row it read, or
// nothing when the read failed.
template <typename Leer>
Resolucion Resolver(const QString& nombre, Leer leer) {
  Resolucion r;
  const QString limpio = NombreInterface(nombre);
  if (!PuedeEstarGuardado(limpio)) return r;
  const std::optional<QStringList> exactos = leer(Lectura::Exacta, limpio);
  if (!exactos) {
    r.nombre.fallido = true;
    return r;
  }
  if (!exactos->isEmpty()) {
    r.nombre.guardado = exactos->front();
    return r;
  }
  r.lectura = Lectura::ConControl;
  const std::optional<QStringList> candidatos = leer(Lectura::ConControl, limpio);
  if (!candidatos) {
    r.nombre.fallido = true;
    return r;
  }
  if (const auto i = NombreElegido(limpio, *candidatos)) {
    r.nombre.guardado = (*candidatos)[*i];
    r.fila = *i;
  }
  return r;
}

// A value as the comparison of written and stored rows sees it.
QString TextoDe(const vb::Variant& v) {
  if (v.IsNull() || v.IsEmpty()) return QStringLiteral("<null>");
  if (v.Tipo() == vb::VarType::Boolean)
    return v.ToBool() ? QStringLiteral("1") : QStringLiteral("0");
  return v.ToString();
}

// Appends the rows of one table and keeps them as text, so that a save whose outcome is unknown
// can compare them with what the store holds.
class Escritor {
 public:
  Escritor(ado::Recordset& rs, QString tabla, Posicion& pos, QStringList& filas)
      : rs_(rs), tabla_(std::move(tabla)), pos_(pos), filas_(filas) {}
  void Nueva(int linea) {
    pos_ = {tabla_, {}, linea, {}};
    fila_.clear();
    rs_.AddNew();
  }
  void Poner(const char* columna, const vb::Variant& valor) {
    pos_.columna = QString::fromLatin1(columna);
    ado::Field& f = rs_.Fields(pos_.columna);
    if (pos_.larga.isEmpty() && valor.Tipo() == vb::VarType::String &&
        LargoParaLaColumna(valor.ToString()) > f.DefinedSize())
      pos_.larga = pos_.columna;
    f.SetValue(valor);
    fila_ << TextoDe(valor);
  }
  void Grabar() {
    pos_.columna.clear();
    rs_.Update();
    filas_ << fila_.join(u'\x1f');
  }

 private:
  ado::Recordset& rs_;
  QString tabla_;
  Posicion& pos_;
  QStringList& filas_;
  QStringList fila_;
};

QString TextoConversion(const QString& campo) {
  const QString dos = QStringLiteral("\r\n\r\n");
  return QStringLiteral("Verifique las siguientes opciones: ") + dos +
         QStringLiteral("1) Ha ingresado letras donde debe ingresar numeros") + dos +
         QStringLiteral("2) Debe ingresar una fecha y el formato es incorrecto") + dos +
         QStringLiteral("En el campo: ") + campo;
}

void Mostrar(ui::Operador& op, ResultadoGrabacion& r) {
  r.mostrado = true;
  op.MsgBox(r.mensaje, r.botones, r.titulo.isEmpty() ? ui::TituloAplicacion() : r.titulo);
}

void YaExiste(ui::Operador& op, ResultadoGrabacion& r, const QString& nombre) {
  r.fallo = true;
  r.yaExiste = true;
  r.botones = ui::vbOKOnly + ui::vbExclamation;
  r.titulo = ui::TituloAplicacion();
  r.mensaje = QStringLiteral("Ya existe una Interface grabada con el nombre: ") + nombre;
  r.cajaFoco = QStringLiteral("nombre");
  Mostrar(op, r);
}

// The NOMBRE of every row of a statement run on the connection itself; a failure raises.
QStringList NombresLeidos(DB_Dll& db, const QString& sentencia) {
  const tarnelo::Utilidades util;
  ado::RecordsetPtr rs = db.gCnn->Execute(db.ORACLE_Dicc(sentencia), nullptr, -1);
  QStringList nombres;
  for (; rs && rs->State() == ado::adStateOpen && !rs->EOF(); rs->MoveNext())
    nombres << util.ValorCampo(rs->Fields("NOMBRE").Value());
  return nombres;
}

// The stored name of the definition a name reaches (Resolver), read inside the save's transaction
// so that the answer holds until the commit: on SQL Server with update and range locks (no other
// save of the name can slip in between the check and the insert), on the embedded engine under
// the write lock the transaction took when it began. A failure raises: the save fails with it.
std::optional<QString> NombreBajoBloqueo(DB_Dll& db, const QString& limpio) {
  return Resolver(limpio,
                  [&](Lectura l, const QString& n) -> std::optional<QStringList> {
                    return NombresLeidos(db, l == Lectura::Exacta
                                                 ? SentenciaNombreBloqueado(n)
                                                 : SentenciaNombresConControl(n, true));
                  })
      .nombre.guardado;
}

// The stored name of the definition a modification loaded, under the lock as above: the header
// stored exactly under `cargada` (trimmed, as the database compares names), nothing when it is
// gone. Whatever else the name now reaches is not looked for.
std::optional<QString> CargadaBajoBloqueo(DB_Dll& db, const QString& cargada) {
  const QStringList n = NombresLeidos(db, SentenciaNombreBloqueado(cargada));
  if (n.isEmpty()) return std::nullopt;
  return n.front();
}

// SQL Server's words for a value longer than its column, as every engine of the layer gives them.
const QString kTextoTruncado = QStringLiteral("String or binary data would be truncated.");

enum class Comprobacion { Grabada, NoGrabada, Desconocida };

// After a commit whose outcome is unknown: do the five tables hold, under the name, exactly the
// rows the save wrote (none, for a delete)?
Comprobacion ComprobarGrabada(DB_Dll& db, const QString& nombre,
                              const std::array<QStringList, 5>& escritas) {
  try {
    for (std::size_t t = 0; t < 5; ++t) {
      const auto tabla = static_cast<TablaDefinicion>(t);
      const int columnas = static_cast<int>(ColumnasEscritas(tabla).size());
      ado::RecordsetPtr rs =
          db.gCnn->Execute(db.ORACLE_Dicc(SentenciaComprobacion(tabla, nombre)), nullptr, -1);
      QStringList guardadas;
      for (; !rs->EOF(); rs->MoveNext()) {
        QStringList fila;
        for (int c = 0; c < columnas; ++c) fila << TextoDe(rs->Fields(c).Value());
        guardadas << fila.join(u'\x1f');
      }
      QStringList esperadas = escritas[t];
      guardadas.sort();
      esperadas.sort();
      if (guardadas != esperadas) return Comprobacion::NoGrabada;
    }
    return Comprobacion::Grabada;
  } catch (...) {
    return Comprobacion::Desconocida;
  }
}

// The five writers: one a table, each appending the rows of its part of the definition.

void EscribirCabecera(Escritor e, const QString& nombre, const CabeceraInterface& c) {
  e.Nueva(-1);
  e.Poner("NOMBRE", nombre);
  e.Poner("TIPO_ARCHIVO", Guardable(c.Tipo_Archivo));
  e.Poner("SEPARADOR", Guardable(c.Separador));
  e.Poner("NOMBRE_ARCHIVO", Guardable(c.Nombre_Archivo));
  e.Poner("CALIFICADOR", Guardable(c.Calificador));
  e.Poner("EXPORTA", vb::Variant(EsExporta(c.Exporta)));
  e.Poner("TABLAS_QUE_ACTUALIZA", Guardable(c.Tablas_Que_Actualiza));
  e.Poner("SQLAvanzado", Guardable(c.SQLAvanzado));
  e.Grabar();
}

// A row for every line whose `Clave` column is filled, numbered by its line; `poner` fills the
// row's own columns after its interface's name.
template <auto Clave, typename Linea, typename Poner>
void EscribirLineas(Escritor& e, const QString& nombre, const ArregloLineas<Linea>& a,
                    Poner poner) {
  for (int i = 0; i <= UBound(a); ++i) {
    const Linea& l = a[static_cast<std::size_t>(i)];
    if ((l.*Clave).EnBlanco()) continue;
    e.Nueva(i);
    e.Poner("INTERFACE", nombre);
    poner(l, i);
  }
}

void EscribirDetalle(Escritor e, const QString& nombre, const ArregloLineas<TDetalleCampo>& a) {
  EscribirLineas<&TDetalleCampo::Nombre_Campo>(e, nombre, a, [&](const TDetalleCampo& l, int i) {
    e.Poner("Nombre_Campo", Guardable(l.Nombre_Campo.Texto()));
    e.Poner("Tipo_Dato", Guardable(l.Tipo_Dato.Texto()));
    e.Poner("LONGITUD", Guardable(l.Longitud.Texto()));
    e.Poner("Formato", GuardableSin255(l.Formato.Texto()));
    e.Poner("Secuencia", vb::Variant(static_cast<std::int32_t>(i)));
    e.Grabar();
  });
}

// The condition columns an equivalence and an assignment share, its sequence, and the row.
template <typename Linea>
void PonerCondicion(Escritor& e, const Linea& l, int secuencia) {
  e.Poner("Campo", GuardableSin255(l.Campo.Texto()));
  e.Poner("Operador", GuardableSin255(l.Operador.Texto()));
  e.Poner("Valor", GuardableSin255(l.Valor));
  e.Poner("Secuencia", vb::Variant(static_cast<std::int32_t>(secuencia)));
  e.Grabar();
}

void EscribirEquivalencias(Escritor e, const QString& nombre,
                           const ArregloLineas<TEquivalencia>& a) {
  EscribirLineas<&TEquivalencia::Campo_Origen>(e, nombre, a, [&](const TEquivalencia& l, int i) {
    e.Poner("Campo_Origen", GuardableSin255(l.Campo_Origen.Texto()));
    e.Poner("Nuevo_Valor", Guardable(l.Nuevo_Valor.Texto()));
    PonerCondicion(e, l, i);
  });
}

void EscribirAsignaciones(Escritor e, const QString& nombre,
                          const ArregloLineas<TAsignacionCampo>& a) {
  EscribirLineas<&TAsignacionCampo::Campo_Origen>(
      e, nombre, a, [&](const TAsignacionCampo& l, int i) {
        QString tabla, columna;
        Desgloza_Campo(l.Campo_Base.Texto(), tabla, columna);
        e.Poner("Campo_Origen", Guardable(l.Campo_Origen.Texto()));
        e.Poner("Campo_Tabla", Guardable(columna));
        e.Poner("Tabla_Origen", Guardable(tabla));
        PonerCondicion(e, l, i);
      });
}

void EscribirFiltros(Escritor e, const QString& nombre, const std::vector<FilaFiltro>& filas) {
  int fila = 0;
  for (const FilaFiltro& f : filas) {
    ++fila;
    if (Recortado(f.Campo).isEmpty()) continue;
    e.Nueva(fila);
    e.Poner("Nombre_INTERFACE", nombre);
    e.Poner("Campo", Guardable(f.Campo));
    e.Poner("Operador", Guardable(f.Operador));
    e.Poner("Valor", Guardable(f.Valor));
    e.Poner("Operador_Logico", Guardable(f.Operador_Logico));
    e.Grabar();
  }
}

void Aviso(ui::Operador& op, ResultadoGrabacion& r, const QString& mensaje) {
  r.fallo = true;
  r.botones = ui::vbOKOnly + ui::vbExclamation;
  r.titulo = QStringLiteral("Aviso al Operador");
  r.mensaje = mensaje;
  r.cajaFoco = QStringLiteral("nombre");
  Mostrar(op, r);
}

// What the provider said of the error that stopped the save.
struct Fallo {
  long numero = 0;
  long nativo = 0;
  QString textoProveedor;
  bool EnlacePerdido() const { return nativo == 11; }
};

Fallo LeerFallo(DB_Dll& db, long numero) {
  Fallo f{numero, 0, {}};
  try {
    ado::Errors& errores = db.gCnn->Errors();
    if (errores.Count() > 0) {
      f.nativo = errores.Item(0).NativeError;
      f.textoProveedor = errores.Item(0).Description;
    }
  } catch (...) {
  }
  return f;
}

// The error's standard text, else what the provider said, else its number.
QString TextoDelFallo(const Fallo& f) {
  const QString texto = vb::MensajeEstandar(f.numero);
  if (!texto.isEmpty()) return texto;
  return f.textoProveedor.isEmpty() ? QStringLiteral("Error ") + QString::number(f.numero)
                                    : f.textoProveedor;
}

// A commit that raised: whether it took effect is read from the store, on a link opened again if
// it was lost, and the operator is told what became of the save or the delete, in its own words;
// when the store cannot be read, that it could not be checked, never that it was abandoned.
// Answers the outcome, or nothing when the commit was not done and its error is to be reported as
// any other.
std::optional<ResultadoGrabacion> TrasCommitFallido(DB_Dll& db, ui::Operador& op, const Fallo& f,
                                                    ModoGrabacion modo, const QString& nombre,
                                                    const QString& bajo,
                                                    const std::array<QStringList, 5>& escritas) {
  const bool enlacePerdido = f.EnlacePerdido();
  if (enlacePerdido) db.ReintentaConectar();
  const Comprobacion c = enlacePerdido && !db.gOpenFlag ? Comprobacion::Desconocida
                                                        : ComprobarGrabada(db, bajo, escritas);
  const bool borrado = modo == ModoGrabacion::Borra;
  const QString accion = borrado ? QStringLiteral("el borrado") : QStringLiteral("la grabación");
  const QString hecha = borrado ? QStringLiteral("borrada: ") : QStringLiteral("grabada: ");
  const QString perdida =
      QStringLiteral("Se perdió la conexión con la base de datos al confirmar ") + accion;
  ResultadoGrabacion r;
  r.titulo = ui::TituloAplicacion();
  if (c == Comprobacion::Grabada) {
    if (enlacePerdido) {
      r.botones = ui::vbOKOnly + ui::vbInformation;
      r.mensaje = perdida + QStringLiteral(". La Interface quedó ") + hecha + nombre;
      Mostrar(op, r);
    }
    return r;
  }
  if (c == Comprobacion::NoGrabada && !enlacePerdido) return std::nullopt;
  r.fallo = true;
  r.numero = f.numero;
  r.botones = ui::vbOKOnly + ui::vbExclamation;
  if (c == Comprobacion::NoGrabada)
    r.mensaje = perdida + QStringLiteral(". La Interface no quedó ") + hecha + nombre;
  else if (enlacePerdido)
    r.mensaje =
        perdida + QStringLiteral(" y no se pudo comprobar si la Interface quedó ") + hecha + nombre;
  else
    r.mensaje = QStringLiteral("Error al confirmar ") + accion + QStringLiteral(": ") +
                TextoDelFallo(f) + QStringLiteral(". No se pudo comprobar si la Interface quedó ") +
                hecha + nombre;
  Mostrar(op, r);
  return r;
}

// The message of a save stopped by an error, after its rollback.
void InformarFallo(DB_Dll& db, ui::Operador& op, ResultadoGrabacion& r, const Fallo& f,
                   const Posicion& pos, const QString& nombre) {
  r.fallo = true;
  r.numero = f.numero;
  r.campo = pos.Texto();
  if (f.nativo == 2627 && pos.tabla == TablasDefinicion()[kCabecera]) {
    // The name's unique key refused a second header row: another save was faster.
    YaExiste(op, r, nombre);
  } else if (f.numero == 3421 || f.nativo == 1010) {
    r.botones = ui::vbOKOnly + ui::vbCritical;
    r.mensaje = TextoConversion(r.campo);
    r.titulo = f.numero == 3421 ? QStringLiteral("Error en conversion de datos")
                                : QStringLiteral("Error en conversion de datos ");
    r.cajaFoco = CajaDeColumna(pos);
    Mostrar(op, r);
    if (f.numero != 3421) {
      try {
        db.gCnn->Errors().Clear();
      } catch (...) {
      }
    }
  } else {
    QString texto = TextoDelFallo(f);
    if (f.nativo == 8152 || !pos.larga.isEmpty()) {
      // A value longer than its column: which one, and what the database said.
      texto = QStringLiteral("El valor de la columna ") +
              (pos.larga.isEmpty() ? QStringLiteral("?") : pos.larga) +
              QStringLiteral(" de la tabla ") + pos.tabla +
              QStringLiteral(" es más largo de lo que admite: ") +
              (f.textoProveedor.isEmpty() ? texto : f.textoProveedor);
    }
    r.botones = ui::vbOKOnly;
    r.titulo.clear();
    r.mensaje = texto + QStringLiteral(" Grabación abortada! ");
    Mostrar(op, r);
  }
}

}  // namespace

ResultadoGrabacion AlmacenInterfaces::Grabar(const DefinicionInterface& d, ModoGrabacion modo,
                                             const QString& cargada) {
  ResultadoGrabacion r;
  DB_Dll& db = db_;
  ui::Operador& op = op_;
  const QString nombre = NombreInterface(d.cabecera.Nombre);

  if (nombre.isEmpty()) {
    Aviso(op, r, QStringLiteral("Debe informar un Nombre"));
    return r;
  }
  // A modification or a delete of the definition a load read works on that one alone, under the
  // name its load read; otherwise on what the name reaches.
  const bool deLaCargada = modo != ModoGrabacion::Nuevo && !vb::Trim(cargada).isEmpty();
  const QString destino = deLaCargada ? vb::Trim(cargada) : nombre;
  if (modo != ModoGrabacion::Borra && LargoParaLaColumna(destino) > kLargoNombre) {
    // Refused as the database refuses any name too long for its column, before a statement is
    // built from it.
    const Posicion pos{TablasDefinicion()[kCabecera], QStringLiteral("NOMBRE"), -1,
                       QStringLiteral("NOMBRE")};
    InformarFallo(db, op, r, {vb::err::Hr(0x80040E57), 8152, kTextoTruncado}, pos, nombre);
    return r;
  }

  std::array<ado::RecordsetPtr, 5> rs;
  auto cerrar = [&] {
    for (auto& x : rs)
      if (x) db.CierraRecordset(x);
  };
  // The recordsets only append rows: a delete runs its statements alone.
  const std::size_t recordsets = modo == ModoGrabacion::Borra ? 0 : rs.size();
  for (std::size_t i = 0; i < recordsets; ++i) {
    QString fuente = TablasDefinicion()[i];
    rs[i] = ado::Recordset::Crear();
    db.AbrirRecordset(fuente, rs[i], db.gCnn, ado::adOpenDynamic, ado::adLockOptimistic, -1, true);
    if (!rs[i] || rs[i]->State() != ado::adStateOpen) {
      // The database class has told the operator already; nothing was begun.
      r.fallo = true;
      cerrar();
      return r;
    }
  }

  Posicion pos;
  std::array<QStringList, 5> escritas;
  auto escritor = [&](TablaDefinicion t) {
    const auto i = static_cast<std::size_t>(t);
    return Escritor(*rs[i], TablasDefinicion()[i], pos, escritas[i]);
  };
  std::optional<ado::Transaccion> transaccion;
  QString bajo = destino;  // the name the rows are stored under
  long numero = 0;
  bool fallida = false;
  try {
    transaccion.emplace(db.gCnn);
    // Which stored definition is written is decided here, under the lock, not by a look-up made
    // before: two operators saving one new name at once would both have found it free, and a
    // name may reach another definition by now than the one a modification loaded.
    pos = {QStringLiteral("SELECT"), {}, -1, {}};
    std::optional<QString> guardado =
        deLaCargada ? CargadaBajoBloqueo(db, destino) : NombreBajoBloqueo(db, nombre);
    // A modification whose definition was deleted meanwhile is decided as a new save of the name
    // is: whatever the name reaches by now (another operator's new definition, or one that had
    // stood beside the loaded one) is never replaced unseen, and is never left beside it either.
    const bool borradaMientras = modo == ModoGrabacion::Modifica && deLaCargada && !guardado;
    if (borradaMientras) guardado = NombreBajoBloqueo(db, nombre);
    const bool nueva = modo == ModoGrabacion::Nuevo || borradaMientras;
    const bool existe = guardado.has_value();
    if ((nueva && existe) || (modo == ModoGrabacion::Borra && !existe)) {
      transaccion->Rollback();
      cerrar();
      if (existe)
        YaExiste(op, r, nombre);
      else
        Aviso(op, r, QStringLiteral("No existe una Interface grabada con el nombre: ") + nombre);
      return r;
    }
    // A stored definition is replaced or removed under its name as stored, whatever it holds; a
    // new one is stored under the cleaned name.
    bajo = guardado ? vb::Trim(*guardado) : nombre;
    // Every row under the name goes, whatever the mode: lines left by another program or an
    // old fault under a name without a header would otherwise join the new definition.
    for (const QString& s : SentenciasBorrado(bajo)) {
      pos = {QStringLiteral("DELETE"), {}, -1, {}};
      db.gCnn->Execute(s, nullptr, -1);
    }
    if (modo != ModoGrabacion::Borra) {
      EscribirCabecera(escritor(kCabecera), bajo, d.cabecera);
      EscribirDetalle(escritor(kDetalle), bajo, d.aDetalle);
      EscribirEquivalencias(escritor(kEquivalencias), bajo, d.aEquivalencias);
      EscribirAsignaciones(escritor(kAsignaciones), bajo, d.aAsignaciones);
      EscribirFiltros(escritor(kFiltros), bajo, d.filtros);
    }
    pos = {QStringLiteral("COMMIT"), {}, -1, {}};
    transaccion->Commit();
  } catch (const vb::Error& e) {
    numero = e.Number();
    fallida = true;
  } catch (const std::exception&) {
    numero = vb::err::AdoFalloProveedor;
    fallida = true;
  }

  if (!fallida) {
    // Committed: whatever happens from here on is not a failed save.
    cerrar();
    return r;
  }

  const Fallo fallo = LeerFallo(db, numero);
  // Rolled back before anything is shown, so that no lock is held while the operator reads.
  if (transaccion) {
    try {
      transaccion->Rollback();
    } catch (...) {
      // A lost link has ended the transaction on the server side already, and a commit that
      // raised after it was done leaves none to roll back: the read-back below tells.
    }
  }
  if (pos.tabla == QStringLiteral("COMMIT")) {
    if (auto resultado = TrasCommitFallido(db, op, fallo, modo, nombre, bajo, escritas)) {
      cerrar();
      return *resultado;
    }
  }
  InformarFallo(db, op, r, fallo, pos, nombre);
  cerrar();
  return r;
}

// ---- Load
// ----------------------------------------------------------------------------------------

namespace {

// The answers of FiltrosConClave for the run, by connection string: the window makes a store for
// every load, and the schema does not change under a running program.
std::map<QString, bool>& FiltrosConClavePorConexion() {
  static std::map<QString, bool> respuestas;
  return respuestas;
}

}  // namespace

void OlvidarFiltrosConClave() {
  FiltrosConClavePorConexion().clear();
}

bool AlmacenInterfaces::FiltrosConClave() {
  DB_Dll& db = db_;
  std::map<QString, bool>& respuestas = FiltrosConClavePorConexion();
  if (const auto r = respuestas.find(db.gConnString); r != respuestas.end()) return r->second;
  try {
    ado::RecordsetPtr rs = db.gCnn->OpenSchema(
        ado::adSchemaColumns, {vb::Variant(), vb::Variant(),
                               vb::Variant(TablasDefinicion()[kFiltros]), vb::Variant("ID")});
    const bool hay = rs && rs->State() == ado::adStateOpen && !rs->EOF();
    respuestas[db.gConnString] = hay;
    return hay;
  } catch (...) {
    // Not kept: the next load asks again.
    return false;
  }
}

std::optional<QStringList> AlmacenInterfaces::LeerExacto(const QString& nombre,
                                                         const ado::RecordsetPtr& rs) {
  QStringList nombres;
  if (db_.ExisteEnTabla(kTablaInterfaces, {}, {}, rs, vb::Variant(8), CondicionNombre(nombre),
                        true))
    nombres << util_.ValorCampo(rs->Fields("NOMBRE").Value());
  if (rs->State() != ado::adStateOpen) return std::nullopt;
  return nombres;
}

NombreResuelto AlmacenInterfaces::BuscarNombre(const QString& nombre, const ado::RecordsetPtr& rs) {
  ado::RecordsetPtr r = rs ? rs : ado::Recordset::Crear();
  const Resolucion res =
      Resolver(nombre, [&](Lectura l, const QString& limpio) -> std::optional<QStringList> {
        if (l == Lectura::Exacta) return LeerExacto(limpio, r);
        QStringList nombres;
        QString sql = SentenciaNombresConControl(limpio, false);
        db_.AbrirRecordset(sql, r, db_.gCnn, ado::adOpenStatic, ado::adLockReadOnly, -1, true);
        // A read that failed was told by the database class; it answers nothing more.
        if (r->State() != ado::adStateOpen) return std::nullopt;
        for (; !r->EOF(); r->MoveNext()) nombres << util_.ValorCampo(r->Fields("NOMBRE").Value());
        return nombres;
      });
  if (res.nombre.guardado && res.lectura == Lectura::ConControl) {
    r->MoveFirst();
    for (qsizetype i = 0; i < res.fila; ++i) r->MoveNext();
  }
  return res.nombre;
}

bool AlmacenInterfaces::NombreGuardado(const QString& nombre, const ado::RecordsetPtr& rs) {
  return BuscarNombre(nombre, rs).guardado.has_value();
}

void AlmacenInterfaces::GuardarModelosPredefinidos() {
  for (const ModeloPredefinido& m : ModelosPredefinidos()) {
    if (NombreGuardado(m.Nombre)) continue;
    QString sql = SentenciaModelo(m);
    long afectados = 0;
    db_.EjecutaConsultaSQL(sql, afectados);
  }
}

namespace {

// Runs `fila` with the values of the named columns, as text, for each row of the statement's
// result. The columns are found once, on the first row.
// A line read into the blank last element of `a`, a new blank one after it.
template <typename Linea>
void Agregar(ArregloLineas<Linea>& a, Linea l) {
  a.back() = std::move(l);
  RedimPreserve(a, UBound(a) + 1);
}

template <std::size_t N, typename F>
void LeerFilas(DB_Dll& db, const tarnelo::Utilidades& util, ado::RecordsetPtr& rs,
               const QString& sentencia, const std::array<const char*, N>& columnas, F fila) {
  QString s = sentencia;
  db.AbrirRecordset(s, rs, db.gCnn, ado::adOpenDynamic, ado::adLockReadOnly, -1, true);
  if (rs->BOF()) return;
  rs->MoveFirst();
  std::array<ado::Field*, N> campos{};
  ado::Fields& fs = rs->GetFields();
  for (std::size_t k = 0; k < N; ++k) campos[k] = &fs[columnas[k]];
  for (; !rs->EOF(); rs->MoveNext()) {
    std::array<QString, N> v;
    for (std::size_t k = 0; k < N; ++k) v[k] = util.ValorCampo(campos[k]->Value());
    fila(v);
  }
}

}  // namespace

ResultadoCarga AlmacenInterfaces::Cargar(const QString& nombre, const QString& cargada) {
  ResultadoCarga r;
  DefinicionInterface& d = r.definicion;
  Redim(d.aDetalle, 1);
  Redim(d.aEquivalencias, 1);
  Redim(d.aAsignaciones, 1);
  DB_Dll& db = db_;
  const tarnelo::Utilidades& util = util_;
  ado::RecordsetPtr rs = ado::Recordset::Crear();
  const bool conClave = FiltrosConClave();
  try {
    // The header row is the one the name reaches, or the one an earlier load read, left current
    // in `rs`.
    std::optional<QString> guardado;
    if (vb::Trim(cargada).isEmpty()) {
      const NombreResuelto alcanzado = BuscarNombre(nombre, rs);
      if (alcanzado.fallido) vb::Raise(vb::err::AdoObjetoCerrado);
      guardado = alcanzado.guardado;
    } else {
      const std::optional<QStringList> leidos = LeerExacto(vb::Trim(cargada), rs);
      if (!leidos) vb::Raise(vb::err::AdoObjetoCerrado);
      if (!leidos->isEmpty()) guardado = leidos->front();
    }
    if (!guardado) {
      db.CierraRecordset(rs);
      r.estado = ResultadoCarga::Estado::NoEncontrada;
      return r;
    }
    CabeceraInterface& c = d.cabecera;
    auto valor = [&](const char* col) { return util.ValorCampo(rs->Fields(col).Value()); };
    c.Tipo_Archivo = valor("Tipo_Archivo");
    c.Exporta = rs->Fields("Exporta").Value();
    c.Nombre = valor("nombre");
    c.Nombre_Archivo = valor("Nombre_Archivo");
    c.Separador = valor("Separador");
    c.SQLAvanzado = valor("SQLAvanzado");
    c.Calificador = valor("Calificador");
    c.Tablas_Que_Actualiza = valor("Tablas_Que_Actualiza");

    const QStringList s = SentenciasCarga(Recortado(*guardado), conClave);
    LeerFilas<4>(db, util, rs, s[0], {"Nombre_Campo", "Tipo_Dato", "Formato", "LONGITUD"},
                 [&](const auto& v) {
                   Agregar(d.aDetalle, {v[0], v[1], v[3], v[2]});
                 });
    LeerFilas<5>(db, util, rs, s[1], {"Campo_Origen", "Nuevo_Valor", "Campo", "Operador", "Valor"},
                 [&](const auto& v) {
                   Agregar(d.aEquivalencias, {v[0], v[1], v[2], v[3], v[4]});
                 });
    LeerFilas<6>(db, util, rs, s[2],
                 {"Campo_Origen", "Tabla_Origen", "Campo_Tabla", "Campo", "Operador", "Valor"},
                 [&](const auto& v) {
                   Agregar(d.aAsignaciones,
                           {v[0], Recortado(v[1]) + u'.' + Recortado(v[2]), v[3], v[4], v[5]});
                 });
    LeerFilas<4>(
        db, util, rs, s[3], {"Campo", "Operador", "Valor", "Operador_Logico"}, [&](const auto& v) {
          d.filtros.push_back({Recortado(v[0]), Recortado(v[1]), Recortado(v[2]), Recortado(v[3])});
        });
    db.CierraRecordset(rs);
    r.estado = ResultadoCarga::Estado::Cargada;
  } catch (const vb::Error& e) {
    r.numero = e.Number();
  } catch (const std::exception&) {
    r.numero = vb::err::AdoFalloProveedor;
  }
  if (r.numero != 0) {
    // A definition read part way must never be saved over the stored one: the caller gets none.
    r.estado = ResultadoCarga::Estado::Fallo;
    r.definicion = DefinicionInterface{};
    Redim(r.definicion.aDetalle, 1);
    Redim(r.definicion.aEquivalencias, 1);
    Redim(r.definicion.aAsignaciones, 1);
    r.mensaje = vb::MensajeEstandar(r.numero);
    if (r.mensaje.isEmpty()) r.mensaje = QStringLiteral("Error ") + QString::number(r.numero);
    try {
      db.CierraRecordset(rs);
    } catch (...) {
    }
  }
  return r;
}

}  // namespace asistente
