#pragma once
// The record of the query-mask file consultas.zrk, shared with the suite's other programs: fixed
// records of 1202 bytes in Windows-1252, text fields left-aligned and blank-padded, each record
// ended by CR LF (so the file also reads as lines of 1200 characters).

#include <QByteArray>
#include <QString>

namespace ModGlobal {

struct TipoMascaraConsulta {
  QString Titulo;  // caption of the entity
  QString Tabla;   // table or view: the key masks are found by
  QString Campos;  // "|COL1|COL2|"
  QString Filtro;  // a condition without WHERE; blank for none
};

inline constexpr int kLargoTitulo = 100;
inline constexpr int kLargoTabla = 100;
inline constexpr int kLargoCampos = 500;
inline constexpr int kLargoFiltro = 500;
inline constexpr int kLargoMascara = 1202;

// The 1202 bytes of one record: each text cut or blank-padded to its width, then CR LF.
QByteArray RegistroMascara(const TipoMascaraConsulta& m);
// The fields of a record as written (padding kept); missing bytes read as blanks.
TipoMascaraConsulta MascaraDeRegistro(const QByteArray& registro);

}  // namespace ModGlobal
