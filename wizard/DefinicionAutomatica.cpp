/*
 * Builds a definition automatically from database tables. For each selected table it reads the
 * columns and turns each column's ADO type into a structure line's type, length and format. It
 * also adds an assignment line whose source and base are that same qualified column name.
 * ColumnasDelCatalogo supplies the columns through one ADOX catalogue, while
 * CrearDefinicionAutomatica accepts any FuenteColumnas.
 */
#include "wizard/DefinicionAutomatica.h"

#include <memory>

#include "db/DB_Dll.h"
#include "platform/tarnelo/Utilidades.h"
#include "platform/vb/Error.h"
#include "platform/vb/Texto.h"

namespace asistente {

TipoAutomatico TipoDeColumna(int tipoAdo, long definedSize) {
  switch (tipoAdo) {
    case ado::adDate:
    case ado::adDBDate:
    case ado::adDBTime:
    case ado::adDBTimeStamp:
      // Date and time types all become FECHA, with length 10 and format DDMMAAAA.
      return {QStringLiteral("FECHA"), QStringLiteral("10"), QStringLiteral("DDMMAAAA")};
    case ado::adBoolean:
      return {QStringLiteral("TEXTO"), QStringLiteral("1"), {}};
    case ado::adChar:
    case ado::adWChar:
    case ado::adVarChar:
    case ado::adLongVarChar:
    case ado::adVarWChar:
      // The member holds four characters: varchar(max) (2147483647) shows "2147".
      return {QStringLiteral("TEXTO"), QString::number(definedSize).left(4), {}};
    case ado::adLongVarWChar:
      // Long Unicode text always shows "5000", the first four characters of "50000".
      return {QStringLiteral("TEXTO"), QStringLiteral("50000").left(4), {}};
    default:
      // Any type not listed above is taken as a number.
      return {QStringLiteral("NUMÉRICO"), QStringLiteral("15"), QStringLiteral("S.Dec(Punto)")};
  }
}

QString PreguntaDefinicionAutomatica(const QStringList& descripcionesSeleccionadas) {
  QString lista;
  // Each description is put in front of the list, so {"A","B"} gives "B,A,": the order is reversed
  // and the list ends with a comma.
  for (const QString& d : descripcionesSeleccionadas) lista = d + u',' + lista;
  return QStringLiteral(
             "Se creará automaticamente la Definición de la estructura del Archivo para las Tablas "
             "seleccionadas:") +
         QStringLiteral("\r\n") + lista;
}

FuenteColumnas ColumnasDelCatalogo(DB_Dll& db) {
  // Every call of the returned function shares this catalogue and sets its connection again each
  // time. db is captured by reference, so it must outlive the function.
  auto catalogo = std::make_shared<ado::adox::Catalog>();
  return [catalogo, &db](const QString& tabla) {
    catalogo->SetActiveConnection(db.gConnString);
    return catalogo->Tables(tabla).Columns();
  };
}

bool CrearDefinicionAutomatica(const QStringList& tablas, const FuenteColumnas& columnas,
                               const tarnelo::Utilidades& util,
                               ArregloLineas<TDetalleCampo>& aDetalle,
                               ArregloLineas<TAsignacionCampo>& aAsignaciones) {
  // Each array keeps a line to fill at its end: an empty array is given one here, each column
  // fills the last line, and RedimPreserve then appends another.
  if (aDetalle.empty()) Redim(aDetalle, 1);
  if (aAsignaciones.empty()) Redim(aAsignaciones, 1);
  for (qsizetype t = 0; t < tablas.size(); ++t) {
    const QString& nombre = tablas[t];
    ado::adox::Columns cols;
    try {
      cols = columnas(nombre);
    } catch (const vb::Error& e) {
      vb::Err().Establecer(e);
      const int respuesta = util.DialogoError(vb::Err());
      // An answer of 4 reads the same table again, since --t undoes the loop's increment, and 5
      // moves on to the next table. Any other answer returns false, and the lines added so far
      // stay in the arrays.
      if (respuesta == 4) {
        --t;
        continue;
      }
      if (respuesta == 5) continue;
      return false;
    }
    for (int j = 0; j < cols.Count(); ++j) {
      const ado::adox::Column& c = cols.Item(j);
      const QString col = vb::Trim(c.Name);
      // A column named ID, compared through vb::Iguales, is left out.
      if (vb::Iguales(col, QStringLiteral("ID"))) continue;
      TDetalleCampo& l = aDetalle[static_cast<std::size_t>(UBound(aDetalle))];
      // Each field name is qualified as "Table.Column".
      l.Nombre_Campo = nombre + u'.' + col;
      const TipoAutomatico tipo = TipoDeColumna(c.Type, c.DefinedSize);
      l.Tipo_Dato = tipo.Tipo_Dato;
      l.Longitud = tipo.Longitud;
      l.Formato = tipo.Formato;
      TAsignacionCampo& a = aAsignaciones[static_cast<std::size_t>(UBound(aAsignaciones))];
      a.Campo_Origen = l.Nombre_Campo.Texto();
      a.Campo_Base = l.Nombre_Campo.Recortado();
      RedimPreserve(aAsignaciones, UBound(aAsignaciones) + 1);
      RedimPreserve(aDetalle, UBound(aDetalle) + 1);
    }
  }
  return true;
}

}  // namespace asistente
