/*
 * Translates the wizard's header between the window's control values and the stored header row, in
 * both directions. On a save, ArmarCabecera walks the header boxes by their DataField and takes
 * the separator from the selected standard option's Tag before the free box. It also joins the
 * selected tables into the bar-delimited string that CadenaDeTablas builds. On a load,
 * EstadoDeCabecera reverses this: the file type, export flag, advanced SQL mode, separator choice
 * and table list each come from their own helper, and SeleccionTablas matches that list against
 * the catalogue rows.
 */
#include "wizard/CabeceraControles.h"

#include "platform/vb/Error.h"
#include "platform/vb/Texto.h"

namespace asistente {

namespace {

// Used for names and box texts; the SQL text is trimmed separately, by TextoSQL with
// QString::trimmed.
QString Recortado(const QString& s) {
  return vb::Trim(s);
}

}  // namespace

// ---- Separators --------------------------------------------------------------------------------

const std::array<SeparadorEstandar, 3>& SeparadoresEstandar() {
  // The option indices 0 to 2 are the values EstadoCabecera's opcionSeparador takes, and each Tag
  // is the character's code: "9" for the tab, "59" for ';', "44" for ','.
  static const std::array<SeparadorEstandar, 3> separadores = {{
      {QChar(9), 0, "Tabuladores"},
      {QChar(';'), 1, "Punto y coma (;)"},
      {QChar(','), 2, "Coma (,)"},
  }};
  return separadores;
}

// A linear search of the three entries: ';' gives 1, a blank gives -1.
int OpcionDeSeparador(QChar c) {
  for (const SeparadorEstandar& s : SeparadoresEstandar())
    if (s.caracter == c) return s.opcion;
  return -1;
}

// ---- Updated tables ----------------------------------------------------------------------------

QString CadenaDeTablas(const std::vector<QString>& aTablasActualiza) {
  // The list starts with a bar even when no entry is kept, so an empty list yields "|" rather than
  // "". For example, {" A ", "", "B"} gives "|A|B|".
  QString s = QStringLiteral("|");
  for (const QString& t : aTablasActualiza) {
    const QString r = Recortado(t);
    if (!r.isEmpty()) s += r + u'|';
  }
  return s;
}

// ---- Header controls -> stored header ----------------------------------------------------------

CabeceraInterface ArmarCabecera(const ValoresCabecera& v) {
  CabeceraInterface c;
  QString separadorCaja;
  for (const auto& caja : v.cajas) {
    // A hidden box stores an empty value for its column.
    const QString valor = caja.Visible ? Recortado(caja.Text) : QString();
    const QString campo = caja.DataField;
    if (vb::Iguales(campo, QStringLiteral("nombre"))) {
      c.Nombre = valor;
    } else if (vb::Iguales(campo, QStringLiteral("Nombre_Archivo"))) {
      c.Nombre_Archivo = valor;
    } else if (vb::Iguales(campo, QStringLiteral("SEPARADOR"))) {
      // The first box with a non-empty value wins, so a later duplicate of this DataField is
      // ignored; an empty first box still lets a later one fill it.
      if (separadorCaja.isEmpty()) separadorCaja = valor;
    } else if (vb::Iguales(campo, QStringLiteral("SQLAvanzado"))) {
      // In advanced mode (chkAvanzado 1) the box's own text is stored, otherwise the filter step's
      // clause from txtAvanzado. Either way it is stored only when the box is visible, and without
      // its surrounding white space.
      c.SQLAvanzado =
          caja.Visible ? TextoSQL(v.chkAvanzado == 1 ? caja.Text : v.txtAvanzado) : QString();
    } else if (vb::Iguales(campo, QStringLiteral("Calificador"))) {
      c.Calificador = valor;
    }
  }
  c.Tipo_Archivo = Recortado(v.tagTipoArchivo);
  const QString tag = Recortado(v.tagSeparador);
  // A standard option's Tag is its character code, so "59" becomes Chr(59), and & 0xFF keeps the
  // code within one byte. With no option selected, the free box's value is used.
  c.Separador = tag.isEmpty() ? separadorCaja : vb::Chr(static_cast<int>(vb::Val(tag)) & 0xFF);
  c.Exporta = vb::Variant(v.exporta);
  // Copies the QStringList into the vector that CadenaDeTablas takes; the trailing empty entry
  // that TablasActualiza adds is not part of it.
  c.Tablas_Que_Actualiza = CadenaDeTablas(
      std::vector<QString>(v.tablasSeleccionadas.begin(), v.tablasSeleccionadas.end()));
  return c;
}

// ---- Stored header -> header controls ----------------------------------------------------------

bool EsAnchoFijo(const QString& tipoArchivo) {
  return vb::Iguales(Recortado(tipoArchivo), QStringLiteral("F"));
}

bool EsExporta(const vb::Variant& exporta) {
  // Null or Empty means import, and a value that ToBool cannot convert also falls back to import
  // instead of letting the vb::Error escape.
  if (exporta.IsNull() || exporta.IsEmpty()) return false;
  try {
    return exporta.ToBool();
  } catch (const vb::Error&) {
    return false;
  }
}

void ElegirSeparador(const QString& separador, EstadoCabecera& e) {
  const QString v = Recortado(separador);
  // Standard means the trimmed text is exactly one of the three characters, so "" and ";;" are not
  // standard. An empty stored separator therefore ticks the free box, with an empty text.
  const bool estandar = v.size() == 1 && OpcionDeSeparador(v[0]) >= 0;
  e.opcionSeparador = -1;
  if (!estandar) {
    e.otroSeparador = true;
    e.textoSeparador = separador;
    return;
  }
  // For example, " ;" trims to ";" and so counts as standard, but its first character is a blank,
  // so opcionSeparador stays -1.
  e.otroSeparador = false;
  e.textoSeparador.clear();
  // The option of the stored text's first character, blanks included.
  if (!separador.isEmpty()) e.opcionSeparador = OpcionDeSeparador(QChar(vb::Asc(separador)));
}

QString TextoSQL(const QString& sql) {
  return sql.trimmed();
}

TipoSQL TipoDeSQL(const QString& sql) {
  const QString t = TextoSQL(sql);
  // Six characters or fewer count as nothing, so "WHERE" alone is Ninguno; "WHERE a=1" is a clause
  // and "SELECT *" (eight characters) is a statement.
  if (t.size() <= 6) return TipoSQL::Ninguno;
  return vb::Iguales(t.left(5), QStringLiteral("WHERE")) ? TipoSQL::Clausula : TipoSQL::Sentencia;
}

void InferirAvanzado(const QString& sqlAvanzado, EstadoCabecera& e) {
  const TipoSQL tipo = TipoDeSQL(sqlAvanzado);
  // A statement ticks the box and leaves txtAvanzado empty; a clause goes to txtAvanzado
  // untrimmed, as stored; Ninguno clears both.
  e.chkAvanzado = tipo == TipoSQL::Sentencia ? 1 : 0;
  e.txtAvanzado = tipo == TipoSQL::Clausula ? sqlAvanzado : QString();
}

QStringList TablasDeCadena(const QString& tablasQueActualiza) {
  QStringList tablas;
  // Splitting "|A|B|" gives empty parts at both ends, which the blank check drops; "A|B" gives the
  // same two names.
  for (const QString& parte : Recortado(tablasQueActualiza).split(QLatin1Char('|'))) {
    const QString t = Recortado(parte);
    if (!t.isEmpty()) tablas << t;
  }
  return tablas;
}

std::vector<bool> SeleccionTablas(const QStringList& catalogo, const QStringList& tablas) {
  // One flag per catalogue row, in row order. A row is selected when any stored name matches it,
  // and the break stops at the first match.
  std::vector<bool> sel(static_cast<std::size_t>(catalogo.size()), false);
  for (qsizetype i = 0; i < catalogo.size(); ++i) {
    const QString fila = Recortado(catalogo[i]);
    for (const QString& t : tablas) {
      if (vb::Iguales(fila, Recortado(t))) {
        sel[static_cast<std::size_t>(i)] = true;
        break;
      }
    }
  }
  return sel;
}

EstadoCabecera EstadoDeCabecera(const CabeceraInterface& c) {
  EstadoCabecera e;
  // InferirAvanzado and ElegirSeparador each write only their own members of e, so the order of
  // these calls does not change the result.
  e.anchoFijo = EsAnchoFijo(c.Tipo_Archivo);
  e.exporta = EsExporta(c.Exporta);
  InferirAvanzado(c.SQLAvanzado, e);
  ElegirSeparador(c.Separador, e);
  e.tablas = TablasDeCadena(c.Tablas_Que_Actualiza);
  return e;
}

QString ValorDeColumna(const CabeceraInterface& c, const QString& dataField) {
  // The DataField is trimmed here, unlike in ArmarCabecera, which compares it as the box holds it.
  // Any other field gives an empty string.
  const QString campo = vb::Trim(dataField);
  if (vb::Iguales(campo, QStringLiteral("nombre"))) return c.Nombre;
  if (vb::Iguales(campo, QStringLiteral("Nombre_Archivo"))) return c.Nombre_Archivo;
  if (vb::Iguales(campo, QStringLiteral("SEPARADOR"))) return c.Separador;
  if (vb::Iguales(campo, QStringLiteral("SQLAvanzado"))) return c.SQLAvanzado;
  if (vb::Iguales(campo, QStringLiteral("Calificador"))) return c.Calificador;
  return {};
}

}  // namespace asistente
