#pragma once
// The one rule for a name typed or stored by someone that becomes part of a file's name.

#include <QChar>
#include <QStringView>

namespace vb {

// A character no file name may hold: a control character, or one that leads into another
// folder or that Windows refuses ("/\:*?"<>|"), so that the name works on every system the
// suite's files travel to.
inline bool ProhibidoEnNombreDeArchivo(QChar c) {
  return c.unicode() < 32 || QStringView(u"/\\:*?\"<>|").contains(c);
}

}  // namespace vb
