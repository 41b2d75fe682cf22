/*
 * Holds the fixed list of table names and captions the wizard offers, and copies its leading rows
 * into TTablaSistema values. An import gets the first kTablasImportacion rows and an export gets
 * all kTablasExportacion rows, so the export-only rows must stay at the end of the array.
 */
#include "wizard/CatalogoTablas.h"

namespace asistente {

namespace {
// Plain char pointers let the table be constexpr; they become QStrings only when a catalogue is
// asked for.
struct Fila {
  const char* tabla;
  const char* descripcion;
};
// The array order is the order the list shows. The first 33 entries serve both modes, and the
// captions, accents included, are UTF-8 literals read back with fromUtf8.
constexpr Fila kCatalogo[] = {
    {"VT_CLIENTES", "Maestro de Clientes"},
    {"VT_PROVEEDORES", "Maestro de Proveedores"},
    {"V_TA_Vendedores", "Maestro de Vendedores"},
    {"MA_CUENTAS", "Plan de Cuentas"},
    {"V_MA_ARTICULOS", "Maestro de Artículos"},
    {"V_MA_MANTENIMIENTOS", "Maestro de Mantenimientos"},
    {"MA_CONTACTOS", "Maestro de Contactos"},
    {"V_MA_INSUMOS", "Maestro de Insumos"},
    {"MV_ASIENTOS", "Asientos"},
    {"V_MV_CPTE", "Cabecera de Comprobantes - Sistema de Ventas"},
    {"V_MV_CPTEINSUMOS", "Detalle de Comprobantes - Sistema de Ventas"},
    {"C_MV_CPTE", "Cabecera de Comprobantes - Sistema de Compras"},
    {"C_MV_CPTEINSUMOS", "Detalle de Comprobantes - Sistema de Compras"},
    {"V_MV_STOCK", "Movimientos Directros de Stock"},
    {"MV_INVENTARIOS", "Toma de Inventarios"},
    {"V_TA_Rubros", "Tabla de Rubros de Artículos"},
    {"V_TA_TipoArticulo", "Tabla de Tipos de Artículos"},
    {"V_TA_FAMILIAS", "Tabla de Familias de Articulos"},
    {"TA_TIPODOCUMENTO", "Tabla de Tipos de Documento"},
    {"V_TA_Unidad", "Tabla de Unidades de Medida"},
    {"TA_Estados", "Tabla de Provincias/Estados"},
    {"TA_Paises", "Tabla de Paises"},
    {"V_TA_Bancos", "Tabla de Bancos"},
    {"V_TA_Origen", "Tabla de Origenes"},
    {"V_TA_Destino", "Tabla de Destinos"},
    {"V_TA_Categoria", "Tabla de Categorias de Clientes"},
    {"V_TA_TarifaFlete", "Tabla de Tarifa de Fletes"},
    {"V_TA_Tecnicos", "Tabla de Técnicos"},
    {"V_TA_Cpra_Vta", "Tabla de Condiciones de Compra/Venta"},
    {"V_TA_Tareas", "Tabla de Tareas"},
    {"V_TA_MotivoCpra", "Tabla de Motivos de Compra"},
    {"V_TA_MotivoVta", "Tabla de Motivos de Venta"},
    {"V_MA_Precios", "Listas de Precios"},
    // export only
    {"Stk_Ma_Articulos", "Saldos de Stock"},
    {"LibroIvaVentas_AFIP", "Libro IVA Ventas"},
    {"LibroIvaCompras_AFIP", "Libro IVA Compras"},
    {"VT_AFIP_01", "Datos AFIP - 01 - Aplicativo IVA"},
    {"VT_AFIP_02", "Datos AFIP - 02 - Aplicativo Retenciones"},
    {"VT_AFIP_CITI_Compras", "Datos AFIP - Aplicativo CITI COMPRAS"},
};
// Adding or removing a row stops the build until kTablasExportacion matches the new count.
static_assert(std::size(kCatalogo) == kTablasExportacion);
}  // namespace

std::vector<TTablaSistema> CatalogoTablas(bool exporta) {
  // Rows are indexed directly, so neither count may exceed the array's size.
  const int filas = exporta ? kTablasExportacion : kTablasImportacion;
  std::vector<TTablaSistema> t;
  t.reserve(static_cast<std::size_t>(filas));
  for (int i = 0; i < filas; ++i)
    t.push_back(
        {QString::fromUtf8(kCatalogo[i].tabla), QString::fromUtf8(kCatalogo[i].descripcion)});
  return t;
}

}  // namespace asistente
