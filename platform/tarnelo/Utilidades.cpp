/*
 * Implements the utility object's services over the vb runtime: path and text clean-up, reading
 * money and integers out of free text, error dialogs and a reversible credential encoding.
 * TextoAEntero rounds what TextoAMoneda parsed, and TextoMostrar builds on ValorCampo. Both
 * DialogoError overloads share one message builder. Codificar and Decodificar must keep the same
 * shift, step and marker to stay inverse.
 */
#include "platform/tarnelo/Utilidades.h"

#include <QStringDecoder>
#include <limits>

#include "platform/vb/Texto.h"

namespace tarnelo {

QString Utilidades::RutaConBarra(const QString& carpeta) const {
  if (carpeta.isEmpty()) return carpeta;
  QString ruta = carpeta;
  // The backslash goes first so that "datos\" becomes "datos/", not "datos\/"; "datos/" stays as
  // it is.
  if (ruta.endsWith(QLatin1Char('\\'))) ruta.chop(1);
  if (!ruta.endsWith(QLatin1Char('/'))) ruta += QLatin1Char('/');
  return ruta;
}

bool Utilidades::EsVacio(const QString& texto) const {
  for (const QChar c : texto)
    if (c != u' ' && c.unicode() != 0 && c.unicode() != 255) return false;
  return true;
}

QString Utilidades::ValorCampo(const vb::Variant& valor) const {
  if (valor.IsNull() || valor.IsEmpty()) return {};
  return valor.ToString();
}

QString Utilidades::QuitarCaracteres(const QString& texto, const QString& car1, const QString& car2,
                                     const QString& car3) const {
  QString resultado = texto;
  for (const QString* c : {&car1, &car2, &car3}) {
    if (!c->isEmpty()) resultado.remove(*c, Qt::CaseSensitive);
  }
  return resultado;
}

QString Utilidades::Reemplazar(const QString& texto, const QString& buscar,
                               const QString& poneEn) const {
  return vb::Replace(texto, buscar, poneEn);
}

vb::Moneda Utilidades::TextoAMoneda(const QString& texto) const {
  QString t = texto.trimmed();
  bool negativo = false;
  bool signo = false;
  if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) {
    negativo = t.front() == QLatin1Char('-');
    signo = true;
    t = t.mid(1).trimmed();
  } else if (t.endsWith(QLatin1Char('-')) || t.endsWith(QLatin1Char('+'))) {
    negativo = t.back() == QLatin1Char('-');
    signo = true;
    t.chop(1);
    t = t.trimmed();
  }
  // A second sign at either end, as in "--5" or "-5-", makes the text invalid and gives 0.
  if (signo && (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+')) ||
                t.endsWith(QLatin1Char('-')) || t.endsWith(QLatin1Char('+')))) {
    return {};
  }

  bool hayDigito = false;
  for (QChar c : t) {
    if (c.isDigit() && c.unicode() < 128) {
      hayDigito = true;
    } else if (c != QLatin1Char(',') && c != QLatin1Char('.')) {
      return {};
    }
  }
  if (!hayDigito) return {};

  const qsizetype ultimaComa = t.lastIndexOf(QLatin1Char(','));
  const qsizetype ultimoPunto = t.lastIndexOf(QLatin1Char('.'));
  QChar decimal;
  // Worked cases: in "1.234,56" the comma comes last, so it is the decimal point. "1,234,567"
  // repeats its only separator, so none is decimal. With both present, a repeated decimal
  // character, as in "1,2.3,4", gives 0.
  if (ultimaComa >= 0 && ultimoPunto >= 0) {
    decimal = ultimaComa > ultimoPunto ? QLatin1Char(',') : QLatin1Char('.');
    if (t.count(decimal) > 1) return {};
  } else if (ultimaComa >= 0 || ultimoPunto >= 0) {
    const QChar unico = ultimaComa >= 0 ? QLatin1Char(',') : QLatin1Char('.');
    if (t.count(unico) == 1) decimal = unico;
  }
  QString entera = t;
  QString fraccion;
  if (!decimal.isNull()) {
    const qsizetype p = t.lastIndexOf(decimal);
    entera = t.left(p);
    fraccion = t.mid(p + 1);
  }
  entera.remove(QLatin1Char(',')).remove(QLatin1Char('.'));

  // Whole units, then four decimals, then half to even on whatever follows.
  constexpr std::int64_t maximo = std::numeric_limits<std::int64_t>::max();
  std::int64_t escalado = 0;
  // Raises overflow before the value could pass the 64-bit maximum: (maximo - digito) / 10 is the
  // largest value that still fits after one more digit is shifted in.
  auto agregar = [&](int digito) {
    if (escalado > (maximo - digito) / 10) vb::Raise(vb::err::Desbordamiento);
    escalado = escalado * 10 + digito;
  };
  for (QChar c : entera) agregar(c.digitValue());
  // The fraction is padded or cut to four digits: "12,5" becomes 125000 ten-thousandths.
  for (int i = 0; i < 4; ++i) agregar(i < fraccion.size() ? fraccion[i].digitValue() : 0);
  if (fraccion.size() > 4) {
    const int siguiente = fraccion[4].digitValue();
    bool restoMasAllaDeLaMitad = false;
    for (qsizetype i = 5; i < fraccion.size(); ++i) {
      if (fraccion[i] != QLatin1Char('0')) restoMasAllaDeLaMitad = true;
    }
    // Half to even on the fifth digit: "0,00005" stays 0. "0,00015" goes up to 2 because 1 is odd.
    // "0,000051" goes up because something non-zero follows the 5.
    if (siguiente > 5 || (siguiente == 5 && (restoMasAllaDeLaMitad || escalado % 2 != 0))) {
      if (escalado == maximo) vb::Raise(vb::err::Desbordamiento);
      ++escalado;
    }
  }
  return vb::Moneda{negativo ? -escalado : escalado};
}

std::int32_t Utilidades::TextoAEntero(const QString& texto) const {
  const std::int64_t escalado = TextoAMoneda(texto).escalado;
  // Division truncates toward zero and the remainder keeps the sign, so each sign rounds
  // separately: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2 and -2.7 gives -3.
  std::int64_t entero = escalado / 10000;
  const std::int64_t resto = escalado % 10000;  // same sign as escalado
  if (resto > 5000 || (resto == 5000 && entero % 2 != 0)) ++entero;
  if (resto < -5000 || (resto == -5000 && entero % 2 != 0)) --entero;
  // Checked after rounding, since "2147483647,5" rounds up past the Long range and must raise.
  if (entero > std::numeric_limits<std::int32_t>::max() ||
      entero < std::numeric_limits<std::int32_t>::min()) {
    vb::Raise(vb::err::Desbordamiento);
  }
  return static_cast<std::int32_t>(entero);
}

int Utilidades::ContarPalabras(const QString& texto) const {
  int palabras = 0;
  bool enPalabra = false;
  for (QChar c : texto) {
    const bool separador = c.isSpace();
    if (!separador && !enPalabra) ++palabras;
    enPalabra = !separador;
  }
  return palabras;
}

QString Utilidades::LimpiarTexto(const QString& texto, int largo) const {
  QString limpio = texto;
  // Done before the per-character pass so that a CR LF yields one blank, not two.
  limpio.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  for (QChar& c : limpio) {
    if (c.unicode() < 32 || c.unicode() == 127) c = QLatin1Char(' ');
  }
  // Trimming comes before the cut so that blanks left by the replacements do not use up the
  // length.
  limpio = vb::Trim(limpio);
  if (largo >= 0 && limpio.size() > largo) limpio.truncate(largo);
  return limpio;
}

QString Utilidades::TextoMostrar(const vb::Variant& valor, int largo) const {
  QString texto = ValorCampo(valor);
  if (largo >= 0 && texto.size() > largo) texto.truncate(largo);
  return texto;
}

namespace {
int MostrarError(long numero, const QString& descripcion, const QString& origen, int botones,
                 const QString& rutina) {
  if (numero == 0) return 0;
  QString texto =
      rutina.isEmpty()
          ? QStringLiteral("Se produjo el error %1.").arg(numero)
          : QStringLiteral("Se produjo el error %1 en la rutina %2.").arg(numero).arg(rutina);
  texto += QLatin1Char('\n') + descripcion;
  if (!origen.isEmpty()) texto += QStringLiteral("\nOrigen: ") + origen;
  return ui::MsgBox(texto, botones);
}
}  // namespace

int Utilidades::DialogoError(const vb::ErrObject& error, int botones, const QString& rutina) const {
  return MostrarError(error.Number, error.Description, error.Source, botones, rutina);
}

int Utilidades::DialogoError(const vb::Error& error, int botones, const QString& rutina) const {
  return MostrarError(error.Number(), error.Description(), error.Source(), botones, rutina);
}

namespace {
// Each byte is shifted by an amount that changes with its position, so that repeated characters
// do not show as repeated pairs; then written in hexadecimal.
constexpr int kDesplazamiento = 0x5A;
constexpr int kPaso = 7;
// Marks what Codificar wrote: a login typed by hand into an INI file that happens to be
// hexadecimal ("ABCD", "7788") is then no encoded value and comes back as written.
constexpr char16_t kMarca = u'~';
}  // namespace

// Works on the UTF-8 bytes, so any character round-trips. Byte i is shifted by kDesplazamiento
// plus kPaso times i, modulo 256, so position 2 moves 14 further than position 0. Upper-case hex
// is what Decodificar accepts.
QString Utilidades::Codificar(const QString& texto) const {
  const QByteArray bytes = texto.toUtf8();
  QByteArray cifrado(bytes.size(), '\0');
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const int b = static_cast<unsigned char>(bytes[i]);
    cifrado[i] = static_cast<char>((b + kDesplazamiento + kPaso * i) & 0xFF);
  }
  return QChar(kMarca) + QString::fromLatin1(cifrado.toHex().toUpper());
}

QString Utilidades::Decodificar(const QString& texto) const {
  // Anything Codificar could not have written comes back unchanged: no marker, an odd number of
  // digits, lower-case or non-hex digits, or bytes that are not valid UTF-8 once unshifted.
  if (!texto.startsWith(kMarca)) return texto;
  const QString cifras = texto.mid(1);
  if (cifras.size() % 2 != 0) return texto;
  for (QChar c : cifras) {
    const char16_t u = c.unicode();
    const bool hex = (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F');
    if (!hex) return texto;
  }
  const QByteArray cifrado = QByteArray::fromHex(cifras.toLatin1());
  QByteArray bytes(cifrado.size(), '\0');
  for (qsizetype i = 0; i < cifrado.size(); ++i) {
    const int b = static_cast<unsigned char>(cifrado[i]);
    bytes[i] = static_cast<char>((b - kDesplazamiento - kPaso * i) & 0xFF);
  }
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString resultado = utf8.decode(bytes);
  if (utf8.hasError()) return texto;
  return resultado;
}

}  // namespace tarnelo
