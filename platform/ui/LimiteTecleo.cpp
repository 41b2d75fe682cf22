#include "platform/ui/LimiteTecleo.h"

#include <QLineEdit>
#include <QValidator>

namespace ui {
namespace {

class Limite : public QValidator {
 public:
  Limite(QLineEdit* caja, int maximo) : QValidator(caja), maximo_(maximo), anterior_(caja->text()) {
    // Every text the box takes (typed, or set by the program) is the length the next edit is
    // measured against: the box's own text is already the new one while an edit is validated.
    connect(caja, &QLineEdit::textChanged, this, [this](const QString& t) { anterior_ = t; });
  }

  State validate(QString& texto, int&) const override {
    return texto.size() <= maximo_ || texto.size() <= anterior_.size() ? Acceptable : Invalid;
  }

  int Maximo() const { return maximo_; }

 private:
  int maximo_;
  QString anterior_;
};

}  // namespace

void LimitarTecleo(QLineEdit* caja, int maximo) {
  if (!caja) return;
  if (auto* previo = dynamic_cast<const Limite*>(caja->validator())) {
    caja->setValidator(nullptr);
    delete previo;
  }
  if (maximo > 0) caja->setValidator(new Limite(caja, maximo));
}

int LimiteTecleo(const QLineEdit* caja) {
  const auto* l = caja ? dynamic_cast<const Limite*>(caja->validator()) : nullptr;
  return l ? l->Maximo() : 0;
}

}  // namespace ui
