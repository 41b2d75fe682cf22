#pragma once
// The maker's control utilities (gControles): what the windows of the suite do with arrays of
// boxes. A control array is a vector of widgets sharing one objectName, each carrying its index
// in the property "Index"; a box names the column it edits in the property "DataField" and its
// lookup marker in "Tag" (the properties a form designer gave each control).

#include <QString>
#include <vector>

class QWidget;

namespace tarnelo {

// The designer's properties of a control.
QString DataField(const QWidget* control);
QString Tag(const QWidget* control);
void EstablecerDataField(QWidget* control, const QString& valor);
void EstablecerTag(QWidget* control, const QString& valor);
int Indice(const QWidget* control);  // -1 outside an array
// Makes `control` element `indice` of the array `nombre`.
void EnArreglo(QWidget* control, const QString& nombre, int indice);
// The text of a box (line edit, plain or rich text box, combo box, label, button); "" otherwise.
QString TextoControl(const QWidget* control);
void EstablecerTextoControl(QWidget* control, const QString& texto);

class Controles {
 public:
  // Empties the boxes of the array named `nombreArreglo` (letter case ignored) inside
  // `formulario`, from index `desde` on (all when negative).
  void LimpiarControles(QWidget* formulario, int desde, const QString& nombreArreglo) const;
  // The index of the element whose DataField equals `dataField` (case ignored, trimmed); -1 when
  // no element bears it.
  int IndiceControl(const QString& dataField, const std::vector<QWidget*>& arreglo) const;
  // Keys that move the focus between boxes: Enter, Up and Down.
  bool EsTeclaNavegacion(int keyCode) const;
  // Moves the focus from the focused widget as the key asks: Enter and Down to the next control
  // in the tab order, Up to the previous one. Other keys do nothing.
  void MoverFoco(int keyCode) const;
  // The decimal separator of the user's locale.
  QString SeparadorDecimal() const;
  // A box receiving the focus selects its text, so that typing replaces it.
  void RecibirFoco(QWidget* box, const QString& relleno) const;
};

}  // namespace tarnelo
