#pragma once
// The embedded demo databases: the suite's main database of a hardware retailer and its
// statistics database, built from SQL Server scripts through the database layer, so that the
// same scripts also build them on a real server.

#include <QString>
#include <QStringList>
#include <vector>

namespace datos {

inline constexpr char kBasePrincipal[] = "TARNELO_DEMO";
inline constexpr char kBaseEstadisticas[] = "QV_ESTADISTICAS";

// The demo databases, in the order they are built.
QStringList BasesDemo();

// One batch of a script and the line of the script where it starts (1-based).
struct Lote {
  int linea = 1;
  QString texto;
};

// A script cut at the lines that hold only GO (any case, blanks around); batches that hold
// nothing but blanks and comments are left out.
std::vector<Lote> Lotes(const QString& guion);

// The scripts of a demo database, in order (its schema, then its generated rows).
QStringList GuionesDe(const QString& base);

// The connection string that reaches `base` in the folder `carpeta` on the embedded engine.
QString CadenaConexionDemo(const QString& carpeta, const QString& base);

// Builds every demo database in `carpeta` from scratch: the folder is created when missing and
// each database's old file is deleted first. A failure leaves no half-built database and raises
// vb::Error naming the database, the script and its line.
void CrearBasesDemo(const QString& carpeta);

}  // namespace datos
