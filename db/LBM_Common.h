#pragma once
// The registered connections: BASES.TXT beside the program, one line per connection with five
// comma-separated fields (key, database, login, encoded password, server). Other programs of the
// suite read and write the same file, so it stays Windows-1252 with CR LF line ends, and it is
// read the way their sequential-file reader reads it.

#include <QByteArray>
#include <QString>
#include <array>
#include <functional>

#include "platform/vb/Error.h"

namespace LBM_Common {

// The path the writer appends to: blank until the first write, which sets it to the program
// folder's BASES.TXT for the rest of the run.
QString& gRutaBases();
// The port written in the server field's suffix; nothing in this program sets it.
QString& gPuertoBase();

// The program folder's BASES.TXT.
QString RutaBasesPrograma();

// Appends one connection. The password is stored encoded, never in clear. Oracle connections get
// "#" in front of the server; a full server name or a port adds a suffix to the server field.
// Raises the file's errors: 76 when its folder is missing, 75 with a description that names the
// file and says what is wrong with it (a link, a FIFO, a folder, its permissions).
void RegistrarBase(const QString& clave, const QString& base, const QString& login,
                   const QString& password, const QString& servidor,
                   const QString& servidorCompleto, bool oracle);

// True when something is there (a link is followed); the reader then reads it or says why not.
bool ExisteArchivo(const QString& ruta);

// One record of the file: key, database, login, password (as stored), server.
using RegistroBase = std::array<QString, 5>;

// No field of a connection comes near this many characters (the longest, a server given as the
// embedded engine's folder, is a path): a longer item makes its record malformed.
inline constexpr qsizetype kLargoMaximoCampo = 16384;
// The error of a malformed record (the runtime's "Longitud de registro incorrecta").
inline constexpr long kRegistroMalFormado = 59;

// The sequential reading of the file: an item ends at a comma or at a line end (CR LF, LF or
// CR), blanks before an item are skipped, and an item that begins with a double quote runs to the
// next double quote (commas and line ends included); what follows the closing quote up to the
// next comma or line end is passed over.
class LectorBases {
 public:
  // Reads the whole file; raises 53 when it is missing, 75 when it cannot be read, its
  // description naming the file and what is wrong with it.
  explicit LectorBases(const QString& ruta);
  // The text itself, as the file holds it (Windows-1252), for tests.
  static LectorBases DesdeTexto(const QString& texto);

  bool FinArchivo() const { return pos_ >= bytes_.size(); }
  // The next item; raises 62 when the end of the file was already reached. An item longer than
  // kLargoMaximoCampo is passed over with the rest of its line, and raises kRegistroMalFormado
  // with a description that names the file and the line: the reading goes on at the next line.
  QString LeerElemento();
  // The next five items into `campos`, one after the other: when the file ends before the fifth
  // (error 62), the items already read stay in their places and the others keep what they held;
  // a malformed record (kRegistroMalFormado) leaves all five empty.
  void LeerRegistro(RegistroBase& campos);

 private:
  LectorBases() = default;
  [[noreturn]] void RechazarRegistro(qsizetype inicioElemento);
  QString ruta_;
  QByteArray bytes_;
  qsizetype pos_ = 0;
};

// How the readers of the access dialog report a failure: the error, the buttons and the routine,
// returning the operator's answer (4 repeat, 5 go on, anything else leave). The application's
// core binds its own error report here; until then the utility library's error dialog answers.
using ReporteErrorBases = std::function<int(const vb::Error&, int botones, const QString& rutina)>;
ReporteErrorBases EstablecerReporteErrorBases(ReporteErrorBases reporte);
int ReportarErrorBases(const vb::Error& error, int botones, const QString& rutina);

}  // namespace LBM_Common
