#include "wizard/EditoresLineas.h"

#include "platform/ui/Dimensiones.h"
#include "platform/vb/Texto.h"
#include "wizard/ListasCampos.h"

namespace asistente {
namespace {

QString L(const char* s) {
  return QString::fromUtf8(s);
}

bool Es(const QString& a, const char* b) {
  return vb::Iguales(vb::Trim(a), L(b));
}

// The item of `items` equal to `texto` (case ignored), if any.
std::optional<QString> Item(const QStringList& items, const QString& texto) {
  for (const QString& i : items)
    if (vb::Iguales(i, vb::Trim(texto))) return i;
  return std::nullopt;
}

}  // namespace

QString NombreLista(ListaEnCaja l) {
  switch (l) {
    case ListaEnCaja::TipoDato:
      return L("CmbTipoDato");
    case ListaEnCaja::Formato:
      return L("CmbFormato");
    case ListaEnCaja::Campos:
      return L("CmbCampos");
    case ListaEnCaja::Operador:
      return L("CmbOperador");
    case ListaEnCaja::CamposArchivo:
      return L("CmbCamposArchivo");
    case ListaEnCaja::CamposTablas:
      return L("CmbCamposTablas");
    case ListaEnCaja::Operador2:
      return L("CmbOperador2");
    case ListaEnCaja::Ninguna:
      break;
  }
  return {};
}

QString NombreCajas(TipoEditor t) {
  switch (t) {
    case TipoEditor::Estructura:
      return L("brwtxt");
    case TipoEditor::Equivalencias:
      return L("EquivTxt");
    case TipoEditor::Asignaciones:
      break;
  }
  return L("BrwAsignaCta");
}

const FormaEditor& Forma(TipoEditor t) {
  static constexpr std::array<FormaEditor, kEditores.size()> kFormas{kFormaDetalle, kFormaEquiv,
                                                                     kFormaAsign};
  return kFormas[indice(t)];
}

const QStringList& TiposDato() {
  static const QStringList l{L("Texto"), L("Fecha"), L("Numérico"), L("Cuit"), L("Autonumerico")};
  return l;
}

const QStringList& OperadoresEquivalencia() {
  static const QStringList l{L(" ="), L("<>"), L("    ")};
  return l;
}

const QStringList& OperadoresAsignacion() {
  static const QStringList l{L("="), L("<>"), L(">="), L("<="), L(">"), L("<")};
  return l;
}

int ItemInicial(const QStringList& items, const QString& texto) {
  const QString buscado = vb::Trim(texto);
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
    f.vaciarCaja = true;
  }
  return f;
}

ResultadoValidacion EditorLineas::Guardar(const QString& texto, int pagina, bool bValidando) {
  return validacion_.Campo_Valida(CajaEditada{NombreCajas(tipo_), dataFieldTag_, texto, tag_},
                                  pagina, false, bValidando);
}

EntradaCaja EditorLineas::Colocar(ListaEnCaja lista, QStringList items, int indice,
                                  const QString& dataField, const QString& textoCaja) {
  EntradaCaja e;
  e.lista = lista;
  lista_ = lista;
  tag_ = indice;
  dataFieldTag_ = dataField;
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
  e.textoLista = recortado.isEmpty() && e.actual >= 0 ? items[e.actual] : recortado;
  e.items = std::move(items);
  return e;
}

EntradaCaja EditorLineas::Entrar(int indice, const QString& dataField, const QString& textoCaja,
                                 const QString& textoTipoLinea, int pagina, bool bValidando) {
  EntradaCaja e;
  switch (tipo_) {
    case TipoEditor::Estructura: {
      const bool tipo = Es(dataField, "TIPO");
      const bool formato = Es(dataField, "FORMATO");
      if (!tipo && !formato) {
        lista_ = ListaEnCaja::Ninguna;
        return e;
      }
      lista_ = tipo ? ListaEnCaja::TipoDato : ListaEnCaja::Formato;
      tag_ = indice;
      dataFieldTag_ = dataField;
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
      e.textoCaja = vb::Trim(texto);
      if (*e.textoCaja != vb::Trim(textoCaja))
        e.guardado = Guardar(*e.textoCaja, pagina, bValidando);
      return e;
    }
    case TipoEditor::Equivalencias: {
      const QStringList campos = CamposArchivo(aDetalle_, true);
      if (Es(dataField, "CAMPO") || Es(dataField, "Campo_Origen"))
        return Colocar(ListaEnCaja::Campos, campos, indice, dataField, textoCaja);
      if (Es(dataField, "Operador"))
        e = Colocar(ListaEnCaja::Operador, {}, indice, dataField, textoCaja);
      else
        lista_ = ListaEnCaja::Ninguna;
      e.reconstruida = false;
      return e;
    }
    case TipoEditor::Asignaciones:
      if (Es(dataField, "CAMPO_ORIGEN") || Es(dataField, "CAMPO"))
        return Colocar(ListaEnCaja::CamposArchivo, CamposArchivo(aDetalle_, true), indice,
                       dataField, textoCaja);
      if (Es(dataField, "Campo_BASE"))
        return Colocar(ListaEnCaja::CamposTablas,
                       camposBase_ ? camposBase_() : QStringList{kItemSinCampo}, indice, dataField,
                       textoCaja);
      if (Es(dataField, "Operador"))
        return Colocar(ListaEnCaja::Operador2, {}, indice, dataField, textoCaja);
      lista_ = ListaEnCaja::Ninguna;
      return e;
  }
  return e;
}

RespuestaTecla EditorLineas::TeclaEnCaja(int indice, const QString& dataField,
                                         const QString& textoCaja, int keyCode, bool esNavegacion,
                                         int pagina, bool bValidando) {
  RespuestaTecla r;
  const FormaEditor& forma = Forma(tipo_);
  if (esNavegacion) {
    r.validacion = validacion_.Campo_Valida(
        CajaEditada{NombreCajas(tipo_), dataField, textoCaja, indice}, pagina, true, bValidando);
    if (!r.validacion->bErrorValidacion) {
      const bool ultimas = tipo_ == TipoEditor::Estructura
                               ? indice >= forma.UltimaCaja() - 1 && !vb::Trim(textoCaja).isEmpty()
                               : indice == forma.UltimaCaja();
      if (ultimas && keyCode == ui::vbKeyReturn)
        r.pagina = ComandoPagina::Siguiente;
      else
        r.moverFoco = true;
    }
  }
  if (keyCode == ui::vbKeyPageUp) r.pagina = ComandoPagina::Anterior;
  if (keyCode == ui::vbKeyPageDown) r.pagina = ComandoPagina::Siguiente;
  if (tipo_ == TipoEditor::Estructura && keyCode == ui::vbKeyInsert && Es(dataField, "Nombre"))
    r.lineaInsertada = validacion_.InsertarLineaDetalle(indice, pagina);
  return r;
}

RespuestaLista EditorLineas::TeclaEnLista(int keyCode, const QString& textoLista) const {
  if (keyCode == ui::vbKeyUp || keyCode == ui::vbKeyDown)
    return {AccionLista::DejarALaLista, std::nullopt};
  if (keyCode != ui::vbKeyReturn) return {AccionLista::Descartar, std::nullopt};
  // The structure lists wrote into the box already; the others hand their text over on Enter.
  if (tipo_ == TipoEditor::Estructura) return {AccionLista::EnterEnCaja, std::nullopt};
  return {AccionLista::EnterEnCaja, textoLista};
}

std::optional<QString> EditorLineas::ClicEnLista(const QString& textoLista, int pagina,
                                                 bool bValidando) {
  if (lista_ == ListaEnCaja::Ninguna) return std::nullopt;
  Guardar(textoLista, pagina, bValidando);
  return textoLista;
}

}  // namespace asistente
