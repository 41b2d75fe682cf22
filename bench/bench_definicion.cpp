// Saving and then loading a definition filled to capacity (600 structure, 800 equivalence, 800
// assignment lines, 100 filter rows) through the wizard's store on the embedded engine, against
// the same work done with raw sqlite3 statements in the same run: the rows of the name deleted and
// inserted again in one transaction, and the five reads stepped through with every value taken.
// Goals: each at most 3 times the raw time, and under 300 ms. Real (wall) time: the engine's
// file writes count.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/Medianas.h"
#include "data/BaseDemo.h"
#include "db/DB_Dll.h"
#include "platform/ado/FuncionesSqlite.h"
#include "platform/vb/Programa.h"
#include "wizard/AlmacenInterfaces.h"

using namespace asistente;

namespace {

const QString kNombre = QStringLiteral("Definición de capacidad");

QTemporaryDir& Carpeta() {
  static QTemporaryDir d;
  return d;
}

QString Archivo() {
  return Carpeta().filePath(QString::fromLatin1(datos::kBasePrincipal) + QStringLiteral(".sqlite"));
}

QString N(const char* prefijo, int i) {
  return QString::fromLatin1(prefijo) + QString::number(i).rightJustified(4, u'0');
}

DefinicionInterface Llena() {
  DefinicionInterface d;
  d.cabecera.Nombre = kNombre;
  d.cabecera.Tipo_Archivo = QStringLiteral("F");
  d.cabecera.Separador = QStringLiteral(";");
  d.cabecera.Nombre_Archivo = QStringLiteral("/datos/capacidad.txt");
  d.cabecera.Exporta = vb::Variant(true);
  d.cabecera.Tablas_Que_Actualiza = QStringLiteral("|V_MA_ARTICULOS|VT_CLIENTES|");
  d.cabecera.SQLAvanzado = QStringLiteral("WHERE IdArticulo > '0'");
  Redim(d.aDetalle, 601);
  for (int i = 1; i <= 600; ++i)
    d.aDetalle[i] = {N("CAMPO_", i), QStringLiteral("Texto"), QStringLiteral("20"), QString()};
  Redim(d.aEquivalencias, 801);
  for (int i = 1; i <= 800; ++i)
    d.aEquivalencias[i] = {N("CAMPO_", i % 600 + 1), N("NUEVO_", i), N("CAMPO_", i % 600 + 1),
                           QStringLiteral("="), N("VALOR_", i)};
  Redim(d.aAsignaciones, 801);
  for (int i = 1; i <= 800; ++i)
    d.aAsignaciones[i] = {N("CAMPO_", i % 600 + 1), N("V_MA_ARTICULOS.COLUMNA_", i),
                          N("CAMPO_", i % 600 + 1), QStringLiteral("<>"), N("VALOR_", i)};
  for (int i = 1; i <= 100; ++i)
    d.filtros.push_back({N("CAMPO_", i), QStringLiteral("="), N("V", i),
                         i == 100 ? QStringLiteral("(Fin Condición)") : QStringLiteral("(Y)")});
  return d;
}

void Preparar() {
  datos::CrearBasesDemo(Carpeta().path());
  vb::EstablecerCarpetaPrograma(Carpeta().path());
  DB_Dll& d = gDB_Dll();
  d.gServidor = Carpeta().path();
  d.gDBName = QString::fromLatin1(datos::kBasePrincipal);
  d.gUsuario = QStringLiteral("ana");
  d.gUserPassWord = QStringLiteral("clave");
  d.OpenServerADODB(false, ado::adUseClient, {}, false, false);
  AlmacenInterfaces a;
  a.Grabar(Llena(), ModoGrabacion::Nuevo);
}

void Guardar(benchmark::State& estado) {
  const DefinicionInterface d = Llena();
  AlmacenInterfaces a;
  for (auto _ : estado) benchmark::DoNotOptimize(a.Grabar(d, ModoGrabacion::Modifica).fallo);
}

void Cargar(benchmark::State& estado) {
  AlmacenInterfaces a;
  for (auto _ : estado) benchmark::DoNotOptimize(a.Cargar(kNombre).definicion.aDetalle.size());
}

// ---- The raw baseline ---------------------------------------------------------------------------

// A raw connection with what the engine declares its text columns with (the collation SINCASO).
sqlite3* AbrirCrudo() {
  sqlite3* db = nullptr;
  if (sqlite3_open(Archivo().toUtf8().constData(), &db) != SQLITE_OK ||
      !ado::sqlite::Registrar(db)) {
    std::fprintf(stderr, "no se pudo abrir %s\n", qPrintable(Archivo()));
    std::exit(1);
  }
  return db;
}

// Every raw statement must prepare: a baseline that silently does nothing measures nothing.
sqlite3_stmt* Preparar(sqlite3* db, const char* sql) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(db));
    std::exit(1);
  }
  return st;
}

void Bind(sqlite3_stmt* st, int i, const QString& v) {
  const std::string s = v.trimmed().toStdString();
  sqlite3_bind_text(st, i, s.c_str(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
}

void GuardarCrudo(benchmark::State& estado) {
  const DefinicionInterface d = Llena();
  sqlite3* db = AbrirCrudo();
  const std::string nombre = kNombre.toStdString();
  for (auto _ : estado) {
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (const char* borrar : {"DELETE FROM V_TA_INTERFACES_DETALLE WHERE INTERFACE = ?1",
                               "DELETE FROM V_TA_INTERFACES_EQUIVALENCIA WHERE INTERFACE = ?1",
                               "DELETE FROM V_TA_INTERFACES_ASIGNACIONCAMPOS WHERE INTERFACE = ?1",
                               "DELETE FROM V_TA_INTERFACES_FILTROS WHERE NOMBRE_INTERFACE = ?1",
                               "DELETE FROM V_TA_INTERFACES WHERE NOMBRE = ?1"}) {
      sqlite3_stmt* st = Preparar(db, borrar);
      sqlite3_bind_text(st, 1, nombre.c_str(), -1, SQLITE_STATIC);
      sqlite3_step(st);
      sqlite3_finalize(st);
    }
    sqlite3_stmt* st =
        Preparar(db,
                 "INSERT INTO V_TA_INTERFACES (NOMBRE, TIPO_ARCHIVO, SEPARADOR, "
                 "NOMBRE_ARCHIVO, CALIFICADOR, EXPORTA, TABLAS_QUE_ACTUALIZA, SQLAvanzado) "
                 "VALUES (?,?,?,?,?,?,?,?)");
    const CabeceraInterface& c = d.cabecera;
    Bind(st, 1, c.Nombre);
    Bind(st, 2, c.Tipo_Archivo);
    Bind(st, 3, c.Separador);
    Bind(st, 4, c.Nombre_Archivo);
    Bind(st, 5, c.Calificador);
    sqlite3_bind_int(st, 6, 1);
    Bind(st, 7, c.Tablas_Que_Actualiza);
    Bind(st, 8, c.SQLAvanzado);
    sqlite3_step(st);
    sqlite3_finalize(st);

    st = Preparar(db,
                  "INSERT INTO V_TA_INTERFACES_DETALLE (INTERFACE, Nombre_Campo, Tipo_Dato, "
                  "LONGITUD, Formato, Secuencia) VALUES (?,?,?,?,?,?)");
    for (int i = 1; i < UBound(d.aDetalle) + 1; ++i) {
      const TDetalleCampo& l = d.aDetalle[i];
      if (l.Nombre_Campo.EnBlanco()) continue;
      sqlite3_bind_text(st, 1, nombre.c_str(), -1, SQLITE_STATIC);
      Bind(st, 2, l.Nombre_Campo.Texto());
      Bind(st, 3, l.Tipo_Dato.Texto());
      Bind(st, 4, l.Longitud.Texto());
      Bind(st, 5, l.Formato.Texto());
      sqlite3_bind_int(st, 6, i);
      sqlite3_step(st);
      sqlite3_reset(st);
    }
    sqlite3_finalize(st);

    st = Preparar(db,
                  "INSERT INTO V_TA_INTERFACES_EQUIVALENCIA (INTERFACE, Campo_Origen, "
                  "Nuevo_Valor, Campo, Operador, Valor, Secuencia) VALUES (?,?,?,?,?,?,?)");
    for (int i = 1; i < UBound(d.aEquivalencias) + 1; ++i) {
      const TEquivalencia& l = d.aEquivalencias[i];
      if (l.Campo_Origen.EnBlanco()) continue;
      sqlite3_bind_text(st, 1, nombre.c_str(), -1, SQLITE_STATIC);
      Bind(st, 2, l.Campo_Origen.Texto());
      Bind(st, 3, l.Nuevo_Valor.Texto());
      Bind(st, 4, l.Campo.Texto());
      Bind(st, 5, l.Operador.Texto());
      Bind(st, 6, l.Valor);
      sqlite3_bind_int(st, 7, i);
      sqlite3_step(st);
      sqlite3_reset(st);
    }
    sqlite3_finalize(st);

    st = Preparar(db,
                  "INSERT INTO V_TA_INTERFACES_ASIGNACIONCAMPOS (INTERFACE, Campo_Origen, "
                  "Campo_Tabla, Tabla_Origen, Campo, Operador, Valor, Secuencia) VALUES "
                  "(?,?,?,?,?,?,?,?)");
    for (int i = 1; i < UBound(d.aAsignaciones) + 1; ++i) {
      const TAsignacionCampo& l = d.aAsignaciones[i];
      if (l.Campo_Origen.EnBlanco()) continue;
      QString tabla, columna;
      Desgloza_Campo(l.Campo_Base.Texto(), tabla, columna);
      sqlite3_bind_text(st, 1, nombre.c_str(), -1, SQLITE_STATIC);
      Bind(st, 2, l.Campo_Origen.Texto());
      Bind(st, 3, columna);
      Bind(st, 4, tabla);
      Bind(st, 5, l.Campo.Texto());
      Bind(st, 6, l.Operador.Texto());
      Bind(st, 7, l.Valor);
      sqlite3_bind_int(st, 8, i);
      sqlite3_step(st);
      sqlite3_reset(st);
    }
    sqlite3_finalize(st);

    st = Preparar(db,
                  "INSERT INTO V_TA_INTERFACES_FILTROS (Nombre_INTERFACE, Campo, Operador, "
                  "Valor, Operador_Logico) VALUES (?,?,?,?,?)");
    for (const FilaFiltro& f : d.filtros) {
      sqlite3_bind_text(st, 1, nombre.c_str(), -1, SQLITE_STATIC);
      Bind(st, 2, f.Campo);
      Bind(st, 3, f.Operador);
      Bind(st, 4, f.Valor);
      Bind(st, 5, f.Operador_Logico);
      sqlite3_step(st);
      sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }
  sqlite3_close(db);
}

void CargarCrudo(benchmark::State& estado) {
  sqlite3* db = AbrirCrudo();
  const std::string nombre = kNombre.toStdString();
  for (auto _ : estado) {
    std::int64_t suma = 0;
    for (const char* leer :
         {"SELECT * FROM V_TA_INTERFACES WHERE NOMBRE = ?1",
          "SELECT * FROM V_TA_INTERFACES_DETALLE WHERE INTERFACE = ?1 ORDER BY Secuencia",
          "SELECT * FROM V_TA_INTERFACES_EQUIVALENCIA WHERE INTERFACE = ?1 ORDER BY Secuencia",
          "SELECT * FROM V_TA_INTERFACES_ASIGNACIONCAMPOS WHERE INTERFACE = ?1 ORDER BY Secuencia",
          "SELECT * FROM V_TA_INTERFACES_FILTROS WHERE NOMBRE_INTERFACE = ?1 ORDER BY ID"}) {
      sqlite3_stmt* st = Preparar(db, leer);
      sqlite3_bind_text(st, 1, nombre.c_str(), -1, SQLITE_STATIC);
      const int n = sqlite3_column_count(st);
      while (sqlite3_step(st) == SQLITE_ROW)
        for (int c = 0; c < n; ++c) {
          if (sqlite3_column_type(st, c) == SQLITE_TEXT)
            suma += sqlite3_column_bytes(st, c) + sqlite3_column_text(st, c)[0];
          else
            suma += sqlite3_column_int64(st, c);
        }
      sqlite3_finalize(st);
    }
    benchmark::DoNotOptimize(suma);
  }
  sqlite3_close(db);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  Preparar();
  std::map<std::string, double> ms = bench::Medianas(argc, argv,
                                                     {{"guardar_crudo_sqlite3", GuardarCrudo},
                                                      {"guardar_almacen", Guardar},
                                                      {"cargar_crudo_sqlite3", CargarCrudo},
                                                      {"cargar_almacen", Cargar}},
                                                     bench::Reloj::Real);
  bench::Figura("save_raw_sqlite3", ms["guardar_crudo_sqlite3"], "ms");
  bench::Figura("save_definition", ms["guardar_almacen"], "ms");
  bench::Figura("load_raw_sqlite3", ms["cargar_crudo_sqlite3"], "ms");
  bench::Figura("load_definition", ms["cargar_almacen"], "ms");
  bench::Razon("save_vs_raw", ms["guardar_almacen"], ms["guardar_crudo_sqlite3"], 3.0);
  bench::Razon("load_vs_raw", ms["cargar_almacen"], ms["cargar_crudo_sqlite3"], 3.0);
  bench::Razon("save_vs_300ms", ms["guardar_almacen"], 300.0, 1.0);
  bench::Razon("load_vs_300ms", ms["cargar_almacen"], 300.0, 1.0);
  return 0;
}
