#pragma once
// The runtime's text functions with the semantics the suite's code was written against.
// Comparisons that "ignore case" fold case the Unicode way ("Numérico" equals "NUMÉRICO"), one
// character for one, so positions found in the folded text are positions in the text ("ß" stays
// one letter and does not equal "ss"; accents are letters, not case). UCase and LCase keep the
// length the same way. Text order is that of the folded characters' code points.

#include <QString>
#include <cstdint>

namespace vb {

enum class Comparar { Binario = 0, Texto = 1 };

// Blanks (U+0020) only; a tab or a line break stays.
QString Trim(const QString& s);
QString LTrim(const QString& s);
QString RTrim(const QString& s);
QString UCase(const QString& s);
QString LCase(const QString& s);
QString Left(const QString& s, int n);
QString Right(const QString& s, int n);
QString Mid(const QString& s, int inicio, int largo = -1);  // inicio counts from 1
QString Space(int n);
QString Chr(int codigo);    // a code of Windows-1252 (0..255)
int Asc(const QString& s);  // the Windows-1252 code of the first character

// Position from 1 of `buscado` in `texto` from `inicio`, 0 when absent. Text comparison by default.
int InStr(int inicio, const QString& texto, const QString& buscado, Comparar c = Comparar::Texto);
int InStr(const QString& texto, const QString& buscado, Comparar c = Comparar::Texto);
QString Replace(const QString& texto, const QString& buscado, const QString& nuevo,
                Comparar c = Comparar::Texto);
// -1, 0 or 1.
int StrComp(const QString& a, const QString& b, Comparar c = Comparar::Texto);
bool Iguales(const QString& a, const QString& b);  // StrComp(a, b, Texto) == 0
// The text as text comparisons see it: Iguales(a, b) exactly when Plegado(a) == Plegado(b), so
// that a set of folded texts finds repeats in one pass.
QString Plegado(const QString& s);
bool Like(const QString& texto, const QString& patron);  // * ? # [..] [!..], case ignored

// The leading number of a text: blanks are skipped anywhere, "." is the only decimal point,
// "&H"/"&O" prefixes read hexadecimal and octal; no number gives 0.
double Val(const QString& s);

// Rounding conversions: banker's rounding (2.5 -> 2, 3.5 -> 4); overflow raises error 6.
std::int16_t CInt(double v);
std::int32_t CLng(double v);
bool IsNumeric(const QString& s);

}  // namespace vb
