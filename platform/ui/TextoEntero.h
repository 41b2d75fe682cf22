#pragma once
// What a box or list too narrow for its value still lets the operator read: pointing at it shows
// the whole value (tooltip), a value the program puts in a box shows from its start, and a
// drop-down list is as wide as its widest item.

class QAbstractItemView;
class QComboBox;
class QLineEdit;

namespace ui {

// Whether the box's whole text fits its visible text area.
bool TextoCabe(const QLineEdit& caja);

// A box: pointed at while its text does not fit, it shows the text (otherwise its own tooltip);
// a text set while the box has no focus shows from its first character.
void MostrarTextoEntero(QLineEdit* caja);
// A list with a text part: that part as a box above; its drop-down as wide as its widest item.
void MostrarTextoEntero(QComboBox* lista);
// A grid or list view: pointed at, a cell whose text does not fit shows it.
void MostrarTextoEntero(QAbstractItemView* vista);

}  // namespace ui
