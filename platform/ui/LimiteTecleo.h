#pragma once
// A box's typing limit that limits typing only. Qt's own maximum length also cuts every text the
// program puts in the box, so that merely passing through a box would store a value shorter than
// the one shown before; this limit never touches a text set by the program.

class QLineEdit;

namespace ui {

// The operator may type or paste into `caja` up to `maximo` characters: an edit that would leave
// the box longer than the limit, and longer than it was, is refused whole. A text the program
// sets is shown whole, and the operator may shorten it. `maximo` 0 or less: no limit.
void LimitarTecleo(QLineEdit* caja, int maximo);

// The limit set on `caja`; 0 when it has none.
int LimiteTecleo(const QLineEdit* caja);

}  // namespace ui
