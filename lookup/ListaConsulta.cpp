/*
 * Holds the list lookup's logic apart from any widget. ListaConsulta runs a statement, copies its
 * records into a ModeloConsulta shared with a selection model, and answers each window event with
 * a DibujoLista, the ordered changes the window must draw. Form_Load is a coroutine that runs its
 * steps one at a time under the FORM_LOAD error reporter and yields what each step drew;
 * Encolumnar builds the columns, CargarDesdeRecordset the rows and CalcularAncho the sizes. Search
 * boxes select the first row whose column starts with the typed text, and F5 rewrites the
 * statement through ArmarFiltroF5 and asks for a reload. CmdAceptar_Click gathers ValorDevuelto
 * and Valores from the selected or checked rows, CmdCancelar_Click clears them, and Form_Unload
 * saves the column widths.
 */
#include "lookup/ListaConsulta.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QScreen>
#include <QStringDecoder>
#include <charconv>
#include <iterator>

#include "core/ModGlobal.h"
#include "db/DB_Dll.h"
#include "lookup/AnchosConsulta.h"
#include "lookup/FiltroBusqueda.h"
#include "platform/ado/Lexico.h"
#include "platform/ado/Valores.h"
#include "platform/tarnelo/Tarnelo.h"
#include "platform/ui/Dimensiones.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Error.h"
#include "platform/vb/Formato.h"
#include "platform/vb/Pasos.h"
#include "platform/vb/Texto.h"
#include "platform/vb/Utf8.h"

namespace lookup {
namespace {

// Each failure goes to ModGlobal::ManejoError with the routine's name; its answer decides whether
// the running procedure goes on.
vb::Informador Informar(const char* rutina) {
  return [rutina](const vb::Error& e) {
    return ModGlobal::ManejoError(e, std::nullopt, QString::fromLatin1(rutina));
  };
}

// `b` drawn after `a`.
void Anexar(DibujoLista& a, DibujoLista b) {
  a.insert(a.end(), std::make_move_iterator(b.begin()), std::make_move_iterator(b.end()));
}

// vb::InStr is 1-based, so any position above 0 means the text was found.
bool Contiene(const QString& texto, const char* buscado) {
  return vb::InStr(texto, QString::fromLatin1(buscado)) > 0;
}

// The text without the blanks around it, as a view (no copy per row while searching).
QStringView SinBlancos(QStringView t) {
  // For "  ab " the scan stops at i = 2 and j = 4, so the view is "ab"; an all-blank text gives an
  // empty view.
  qsizetype i = 0, j = t.size();
  while (i < j && t.at(i) == u' ') ++i;
  while (j > i && t.at(j - 1) == u' ') --j;
  return t.mid(i, j - i);
}

// The number of a price column "PRECIO1" to "PRECIO8" (any case); 0 for any other name.
int NumeroDePrecio(const QString& nombre) {
  // "precio3" has 7 characters and the prefix matches, so n = '3' - '0' = 3; "PRECIO9" gives 9,
  // which is out of range, so 0; "PRECIO10" fails the length test.
  if (nombre.size() != 7 || !nombre.startsWith(QLatin1String("PRECIO"), Qt::CaseInsensitive))
    return 0;
  const int n = nombre.at(6).unicode() - u'0';
  return n >= 1 && n <= 8 ? n : 0;
}

// A field's value as a money number, through its text as the suite reads fields.
vb::Moneda MonedaDe(const vb::Variant& v) {
  // Numeric values convert directly, while anything else is first turned into text by ValorCampo
  // and then converted.
  if (v.EsNumero()) return v.ToMoneda();
  return vb::Variant(tarnelo::gUtil().ValorCampo(v)).ToMoneda();
}

// The block of every cell's text, written in place straight from the values the recordset
// holds: texts are decoded into it and numbers written into it, so a cell costs no text of its
// own. Each cell reads as ValorCampo gives its value.
class BloqueCeldas {
 public:
  // Only a reference is kept, so the recordset's values must outlive the block.
  explicit BloqueCeldas(const ado::ValoresCompactos& valores) : valores_(valores) {}

  // Writes value `i`; the main text is trimmed.
  ModeloConsulta::Tramo Agregar(std::size_t i, bool recortar) {
    // A cell is returned as an offset and a length, never as a pointer, because Crecer may move
    // the buffer while later cells are written.
    const qsizetype inicio = usado_;
    switch (valores_.ClaseDe(i)) {
      case ado::ValoresCompactos::kVacio:
      case ado::ValoresCompactos::kNulo:
        // Empty and null values take no room: a zero-length span at the current offset.
        return {static_cast<quint32>(inicio), 0};
      case ado::ValoresCompactos::kEntero32:
      case ado::ValoresCompactos::kEntero64: {
        // 24 characters hold any 64-bit integer with its sign, and the digits are widened to
        // UTF-16 by the copy.
        char cifras[24];
        const char* fin = std::to_chars(cifras, cifras + sizeof cifras, valores_.Entero(i)).ptr;
        usado_ = std::copy(static_cast<const char*>(cifras), fin, Lugar(fin - cifras)) - datos_;
        break;
      }
      case ado::ValoresCompactos::kMoneda:
        // Room for the longest money text is reserved, but usado_ advances only past what was
        // actually written.
        usado_ =
            vb::EscribirTextoMoneda(vb::Moneda{valores_.Entero(i)}, Lugar(vb::kLargoTextoMoneda)) -
            datos_;
        break;
      case ado::ValoresCompactos::kTexto: {
        const auto [utf8, bytes] = valores_.Texto(i);
        const auto* p = reinterpret_cast<const unsigned char*>(utf8);
        // A UTF-8 byte never yields more than one UTF-16 unit, so room for `bytes` units is always
        // enough.
        const char16_t* fin =
            vb::DecodificarUtf8(p, p + bytes, Lugar(static_cast<qsizetype>(bytes)));
        // When the fast decoder returns null, QStringDecoder decodes the same bytes again from the
        // same start, because usado_ has not yet moved.
        if (!fin) {
          const QByteArrayView entrada(utf8, static_cast<qsizetype>(bytes));
          fin = reinterpret_cast<const char16_t*>(utf8_.appendToBuffer(
              reinterpret_cast<QChar*>(Lugar(utf8_.requiredSpace(entrada.size()))), entrada));
        }
        usado_ = fin - datos_;
        break;
      }
      default: {
        // Any other kind of value is read the slow way, through ValorCampo, and copied into the
        // block.
        const QString texto = tarnelo::gUtil().ValorCampo(valores_.Leer(i));
        usado_ = std::copy_n(texto.utf16(), texto.size(), Lugar(texto.size())) - datos_;
        break;
      }
    }
    if (recortar) {
      const char16_t* desde = datos_ + inicio;
      const char16_t* hasta = datos_ + usado_;
      while (desde < hasta && *desde == u' ') ++desde;
      while (hasta > desde && hasta[-1] == u' ') --hasta;
      if (desde != datos_ + inicio)
        std::memmove(datos_ + inicio, desde, static_cast<std::size_t>(hasta - desde) * 2);
      usado_ = inicio + (hasta - desde);
    }
    return {static_cast<quint32>(inicio), static_cast<quint32>(usado_ - inicio)};
  }

  qsizetype Usado() const { return usado_; }
  QStringView Vista(ModeloConsulta::Tramo t) const {
    return QStringView(datos_ + t.inicio, t.largo);
  }
  void Reservar(qsizetype unidades) {
    // Reservar only ever grows the buffer; it never shrinks it.
    if (unidades > texto_.size()) Crecer(unidades);
  }
  QString Terminar() {
    // The unused tail is cut off before the text is moved out, which leaves the block empty.
    texto_.truncate(usado_);
    return std::move(texto_);
  }

 private:
  // Room for `unidades` more units where the next cell goes.
  char16_t* Lugar(qsizetype unidades) {
    // Growth at least doubles the buffer: with size 100, 90 used and 20 needed, it grows to
    // max(110, 200) = 200.
    if (usado_ + unidades > texto_.size()) Crecer(std::max(usado_ + unidades, 2 * texto_.size()));
    return datos_ + usado_;
  }
  void Crecer(qsizetype unidades) {
    texto_.resize(unidades);
    // datos_ must be taken again after every resize because the QString may reallocate.
    datos_ = reinterpret_cast<char16_t*>(texto_.data());
  }

  const ado::ValoresCompactos& valores_;
  QString texto_;
  char16_t* datos_ = nullptr;
  qsizetype usado_ = 0;
  // Stateless, each text on its own, as QString::fromUtf8 reads one (a leading BOM dropped).
  QStringDecoder utf8_{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
};

// Field positions are 0-based, only the wanted name is trimmed, and -1 means the statement has no
// such field.
int IndiceDeCampo(ado::Fields& campos, const QString& nombre) {
  for (int i = 0; i < campos.Count(); ++i) {
    if (vb::Iguales(campos.Item(i).Name(), vb::Trim(nombre))) return i;
  }
  return -1;
}

// The character a key types into a search box: the key's code read as a character, as the suite
// always did, except that the numeric keypad types what its keys show.
QString CaracterDeTecla(int codigo) {
  // For example, vbKeyNumpad0 + 3 types "3".
  if (codigo >= ui::vbKeyNumpad0 && codigo <= ui::vbKeyNumpad0 + 9)
    return QString(QChar(u'0' + (codigo - ui::vbKeyNumpad0)));
  switch (codigo) {
    case ui::vbKeyMultiply:
      return QStringLiteral("*");
    case ui::vbKeyAdd:
      return QStringLiteral("+");
    case ui::vbKeySubtract:
      return QStringLiteral("-");
    case ui::vbKeyDecimal:
      return QStringLiteral(".");
    case ui::vbKeyDivide:
      return QStringLiteral("/");
    case 108:  // the keypad's separator key types nothing
      return {};
  }
  // Codes in these ranges become the character with that code through Chr; every other key types
  // nothing.
  if (codigo == ui::vbKeySpace || (codigo >= 47 && codigo <= 93) || (codigo >= 97 && codigo <= 125))
    return vb::Chr(codigo);
  return {};
}

}  // namespace

ListaConsulta::ListaConsulta()
    : modelo_(std::make_unique<ModeloConsulta>()),
      seleccion_(std::make_unique<QItemSelectionModel>(modelo_.get())),
      cajas_(1) {
  // The width in twips of `letras` letters "X" in the application font, used as a column width.
  MedirLetras = [](int letras) {
    return QFontMetricsF(QApplication::font()).horizontalAdvance(QString(letras, u'X')) *
           ui::kTwipsPorPixel;
  };
  AnchoPantalla = [] {
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    // Without a primary screen a fixed width in twips is used instead.
    return pantalla ? static_cast<double>(pantalla->geometry().width() * ui::kTwipsPorPixel)
                    : 15360.0;
  };
  cajas_[0].Visible = true;
}

ListaConsulta::~ListaConsulta() {
  // The selection model refers to the model, so it goes first.
  seleccion_.reset();
  modelo_.reset();
}

// ---- Loading ----------------------------------------------------------------------------------

PartesLista ListaConsulta::Form_Load() {
  // UsarUDBC chooses the connection for this load only, because Form_Unload resets it.
  DB_Dll& db = UsarUDBC ? gDB_DllUDBC() : gDB_Dll();
  DibujoLista d;
  const std::vector<vb::Paso> pasos{
      [&] { mEsArticulos = Contiene(Sql, "articulos"); },
      [&] {
        Valores = std::make_shared<Coleccion>();
        Cantidades = std::make_shared<Coleccion>();
      },
      [&] { modelo_->LimpiarFilas(); },
      [&] {
        // A blank statement leaves the procedure here, after Valores and the rows are cleared, so
        // no later step runs.
        if (vb::Trim(Sql).isEmpty()) vb::SalirProcedimiento();
      },
      [&] { Sql = u' ' + Sql; },
      [&] {
        // The word after the first "from": the listed table. A statement that ends with it
        // has no blank after it, and the rest of the statement is the name.
        const int p = vb::InStr(Sql, QStringLiteral("from"));
        // In " select a from tabla where x", "from" is at p = 11 and the next blank after p + 5 is
        // at q = 21, so Mid(Sql, 15, 6) = " tabla" trims to "tabla".
        const int q = vb::InStr(p + 5, Sql, QStringLiteral(" "));
        mTabla =
            q == 0 ? vb::Trim(vb::Mid(Sql, p + 4)) : vb::Trim(vb::Mid(Sql, p + 4, q - (p + 4)));
      },
      [&] {
        // Only the first load's statement is kept, so Nueva Busqueda can go back to it after F5
        // filters.
        if (mSqlOriginal.isEmpty()) mSqlOriginal = Sql;
      },
      [&] { mSqlBase = Sql; },
      [&] {
        // A forward-only, read-only recordset is enough, because the rows are copied once into the
        // model.
        db.AbrirRecordset(Sql, mRs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
      },
      [&] { modelo_->MostrarMarcas(CheckBoxes); },
      [&] {
        Anexar(d, Encolumnar());
        long desde = 1;
        int cuantas = 0;
        Leer(desde, cuantas);
      },
      [&] {
        // Any existing sort key is applied again to the new rows.
        if (OrdenarPorLwv)
          modelo_->EstablecerOrden(true, modelo_->ClaveOrden(), modelo_->Descendente());
        // The list shows its first row as the selected one, as the suite's list did.
        if (modelo_->Filas() > 0 && FilaSeleccionada() < 0)
          seleccion_->setCurrentIndex(modelo_->index(0, 0), QItemSelectionModel::ClearAndSelect |
                                                                QItemSelectionModel::Rows);
      },
      [&] {
        // Setting the box also runs the search, so the first matching row is selected.
        if (!vb::Trim(FiltroInicial).isEmpty()) Anexar(d, EstablecerTextoCaja(0, FiltroInicial));
      },
      [&] {
        // The rows are in the model by now, so the recordset is closed here.
        db.CierraRecordset(mRs);
        mRs.reset();
      },
      [&] {
        std::vector<double> anchos;
        for (const auto& c : modelo_->Columnas()) anchos.push_back(c.Ancho);
        // Saved widths for this table replace the measured ones.
        LeerAnchos(RutaAnchos(), mTabla, anchos);
        for (std::size_t i = 0; i < anchos.size(); ++i)
          modelo_->EstablecerAnchoColumna(static_cast<int>(i), anchos[i]);
      },
      [&] { Anexar(d, CalcularAncho()); },
  };
  // One reported procedure, run a step at a time: the mark after a step is reached only when the
  // procedure goes on (the step ended, or its failure was ignored). What a step drew is shown
  // before the next one runs, which may report a failure over it (a saved width too large for the
  // sizes, say).
  const vb::Informador informar = Informar("FORM_LOAD");
  for (const vb::Paso& paso : pasos) {
    // What the previous step drew is yielded before the next step runs.
    if (!d.empty()) co_yield std::exchange(d, {});
    bool sigue = false;
    // The second callable only sets sigue; it runs only when the procedure goes on past `paso`.
    vb::EjecutarInformando(informar, {paso, [&] { sigue = true; }});
    if (!sigue) break;  // left on purpose or by a failure's answer
  }
  if (!d.empty()) co_yield std::move(d);
}

DibujoLista ListaConsulta::Encolumnar() {
  // The boxes are shown as they stand at the end; the model shows each column as it is added.
  const DibujoLista columnas{{MuestraLista::Columnas}};
  try {
    modelo_->LimpiarColumnas();
    // A statement the database refused has been reported already; its closed recordset has no
    // fields, and the rows step reports that it cannot be read.
    if (!mRs || mRs->State() != ado::adStateOpen) return columnas;
    ado::Fields& campos = mRs->GetFields();
    const bool deArticulos = Contiene(Sql, "V_MA_ARTICULOS") || Contiene(Sql, "STK_MA_ARTICULOS");
    const bool masDiez = vb::Iguales(ValoresDefault, QStringLiteral("@10"));
    // A 100-character text field becomes 60 letters after the cap; on a non-article list with
    // ValoresDefault "@10" it becomes 70. Currency and numeric fields always start at 12.
    for (int i = 0; i < campos.Count(); ++i) {
      const ado::Field& campo = campos.Item(i);
      long letras = campo.DefinedSize();
      if (campo.Type() == ado::adCurrency || campo.Type() == ado::adNumeric) letras = 12;
      // cajas_ grows to one box per field, each named after its field.
      if (static_cast<std::size_t>(i) >= cajas_.size())
        cajas_.resize(static_cast<std::size_t>(i) + 1);
      cajas_[static_cast<std::size_t>(i)].Campo = campo.Name();
      cajas_[static_cast<std::size_t>(i)].Visible = true;
      if (letras >= 60) letras = 60;
      QString encabezado = campo.Name();
      if (deArticulos) {
        if (const int n = NumeroDePrecio(campo.Name()))
          encabezado = ModGlobal::Cfg(QStringLiteral("NOM_PCLASE%1").arg(n));
      } else if (masDiez) {
        letras += 10;
      }
      modelo_->AgregarColumna(encabezado, MedirLetras(static_cast<int>(std::max(0L, letras))));
    }
  } catch (const vb::Error& e) {
    // The failure is recorded and shown, and the columns built so far stay.
    vb::Err().Establecer(e);
    ui::MsgBox(e.Description(), ui::vbOKOnly);
  }
  return columnas;
}

void ListaConsulta::Leer(long& /*Cdesde*/, int& /*Cuantas*/) {
  const vb::Informador informar = Informar("FORM_LOAD");
  vb::EjecutarInformando(informar, {[&] {
                           // Without a recordset this raises; a recordset at BOF has no records,
                           // so the procedure is left with no rows.
                           if (!mRs) vb::Raise(vb::err::ObjetoNoEstablecido);
                           if (mRs->BOF()) vb::SalirProcedimiento();
                           CargarDesdeRecordset();
                         }});
}

// Every record becomes one row. The fields that the rows need are looked up once; a field that
// the statement does not have leaves its step out, as a missing field always did.
void ListaConsulta::CargarDesdeRecordset() {
  ado::Recordset& rs = *mRs;
  ado::Fields& campos = rs.GetFields();
  const int n = campos.Count();
  // The returned field is looked up only for lists with check boxes, and the stock fields only for
  // article lists.
  const int iDevuelto = CheckBoxes ? IndiceDeCampo(campos, CampoDevuelto) : -1;
  const int iPedido = mEsArticulos ? IndiceDeCampo(campos, QStringLiteral("PUNTOPEDIDO")) : -1;
  const int iStock = mEsArticulos ? IndiceDeCampo(campos, QStringLiteral("Stock")) : -1;
  // Colouring needs MuestraStock set to "SI", an article list and more than one field.
  const bool colorea = vb::Iguales(MuestraStock, QStringLiteral("SI")) && mEsArticulos && n > 1;
  const tarnelo::Utilidades& util = tarnelo::gUtil();
  const vb::Informador informar = Informar("FORM_LOAD");

  std::vector<ModeloConsulta::Tramo> celdas;
  std::vector<bool> marcas;
  std::vector<ModeloConsulta::Estilo> estilos;
  // Space is reserved only when the count is known as positive.
  const long previstas = rs.RecordCount();
  if (previstas > 0) {
    celdas.reserve(static_cast<std::size_t>(previstas) * static_cast<std::size_t>(n));
    marcas.reserve(static_cast<std::size_t>(previstas));
    if (colorea) estilos.reserve(static_cast<std::size_t>(previstas));
  }
  std::vector<ado::Field*> f(static_cast<std::size_t>(n));
  // The field objects are looked up once, not once for every record.
  for (int k = 0; k < n; ++k) f[static_cast<std::size_t>(k)] = &campos.Item(k);
  // The cells are read from the values the recordset holds, row after row, `n` a row.
  BloqueCeldas bloque(rs.ValoresGuardados());
  // A list that sorts itself gets the start of each row's sort key now, while its text is at hand.
  const int columnaPrefijos = (OrdenarPorLwv || modelo_->Ordenado()) &&
                                      modelo_->ClaveOrden() >= 0 && modelo_->ClaveOrden() < n
                                  ? modelo_->ClaveOrden()
                                  : -1;
  std::vector<ModeloConsulta::Prefijo> prefijos;
  if (columnaPrefijos >= 0 && previstas > 0) prefijos.reserve(static_cast<std::size_t>(previstas));

  bool abandonado = false;
  while (!abandonado && !rs.EOF()) {
    vb::Variant color;
    // With PUNTOPEDIDO 0 and Stock above 0 the row gets StkNivel1; with PUNTOPEDIDO 5 and Stock 8
    // it gets StkNivel2; with 5 and 3 it gets StkNivel3; with 5 and 5, or with 0 and 0, it gets
    // StkNivel4.
    if (iPedido >= 0 && iStock >= 0) {
      const auto calcular = [&] {
        const vb::Moneda pp = MonedaDe(f[static_cast<std::size_t>(iPedido)]->Value());
        const vb::Moneda st = MonedaDe(f[static_cast<std::size_t>(iStock)]->Value());
        if (pp.escalado == 0 && st.escalado > 0)
          color = StkNivel1;
        else if (pp.escalado > 0 && st.escalado > pp.escalado)
          color = StkNivel2;
        else if (pp.escalado > 0 && st.escalado < pp.escalado)
          color = StkNivel3;
        else
          color = StkNivel4;
      };
      // When the reporter's answer abandons, reading stops and the rows read so far are still
      // loaded.
      abandonado = vb::EjecutarInformando(informar, {calcular}) == vb::Resultado::Abandonado;
      if (abandonado) break;
    }

    // Every text goes into one block: no allocation per cell, however many rows there are.
    const std::size_t base =
        static_cast<std::size_t>(rs.AbsolutePosition() - 1) * static_cast<std::size_t>(n);
    for (int k = 0; k < n; ++k) {
      // Only the first column's text is trimmed.
      celdas.push_back(bloque.Agregar(base + static_cast<std::size_t>(k), k == 0));
      if (k == columnaPrefijos)
        prefijos.push_back(ModeloConsulta::PrefijoOrden(bloque.Vista(celdas.back())));
    }
    // The first row tells how much room the rest will take.
    if (marcas.empty() && previstas > 1)
      bloque.Reservar(bloque.Usado() * previstas + bloque.Usado() * previstas / 4);
    bool marcada = false;
    if (iDevuelto >= 0) {
      const vb::Variant v = f[static_cast<std::size_t>(iDevuelto)]->Value();
      if (!v.IsNull() && !ValoresDefault.isEmpty()) {
        const QString t = vb::Trim(util.ValorCampo(v));
        // A value is checked when its trimmed text is empty or appears anywhere in ValoresDefault:
        // "B" is checked when ValoresDefault is "A,B".
        marcada = t.isEmpty() || vb::InStr(ValoresDefault, t) > 0;
      }
    }
    marcas.push_back(marcada);

    if (colorea) {
      ModeloConsulta::Estilo estilo;
      // A row with a colour setting is bold; ToLong may throw on a setting that is not a number.
      if (!vb::Trim(util.ValorCampo(color)).isEmpty()) {
        estilo.Negrita = true;
        try {
          estilo.Color = ui::ColorWindows(color.ToLong());
        } catch (const vb::Error&) {
          // A colour setting that is no number leaves the row in the list's colour.
        }
      }
      estilos.push_back(estilo);
    }
    rs.MoveNext();
  }
  // Cells, marks, styles and sort prefixes all go to the model in one call.
  modelo_->CargarFilas(bloque.Terminar(), std::move(celdas), n, std::move(marcas),
                       std::move(estilos), columnaPrefijos, std::move(prefijos));
}

// With column widths 1000 and 1500, box 0 sits at 0 with width 950 and box 1 at 1000 with width
// 1450. The total is 2500, AnchoLista is 2860, MaximoHScroll is CLng(3340 × 0.6) = 2004, and the
// window is 3140 wide when 3220 fits on the screen.
DibujoLista ListaConsulta::CalcularAncho() {
  const auto& columnas = modelo_->Columnas();
  double total = 0;
  for (std::size_t i = 0; i < columnas.size(); ++i) {
    if (i < cajas_.size()) {
      cajas_[i].Izquierda = total;
      cajas_[i].Ancho = columnas[i].Ancho - 50;
    }
    total += columnas[i].Ancho;
  }
  medidas_.AnchoLista = total + 360;
  medidas_.AnchoPicFields = vb::CLng(total) + 360;
  medidas_.AnchoHScroll = total;
  medidas_.MaximoHScroll =
      medidas_.AnchoPicFields > 32700 ? 32700 : vb::CLng((medidas_.AnchoPicFields + 480) * 0.6);
  const double pantalla = AnchoPantalla();
  medidas_.AnchoVentana =
      medidas_.AnchoLista + 360 < pantalla ? medidas_.AnchoLista + 280 : pantalla - 480;
  return {{MuestraLista::Columnas}, {MuestraLista::Medidas}};
}

// ---- Searching --------------------------------------------------------------------------------

long ListaConsulta::Busqueda(long Clave, const QString& QueValor) const {
  // Clave is used as a 0-based column, and any value below 1 means column 0. The result is a
  // 1-based row, or 0 when nothing matches; an empty text matches the first row.
  const QString buscado = vb::Trim(QueValor);
  const int columna = Clave < 1 ? 0 : static_cast<int>(Clave);
  // A column past the cells matches nothing.
  if (columna >= modelo_->CeldasPorFila()) return 0;
  for (int fila = 0; fila < modelo_->Filas(); ++fila) {
    if (SinBlancos(modelo_->Vista(fila, columna)).startsWith(buscado, Qt::CaseInsensitive))
      return fila + 1;
  }
  return 0;
}

int ListaConsulta::IndiceColumna(const QString& Columna) const {
  const QString buscado = vb::Trim(Columna);
  const auto& columnas = modelo_->Columnas();
  for (std::size_t i = 0; i < columnas.size(); ++i) {
    // The result is 1-based and 0 means no such column, matching what ValorDeFila expects.
    if (vb::Iguales(vb::Trim(columnas[i].Texto), buscado)) return static_cast<int>(i) + 1;
  }
  return 0;
}

int ListaConsulta::FilaSeleccionada() const {
  const QModelIndex actual = seleccion_->currentIndex();
  // A current row that is not selected counts as no selection.
  if (!actual.isValid() || !seleccion_->isRowSelected(actual.row())) return -1;
  return actual.row();
}

DibujoLista ListaConsulta::SeleccionarFila(int fila) {
  seleccion_->setCurrentIndex(modelo_->index(fila, 0),
                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  return {{MuestraLista::Fila, fila}};
}

DibujoLista ListaConsulta::EstablecerTextoCaja(int indice, const QString& texto) {
  if (indice < 0 || static_cast<std::size_t>(indice) >= cajas_.size())
    vb::Raise(vb::err::SubindiceFueraDeIntervalo);
  // An unchanged text draws nothing and runs no search.
  if (cajas_[static_cast<std::size_t>(indice)].Texto == texto) return {};
  cajas_[static_cast<std::size_t>(indice)].Texto = texto;
  DibujoLista d{{MuestraLista::TextoCaja, indice, texto}};
  // The new text is drawn first, then the selection that the search makes.
  Anexar(d, CmbSearch_Change(indice, texto));
  return d;
}

void ListaConsulta::EstablecerAnchoCaja(int indice, double ancho) {
  if (indice < 0 || static_cast<std::size_t>(indice) >= cajas_.size())
    vb::Raise(vb::err::SubindiceFueraDeIntervalo);
  cajas_[static_cast<std::size_t>(indice)].Ancho = ancho;
}

void ListaConsulta::CmbSearch_GotFocus(int indice) {
  mIndiceBusqueda = indice;
}

DibujoLista ListaConsulta::CmbSearch_Change(int indice, const QString& texto) {
  if (indice >= 0 && static_cast<std::size_t>(indice) < cajas_.size())
    cajas_[static_cast<std::size_t>(indice)].Texto = texto;
  long n = 0;
  DibujoLista d;
  // A failing step is passed over, so a failed search selects nothing.
  vb::EjecutarSaltando({
      [&] { n = Busqueda(indice, vb::Trim(texto)); },
      [&] {
        if (n != 0) d = SeleccionarFila(static_cast<int>(n) - 1);
      },
  });
  return d;
}

RespuestaTeclaLista ListaConsulta::CmbSearch_KeyDown(int indice, int KeyCode, int /*Shift*/) {
  switch (KeyCode) {
    case ui::vbKeyDown:
    case ui::vbKeyUp:
    case ui::vbKeyPageDown:
    case ui::vbKeyPageUp:
      // Paging and arrow keys in a box hand the focus to the list.
      return {true, {{MuestraLista::FocoLista}}, false};
    case ui::vbKeyReturn:
      // The operator types ahead and takes the row found, as Enter in the list does.
      return {true, CmdAceptar_Click(), false};
    case ui::vbKeyF5:
      break;
    default:
      return {};
  }
  RespuestaTeclaLista r;
  r.usada = true;
  FiltroF5 filtro;
  const std::size_t i = static_cast<std::size_t>(indice);
  vb::EjecutarSaltando({
      [&] {
        mOrden.clear();
        // at() raises for a box index outside cajas_.
        filtro = ArmarFiltroF5(Sql, mSqlBase, cajas_.at(i).Campo, cajas_.at(i).Texto,
                               CfgUsaConsultaLIKE);
        mOrden = filtro.Orden;
        mSqlBase = filtro.SqlBase;
      },
      [&] {
        // The box is set and then cleared by the next step. mSqlBase then becomes the filtered
        // statement, so a second F5 narrows it further, and recargar asks the window to run
        // Form_Load again.
        if (!CfgUsaConsultaLIKE) Anexar(r.dibujo, EstablecerTextoCaja(indice, filtro.Caja));
        Sql = filtro.Sql;
      },
      [&] { Anexar(r.dibujo, EstablecerTextoCaja(indice, QString())); },
      [&] {
        mSqlBase = Sql;
        r.recargar = true;
      },
  });
  return r;
}

PartesLista ListaConsulta::CmdNueva_Click() {
  // Nueva Busqueda always reloads the first load's statement, dropping every F5 filter.
  Sql = mSqlOriginal;
  // The load's parts as they come; a failure the load lets out is passed over, as any failing
  // step of this button is, and the focus still goes to the first box.
  PartesLista carga = Form_Load();
  for (bool hay = true; hay;) {
    hay = false;
    // Siguiente runs the next load step; if it lets a failure out, the loop ends with what was
    // yielded so far.
    vb::EjecutarSaltando({[&] { hay = carga.Siguiente(); }});
    if (hay) co_yield std::move(carga.Parte());
  }
  // The first box gets the focus whatever the load did.
  DibujoLista foco{{MuestraLista::FocoCaja, 0}};
  co_yield std::move(foco);
}

// ---- The list's keys --------------------------------------------------------------------------

RespuestaTeclaLista ListaConsulta::ListView1_KeyDown(int KeyCode, int Shift) {
  if (KeyCode == ui::vbKeySpace && CheckBoxes) return {};  // the list checks the row itself
  // Insert or Delete with no modifier change the quantity, and so does Shift+Insert; Delete with
  // Shift does not.
  const bool cantidad = UsaCantidades &&
                        (KeyCode == ui::vbKeyInsert || KeyCode == ui::vbKeyDelete) &&
                        (Shift == 0 || (Shift == ui::vbShiftMask && KeyCode == ui::vbKeyInsert));
  // Backspace, or any key that types a character, goes to the search box.
  const bool escribe = KeyCode == ui::vbKeyBack || !CaracterDeTecla(KeyCode).isEmpty();
  if (KeyCode != ui::vbKeyReturn && !cantidad && !escribe) return {};

  RespuestaTeclaLista r;
  r.usada = true;
  vb::EjecutarInformando(Informar("ListView1_KeyDown"), {[&] {
                           if (KeyCode == ui::vbKeyReturn)
                             Anexar(r.dibujo, CmdAceptar_Click());
                           else if (cantidad)
                             CambiarCantidad(KeyCode, Shift);
                           else
                             Anexar(r.dibujo, EscribirEnBusqueda(KeyCode));
                         }});
  return r;
}

void ListaConsulta::CambiarCantidad(int KeyCode, int Shift) {
  // IndiceColumna is 1-based, so k = 1 would be the main text.
  const int k = IndiceColumna(QStringLiteral("**Cantidad**"));
  const int fila = FilaSeleccionada();
  if (fila < 0) vb::Raise(vb::err::ObjetoNoEstablecido);
  // The quantity is a sub-item: the main text (column 1) cannot hold it.
  if (k < 2) vb::Raise(vb::err::SubindiceFueraDeIntervalo);
  const int columna = k - 1;
  if (KeyCode == ui::vbKeyInsert && Shift == ui::vbShiftMask) {
    const QString respuesta =
        ui::InputBox(QStringLiteral("Ingrese la Cantidad del Articulo..."),
                     QStringLiteral("Carga de Datos"), modelo_->Texto(fila, columna));
    double cantidad = 0;
    if (vb::Val(respuesta) != 0) {
      try {
        cantidad = vb::Variant(respuesta).ToDouble();
      } catch (const vb::Error&) {
        // Digits followed by other text: the number the answer starts with.
        cantidad = vb::Val(respuesta);
      }
    }
    modelo_->EstablecerTexto(fila, columna, vb::Format(cantidad, QStringLiteral("########0.00")));
    modelo_->Marcar(fila, true);
  } else if (KeyCode == ui::vbKeyInsert) {
    // Insert adds one: "2.0" becomes "3.0".
    modelo_->EstablecerTexto(
        fila, columna,
        vb::Format(vb::Val(modelo_->Texto(fila, columna)) + 1, QStringLiteral("########0.0")));
    modelo_->Marcar(fila, true);
  } else {
    modelo_->EstablecerTexto(
        fila, columna,
        vb::Format(vb::Val(modelo_->Texto(fila, columna)) - 1, QStringLiteral("########0.0")));
    // For "1.0" Delete gives "0.0", so the row is unchecked and the text becomes "0.00".
    if (vb::Val(modelo_->Texto(fila, columna)) <= 0) {
      modelo_->Marcar(fila, false);
      modelo_->EstablecerTexto(fila, columna, QStringLiteral("0.00"));
    }
  }
}

DibujoLista ListaConsulta::EscribirEnBusqueda(int KeyCode) {
  // Keys go to the box that last had the focus.
  const int i = mIndiceBusqueda;
  if (i < 0 || static_cast<std::size_t>(i) >= cajas_.size())
    vb::Raise(vb::err::SubindiceFueraDeIntervalo);
  QString texto = cajas_[static_cast<std::size_t>(i)].Texto;
  // Backspace on an empty text leaves it empty.
  if (KeyCode == ui::vbKeyBack)
    texto.chop(1);
  else
    texto += CaracterDeTecla(KeyCode);
  DibujoLista d = EstablecerTextoCaja(i, texto);
  d.push_back({MuestraLista::FocoCaja, i});
  return d;
}

DibujoLista ListaConsulta::ListView1_DblClick() {
  return CmdAceptar_Click();
}

void ListaConsulta::ListView1_ColumnClick(int columna) {
  // The column is 1-based, and each click flips the direction.
  vb::EjecutarSaltando(
      {[&] { modelo_->EstablecerOrden(true, columna - 1, !modelo_->Descendente()); }});
}

// ---- Buttons ----------------------------------------------------------------------------------

QString ListaConsulta::ValorDeFila(int fila, int k, const QString& anterior) const {
  // k = 0, meaning no such column, keeps the previous value, so a missing column repeats the last
  // value collected.
  if (k == 1) return modelo_->Texto(fila, 0);
  if (k > 1) return modelo_->Texto(fila, k - 1);
  return anterior;
}

DibujoLista ListaConsulta::CmdAceptar_Click() {
  // Ocultar with aceptado true closes the window as accepted.
  const CambioLista ocultar{MuestraLista::Ocultar, 0, {}, true};
  DibujoLista d;
  QString v;
  int fila = -1;
  if (CheckBoxes) {
    vb::EjecutarInformando(Informar("CmdAceptar_Click"),
                           {
                               [&] {
                                 // With no CampoDevuelto set, the first column's header becomes
                                 // the returned field, and it stays set for later calls.
                                 if (CampoDevuelto.isEmpty() && !modelo_->Columnas().empty())
                                   CampoDevuelto = modelo_->Columnas().front().Texto;
                               },
                               [&] {
                                 if (!Valores) vb::Raise(vb::err::ObjetoNoEstablecido);
                                 const int k = IndiceColumna(CampoDevuelto);
                                 // Each checked row appends its value in row order.
                                 for (int f = 0; f < modelo_->Filas(); ++f) {
                                   if (!modelo_->Marcada(f)) continue;
                                   v = ValorDeFila(f, k, v);
                                   Valores->append(v);
                                 }
                               },
                               [&] { d.push_back(ocultar); },
                           });
    return d;
  }
  vb::EjecutarInformando(Informar("CmdAceptar_Click"),
                         {
                             [&] {
                               fila = FilaSeleccionada();
                               // With no row selected the window closes as accepted, leaving
                               // ValorDevuelto and Valores untouched.
                               if (fila < 0) {
                                 d.push_back(ocultar);
                                 vb::SalirProcedimiento();
                               }
                             },
                             [&] {
                               // Without CmpsDevueltos, Valores gets nothing.
                               if (!CmpsDevueltos) return;
                               if (!Valores) vb::Raise(vb::err::ObjetoNoEstablecido);
                               for (const QString& columna : *CmpsDevueltos) {
                                 v = ValorDeFila(fila, IndiceColumna(columna), v);
                                 Valores->append(v);
                               }
                             },
                             [&] {
                               // An empty CampoDevuelto leaves v as the last value collected, or
                               // an empty text.
                               if (!vb::Trim(CampoDevuelto).isEmpty())
                                 v = ValorDeFila(fila, IndiceColumna(CampoDevuelto), v);
                             },
                             [&] { ValorDevuelto = v; },
                             [&] { d.push_back(ocultar); },
                         });
  return d;
}

DibujoLista ListaConsulta::CmdCancelar_Click() {
  // Cancelling clears the answer and drops both collections, so the caller sees none.
  ValorDevuelto = QString();
  CmpsDevueltos.reset();
  Valores.reset();
  return {{MuestraLista::Ocultar, 0, {}, false}};
}

void ListaConsulta::CmdTodos_Click() {
  vb::EjecutarSaltando({[&] { modelo_->InvertirMarcas(); }});
}

void ListaConsulta::CmdNuevo_Click() {
  vb::EjecutarSaltando({[&] {
    const QString tabla = vb::Trim(mTabla);
    const auto es = [&](const char* nombre) {
      return vb::Iguales(tabla, QString::fromLatin1(nombre));
    };
    // Any other table runs SHELL:V_TA_TABLAS with the table's name as its parameter.
    QString programa = QStringLiteral("SHELL:V_TA_TABLAS");
    QString parametros = mTabla;
    if (es("VT_CLIENTES")) {
      programa = QStringLiteral("SHELL:V_MA_CLIENTES");
      parametros = QStringLiteral("1");
    } else if (es("VT_PROVEEDORES")) {
      programa = QStringLiteral("SHELL:V_MA_CLIENTES");
      parametros = QStringLiteral("0");
    } else if (es("V_TA_Tecnicos")) {
      programa = QStringLiteral("SHELL:V_TA_Tecnicos");
      parametros.clear();
    } else if (es("V_TA_VENDEDORES")) {
      programa = QStringLiteral("SHELL:V_TA_VENDEDORES");
      parametros.clear();
    } else if (es("V_MA_ARTICULOS") || es("VT_MA_ARTICULOS")) {
      programa = QStringLiteral("SHELL:V_MA_ARTICULOS");
      parametros.clear();
    }
    long proceso = 0;
    ModGlobal::MenuExes(programa, parametros, proceso);
  }});
}

bool ListaConsulta::Form_KeyDown(int KeyCode, int /*Shift*/) {
  // F12 is handled only on article lists; the true result tells the window that the key was used.
  if (KeyCode != ui::vbKeyF12 || !mEsArticulos) return false;
  vb::EjecutarSaltando({[&] { InformarFaltante(); }});
  return true;
}

void ListaConsulta::InformarFaltante() {
  const int fila = FilaSeleccionada();
  if (fila < 0) return;  // an empty list has no article to report
  const QString id = ValorDeFila(fila, IndiceColumna(QStringLiteral("idarticulo")), QString());
  const QString desc = ValorDeFila(fila, IndiceColumna(QStringLiteral("Descripcion")), QString());
  if (ui::MsgBox(QStringLiteral("Desea informar el articulo ") + vb::Trim(id) + u' ' +
                     vb::Trim(desc) + QStringLiteral("\r\ncomo un faltante de stock?"),
                 ui::vbYesNo + ui::vbQuestion, QStringLiteral("Atención!")) != ui::vbYes)
    return;
  // Each value has its quotes doubled before it goes into the statement, and the id is shaped by
  // TextoMostrar with 25.
  QString sentencia =
      QStringLiteral(
          "INSERT INTO V_MV_FALTANTES (FechaHora,IdArticulo,Descripcion,Usuario) values('") +
      ado::lexico::DoblarComillas(vb::Variant(vb::Now()).ToString()) + QStringLiteral("','") +
      ado::lexico::DoblarComillas(tarnelo::gUtil().TextoMostrar(id, 25)) + QStringLiteral("','") +
      ado::lexico::DoblarComillas(vb::Trim(desc)) + QStringLiteral("','") +
      ado::lexico::DoblarComillas(gDB_Dll().gUsuario) + QStringLiteral("')");
  long afectados = 0;
  gDB_Dll().EjecutaConsultaSQL(sentencia, afectados);
}

void ListaConsulta::Form_Unload() {
  try {
    // The next load uses the default connection unless UsarUDBC is set again.
    UsarUDBC = false;
    // Widths are saved only when GrabarCfg is set.
    if (GrabarCfg) {
      std::vector<double> anchos;
      for (const auto& c : modelo_->Columnas()) anchos.push_back(c.Ancho);
      GrabarAnchos(RutaAnchos(), mTabla, anchos);
    }
    modelo_->LimpiarFilas();
  } catch (const vb::Error& e) {
    vb::Err().Establecer(e);
    ui::MsgBox(e.Description(), ui::vbOKOnly + ui::vbCritical, QStringLiteral("Aviso al Operador"));
  }
}

}  // namespace lookup
