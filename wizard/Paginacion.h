#pragma once
// The paging of one line editor: a fixed grid of boxes (lines per page × boxes per line) showing
// one page of a line array at a time. Lines are numbered from 1; the last page that can be shown
// is capacity ÷ lines per page (100 for every grid of the wizard), so that every line the
// definition can hold is on a page.

#include <QString>
#include <cstdint>

namespace asistente {

// The shape of one editor's grid: lines per page, boxes per line, line capacity.
struct FormaEditor {
  int lineas;
  int cajas;
  int tope;
  int UltimaCaja() const { return lineas * cajas - 1; }
  // The line that box `indice` shows on page `pagina`.
  int Linea(int indice, int pagina) const { return indice / cajas + (pagina - 1) * lineas + 1; }
  // The page that shows line `linea`.
  int Pagina(int linea) const { return (linea - 1) / lineas + 1; }
};
inline constexpr FormaEditor kFormaDetalle{6, 4, 600};
inline constexpr FormaEditor kFormaEquiv{8, 5, 800};
inline constexpr FormaEditor kFormaAsign{8, 5, 800};

class Paginacion {
 public:
  explicit constexpr Paginacion(const FormaEditor& f) : forma(f) {}

  const FormaEditor forma;
  std::int16_t iPagina = 1;  // current page

  // The line of box `indice` on the current page.
  std::int16_t Registro(std::int16_t indice) const {
    return static_cast<std::int16_t>(forma.Linea(indice, iPagina));
  }
  // The first box of line `registro` (which must lie on the current page).
  int PrimeraCasilla(int registro) const { return (registro - PrimerRegistro()) * forma.cajas; }
  int PrimerRegistro() const { return forma.Linea(0, iPagina); }
  int UltimoRegistro() const { return forma.Linea(forma.UltimaCaja(), iPagina); }
  // Whether the next page may be shown, and the previous one.
  bool PuedeAvanzar() const { return iPagina < forma.tope / forma.lineas; }
  bool PuedeRetroceder() const { return iPagina > 1; }
  // The box that takes the focus after a move back: the first box of the page's last line.
  int CasillaTrasRetroceso() const { return (forma.lineas - 1) * forma.cajas; }
  // The page label's caption.
  QString Etiqueta() const { return QStringLiteral("Página: ") + QString::number(iPagina); }
};

}  // namespace asistente
