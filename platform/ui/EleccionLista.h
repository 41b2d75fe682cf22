#pragma once
// The operator's pick in a drop-down list whose text is only shown, never typed into: a click on
// an item of its open list, or the arrows moving it to another item. Qt's editable combo box
// also reports an item as activated when its text box finishes an edit (the list loses the
// focus, its window is deactivated, Return) and the text names that item with another case; and
// its current item changes whenever the program sets it. Neither is a pick.

#include <functional>

class QComboBox;
class QObject;

namespace ui {

// `alElegir` runs, in `contexto`, on every pick in `lista` and on nothing else. `lista` takes no
// typing: its text box is taken for a display, whose end of editing means nothing.
void AlElegir(QComboBox* lista, QObject* contexto, std::function<void()> alElegir);

}  // namespace ui
