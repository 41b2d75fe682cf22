#include "platform/ui/EleccionLista.h"

#include <QComboBox>
#include <QLineEdit>

namespace ui {

void AlElegir(QComboBox* lista, QObject* contexto, std::function<void()> alElegir) {
  if (QLineEdit* texto = lista->lineEdit()) {
    QObject::disconnect(texto, &QLineEdit::editingFinished, lista, nullptr);
    QObject::disconnect(texto, &QLineEdit::returnPressed, lista, nullptr);
  }
  QObject::connect(lista, &QComboBox::activated, contexto, [f = std::move(alElegir)](int) { f(); });
}

}  // namespace ui
