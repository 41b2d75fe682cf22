/*
 * Maps the boxes of the three paged line editors to lines and columns, and builds what each box of
 * a line shows. Forma picks each editor's layout by its TipoEditor index, and Casilla takes a grid
 * box index modulo that layout's box count to get the column. The VistaDeLinea overloads look up a
 * line by its registro, counted from 0, and return no boxes when it is out of range. For the
 * structure editor, the line's name and type also decide which boxes take typing.
 */
#include "wizard/CasillasLineas.h"

#include "platform/vb/Texto.h"

namespace asistente {

const FormaEditor& Forma(TipoEditor t) {
  // The order must follow TipoEditor's, since indice uses the enumerator's value as the array
  // index.
  static constexpr std::array<FormaEditor, kEditores.size()> kFormas{kFormaDetalle, kFormaEquiv,
                                                                     kFormaAsign};
  return kFormas[indice(t)];
}

CasillaLinea Casilla(TipoEditor t, int indice, int pagina) {
  const FormaEditor& forma = Forma(t);
  // The column is the box's place within its line: with 4 boxes per line, box 6 gives 6 % 4 = 2.
  // The line itself comes from forma.Linea together with the page.
  const int columna = indice % forma.cajas;
  // The column starts as ColumnaEstructura{}, and the switch replaces it with the editor's own
  // enum, so the variant's index names the editor as Editor() expects.
  CasillaLinea c{ColumnaEstructura{}, forma.Linea(indice, pagina)};
  switch (t) {
    case TipoEditor::Estructura:
      c.columna = static_cast<ColumnaEstructura>(columna);
      break;
    case TipoEditor::Equivalencias:
      c.columna = static_cast<ColumnaEquivalencia>(columna);
      break;
    case TipoEditor::Asignaciones:
      c.columna = static_cast<ColumnaAsignacion>(columna);
      break;
  }
  return c;
}

namespace {

template <typename Linea>
const Linea* LineaDe(const ArregloLineas<Linea>& a, int registro) {
  // registro runs from 0 to UBound; anything outside that range gives nullptr.
  return registro < 0 || registro > UBound(a) ? nullptr : &a[static_cast<std::size_t>(registro)];
}

// Boxes that show these texts and are left as they were.
VistaLinea Textos(std::initializer_list<QString> textos) {
  VistaLinea v;
  for (const QString& t : textos) v.push_back({t, std::nullopt});
  return v;
}

VistaLinea VistaDeDetalle(const TDetalleCampo& d) {
  VistaLinea v = Textos({d.Nombre_Campo.Recortado(), d.Tipo_Dato.Recortado(),
                         d.Longitud.Recortado(), d.Formato.Recortado()});
  // Boxes 1 to 3 (type, length, format) take typing only when the name is not blank; the name
  // box's own state is left unset.
  for (std::size_t c = 1; c <= 3; ++c) v[c].habilitada = !d.Nombre_Campo.EnBlanco();
  const QString tipo = d.Tipo_Dato.Recortado();
  VistaCasilla& formato = v[3];
  // With no type, the format keeps the state the name gave it; a text type blanks and disables the
  // format, and a date or numeric type enables it.
  if (SinValor(tipo)) return v;
  if (tipo.compare(QStringLiteral("texto"), Qt::CaseInsensitive) == 0) {
    formato = {QString(), false};
  } else if (tipo.compare(QStringLiteral("fecha"), Qt::CaseInsensitive) == 0 ||
             tipo.compare(QStringLiteral("Numérico"), Qt::CaseInsensitive) == 0) {
    formato.habilitada = true;
  }
  return v;
}

}  // namespace

VistaLinea VistaDeLinea(const ArregloLineas<TDetalleCampo>& a, int registro) {
  const TDetalleCampo* d = LineaDe(a, registro);
  if (!d) return {};
  return VistaDeDetalle(*d);
}

VistaLinea VistaConNombre(const ArregloLineas<TDetalleCampo>& a, int registro,
                          const QString& nombre) {
  const TDetalleCampo* d = LineaDe(a, registro);
  // A registro the array does not hold is shown as a blank line carrying the typed name.
  TDetalleCampo l = d ? *d : TDetalleCampo{};
  // The typed name replaces the stored one on a copy only; the array itself is not changed.
  l.Nombre_Campo = vb::Trim(nombre);
  return VistaDeDetalle(l);
}

VistaLinea VistaDeLinea(const ArregloLineas<TEquivalencia>& a, int registro) {
  const TEquivalencia* e = LineaDe(a, registro);
  if (!e) return {};
  // Valor goes through vb::Trim, while the other members go through their own Recortado.
  return Textos({e->Campo_Origen.Recortado(), e->Nuevo_Valor.Recortado(), e->Campo.Recortado(),
                 e->Operador.Recortado(), vb::Trim(e->Valor)});
}

VistaLinea VistaDeLinea(const ArregloLineas<TAsignacionCampo>& a, int registro) {
  const TAsignacionCampo* s = LineaDe(a, registro);
  if (!s) return {};
  return Textos({s->Campo_Origen.Recortado(), s->Campo_Base.Recortado(), s->Campo.Recortado(),
                 s->Operador.Recortado(), vb::Trim(s->Valor)});
}

}  // namespace asistente
