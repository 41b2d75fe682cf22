#pragma once
// The operator on screen: Qt dialogs that look and answer like the platform's own prompts.

#include <QStringList>

#include "platform/ui/Operador.h"

namespace ui {

class OperadorQt : public Operador {
 public:
  int MsgBox(const QString& texto, int botones, const QString& titulo) override;
  QString InputBox(const QString& texto, const QString& titulo, const QString& defecto) override;
  QString AbrirArchivo(const QString& titulo, const QString& filtro, bool* cancelado) override;
  int MostrarModal(QDialog& dialogo) override;
  void DoEvents() override;
  [[noreturn]] void End() override;
};

// A file-dialog filter written the platform's way ("Texto |*.TXT;*.CSV|Todos|*.*") as Qt name
// filters ("Texto (*.TXT *.txt *.CSV *.csv)"). Patterns also match in lower and upper case, since
// names written for a case-blind file system must still find their files here.
QStringList FiltrosQt(const QString& filtro);

}  // namespace ui
