/*
 * Keeps the bound operator and the application title in function-local statics and sends every
 * shortcut through whichever operator is bound at that moment. The Qt operator is created only
 * when no other is bound.
 */
#include "platform/ui/Operador.h"

#include <cstdlib>

#include "platform/ui/OperadorQt.h"
#include "platform/vb/Error.h"

namespace ui {
namespace {
// One user-interface thread: no locking.
std::shared_ptr<Operador>& enlazado() {
  static std::shared_ptr<Operador> o;
  return o;
}

QString& tituloFijado() {
  static QString t;
  return t;
}
}  // namespace

Operador& operador() {
  auto& o = enlazado();
  // Created on first use, and again after EstablecerOperador(nullptr), so clearing the binding
  // falls back to a fresh Qt operator.
  if (!o) o = std::make_shared<OperadorQt>();
  return *o;
}

std::shared_ptr<Operador> EstablecerOperador(std::shared_ptr<Operador> o) {
  // Moving out leaves the slot empty before the new operator is stored; the replaced one goes back
  // to the caller.
  auto anterior = std::move(enlazado());
  enlazado() = std::move(o);
  return anterior;
}

QString TituloAplicacion() {
  // An empty title, including one set with EstablecerTituloAplicacion, falls back to the program's
  // name.
  return tituloFijado().isEmpty() ? vb::NombrePrograma() : tituloFijado();
}

void EstablecerTituloAplicacion(const QString& titulo) {
  tituloFijado() = titulo;
}

int MsgBox(const QString& texto, int botones, const QString& titulo) {
  return operador().MsgBox(texto, botones, titulo.isEmpty() ? TituloAplicacion() : titulo);
}

QString InputBox(const QString& texto, const QString& titulo, const QString& defecto) {
  return operador().InputBox(texto, titulo.isEmpty() ? TituloAplicacion() : titulo, defecto);
}

void DoEvents() {
  operador().DoEvents();
}

void End() {
  operador().End();
  std::abort();  // an operator whose End came back: the program must not go on
}

}  // namespace ui
