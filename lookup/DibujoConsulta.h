#pragma once
// What a lookup window shows after a call of its logic: one change after another, in the order
// the call met them; the window draws them in that order. `Muestra` names the kinds of change of
// one window (MuestraLista, MuestraArbol).

#include <QString>
#include <utility>
#include <vector>

namespace lookup {

template <typename Muestra>
struct CambioConsulta {
  CambioConsulta(Muestra que, int indice = 0, QString texto = {}, bool aceptado = false)
      : que(que), indice(indice), texto(std::move(texto)), aceptado(aceptado) {}
  Muestra que;
  int indice;
  QString texto;
  bool aceptado;
  bool operator==(const CambioConsulta&) const = default;
};

// A key: whether it was used up (a key not used goes on to the control) and what to draw. With
// `recargar` the load step runs once that is drawn, and its answer is drawn in turn: F5 shows the
// box's text before the narrowed statement runs (and maybe reports an error).
template <typename Muestra>
struct RespuestaTeclaConsulta {
  bool usada = false;
  std::vector<CambioConsulta<Muestra>> dibujo;
  bool recargar = false;
};

}  // namespace lookup
