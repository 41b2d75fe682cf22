/*
 * Keeps a queue of expected prompts for tests: the Esperar methods append to it and return the
 * operator for chaining, and each prompt the program raises takes the front entry through Tomar,
 * which checks its kind and fields. An empty queue or a mismatch records a description in fallos_
 * and throws PromptInesperado. End is the exception: it records a mismatch but throws
 * ProgramaTerminado in every case. Describir renders expected and shown prompts in the same form,
 * so a failure message sets them side by side.
 */
#include "platform/ui/OperadorGuion.h"

#include <QCoreApplication>
#include <QDialog>

namespace ui {
namespace {
QString Citado(const QString& s) {
  return QLatin1Char('"') + s + QLatin1Char('"');
}
}  // namespace

OperadorGuion::Esperado OperadorGuion::Nuevo(Tipo tipo, const QString& texto,
                                             const QString& titulo) {
  Esperado e;
  e.tipo = tipo;
  e.texto = texto;
  e.titulo = titulo;
  return e;
}

OperadorGuion& OperadorGuion::EsperarMsgBox(const QString& texto, int botones,
                                            const QString& titulo, int respuesta) {
  Esperado e = Nuevo(Tipo::MsgBox, texto, titulo);
  e.botones = botones;
  e.respuesta = respuesta;
  cola_.push_back(std::move(e));
  return *this;
}

OperadorGuion& OperadorGuion::EsperarMsgBoxQueContiene(const QString& parte, int botones,
                                                       const QString& titulo, int respuesta) {
  EsperarMsgBox(parte, botones, titulo, respuesta);
  // Reuses EsperarMsgBox and then marks the entry just queued, so its text is matched as a
  // substring.
  cola_.back().contiene = true;
  return *this;
}

OperadorGuion& OperadorGuion::EsperarInputBox(const QString& texto, const QString& titulo,
                                              const QString& respuesta) {
  Esperado e = Nuevo(Tipo::InputBox, texto, titulo);
  e.respuestaTexto = respuesta;
  cola_.push_back(std::move(e));
  return *this;
}

OperadorGuion& OperadorGuion::EsperarArchivo(const QString& titulo, const QString& filtro,
                                             std::optional<QString> ruta) {
  Esperado e = Nuevo(Tipo::Archivo, {}, titulo);
  e.filtro = filtro;
  // An empty optional later reports the dialog as cancelled; an empty string is a chosen path that
  // happens to be empty.
  e.respuestaTexto = std::move(ruta);
  cola_.push_back(std::move(e));
  return *this;
}

OperadorGuion& OperadorGuion::EsperarModal(const QString& nombre,
                                           std::function<int(QDialog&)> conducir) {
  // The dialog's name is kept in texto and is matched against either the window title or the
  // objectName.
  Esperado e = Nuevo(Tipo::Modal, nombre, {});
  e.conducir = std::move(conducir);
  cola_.push_back(std::move(e));
  return *this;
}

OperadorGuion& OperadorGuion::EsperarFin() {
  cola_.push_back(Nuevo(Tipo::Fin, {}, {}));
  return *this;
}

QStringList OperadorGuion::Pendientes() const {
  QStringList lista;
  for (const Esperado& e : cola_) lista << Describir(e);
  return lista;
}

QString OperadorGuion::Describir(const Esperado& e) {
  switch (e.tipo) {
    case Tipo::MsgBox:
      // Example: a contains entry with text "abc", buttons 36 and title "T" renders as
      // MsgBox(containing "abc", 36, "T").
      return QStringLiteral("MsgBox(%1%2, %3, %4)")
          .arg(e.contiene ? QStringLiteral("containing ") : QString(), Citado(e.texto))
          .arg(e.botones)
          .arg(Citado(e.titulo));
    case Tipo::InputBox:
      return QStringLiteral("InputBox(%1, %2)").arg(Citado(e.texto), Citado(e.titulo));
    case Tipo::Archivo:
      return QStringLiteral("AbrirArchivo(%1, %2)").arg(Citado(e.titulo), Citado(e.filtro));
    case Tipo::Modal:
      return QStringLiteral("MostrarModal(%1)").arg(Citado(e.texto));
    case Tipo::Fin:
      return QStringLiteral("End()");
  }
  return {};
}

void OperadorGuion::Fallar(const QString& mensaje) {
  fallos_ << mensaje;
  throw PromptInesperado(mensaje.toStdString());
}

OperadorGuion::Esperado OperadorGuion::Tomar(Tipo tipo, const QString& mostrado,
                                             const std::function<bool(const Esperado&)>& coincide) {
  if (cola_.empty())
    Fallar(QStringLiteral("Unexpected %1: nothing more was expected").arg(mostrado));
  // The front is removed before matching, so a mismatched expectation is used up and the next
  // prompt is compared with the entry after it.
  Esperado e = std::move(cola_.front());
  cola_.pop_front();
  if (e.tipo != tipo || !coincide(e)) {
    Fallar(QStringLiteral("Unexpected %1: expected %2").arg(mostrado, Describir(e)));
  }
  return e;
}

int OperadorGuion::MsgBox(const QString& texto, int botones, const QString& titulo) {
  Esperado mostrado = Nuevo(Tipo::MsgBox, texto, titulo);
  mostrado.botones = botones;
  // The shown prompt is described as an exact message box, so a failure message shows the real
  // text next to the expected one.
  const Esperado e = Tomar(Tipo::MsgBox, Describir(mostrado), [&](const Esperado& x) {
    const bool texto_ok = x.contiene ? texto.contains(x.texto) : texto == x.texto;
    return texto_ok && x.botones == botones && x.titulo == titulo;
  });
  return e.respuesta;
}

// The default text plays no part here: the answer is only what the script wrote.
QString OperadorGuion::InputBox(const QString& texto, const QString& titulo, const QString&) {
  const Esperado e =
      Tomar(Tipo::InputBox, Describir(Nuevo(Tipo::InputBox, texto, titulo)),
            [&](const Esperado& x) { return x.texto == texto && x.titulo == titulo; });
  return e.respuestaTexto.value_or(QString());
}

QString OperadorGuion::AbrirArchivo(const QString& titulo, const QString& filtro, bool* cancelado) {
  Esperado mostrado = Nuevo(Tipo::Archivo, {}, titulo);
  mostrado.filtro = filtro;
  const Esperado e = Tomar(Tipo::Archivo, Describir(mostrado), [&](const Esperado& x) {
    return x.titulo == titulo && x.filtro == filtro;
  });
  // A null cancelado is allowed; the returned path then carries the only outcome.
  if (cancelado) *cancelado = !e.respuestaTexto.has_value();
  return e.respuestaTexto.value_or(QString());
}

int OperadorGuion::MostrarModal(QDialog& dialogo) {
  const QString titulo = dialogo.windowTitle();
  const QString nombre = dialogo.objectName();
  // Example: a dialog titled "Buscar" with objectName "dlgBuscar" is shown as
  // MostrarModal("Buscar" (objectName "dlgBuscar")).
  const QString mostrado =
      nombre.isEmpty() || nombre == titulo
          ? Citado(titulo)
          : QStringLiteral("%1 (objectName %2)").arg(Citado(titulo), Citado(nombre));
  const Esperado e =
      Tomar(Tipo::Modal, QStringLiteral("MostrarModal(%1)").arg(mostrado),
            [&](const Esperado& x) { return x.texto == titulo || x.texto == nombre; });

  // Shown as exec() would show it, so that its show-time handlers run; hidden again however the
  // driving ends, an exception included.
  std::optional<int> terminado;
  // finished fires on accept, reject or done, whether these come from the driver's clicks or from
  // the dialog's own handlers.
  auto conexion = QObject::connect(&dialogo, &QDialog::finished,
                                   [&terminado](int codigo) { terminado = codigo; });
  // Its destructor drops the connection that writes to the local terminado and hides the dialog,
  // whether the function returns or conducir throws.
  struct Ocultar {
    QDialog& d;
    QMetaObject::Connection c;
    ~Ocultar() {
      QObject::disconnect(c);
      if (d.isVisible()) d.hide();
    }
  } ocultar{dialogo, conexion};

  dialogo.setResult(0);
  dialogo.show();
  // With no driver the code is 0, which done() below reports as a rejected finish.
  const int codigo = e.conducir ? e.conducir(dialogo) : 0;
  // When the dialog finished itself during driving, its own code wins over the driver's return
  // value.
  if (terminado) return *terminado;
  // Otherwise done() ends the dialog with the driver's code; this hides it and emits finished,
  // which sets terminado.
  dialogo.done(codigo);
  return terminado.value_or(codigo);
}

void OperadorGuion::DoEvents() {
  QCoreApplication::processEvents();
}

void OperadorGuion::End() {
  // The mismatch is recorded, but unlike Tomar the front entry stays queued, and the program ends
  // anyway.
  if (cola_.empty() || cola_.front().tipo != Tipo::Fin) {
    // The program ends all the same; the test hears of it through Fallos().
    fallos_
        << (cola_.empty()
                ? QStringLiteral("Unexpected End(): nothing more was expected")
                : QStringLiteral("Unexpected End(): expected %1").arg(Describir(cola_.front())));
  } else {
    cola_.pop_front();
  }
  throw ProgramaTerminado();
}

}  // namespace ui
