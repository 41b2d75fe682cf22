#pragma once
// The maker's INI object (gIni): reads the suite's shared INI files.

#include <QString>

namespace tarnelo {

class Ini {
 public:
  // The value of `clave` in section `seccion` of the INI file `archivo`, trimmed (and without
  // one pair of enclosing quotes); `defecto` when the file, the section or the key is missing.
  // A file named without a folder lies in the program folder; its name, the section and the key
  // match without regard to letter case. Lines starting with ";" are comments. The file is read
  // as Windows-1252, as vb::LeerArchivoCompartido reads a file: a file it refuses (not a regular
  // file, too large, unreadable) gives `defecto` too, and a line on standard error that says why.
  QString LeerIni(const QString& archivo, const QString& seccion, const QString& clave,
                  const QString& defecto) const;

  // Where LeerIni looks for `archivo`: the regular file whose name matches without regard to case;
  // failing one, whatever else stands under such a name (for the reader to refuse, saying why);
  // "" when there is nothing.
  static QString UbicarArchivo(const QString& archivo);
};

}  // namespace tarnelo
