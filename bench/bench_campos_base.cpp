// Filling the assignment editor's database-field list for ten chosen catalogue tables of the demo
// database (the list is read again every time a database-field box is entered), against opening
// the same columns with the column schema rowset in the same run. Goals: at most 2 times the
// rowset's time, and under 20 ms. Times are the median CPU time of five repetitions.
//
// The list is filled as the editor fills it: the two customer views from the schema rowset, the
// other tables from the catalog, every item written as "TABLE.column".

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <string>

#include "bench/Medianas.h"
#include "data/BaseDemo.h"
#include "db/DB_Dll.h"
#include "platform/ado/Ado.h"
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
    const QStringList items = asistente::CamposBase(kTablas, catBase, d);
    if (items.size() != gColumnas + 1) estado.SkipWithError("the list lost columns");
    benchmark::DoNotOptimize(items);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  Preparar();
  std::map<std::string, double> ms = bench::Medianas(
      argc, argv, {{"schema_columns", Esquema}, {"database_field_list", Lista}}, bench::Reloj::Cpu);
  const double esquema = ms["schema_columns"];
  const double lista = ms["database_field_list"];
  std::printf("columns %lld\n", static_cast<long long>(gColumnas));
  bench::Figura("schema_columns_10_tables", esquema, "ms", 2);
  bench::Figura("database_field_list_10_tables", lista, "ms", 2);
  bench::Razon("database_field_list_vs_schema_columns", lista, esquema, 2.0);
  bench::Razon("database_field_list_vs_20_ms", lista, 20.0, 1.0);
  return 0;
}
