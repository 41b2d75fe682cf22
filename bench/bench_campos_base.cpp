// Filling the assignment editor's database-field list for the chosen tables, against reading the
// same columns more directly in the same run. Times are the median CPU time of five repetitions.
//
// Ten catalogue tables of the demo database, against the column schema rowset: at most 2 times
// the rowset's time, and under 20 ms. Two hundred tables of a database of 250, against raw
// sqlite3 asking PRAGMA table_info of each: at most 3 times that. Entering a database-field box
// again with the same tables chosen reads nothing: the kept list, against the first read.
//
// The list is filled as the editor fills it: the two customer views from the schema rowset, the
// other tables from the catalog, every item written as "TABLE.column".

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <string>

#include "bench/Medianas.h"
#include "data/BaseDemo.h"
#include "db/DB_Dll.h"
#include "platform/ado/Ado.h"
#include "platform/ado/MotorSqlite.h"
#include "platform/ui/Operador.h"
#include "wizard/ListasCampos.h"

namespace {

// The first ten rows of the catalogue of tables offered for update.
const QStringList kTablas{
    "VT_CLIENTES",         "VT_PROVEEDORES", "V_TA_Vendedores", "MA_CUENTAS",  "V_MA_ARTICULOS",
    "V_MA_MANTENIMIENTOS", "MA_CONTACTOS",   "V_MA_INSUMOS",    "MV_ASIENTOS", "V_MV_CPTE"};

QTemporaryDir& Carpeta() {
  static QTemporaryDir d;
  return d;
}

DB_Dll& Base() {
  static DB_Dll d;
  return d;
}

qsizetype gColumnas = 0;

void Preparar() {
  datos::CrearBasesDemo(Carpeta().path());
  DB_Dll& d = Base();
  d.gDBName = QString::fromUtf8(datos::kBasePrincipal);
  d.gCnn = ado::Connection::Crear();
  d.gCnn->SetCursorLocation(ado::adUseClient);
  d.gCnn->Open(datos::CadenaConexionDemo(Carpeta().path(), d.gDBName));
}

// A database of 250 tables of 12 columns each; 200 of them chosen.
constexpr int kTablasGrande = 250;
constexpr int kElegidas = 200;

QString TablaGrande(int i) {
  return QStringLiteral("T_TABLA_") + QString::number(i).rightJustified(3, u'0');
}

QStringList Elegidas() {
  QStringList t;
  for (int i = 1; i <= kElegidas; ++i) t << TablaGrande(i);
  return t;
}

QString ArchivoGrande() {
  return Carpeta().filePath(QStringLiteral("GRANDE.sqlite"));
}

DB_Dll& BaseGrande() {
  static DB_Dll d;
  return d;
}

void PrepararGrande() {
  ado::CrearBaseEmbebida(ArchivoGrande());
  DB_Dll& d = BaseGrande();
  d.gDBName = QStringLiteral("GRANDE");
  d.gCnn = ado::Connection::Crear();
  d.gCnn->SetCursorLocation(ado::adUseClient);
  d.gCnn->Open(QStringLiteral("PROVIDER=SQLOLEDB;Server=%1;Database =GRANDE;UId=sa;Pwd=;")
                   .arg(Carpeta().path()));
  QString lote;
  for (int i = 1; i <= kTablasGrande; ++i)
    lote += QStringLiteral(
                "CREATE TABLE %1 (Id int NOT NULL PRIMARY KEY, Codigo varchar(20) NOT NULL, "
                "Descripcion varchar(60), Precio money, Cantidad decimal(12,3), Alta datetime, "
                "Activo bit, Notas varchar(max), Familia char(4), Orden smallint, Peso float, "
                "Usuario nvarchar(30))\n")
                .arg(TablaGrande(i));
  d.gCnn->Execute(lote);
}

qsizetype gColumnasGrande = 0;

void PragmaTableInfo(benchmark::State& estado) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(ArchivoGrande().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
  const QStringList tablas = Elegidas();
  for (auto _ : estado) {
    QStringList items;
    for (const QString& t : tablas) {
      sqlite3_stmt* st = nullptr;
      const QByteArray sql = (QStringLiteral("PRAGMA table_info(\"") + t + u'"' + u')').toUtf8();
      if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK) {
        estado.SkipWithError("PRAGMA refused");
        break;
      }
      const QString prefijo = t + u'.';
      while (sqlite3_step(st) == SQLITE_ROW)
        items << prefijo +
                     QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
      sqlite3_finalize(st);
    }
    gColumnasGrande = items.size();
    benchmark::DoNotOptimize(items);
  }
  sqlite3_close(db);
}

void ListaGrande(benchmark::State& estado) {
  DB_Dll& d = BaseGrande();
  ado::adox::Catalog catBase;
  catBase.SetActiveConnection(d.gCnn);
  const QStringList tablas = Elegidas();
  for (auto _ : estado) {
    const QStringList items = asistente::CamposBase(tablas, catBase, d, ui::operador());
    if (items.size() != gColumnasGrande + 1) estado.SkipWithError("the list lost columns");
    benchmark::DoNotOptimize(items);
  }
}

// Entering a box again: the list kept for the same choice of tables.
void ListaGrandeOtraVez(benchmark::State& estado) {
  DB_Dll& d = BaseGrande();
  ado::adox::Catalog catBase;
  catBase.SetActiveConnection(d.gCnn);
  const QStringList tablas = Elegidas();
  ui::Operador& op = ui::operador();
  asistente::ListaCamposBase lista;
  lista.Items(tablas, catBase, d, op);
  for (auto _ : estado) benchmark::DoNotOptimize(lista.Items(tablas, catBase, d, op));
}

void Esquema(benchmark::State& estado) {
  DB_Dll& d = Base();
  for (auto _ : estado) {
    QStringList columnas;
    for (const QString& t : kTablas) {
      ado::RecordsetPtr rs = d.gCnn->OpenSchema(
          ado::adSchemaColumns,
          {vb::Variant(d.gDBName), vb::Variant(), vb::Variant(t), vb::Variant()});
      for (; !rs->EOF(); rs->MoveNext()) columnas << rs->Fields("COLUMN_NAME").Value().ToString();
    }
    gColumnas = columnas.size();
    benchmark::DoNotOptimize(columnas);
  }
}

void Lista(benchmark::State& estado) {
  DB_Dll& d = Base();
  ado::adox::Catalog catBase;
  catBase.SetActiveConnection(d.gCnn);
  for (auto _ : estado) {
    const QStringList items = asistente::CamposBase(kTablas, catBase, d, ui::operador());
    if (items.size() != gColumnas + 1) estado.SkipWithError("the list lost columns");
    benchmark::DoNotOptimize(items);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  Preparar();
  PrepararGrande();
  std::map<std::string, double> ms =
      bench::Medianas(argc, argv,
                      {{"schema_columns", Esquema},
                       {"database_field_list", Lista},
                       {"pragma_table_info_200_tables", PragmaTableInfo},
                       {"database_field_list_200_tables", ListaGrande},
                       {"database_field_list_200_tables_again", ListaGrandeOtraVez}},
                      bench::Reloj::Cpu);
  const double esquema = ms["schema_columns"];
  const double lista = ms["database_field_list"];
  const double pragma = ms["pragma_table_info_200_tables"];
  const double grande = ms["database_field_list_200_tables"];
  const double otraVez = ms["database_field_list_200_tables_again"];
  std::printf("columns %lld; of 200 tables %lld\n", static_cast<long long>(gColumnas),
              static_cast<long long>(gColumnasGrande));
  bench::Figura("schema_columns_10_tables", esquema, "ms", 2);
  bench::Figura("database_field_list_10_tables", lista, "ms", 2);
  bench::Figura("pragma_table_info_200_tables", pragma, "ms", 2);
  bench::Figura("database_field_list_200_tables", grande, "ms", 2);
  bench::Figura("database_field_list_200_tables_again", otraVez, "ms", 3);
  bench::Razon("database_field_list_vs_schema_columns", lista, esquema, 2.0);
  bench::Razon("database_field_list_vs_20_ms", lista, 20.0, 1.0);
  bench::Razon("database_field_list_200_tables_vs_pragma_table_info", grande, pragma, 3.0);
  bench::Razon("database_field_list_again_vs_first_read", otraVez, grande, 0.1);
  return 0;
}
