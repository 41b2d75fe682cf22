#pragma once
// The maker's utility object (gUtil): text, path, value and error-dialog services that every part
// of the suite calls. Plain and stateless: classes that want their own simply hold one.

#include <QString>
#include <cstdint>

#include "platform/ui/Operador.h"
#include "platform/vb/Error.h"
#include "platform/vb/Variant.h"

class QWidget;

namespace tarnelo {

class Utilidades {
 public:
  // The folder ending in "/" (a trailing "\" becomes "/"); "" stays "".
  QString RutaConBarra(const QString& carpeta) const;

  // True when the text holds no value: empty, or blanks and the fill characters of a fixed
  // field never written (codes 0 and 255) only.
  bool EsVacio(const QString& texto) const;
  // A field's value as text, never Null: Null and Empty give "".
  QString ValorCampo(const vb::Variant& valor) const;

  // The text without any occurrence of the given characters; an empty one is left out.
  QString QuitarCaracteres(const QString& texto, const QString& car1, const QString& car2 = {},
                           const QString& car3 = {}) const;

  // Every occurrence of `buscar` replaced by `poneEn`, letter case ignored.
  QString Reemplazar(const QString& texto, const QString& buscar, const QString& poneEn) const;

  // The number written in a text, as money (four decimals, half to even beyond them).
  // Blanks around it are ignored; a sign may lead or trail ("-12", "12-"); "," and "." are both
  // understood: when both appear, the last one is the decimal point and the other groups
  // thousands; one of them appearing once is the decimal point, appearing more often it groups
  // thousands. Any other text gives 0. A number beyond the range of money raises error 6.
  vb::Moneda TextoAMoneda(const QString& texto) const;
  // The same number rounded half to even to a Long; beyond its range raises error 6.
  std::int32_t TextoAEntero(const QString& texto) const;

  // Words are runs of characters between white space.
  int ContarPalabras(const QString& texto) const;

  // The text on one line, fit to store in a column of `largo` characters: each line break
  // (CR LF counts as one) and control character becomes a blank, blanks at both ends go, and
  // the rest is cut to `largo` characters (a negative `largo` cuts nothing).
  QString LimpiarTexto(const QString& texto, int largo) const;

  // The text a value shows: Null and Empty show "", anything else its text, cut to `largo`
  // characters when `largo` is not negative.
  QString TextoMostrar(const vb::Variant& valor, int largo = -1) const;

  // Shows the error with the routine it happened in and returns the operator's answer
  // (4 repeat, 5 go on, anything else leave). An error number 0 shows nothing and answers 0.
  int DialogoError(const vb::ErrObject& error,
                   int botones = ui::vbAbortRetryIgnore + ui::vbCritical,
                   const QString& rutina = {}) const;
  int DialogoError(const vb::Error& error, int botones = ui::vbAbortRetryIgnore + ui::vbCritical,
                   const QString& rutina = {}) const;

  // Reversible encoding of a stored credential, so that it does not stand in a file in clear.
  // It is obfuscation, not protection: anyone with this code reads it back. The result is "~"
  // and then only the characters 0-9 and A-F (no comma, quote, blank or line break), so that it
  // fits a comma-separated line or an INI value and survives trimming. Decodificar gives back
  // unchanged any text that Codificar did not produce, hexadecimal or not.
  QString Codificar(const QString& texto) const;
  QString Decodificar(const QString& texto) const;
};

}  // namespace tarnelo
