/*
 * Makes a combo box run its handler only on the operator's picks. The line edit's editingFinished
 * and returnPressed links to the combo box are cut, a key filter swallows the page keys, and
 * QComboBox::activated, which Qt emits only for user choices, calls the handler in the context
 * object.
 */
#include "platform/ui/EleccionLista.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace ui {

namespace {

// Keeps PageUp and PageDown from the combo box it watches.
class SinTeclasDePagina : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    const int tecla = static_cast<const QKeyEvent*>(e)->key();
    // Returning true swallows PageUp and PageDown; all other events and keys go on to the combo
    // box.
    return tecla == Qt::Key_PageUp || tecla == Qt::Key_PageDown;
  }
};

}  // namespace

void AlElegir(QComboBox* lista, QObject* contexto, std::function<void()> alElegir) {
  if (QLineEdit* texto = lista->lineEdit()) {
    QObject::disconnect(texto, &QLineEdit::editingFinished, lista, nullptr);
    QObject::disconnect(texto, &QLineEdit::returnPressed, lista, nullptr);
  }
  lista->installEventFilter(new SinTeclasDePagina(lista));
  QObject::connect(lista, &QComboBox::activated, contexto, [f = std::move(alElegir)](int) { f(); });
}

}  // namespace ui
