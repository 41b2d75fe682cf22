// Saving and loading definitions through the wizard's store on the embedded engine, against the
// same work done with raw sqlite3 statements in the same run. Median CPU time of five repetitions.
//
// At scale: copies of the demo database holding 10 and 100,000 stored definitions (15 structure
// lines each, seeded with raw sqlite3 in one transaction); one definition of 15 structure lines
// and two lines of every other kind is loaded, and saved over itself. Goals: each at most 1.5
// times the same operation with 10 stored and at most 3 times raw sqlite3 doing the same work
// through the same indexes; the check of a new name (Enter, F9) and the save of a new definition,
// whose check misses and then looks for stored names with control characters, each at most 1.5
// times the same with 10 stored; the peak memory of a save (a child process's maximum resident set)
// at most 1.2 times that with 10 stored; the name list of the lookup (F3) under 100 ms.
//
// At capacity: a definition of 600 structure, 800 equivalence, 800 assignment lines and 100
// filter rows saved and loaded through the store (at most 3 times raw and under 300 ms), and
// saved through the window with its whole-definition check (at most 2 times the raw save).
//
// BENCH_DEFINICIONES=10,1000,10000,100000 measures the store's load and save at those sizes too.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/Medianas.h"
#include "data/BaseDemo.h"
#include "db/DB_Dll.h"
#include "lookup/Lib_FrmCons3.h"
#include "platform/ado/FuncionesSqlite.h"
#include "platform/tarnelo/Controles.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Programa.h"
#include "tests/support/DefinicionesPrueba.h"
#include "wizard/AlmacenInterfaces.h"
#include "wizard/FrmTA_Interfaces.h"

using namespace asistente;

namespace {

constexpr int kPocas = 10;
constexpr int kMuchas = 100000;
constexpr int kLineasSembradas = 15;
const QString kCapacidad = QStringLiteral("Definición de capacidad");

// Nothing may wait for a person in a benchmark: any prompt ends it.
class SinOperador final : public ui::Operador {
 public:
  int MsgBox(const QString& texto, int, const QString&) override { Fin(texto); }
  QString InputBox(const QString& texto, const QString&, const QString&) override { Fin(texto); }
  QString AbrirArchivo(const QString& titulo, const QString&, bool*) override { Fin(titulo); }
  int MostrarModal(QDialog&) override { Fin(QStringLiteral("modal dialog")); }
  void DoEvents() override {}
  [[noreturn]] void End() override { Fin(QStringLiteral("End")); }

 private:
  [[noreturn]] static void Fin(const QString& texto) {
    std::fprintf(stderr, "unexpected prompt: %s\n", qPrintable(texto));
    std::exit(2);
  }
};

QTemporaryDir& Carpeta() {
  static QTemporaryDir d;
  return d;
}

QString CarpetaDe(int definiciones) {
  return Carpeta().filePath(QStringLiteral("con_") + QString::number(definiciones));
}

QString ArchivoDe(const QString& carpeta) {
  return QDir(carpeta).filePath(QString::fromLatin1(datos::kBasePrincipal) +
                                QStringLiteral(".sqlite"));
}

QString NombreSembrado(int i) {
  return QStringLiteral("Definición ") + QString::number(i).rightJustified(6, u'0');
}

// The definition loaded and saved at scale: one of the seeded names, with as many structure lines
// as the seeded ones, filled as the capacity one is.
const QString kUna = NombreSembrado(5);

DefinicionInterface Una() {
  return definiciones::DefinicionLlena(kUna, {kLineasSembradas, 2, 2, 2});
}

// ---- Raw sqlite3
// ---------------------------------------------------------------------------------

// A raw connection with what the engine declares its text columns and indexes with.
sqlite3* AbrirCrudo(const QString& carpeta) {
  sqlite3* db = nullptr;
  if (sqlite3_open(ArchivoDe(carpeta).toUtf8().constData(), &db) != SQLITE_OK ||
      !ado::sqlite::Registrar(db)) {
    std::fprintf(stderr, "cannot open %s\n", qPrintable(ArchivoDe(carpeta)));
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

void Exec(sqlite3* db, const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    std::fprintf(stderr, "%s: %s\n", sql, error);
    std::exit(1);
  }
}

void Bind(sqlite3_stmt* st, int i, const QString& v) {
  const std::string s = v.trimmed().toStdString();
  sqlite3_bind_text(st, i, s.c_str(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
}

void Paso(sqlite3* db, sqlite3_stmt* st) {
  if (sqlite3_step(st) != SQLITE_DONE) {
    std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
    std::exit(1);
  }
  sqlite3_reset(st);
}

// `definiciones` stored definitions of 15 structure lines, next to the demo's own rows.
void Sembrar(const QString& carpeta, int definiciones) {
  sqlite3* db = AbrirCrudo(carpeta);
  Exec(db, "BEGIN");
  sqlite3_stmt* cab = Preparar(db,
                               "INSERT INTO V_TA_INTERFACES (ID, NOMBRE, TIPO_ARCHIVO, SEPARADOR, "
                               "NOMBRE_ARCHIVO, CALIFICADOR, EXPORTA, TABLAS_QUE_ACTUALIZA) VALUES "
                               "((SELECT IFNULL(MAX(ID), 0) + 1 FROM V_TA_INTERFACES), ?1, 'D', "
                               "';', ?2, '', 1, '|V_MA_ARTICULOS|')");
  sqlite3_stmt* det = Preparar(
      db,
      "INSERT INTO V_TA_INTERFACES_DETALLE (ID, INTERFACE, Nombre_Campo, Tipo_Dato, LONGITUD, "
      "Formato, Secuencia) VALUES ((SELECT IFNULL(MAX(ID), 0) + 1 FROM V_TA_INTERFACES_DETALLE), "
      "?1, ?2, 'Texto', '20', '', ?3)");
  for (int i = 1; i <= definiciones; ++i) {
    const std::string nombre = NombreSembrado(i).toStdString();
    const std::string archivo = "/datos/" + std::to_string(i) + ".txt";
    sqlite3_bind_text(cab, 1, nombre.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(cab, 2, archivo.c_str(), -1, SQLITE_TRANSIENT);
    Paso(db, cab);
    for (int l = 1; l <= kLineasSembradas; ++l) {
      const std::string campo = "CAMPO_" + std::to_string(l);
      sqlite3_bind_text(det, 1, nombre.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(det, 2, campo.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(det, 3, l);
      Paso(db, det);
    }
  }
  sqlite3_finalize(cab);
  sqlite3_finalize(det);
  // The engine numbers the rows it appends from where the seeded ones end.
  Exec(db,
       "UPDATE sys_identidad SET ultimo = (SELECT MAX(ID) FROM V_TA_INTERFACES) WHERE tabla = "
       "'V_TA_INTERFACES'; UPDATE sys_identidad SET ultimo = (SELECT MAX(ID) FROM "
       "V_TA_INTERFACES_DETALLE) WHERE tabla = 'V_TA_INTERFACES_DETALLE'");
  Exec(db, "COMMIT");
  sqlite3_close(db);
}

// The raw save of `d` over its stored rows: the five removals by the trimmed name, as the store's
// statements compare it (through the same indexes), and every row inserted, in one transaction.
void GuardarCrudo(sqlite3* db, const DefinicionInterface& d) {
  const std::string nombre = d.cabecera.Nombre.trimmed().toStdString();
  Exec(db, "BEGIN");
  for (const char* borrar :
       {"DELETE FROM V_TA_INTERFACES_DETALLE WHERE RTRIM(LTRIM(INTERFACE)) = ?1 COLLATE SINCASO",
        "DELETE FROM V_TA_INTERFACES_EQUIVALENCIA WHERE RTRIM(LTRIM(INTERFACE)) = ?1 COLLATE "
        "SINCASO",
        "DELETE FROM V_TA_INTERFACES_ASIGNACIONCAMPOS WHERE RTRIM(LTRIM(INTERFACE)) = ?1 COLLATE "
        "SINCASO",
        "DELETE FROM V_TA_INTERFACES_FILTROS WHERE RTRIM(LTRIM(NOMBRE_INTERFACE)) = ?1 COLLATE "
        "SINCASO",
        "DELETE FROM V_TA_INTERFACES WHERE RTRIM(LTRIM(NOMBRE)) = ?1 COLLATE SINCASO"}) {
    sqlite3_stmt* st = Preparar(db, borrar);
    sqlite3_bind_text(st, 1, nombre.c_str(), -1, SQLITE_STATIC);
    Paso(db, st);
    sqlite3_finalize(st);
  }
  sqlite3_stmt* st = Preparar(db,
                              "INSERT INTO V_TA_INTERFACES (NOMBRE, TIPO_ARCHIVO, SEPARADOR, "
                              "NOMBRE_ARCHIVO, CALIFICADOR, EXPORTA, TABLAS_QUE_ACTUALIZA, "
                              "SQLAvanzado) VALUES (?,?,?,?,?,?,?,?)");
  const CabeceraInterface& c = d.cabecera;
  Bind(st, 1, c.Nombre);
  Bind(st, 2, c.Tipo_Archivo);
  Bind(st, 3, c.Separador);
  Bind(st, 4, c.Nombre_Archivo);
  Bind(st, 5, c.Calificador);
  sqlite3_bind_int(st, 6, 1);
  Bind(st, 7, c.Tablas_Que_Actualiza);
  Bind(st, 8, c.SQLAvanzado);
  Paso(db, st);
  sqlite3_finalize(st);

  st = Preparar(db,
                "INSERT INTO V_TA_INTERFACES_DETALLE (INTERFACE, Nombre_Campo, Tipo_Dato, "
                "LONGITUD, Formato, Secuencia) VALUES (?,?,?,?,?,?)");
  for (int i = 1; i <= UBound(d.aDetalle); ++i) {
    const TDetalleCampo& l = d.aDetalle[i];
    if (l.Nombre_Campo.EnBlanco()) continue;
    sqlite3_bind_text(st, 1, nombre.c_str(), -1, SQLITE_STATIC);
    Bind(st, 2, l.Nombre_Campo.Texto());
    Bind(st, 3, l.Tipo_Dato.Texto());
    Bind(st, 4, l.Longitud.Texto());
    Bind(st, 5, l.Formato.Texto());
    sqlite3_bind_int(st, 6, i);
    Paso(db, st);
  }
  sqlite3_finalize(st);

  st = Preparar(db,
                "INSERT INTO V_TA_INTERFACES_EQUIVALENCIA (INTERFACE, Campo_Origen, "
                "Nuevo_Valor, Campo, Operador, Valor, Secuencia) VALUES (?,?,?,?,?,?,?)");
  for (int i = 1; i <= UBound(d.aEquivalencias); ++i) {
    const TEquivalencia& l = d.aEquivalencias[i];
    if (l.Campo_Origen.EnBlanco()) continue;
    sqlite3_bind_text(st, 1, nombre.c_str(), -1, SQLITE_STATIC);
    Bind(st, 2, l.Campo_Origen.Texto());
    Bind(st, 3, l.Nuevo_Valor.Texto());
    Bind(st, 4, l.Campo.Texto());
    Bind(st, 5, l.Operador.Texto());
    Bind(st, 6, l.Valor);
    sqlite3_bind_int(st, 7, i);
    Paso(db, st);
  }
  sqlite3_finalize(st);

  st = Preparar(db,
                "INSERT INTO V_TA_INTERFACES_ASIGNACIONCAMPOS (INTERFACE, Campo_Origen, "
                "Campo_Tabla, Tabla_Origen, Campo, Operador, Valor, Secuencia) VALUES "
                "(?,?,?,?,?,?,?,?)");
  for (int i = 1; i <= UBound(d.aAsignaciones); ++i) {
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
    Paso(db, st);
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
    Paso(db, st);
  }
  sqlite3_finalize(st);
  Exec(db, "COMMIT");
}

// The raw load of one definition: the five reads by the trimmed name, every value taken.
std::int64_t CargarCrudo(sqlite3* db, const QString& nombre) {
  const std::string n = nombre.toStdString();
  std::int64_t suma = 0;
  for (const char* leer :
       {"SELECT * FROM V_TA_INTERFACES WHERE RTRIM(LTRIM(NOMBRE)) = ?1 COLLATE SINCASO",
        "SELECT * FROM V_TA_INTERFACES_DETALLE WHERE RTRIM(LTRIM(INTERFACE)) = ?1 COLLATE SINCASO "
        "ORDER BY Secuencia",
        "SELECT * FROM V_TA_INTERFACES_EQUIVALENCIA WHERE RTRIM(LTRIM(INTERFACE)) = ?1 COLLATE "
        "SINCASO ORDER BY Secuencia",
        "SELECT * FROM V_TA_INTERFACES_ASIGNACIONCAMPOS WHERE RTRIM(LTRIM(INTERFACE)) = ?1 "
        "COLLATE SINCASO ORDER BY Secuencia",
        "SELECT * FROM V_TA_INTERFACES_FILTROS WHERE RTRIM(LTRIM(NOMBRE_INTERFACE)) = ?1 COLLATE "
        "SINCASO ORDER BY ID"}) {
    sqlite3_stmt* st = Preparar(db, leer);
    sqlite3_bind_text(st, 1, n.c_str(), -1, SQLITE_STATIC);
    const int columnas = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW)
      for (int c = 0; c < columnas; ++c) {
        if (sqlite3_column_type(st, c) == SQLITE_TEXT)
          suma += sqlite3_column_bytes(st, c) + sqlite3_column_text(st, c)[0];
        else
          suma += sqlite3_column_int64(st, c);
      }
    sqlite3_finalize(st);
  }
  return suma;
}

// ---- Through the store and the window
// ------------------------------------------------------------

// The main connection on the database of `carpeta`.
void Usar(const QString& carpeta) {
  ReiniciarInstanciasDB();
  vb::EstablecerCarpetaPrograma(carpeta);
  DB_Dll& d = gDB_Dll();
  d.gServidor = carpeta;
  d.gDBName = QString::fromLatin1(datos::kBasePrincipal);
  d.gUsuario = QStringLiteral("ana");
  d.gUserPassWord = QStringLiteral("clave");
  d.OpenServerADODB(false, ado::adUseClient, {}, false, false);
  if (!d.gOpenFlag) {
    std::fprintf(stderr, "cannot open the database in %s\n", qPrintable(carpeta));
    std::exit(1);
  }
}

void Cargar(benchmark::State& estado, const QString& carpeta, const QString& nombre) {
  Usar(carpeta);
  AlmacenInterfaces a(gDB_Dll(), ui::operador());
  for (auto _ : estado) {
    const ResultadoCarga r = a.Cargar(nombre);
    if (r.estado != ResultadoCarga::Estado::Cargada) {
      estado.SkipWithError("not loaded");
      break;
    }
    benchmark::DoNotOptimize(r.definicion.aDetalle.size());
  }
}

void Guardar(benchmark::State& estado, const QString& carpeta, const DefinicionInterface& d) {
  Usar(carpeta);
  AlmacenInterfaces a(gDB_Dll(), ui::operador());
  for (auto _ : estado) {
    if (a.Grabar(d, ModoGrabacion::Modifica).fallo) {
      estado.SkipWithError("not saved");
      break;
    }
  }
}

// A name not stored that begins as every seeded name does: the name box's check at Enter (and
// F9's) misses, then looks for stored names with control characters that clean to it.
const QString kNueva = NombreSembrado(5) + QStringLiteral(" nueva");

void BuscarNueva(benchmark::State& estado, const QString& carpeta) {
  Usar(carpeta);
  AlmacenInterfaces a(gDB_Dll(), ui::operador());
  ado::RecordsetPtr rs = ado::Recordset::Crear();
  for (auto _ : estado) {
    if (a.NombreGuardado(kNueva, rs)) {
      estado.SkipWithError("found");
      break;
    }
  }
}

// A new definition saved: the check of its name inside the save misses as above. Deleted again
// outside the measure, so that every save is of a new name.
void GuardarNueva(benchmark::State& estado, const QString& carpeta) {
  Usar(carpeta);
  AlmacenInterfaces a(gDB_Dll(), ui::operador());
  DefinicionInterface d = Una();
  d.cabecera.Nombre = kNueva;
  for (auto _ : estado) {
    if (a.Grabar(d, ModoGrabacion::Nuevo).fallo) {
      estado.SkipWithError("not saved");
      break;
    }
    estado.PauseTiming();
    if (a.Grabar(d, ModoGrabacion::Borra).fallo) estado.SkipWithError("not deleted");
    estado.ResumeTiming();
  }
}

void CargarCrudoEn(benchmark::State& estado, const QString& carpeta, const QString& nombre) {
  sqlite3* db = AbrirCrudo(carpeta);
  for (auto _ : estado) benchmark::DoNotOptimize(CargarCrudo(db, nombre));
  sqlite3_close(db);
}

void GuardarCrudoEn(benchmark::State& estado, const QString& carpeta,
                    const DefinicionInterface& d) {
  sqlite3* db = AbrirCrudo(carpeta);
  for (auto _ : estado) GuardarCrudo(db, d);
  sqlite3_close(db);
}

// The full definition put on the window as the operator left it, and saved with the toolbar's
// command: the whole-definition check, then the save, then the window's reset.
void GuardarPorVentana(benchmark::State& estado, const QString& carpeta) {
  Usar(carpeta);
  const DefinicionInterface d = definiciones::DefinicionLlena(kCapacidad);
  FrmTA_Interfaces w;
  w.Form_Load();
  for (auto _ : estado) {
    estado.PauseTiming();
    // The stored definition loaded by its name, as the operator's Enter does: only a definition
    // the window loaded is saved over.
    tarnelo::EstablecerTextoControl(w.txtFields[0], d.cabecera.Nombre);
    w.ModificarInterface();
    tarnelo::EstablecerTextoControl(w.txtFields[1], d.cabecera.Nombre_Archivo);
    w.OptTipoDatos[1]->setChecked(true);
    w.aDetalle = d.aDetalle;
    w.aEquivalencias = d.aEquivalencias;
    w.aAsignaciones = d.aAsignaciones;
    w.PonerFiltros(d.filtros);
    QString grabar = QStringLiteral("GRABAR");
    estado.ResumeTiming();
    w.Pradvel1_ClickBoton(grabar);
    if (w.bErrorValidacion) {
      estado.SkipWithError("not saved");
      break;
    }
  }
}

// The lookup's list of stored names, as F3 on the name box opens it (its statement has no ORDER
// BY, so the list is asked to sort), from nothing to its first paint.
std::size_t gNombresListados = 0;

void ListaNombres(benchmark::State& estado, const QString& carpeta) {
  Usar(carpeta);
  for (auto _ : estado) {
    auto frm = std::make_unique<lookup::Lib_FrmCons3>();
    frm->Lista().Sql = QStringLiteral("SELECT NOMBRE FROM ") + kTablaInterfaces +
                       QStringLiteral(" GROUP BY NOMBRE");
    frm->Lista().OrdenarPorLwv = true;
    frm->Load();
    frm->show();
    benchmark::DoNotOptimize(frm->grab());
    gNombresListados = static_cast<std::size_t>(frm->Lista().Modelo().Filas());
    estado.PauseTiming();  // closing the window is not part of opening it
    frm.reset();
    estado.ResumeTiming();
  }
}

// ---- Peak memory of a save
// -----------------------------------------------------------------------

// The child: one save of the definition over itself, on the database of `carpeta`; it prints its
// own peak resident set (VmHWM, in kB), which counts this process's memory only (the rusage of a
// spawned child would also count its parent's, whose memory it shared until exec).
int HijoMemoria(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  Usar(QString::fromLocal8Bit(argv[2]));
  AlmacenInterfaces a(gDB_Dll(), ui::operador());
  if (a.Grabar(Una(), ModoGrabacion::Modifica).fallo) return 1;
  QFile estado(QStringLiteral("/proc/self/status"));
  if (!estado.open(QIODevice::ReadOnly)) return 1;
  for (const QByteArray& linea : estado.readAll().split('\n'))
    if (linea.startsWith("VmHWM:")) std::printf("%s\n", linea.mid(6).trimmed().constData());
  return 0;
}

// The peak resident set of a process that saves one definition, in MB.
double MemoriaDeGuardar(const QString& carpeta) {
  QProcess hijo;
  hijo.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--memoria"), carpeta});
  if (!hijo.waitForFinished(60000) || hijo.exitCode() != 0) {
    std::fprintf(stderr, "the save in a child process failed\n");
    return 0;
  }
  // "123456 kB"
  return hijo.readAllStandardOutput().trimmed().split(' ').value(0).toDouble() / 1024.0;
}

std::vector<int> TamanosExtra() {
  std::vector<int> r;
  for (const QString& t :
       qEnvironmentVariable("BENCH_DEFINICIONES").split(u',', Qt::SkipEmptyParts))
    if (const int n = t.trimmed().toInt(); n > 0 && n != kPocas && n != kMuchas) r.push_back(n);
  return r;
}

std::string Clave(const char* que, int n) {
  return std::string(que) + "_" + std::to_string(n);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "--memoria") == 0) return HijoMemoria(argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ui::EstablecerOperador(std::make_shared<SinOperador>());

  // The demo databases once; each size a copy, seeded.
  const QString demo = Carpeta().filePath(QStringLiteral("demo"));
  datos::CrearBasesDemo(demo);
  std::vector<int> tamanos{kPocas, kMuchas};
  for (int n : TamanosExtra()) tamanos.push_back(n);
  for (int n : tamanos) {
    QDir().mkpath(CarpetaDe(n));
    for (const QString& archivo : QDir(demo).entryList({QStringLiteral("*.sqlite")}))
      QFile::copy(QDir(demo).filePath(archivo), QDir(CarpetaDe(n)).filePath(archivo));
    Sembrar(CarpetaDe(n), n);
    // The definition of the scale measures as the save writes it, the capacity one beside it.
    Usar(CarpetaDe(n));
    AlmacenInterfaces a(gDB_Dll(), ui::operador());
    if (a.Grabar(Una(), ModoGrabacion::Modifica).fallo ||
        (n == kPocas &&
         a.Grabar(definiciones::DefinicionLlena(kCapacidad), ModoGrabacion::Nuevo).fallo)) {
      std::fprintf(stderr, "the seeded database of %d definitions does not take a save\n", n);
      return 1;
    }
  }
  ReiniciarInstanciasDB();

  const QString pocas = CarpetaDe(kPocas);
  const QString muchas = CarpetaDe(kMuchas);
  const DefinicionInterface una = Una();
  const DefinicionInterface llena = definiciones::DefinicionLlena(kCapacidad);
  std::vector<bench::Medida> medidas{
      {"load_10", [&](benchmark::State& e) { Cargar(e, pocas, kUna); }},
      {"load_100000", [&](benchmark::State& e) { Cargar(e, muchas, kUna); }},
      {"load_raw_sqlite3_100000", [&](benchmark::State& e) { CargarCrudoEn(e, muchas, kUna); }},
      {"save_10", [&](benchmark::State& e) { Guardar(e, pocas, una); }},
      {"save_100000", [&](benchmark::State& e) { Guardar(e, muchas, una); }},
      {"save_raw_sqlite3_100000", [&](benchmark::State& e) { GuardarCrudoEn(e, muchas, una); }},
      {"new_name_check_10", [&](benchmark::State& e) { BuscarNueva(e, pocas); }},
      {"new_name_check_100000", [&](benchmark::State& e) { BuscarNueva(e, muchas); }},
      {"new_save_10", [&](benchmark::State& e) { GuardarNueva(e, pocas); }},
      {"new_save_100000", [&](benchmark::State& e) { GuardarNueva(e, muchas); }},
      {"name_list_100000", [&](benchmark::State& e) { ListaNombres(e, muchas); }},
      {"full_save_raw_sqlite3", [&](benchmark::State& e) { GuardarCrudoEn(e, pocas, llena); }},
      {"full_save_store", [&](benchmark::State& e) { Guardar(e, pocas, llena); }},
      {"full_save_window", [&](benchmark::State& e) { GuardarPorVentana(e, pocas); }},
      {"full_load_raw_sqlite3", [&](benchmark::State& e) { CargarCrudoEn(e, pocas, kCapacidad); }},
      {"full_load_store", [&](benchmark::State& e) { Cargar(e, pocas, kCapacidad); }},
  };
  std::vector<std::string> extra;
  for (int n : TamanosExtra()) {
    extra.push_back(Clave("load", n));
    extra.push_back(Clave("save", n));
  }
  for (std::size_t i = 0; i < extra.size(); i += 2) {
    const QString carpeta = CarpetaDe(TamanosExtra()[i / 2]);
    medidas.push_back({extra[i].c_str(), [=](benchmark::State& e) { Cargar(e, carpeta, kUna); }});
    medidas.push_back(
        {extra[i + 1].c_str(), [=](benchmark::State& e) { Guardar(e, carpeta, Una()); }});
  }
  std::map<std::string, double> ms = bench::Medianas(argc, argv, medidas, bench::Reloj::Cpu, 0.1);

  const double memoriaPocas = MemoriaDeGuardar(pocas);
  const double memoriaMuchas = MemoriaDeGuardar(muchas);

  std::printf("names listed %zu\n", gNombresListados);
  for (const bench::Medida& m : medidas) bench::Figura(m.first, ms[m.first], "ms", 2);
  bench::Figura("save_peak_memory_10", memoriaPocas, "MB");
  bench::Figura("save_peak_memory_100000", memoriaMuchas, "MB");
  bench::Razon("load_100000_vs_10", ms["load_100000"], ms["load_10"], 1.5);
  bench::Razon("save_100000_vs_10", ms["save_100000"], ms["save_10"], 1.5);
  bench::Razon("new_name_check_100000_vs_10", ms["new_name_check_100000"], ms["new_name_check_10"],
               1.5);
  bench::Razon("new_save_100000_vs_10", ms["new_save_100000"], ms["new_save_10"], 1.5);
  bench::Razon("load_100000_vs_raw", ms["load_100000"], ms["load_raw_sqlite3_100000"], 3.0);
  bench::Razon("save_100000_vs_raw", ms["save_100000"], ms["save_raw_sqlite3_100000"], 3.0);
  bench::Razon("save_peak_memory_100000_vs_10", memoriaMuchas, memoriaPocas, 1.2);
  bench::Razon("name_list_100000_vs_100_ms", ms["name_list_100000"], 100.0, 1.0);
  bench::Razon("full_save_window_vs_raw", ms["full_save_window"], ms["full_save_raw_sqlite3"], 2.0);
  bench::Razon("full_save_store_vs_raw", ms["full_save_store"], ms["full_save_raw_sqlite3"], 3.0);
  bench::Razon("full_load_store_vs_raw", ms["full_load_store"], ms["full_load_raw_sqlite3"], 3.0);
  bench::Razon("full_save_store_vs_300ms", ms["full_save_store"], 300.0, 1.0);
  bench::Razon("full_load_store_vs_300ms", ms["full_load_store"], 300.0, 1.0);
  return 0;
}
