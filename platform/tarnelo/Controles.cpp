/*
 * Reads and writes the form-designer properties DataField, Tag and Index as Qt dynamic properties,
 * which makes a control array a set of widgets sharing one objectName. Text is read and written
 * through a chain of qobject_cast tests, one per supported widget class. Controles builds on these
 * helpers to clear part of an array, find an element by its DataField, and move focus with Enter,
 * Up and Down.
 */
#include "platform/tarnelo/Controles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVariant>

#include "platform/ui/Dimensiones.h"

namespace tarnelo {

QString DataField(const QWidget* control) {
  return control ? control->property("DataField").toString() : QString();
}
QString Tag(const QWidget* control) {
  return control ? control->property("Tag").toString() : QString();
}
void EstablecerDataField(QWidget* control, const QString& valor) {
  control->setProperty("DataField", valor);
}
void EstablecerTag(QWidget* control, const QString& valor) {
  control->setProperty("Tag", valor);
}
int Indice(const QWidget* control) {
  const QVariant v = control ? control->property("Index") : QVariant();
  // An unset property gives an invalid QVariant, which is what tells a control outside an array
  // (-1) from element 0.
  return v.isValid() ? v.toInt() : -1;
}
void EnArreglo(QWidget* control, const QString& nombre, int indice) {
  control->setObjectName(nombre);
  control->setProperty("Index", indice);
}

QString TextoControl(const QWidget* control) {
  // QPlainTextEdit and QTextEdit are unrelated classes, so each needs its own test; any other
  // widget gives "".
  if (auto* e = qobject_cast<const QLineEdit*>(control)) return e->text();
  if (auto* e = qobject_cast<const QPlainTextEdit*>(control)) return e->toPlainText();
  if (auto* e = qobject_cast<const QTextEdit*>(control)) return e->toPlainText();
  if (auto* e = qobject_cast<const QComboBox*>(control)) return e->currentText();
  if (auto* e = qobject_cast<const QLabel*>(control)) return e->text();
  if (auto* e = qobject_cast<const QAbstractButton*>(control)) return e->text();
  return {};
}

void EstablecerTextoControl(QWidget* control, const QString& texto) {
  if (auto* e = qobject_cast<QLineEdit*>(control)) return e->setText(texto);
  if (auto* e = qobject_cast<QPlainTextEdit*>(control)) return e->setPlainText(texto);
  if (auto* e = qobject_cast<QTextEdit*>(control)) return e->setPlainText(texto);
  if (auto* e = qobject_cast<QComboBox*>(control)) {
    if (e->isEditable()) return e->setEditText(texto);
    // A non-editable combo selects the matching item; when no item matches, findText gives -1 and
    // the selection is cleared.
    return e->setCurrentIndex(e->findText(texto));
  }
  if (auto* e = qobject_cast<QLabel*>(control)) return e->setText(texto);
  if (auto* e = qobject_cast<QAbstractButton*>(control)) return e->setText(texto);
}

void Controles::LimpiarControles(QWidget* formulario, int desde,
                                 const QString& nombreArreglo) const {
  if (!formulario) return;
  // findChildren searches the whole widget tree under the form, not just its direct children.
  for (QWidget* w : formulario->findChildren<QWidget*>()) {
    if (w->objectName().compare(nombreArreglo, Qt::CaseInsensitive) != 0) continue;
    // When desde is 0 or more, a widget without an Index (-1) is skipped as well.
    if (desde >= 0 && Indice(w) < desde) continue;
    EstablecerTextoControl(w, {});
  }
}

int Controles::IndiceControl(const QString& dataField, const std::vector<QWidget*>& arreglo) const {
  for (std::size_t i = 0; i < arreglo.size(); ++i)
    if (DataField(arreglo[i]).trimmed().compare(dataField.trimmed(), Qt::CaseInsensitive) == 0)
      return static_cast<int>(i);
  return -1;
}

bool Controles::EsTeclaNavegacion(int keyCode) const {
  return keyCode == ui::vbKeyReturn || keyCode == ui::vbKeyUp || keyCode == ui::vbKeyDown;
}

namespace {
bool AceptaFoco(const QWidget* w, const QWidget* ventana) {
  return w->window() == ventana && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
         w->isVisible() && !w->focusProxy();
}
}  // namespace

void Controles::MoverFoco(int keyCode) const {
  QWidget* actual = QApplication::focusWidget();
  if (!actual) return;
  const bool adelante = keyCode == ui::vbKeyReturn || keyCode == ui::vbKeyDown;
  if (!adelante && keyCode != ui::vbKeyUp) return;
  QWidget* w = actual;
  do {
    w = adelante ? w->nextInFocusChain() : w->previousInFocusChain();
    if (AceptaFoco(w, actual->window())) {
      w->setFocus(adelante ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return;
    }
  } while (w != actual);
}

QString Controles::SeparadorDecimal() const {
  // Taken from the default QLocale, which is the system locale unless the application has set
  // another.
  return QLocale().decimalPoint();
}

void Controles::RecibirFoco(QWidget* box, const QString&) const {
  // Only line edits react; the second parameter is ignored.
  if (auto* e = qobject_cast<QLineEdit*>(box)) e->selectAll();
}

}  // namespace tarnelo
