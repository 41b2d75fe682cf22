/*
 * Decides, without widgets, what the in-place lists and keys of the three line editors do. Entrar
 * chooses a list by the editor's type and the box's column, fills it (fixed lists, formats by the
 * line's type, file fields from `aDetalle_`, database fields from `camposBase_`) and finds its
 * starting item with ItemInicial. Servir records, for each list, the box and cell it was laid
 * over, and `lista_` holds the list shown. ClicEnLista checks a pick against that record before it
 * is stored through Guardar, while TeclaEnCaja and TeclaEnLista turn keys into answers the window
 * carries out.
 */
#include "wizard/EditoresLineas.h"

#include "platform/ui/Dimensiones.h"
#include "platform/vb/Texto.h"
#include "wizard/ListasCampos.h"

namespace asistente {
namespace {

// Reads the literal as UTF-8, so that items such as "Numérico" keep their accented letters.
QString L(const char* s) {
  return QString::fromUtf8(s);
}

// Only `a` is trimmed: `b` is always written already trimmed and in capitals.
bool Es(const QString& a, const char* b) {
  return vb::Iguales(vb::Trim(a), L(b));
}

// A list's text names what a box holds when the two differ in case or blanks only: the same
// type, format, field or operator, which the box keeps as it holds it.
bool Nombra(const QString& textoLista, const QString& textoCaja) {
  return vb::Iguales(vb::Trim(textoLista), vb::Trim(textoCaja));
}

// The item of `items` equal to `texto` (case ignored), if any.
std::optional<QString> Item(const QStringList& items, const QString& texto) {
  // Returns the item's own spelling, not the text's: "s.dec(coma)" gives "S.Dec(Coma)".
  for (const QString& i : items)
    if (vb::Iguales(i, vb::Trim(texto))) return i;
  return std::nullopt;
}

}  // namespace

const QStringList& TiposDato() {
  static const QStringList l{L("Texto"), L("Fecha"), L("Numérico"), L("Cuit"), L("Autonumerico")};
  return l;
}

const QStringList& OperadoresEquivalencia() {
  // The last operator is four blanks, which trims to an empty text.
  static const QStringList l{L(" ="), L("<>"), L("    ")};
  return l;
}

const QStringList& OperadoresAsignacion() {
  static const QStringList l{L("="), L("<>"), L(">="), L("<="), L(">"), L("<")};
  return l;
}

int ItemInicial(const QStringList& items, const QString& texto) {
  const QString buscado = vb::Trim(texto);
  // An empty text picks item 0 only when that item is blank. The equivalence operators start with
  // " =", so an empty operator box gives -1 and not the blank item at index 2.
  if (buscado.isEmpty()) return !items.isEmpty() && vb::Trim(items.front()).isEmpty() ? 0 : -1;
  for (int i = 0; i < items.size(); ++i)
    if (vb::Iguales(vb::Trim(items[i]), buscado)) return i;
  return -1;
}

ListaFormatos FormatosDeTipo(const QString& tipo, const QString& textoFormato) {
  ListaFormatos f;
  if (Es(tipo, "FECHA")) {
    f.items = QStringList{L("DDMMAA"),   L("DDMMAAAA"), L("MMDDAA"),
                          L("MMDDAAAA"), L("AAMMDD"),   L("AAAAMMDD")};
    const QString actual = vb::Trim(textoFormato);
    // Any non-empty date text is kept, even one not among the items; an empty one starts on
    // "DDMMAAAA".
    f.texto = actual.isEmpty() ? L("DDMMAAAA") : actual;
  } else if (Es(tipo, "NUMÉRICO")) {
    f.items = QStringList{L("S.Dec(Punto)"),    L("S.Dec(Coma)"),     L("Sin Pto.(1 Dec)"),
                          L("Sin Pto.(2 Dec)"), L("Sin Pto.(3 Dec)"), L("Sin Pto.(4 Dec)"),
                          L("Con Pto.(1 Dec)"), L("Con Pto.(2 Dec)"), L("Con Pto.(3 Dec)"),
                          L("Con Pto.(4 Dec)")};
    // The box takes the list's text on entering: a format already chosen must not be replaced
    // by the first one.
    f.texto = Item(f.items, textoFormato).value_or(f.items.front());
  } else if (Es(tipo, "CUIT")) {
    f.items = QStringList{L("Con Guiones"), L("Sin Guiones")};
    f.texto = Item(f.items, textoFormato).value_or(f.items.front());
  } else if (Es(tipo, "TEXTO") || Es(tipo, "AUTONUMERICO")) {
    // No items and no text: the caller empties the format box. Any other type gets no items
    // either, but the box keeps its text.
    f.vaciarCaja = true;
  }
  return f;
}

ResultadoValidacion EditorLineas::Guardar(const CasillaLinea& casilla, const QString& texto,
                                          bool bValidando) {
  // The third argument is false here and true in TeclaEnCaja, which validates with messages; a box
  // stored from a list is stored silently.
  return validacion_.Campo_Valida(casilla, texto, false, bValidando);
}

EntradaCaja EditorLineas::Colocar(ListaEnCaja lista, QStringList items, int indice,
                                  const CasillaLinea& casilla, const QString& textoCaja) {
  EntradaCaja e;
  e.lista = lista;
  // The list is recorded as shown, and its box as served, before its items are chosen.
  lista_ = lista;
  Servir(lista, indice, casilla);
  // The operator lists always show their fixed items and are not rebuilt; every other list is
  // rebuilt at each entry.
  switch (lista) {
    case ListaEnCaja::Operador:
      items = OperadoresEquivalencia();
      break;
    case ListaEnCaja::Operador2:
      items = OperadoresAsignacion();
      break;
    default:
      e.reconstruida = true;
      break;
  }
  e.actual = ItemInicial(items, textoCaja);
  const QString recortado = vb::Trim(textoCaja);
  // An empty box with a blank first item shows that item as it is spelled, blanks kept; otherwise
  // the list shows the box's trimmed text.
  e.textoLista = recortado.isEmpty() && e.actual >= 0 ? items[e.actual] : recortado;
  e.items = std::move(items);
  return e;
}

EntradaCaja EditorLineas::Entrar(int indice, const CasillaLinea& casilla, const QString& textoCaja,
                                 const QString& textoTipoLinea, bool bValidando) {
  EntradaCaja e;
  const ColumnaLinea& columna = casilla.columna;
  switch (tipo_) {
    case TipoEditor::Estructura: {
      // In the structure, only the type and format columns have a list; every other column hides
      // them all.
      const bool tipo = columna == ColumnaLinea(ColumnaEstructura::Tipo);
      const bool formato = columna == ColumnaLinea(ColumnaEstructura::Formato);
      if (!tipo && !formato) {
        lista_ = ListaEnCaja::Ninguna;
        return e;
      }
      lista_ = tipo ? ListaEnCaja::TipoDato : ListaEnCaja::Formato;
      Servir(lista_, indice, casilla);
      e.lista = lista_;
      // The type list shows the box's own type: a type chosen on another line is not offered
      // as this line's. The format list starts where its type says.
      QString texto = vb::Trim(textoCaja);
      if (tipo) {
        e.items = TiposDato();
      } else {
        const ListaFormatos f = FormatosDeTipo(textoTipoLinea, textoCaja);
        e.reconstruida = true;
        e.items = f.items;
        // A list without items shows no text: a line with no formats keeps no format.
        texto = f.items.isEmpty() ? (f.vaciarCaja ? QString() : texto) : f.texto.value_or(texto);
      }
      e.textoLista = texto;
      e.actual = ItemInicial(e.items, texto);
      // When the list text names the box's text, the box keeps its own spelling. Otherwise it
      // takes the list's: an empty numeric format box becomes "S.Dec(Punto)".
      e.textoCaja = vb::Trim(Nombra(texto, textoCaja) ? textoCaja : texto);
      // Stores only a box whose trimmed text changed; otherwise `guardado` stays empty and nothing
      // is redrawn.
      if (*e.textoCaja != vb::Trim(textoCaja))
        e.guardado = Guardar(casilla, *e.textoCaja, bValidando);
      return e;
    }
    case TipoEditor::Equivalencias:
      if (columna == ColumnaLinea(ColumnaEquivalencia::Campo) ||
          columna == ColumnaLinea(ColumnaEquivalencia::CampoOrigen))
        return Colocar(ListaEnCaja::Campos, CamposArchivo(aDetalle_, true), indice, casilla,
                       textoCaja);
      if (columna == ColumnaLinea(ColumnaEquivalencia::Operador))
        e = Colocar(ListaEnCaja::Operador, {}, indice, casilla, textoCaja);
      else
        lista_ = ListaEnCaja::Ninguna;
      // An equivalence list is never rebuilt here, whichever branch ran above.
      e.reconstruida = false;
      return e;
    case TipoEditor::Asignaciones:
      if (columna == ColumnaLinea(ColumnaAsignacion::CampoOrigen) ||
          columna == ColumnaLinea(ColumnaAsignacion::Campo))
        return Colocar(ListaEnCaja::CamposArchivo, CamposArchivo(aDetalle_, true), indice, casilla,
                       textoCaja);
      if (columna == ColumnaLinea(ColumnaAsignacion::CampoBase))
        return Colocar(ListaEnCaja::CamposTablas,
                       camposBase_ ? camposBase_() : QStringList{kItemSinCampo}, indice, casilla,
                       textoCaja);
      if (columna == ColumnaLinea(ColumnaAsignacion::Operador))
        return Colocar(ListaEnCaja::Operador2, {}, indice, casilla, textoCaja);
      // Any other assignment column hides all lists.
      lista_ = ListaEnCaja::Ninguna;
      return e;
  }
  return e;
}

std::optional<VistaLinea> EditorLineas::Edicion(const CasillaLinea& casilla,
                                                const QString& texto) const {
  // Only a structure name decides how its line shows; every other box gives nothing.
  if (casilla.columna != ColumnaLinea(ColumnaEstructura::Nombre)) return std::nullopt;
  return VistaConNombre(aDetalle_, casilla.linea, texto);
}

RespuestaTecla EditorLineas::TeclaEnCaja(int indice, const CasillaLinea& casilla,
                                         const QString& textoCaja, int keyCode, bool esNavegacion,
                                         bool bValidando) {
  RespuestaTecla r;
  const FormaEditor& forma = Forma(tipo_);
  if (esNavegacion) {
    r.validacion = validacion_.Campo_Valida(casilla, textoCaja, true, bValidando);
    if (!r.validacion->bErrorValidacion) {
      // In the structure, either of the last two boxes counts when it is not blank; elsewhere only
      // the last box does. With UltimaCaja 9, boxes 8 and 9 count.
      const bool ultimas = tipo_ == TipoEditor::Estructura
                               ? indice >= forma.UltimaCaja() - 1 && !vb::Trim(textoCaja).isEmpty()
                               : indice == forma.UltimaCaja();
      // Enter on the last box turns the page instead of moving the focus; a refusal asks for
      // neither.
      if (ultimas && keyCode == ui::vbKeyReturn)
        r.pagina = ComandoPagina::Siguiente;
      else
        r.moverFoco = true;
    }
  }
  // The page keys ask for their page whether or not validation ran or refused.
  if (keyCode == ui::vbKeyPageUp) r.pagina = ComandoPagina::Anterior;
  if (keyCode == ui::vbKeyPageDown) r.pagina = ComandoPagina::Siguiente;
  // Insert acts on a structure name box only.
  if (keyCode == ui::vbKeyInsert && casilla.columna == ColumnaLinea(ColumnaEstructura::Nombre))
    r.lineaInsertada = validacion_.InsertarLineaDetalle(casilla.linea);
  return r;
}

RespuestaLista EditorLineas::TeclaEnLista(int keyCode, const QString& textoLista) const {
  // Up and Down stay with the list, which moves through its items.
  if (keyCode == ui::vbKeyUp || keyCode == ui::vbKeyDown)
    return {AccionLista::DejarALaLista, std::nullopt};
  // A page key turns the box's page: nothing of the list is handed to the box.
  if (keyCode == ui::vbKeyPageUp || keyCode == ui::vbKeyPageDown)
    return {AccionLista::TeclaDeLaCaja, std::nullopt};
  // Every other key is dropped.
  if (keyCode != ui::vbKeyReturn) return {AccionLista::Descartar, std::nullopt};
  // The structure lists wrote into the box already; the others hand their text over on Enter.
  if (tipo_ == TipoEditor::Estructura) return {AccionLista::TeclaDeLaCaja, std::nullopt};
  return {AccionLista::TeclaDeLaCaja, textoLista};
}

std::optional<QString> EditorLineas::ClicEnLista(ListaEnCaja lista,
                                                 const CasillaLinea& casillaAhora,
                                                 const QString& textoLista,
                                                 const QString& textoCaja, bool bValidando) {
  const Servida& servida = servidas_[static_cast<std::size_t>(lista)];
  // Only the list shown counts, and only once it has served a box.
  if (lista == ListaEnCaja::Ninguna || lista != lista_ || servida.indice < 0) return std::nullopt;
  if (!(servida.casilla == casillaAhora) || Nombra(textoLista, textoCaja)) return std::nullopt;
  // Guardar's result is not used here: the caller writes the returned text into the box and
  // redraws its line.
  Guardar(servida.casilla, textoLista, bValidando);
  return textoLista;
}

}  // namespace asistente
