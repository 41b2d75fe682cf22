#pragma once
// The operator's pick in a drop-down list whose text is only shown, never typed into. A pick is:
// - a click on an item of its open list, or Enter there on the item it highlights;
// - Up or Down on the closed list, moving it to the next or previous item;
// - a wheel turn over the list, which moves it the same way, as the desktop's combo boxes do.
// Nothing else is:
// - not a page key: Qt's combo box takes PageUp and PageDown on the closed list as one more arrow
//   step and reports it; here they never reach it (in its open list they move the highlight
//   only);
// - not the end of editing of its text box: Qt's editable combo box reports the item its text
//   names, in another case, as activated when the list loses the focus, its window is deactivated
//   or Return is pressed;
// - not the open list closed without a choice (Escape, F4, Alt+Down, a click outside it);
// - not a change of item made by the program.

#include <functional>

class QComboBox;
class QObject;

namespace ui {

// `alElegir` runs, in `contexto`, on every pick in `lista` and on nothing else. `lista` takes no
// typing: its text box is taken for a display, whose end of editing means nothing. The page keys
// pressed on the closed list are kept from it by a key filter; a filter the caller installs on
// the list after this call runs before that one (Qt runs the last installed first), so it still
// sees them and may give them a use of its own.
void AlElegir(QComboBox* lista, QObject* contexto, std::function<void()> alElegir);

}  // namespace ui
