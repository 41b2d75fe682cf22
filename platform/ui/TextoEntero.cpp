/*
 * Helps the operator read text cut off by its widget. Event filters owned by the widget show the
 * whole text as a tooltip when it does not fit, keep an unfocused line edit showing its start, and
 * widen a combo box's drop-down list to its longest item. Filtro wraps a lambda as an event
 * filter, and TextoCabe measures a line edit's text against its content area.
 */
#include "platform/ui/TextoEntero.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QHelpEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>
#include <algorithm>
#include <functional>

namespace ui {
namespace {

// QLineEdit keeps this margin on each side of its text area.
constexpr int kMargenCaja = 2;

class Filtro : public QObject {
 public:
  Filtro(QObject* padre, std::function<bool(QEvent*)> f) : QObject(padre), f_(std::move(f)) {}
  // When the lambda returns true the event is swallowed; false lets it through to the widget.
  bool eventFilter(QObject*, QEvent* e) override { return f_(e); }

 private:
  std::function<bool(QEvent*)> f_;
};

int AnchoTexto(const QWidget& w, const QString& texto) {
  return w.fontMetrics().horizontalAdvance(texto);
}

}  // namespace

bool TextoCabe(const QLineEdit& caja) {
  QStyleOptionFrame op;
  op.initFrom(&caja);
  op.rect = caja.contentsRect();
  // The content rectangle comes from the style, using the frame width the box uses (none without a
  // frame), less the text margins set on the box.
  op.lineWidth =
      caja.hasFrame() ? caja.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &op, &caja) : 0;
  op.midLineWidth = 0;
  op.state |= QStyle::State_Sunken;
  const QRect area = caja.style()
                         ->subElementRect(QStyle::SE_LineEditContents, &op, &caja)
                         .marginsRemoved(caja.textMargins());
  // One pixel more for the cursor after the last character.
  return AnchoTexto(caja, caja.displayText()) + 1 <= area.width() - 2 * kMargenCaja;
}

void MostrarTextoEntero(QLineEdit* caja) {
  caja->installEventFilter(new Filtro(caja, [caja](QEvent* e) {
    if (e->type() == QEvent::Paint) {
      // Not being edited, the box shows its value from the first character (the table part
      // of "TABLE.column"), whatever left its cursor at the end.
      if (!caja->hasFocus() && caja->cursorPosition() != 0) caja->setCursorPosition(0);
      // Paint events always go on to the box; the filter only moves the cursor first.
      return false;
    }
    // A tooltip is replaced only when the text is cut off; otherwise the box handles the event as
    // usual.
    if (e->type() != QEvent::ToolTip || TextoCabe(*caja)) return false;
    const auto* ayuda = static_cast<QHelpEvent*>(e);
    QToolTip::showText(ayuda->globalPos(), caja->displayText(), caja, caja->rect());
    return true;
  }));
}

void MostrarTextoEntero(QComboBox* lista) {
  if (QLineEdit* texto = lista->lineEdit()) MostrarTextoEntero(texto);
  QAbstractItemView* vista = lista->view();
  const auto ajustar = [lista, vista] {
    int ancho = 0;
    for (int i = 0; i < lista->count(); ++i)
      ancho = std::max(ancho, AnchoTexto(*vista, lista->itemText(i)));
    // The item's own margins, the list's frame and room for its scroll bar.
    ancho += 4 * vista->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) +
             2 * vista->frameWidth() + vista->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
    // The minimum width only ever grows, so removing items never narrows the list.
    if (ancho > vista->minimumWidth()) vista->setMinimumWidth(ancho);
  };
  // Recomputed when rows are inserted or the model is reset.
  QObject::connect(lista->model(), &QAbstractItemModel::rowsInserted, lista, ajustar);
  QObject::connect(lista->model(), &QAbstractItemModel::modelReset, lista, ajustar);
  MostrarTextoEntero(vista);
}

void MostrarTextoEntero(QAbstractItemView* vista) {
  QWidget* area = vista->viewport();
  area->installEventFilter(new Filtro(vista, [vista, area](QEvent* e) {
    if (e->type() != QEvent::ToolTip) return false;
    const auto* ayuda = static_cast<QHelpEvent*>(e);
    const QModelIndex i = vista->indexAt(ayuda->pos());
    // Items that carry their own tooltip keep it.
    if (!i.isValid() || i.data(Qt::ToolTipRole).isValid()) return false;
    const QString texto = i.data(Qt::DisplayRole).toString();
    const QRect celda = vista->visualRect(i);
    // Text no wider than the cell less 2·kMargenCaja + 4 pixels counts as fitting and leaves the
    // event to the view.
    if (AnchoTexto(*vista, texto) + 2 * kMargenCaja + 4 <= celda.width()) return false;
    QToolTip::showText(ayuda->globalPos(), texto, area, celda);
    return true;
  }));
}

}  // namespace ui
