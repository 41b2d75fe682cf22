/*
 * Shows the platform's prompts with Qt dialogs parented to the active window, using Spanish
 * captions. MsgBox decodes the platform's button code into a button set, an icon and a default
 * button, and maps the clicked button back to its answer. InputBox and AbrirArchivo report
 * cancellation as an empty string, AbrirArchivo also through *cancelado. FiltrosQt converts the
 * platform's filter string for the file dialog.
 */
#include "platform/ui/OperadorQt.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace ui {
namespace {

// One button of a set: its UTF-8 caption and the answer MsgBox returns when it is clicked.
struct Boton {
  const char* texto;
  int respuesta;
};

// The platform's button sets, left to right; the default-button bits count in this order.
const std::vector<Boton>& BotonesDe(int botones) {
  static const std::vector<std::vector<Boton>> conjuntos = {
      {{"Aceptar", vbOK}},
      {{"Aceptar", vbOK}, {"Cancelar", vbCancel}},
      {{"Anular", vbAbort}, {"Reintentar", vbRetry}, {"Omitir", vbIgnore}},
      {{"Sí", vbYes}, {"No", vbNo}, {"Cancelar", vbCancel}},
      {{"Sí", vbYes}, {"No", vbNo}},
      {{"Reintentar", vbRetry}, {"Cancelar", vbCancel}},
  };
  // The low four bits pick the set, and any value past the six known sets falls back to OK alone.
  // Example: vbYesNo + vbQuestion = 36, and 36 & 15 = 4 gives Yes and No.
  const int conjunto = botones & 0x0F;
  return conjunto < static_cast<int>(conjuntos.size()) ? conjuntos[conjunto] : conjuntos[0];
}

QMessageBox::Icon IconoDe(int botones) {
  // Bits 4 to 6 hold the icon, and vbExclamation (48) shows as Qt's warning icon. A combined value
  // such as 80 matches no case and gets no icon.
  switch (botones & 0x70) {
    case vbCritical:
      return QMessageBox::Critical;
    case vbQuestion:
      return QMessageBox::Question;
    case vbExclamation:
      return QMessageBox::Warning;
    case vbInformation:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

}  // namespace

int OperadorQt::MsgBox(const QString& texto, int botones, const QString& titulo) {
  QMessageBox caja(QApplication::activeWindow());
  caja.setWindowTitle(titulo);
  caja.setTextFormat(Qt::PlainText);
  caja.setText(texto);
  caja.setIcon(IconoDe(botones));

  // Every button takes the same role, so that Qt neither reorders them nor guesses an escape
  // button: as on the platform, Escape and the close box only work when there is a Cancel (or a
  // lone OK) to stand for them.
  const auto& conjunto = BotonesDe(botones);
  std::vector<std::pair<QAbstractButton*, int>> respuestas;
  QPushButton* escape = nullptr;
  for (const Boton& b : conjunto) {
    QPushButton* boton = caja.addButton(QString::fromUtf8(b.texto), QMessageBox::ActionRole);
    respuestas.emplace_back(boton, b.respuesta);
    // Escape goes to Cancel when the set has one, or to OK when it stands alone; Yes/No and
    // Abort/Retry/Ignore get no escape button.
    if (b.respuesta == vbCancel || (conjunto.size() == 1 && b.respuesta == vbOK)) escape = boton;
  }
  if (escape) caja.setEscapeButton(escape);
  // Bits 8 and 9 give the default button's index: vbDefaultButton2 = 256 gives 1, the second
  // button. An index past the set, such as the third of OK/Cancel, falls back to the first button.
  int porDefecto = (botones & 0x300) >> 8;
  if (porDefecto >= static_cast<int>(respuestas.size())) porDefecto = 0;
  caja.setDefaultButton(static_cast<QPushButton*>(respuestas[porDefecto].first));

  caja.exec();
  for (const auto& [boton, respuesta] : respuestas) {
    if (caja.clickedButton() == boton) return respuesta;
  }
  // When clickedButton matches none of the set, the first button's answer is returned.
  return respuestas.front().second;
}

QString OperadorQt::InputBox(const QString& texto, const QString& titulo, const QString& defecto) {
  QInputDialog dialogo(QApplication::activeWindow());
  dialogo.setInputMode(QInputDialog::TextInput);
  dialogo.setWindowTitle(titulo);
  dialogo.setLabelText(texto);
  dialogo.setTextValue(defecto);
  dialogo.setOkButtonText(QStringLiteral("Aceptar"));
  dialogo.setCancelButtonText(QStringLiteral("Cancelar"));
  if (dialogo.exec() != QDialog::Accepted) return {};
  return dialogo.textValue();
}

QString OperadorQt::AbrirArchivo(const QString& titulo, const QString& filtro, bool* cancelado) {
  QFileDialog dialogo(QApplication::activeWindow(), titulo);
  dialogo.setAcceptMode(QFileDialog::AcceptOpen);
  dialogo.setFileMode(QFileDialog::ExistingFile);
  const QStringList filtros = FiltrosQt(filtro);
  if (!filtros.isEmpty()) dialogo.setNameFilters(filtros);
  dialogo.setLabelText(QFileDialog::LookIn, QStringLiteral("Buscar en:"));
  dialogo.setLabelText(QFileDialog::FileName, QStringLiteral("Nombre:"));
  dialogo.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo:"));
  dialogo.setLabelText(QFileDialog::Accept, QStringLiteral("Abrir"));
  dialogo.setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));

  // An accepted dialog with no file selected counts as cancelled.
  const bool elegido = dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty();
  if (cancelado) *cancelado = !elegido;
  return elegido ? dialogo.selectedFiles().constFirst() : QString();
}

int OperadorQt::MostrarModal(QDialog& dialogo) {
  return dialogo.exec();
}

void OperadorQt::DoEvents() {
  QCoreApplication::processEvents();
}

void OperadorQt::End() {
  // The platform's End stops at once: no window is closed and no handler runs. Whatever the
  // program wrote to the standard streams still reaches them.
  std::fflush(nullptr);
  // quick_exit skips static destructors and atexit handlers, so the flush above is what gets the
  // program's buffered output out.
  std::quick_exit(0);
}

QStringList FiltrosQt(const QString& filtro) {
  QStringList resultado;
  const QStringList partes = filtro.split(QLatin1Char('|'));
  for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
    QStringList patrones;
    for (const QString& p : partes[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      const QString patron = p.trimmed();
      if (patron.isEmpty()) continue;
      // Each pattern is added as written, in lower case and in upper case, without duplicates:
      // *.TXT adds *.txt, while *.* adds nothing more.
      for (const QString& variante : {patron, patron.toLower(), patron.toUpper()}) {
        if (!patrones.contains(variante)) patrones << variante;
      }
    }
    // A description whose patterns are all blank makes no filter.
    if (patrones.isEmpty()) continue;
    resultado << QStringLiteral("%1 (%2)").arg(partes[i].trimmed(),
                                               patrones.join(QLatin1Char(' ')));
  }
  return resultado;
}

}  // namespace ui
