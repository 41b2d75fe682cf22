#pragma once
// Whole interface definitions built in memory, shared by the tests and the benchmarks that save
// and load them, so that both speak of the same definition. Header-only: a benchmark includes it
// without linking the tests' support library.

#include <QString>

#include "platform/vb/Variant.h"
#include "wizard/Modelo.h"

namespace definiciones {

namespace detalle {

template <typename T>
void Linea(asistente::ArregloLineas<T>& a, int i, T l) {
  if (asistente::UBound(a) < i) asistente::RedimPreserve(a, i);
  a[static_cast<std::size_t>(i)] = l;
}

// A name with its number in four digits: "CAMPO_0007".
inline QString Numerado(const char* prefijo, int i) {
  return QString::fromLatin1(prefijo) + QString::number(i).rightJustified(4, u'0');
}

}  // namespace detalle

// A definition using every part: free separator, qualifier, tables, structure with a gap,
// equivalences, assignments with "table.column" and without a point, filters ending in the marker.
// Blanks around the name and the file name, a nameless structure line and a fieldless filter row
// are there for the save to leave out.
inline asistente::DefinicionInterface DefinicionCompleta(const QString& nombre) {
  using detalle::Linea;
  asistente::DefinicionInterface d;
  d.cabecera.Nombre = QStringLiteral("  ") + nombre + QStringLiteral(" ");
  d.cabecera.Tipo_Archivo = QStringLiteral("D");
  d.cabecera.Separador = QStringLiteral("|");
  d.cabecera.Nombre_Archivo = QStringLiteral(" C:\\DATOS\\VENTAS.TXT ");
  d.cabecera.Calificador = QStringLiteral("\"");
  d.cabecera.Exporta = vb::Variant(true);
  d.cabecera.Tablas_Que_Actualiza = QStringLiteral("|V_MA_ARTICULOS|VT_CLIENTES|");
  d.cabecera.SQLAvanzado = QStringLiteral("WHERE IdArticulo > '0'");
  Linea(d.aDetalle, 1,
        {QStringLiteral("CODIGO"), QStringLiteral("Texto"), QStringLiteral("10"),
         QStringLiteral("")});
  Linea(d.aDetalle, 3,
        {QStringLiteral("FECHA"), QStringLiteral("Fecha"), QStringLiteral("8"),
         QStringLiteral("DDMMAAAA")});
  Linea(d.aDetalle, 4,
        {QStringLiteral(""), QStringLiteral("Texto"), QStringLiteral("5"), QStringLiteral("")});
  asistente::RedimPreserve(d.aDetalle, 5);
  Linea(d.aEquivalencias, 1,
        {QStringLiteral("CODIGO"), QStringLiteral("X"), QStringLiteral("CODIGO"),
         QStringLiteral("="), QStringLiteral("A")});
  asistente::RedimPreserve(d.aEquivalencias, 2);
  Linea(d.aAsignaciones, 1,
        {QStringLiteral("CODIGO"), QStringLiteral("V_MA_ARTICULOS.IdArticulo"), QStringLiteral(""),
         QStringLiteral(""), QStringLiteral("")});
  Linea(d.aAsignaciones, 2,
        {QStringLiteral("FECHA"), QStringLiteral("sinpunto"), QStringLiteral("CODIGO"),
         QStringLiteral("<>"), QStringLiteral("0")});
  Linea(d.aAsignaciones, 4,
        {QStringLiteral("CODIGO"), QStringLiteral("T.C.D"), QStringLiteral(""), QStringLiteral(""),
         QStringLiteral("")});
  asistente::RedimPreserve(d.aAsignaciones, 5);
  d.filtros = {
      {QStringLiteral("ZETA"), QStringLiteral("="), QStringLiteral("1"), QStringLiteral("(Y)")},
      {QStringLiteral(" "), QStringLiteral("="), QStringLiteral("2"), QStringLiteral("(O)")},
      {QStringLiteral("ALFA"), QStringLiteral(">"), QStringLiteral("20240101"),
       QStringLiteral("(O)")},
      {QStringLiteral("MEDIO"), QStringLiteral("<>"), QStringLiteral(""),
       QStringLiteral("(Fin Condición)")}};
  return d;
}

// How many lines of each kind a filled definition holds; the default is every line the editors
// hold.
struct Lineas {
  int detalle = 600;
  int equivalencias = 800;
  int asignaciones = 800;
  int filtros = 100;
};

// A definition with every line filled, each line different: `lineas.detalle` structure fields
// CAMPO_0001..., equivalences and assignments on those fields, filter rows ending in the marker.
// At the default size it fills the editors and the filter grid.
inline asistente::DefinicionInterface DefinicionLlena(const QString& nombre, Lineas lineas = {}) {
  using detalle::Numerado;
  asistente::DefinicionInterface d;
  d.cabecera.Nombre = nombre;
  d.cabecera.Tipo_Archivo = QStringLiteral("F");
  d.cabecera.Separador = QStringLiteral(";");
  d.cabecera.Nombre_Archivo = QStringLiteral("/datos/capacidad.txt");
  d.cabecera.Exporta = vb::Variant(true);
  d.cabecera.Tablas_Que_Actualiza = QStringLiteral("|V_MA_ARTICULOS|VT_CLIENTES|");
  d.cabecera.SQLAvanzado = QStringLiteral("WHERE IdArticulo > '0'");
  const int campos = lineas.detalle;
  asistente::Redim(d.aDetalle, campos + 1);
  for (int i = 1; i <= campos; ++i)
    d.aDetalle[i] = {Numerado("CAMPO_", i), QStringLiteral("Texto"), QStringLiteral("20"),
                     QString()};
  asistente::Redim(d.aEquivalencias, lineas.equivalencias + 1);
  for (int i = 1; i <= lineas.equivalencias; ++i)
    d.aEquivalencias[i] = {Numerado("CAMPO_", i % campos + 1), Numerado("NUEVO_", i),
                           Numerado("CAMPO_", i % campos + 1), QStringLiteral("="),
                           Numerado("VALOR_", i)};
  asistente::Redim(d.aAsignaciones, lineas.asignaciones + 1);
  for (int i = 1; i <= lineas.asignaciones; ++i)
    d.aAsignaciones[i] = {
        Numerado("CAMPO_", i % campos + 1), Numerado("V_MA_ARTICULOS.COLUMNA_", i),
        Numerado("CAMPO_", i % campos + 1), QStringLiteral("<>"), Numerado("VALOR_", i)};
  for (int i = 1; i <= lineas.filtros; ++i)
    d.filtros.push_back({Numerado("CAMPO_", i), QStringLiteral("="), Numerado("V", i),
                         i == lineas.filtros ? asistente::kFinCondicion : QStringLiteral("(Y)")});
  return d;
}

}  // namespace definiciones
