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
};
inline constexpr FormaEditor kFormaDetalle{6, 4, 600};
inline constexpr FormaEditor kFormaEquiv{8, 5, 800};
inline constexpr FormaEditor kFormaAsign{8, 5, 800};

class Paginacion {
 public:
  Paginacion(std::int16_t lineasPorPagina, std::int16_t tope, std::int16_t camposPorLinea)
      : iLineas(lineasPorPagina), iTope(tope), iCampos(camposPorLinea) {}
  explicit Paginacion(const FormaEditor& f)
      : Paginacion(static_cast<std::int16_t>(f.lineas), static_cast<std::int16_t>(f.tope),
                   static_cast<std::int16_t>(f.cajas)) {}

  const std::int16_t iLineas;  // lines per page
  const std::int16_t iTope;    // line capacity
  const std::int16_t iCampos;  // boxes per line
  std::int16_t iPagina = 1;    // current page

  // The line of box `indice` on the current page.
  std::int16_t Registro(std::int16_t indice) const {
    return static_cast<std::int16_t>(FormaEditor{iLineas, iCampos, iTope}.Linea(indice, iPagina));
  }
  // The first box of line `registro` (which must lie on the current page).
  int PrimeraCasilla(int registro) const {
    return (registro - (iPagina - 1) * iLineas - 1) * iCampos;
  }
  int PrimerRegistro() const { return (iPagina - 1) * iLineas + 1; }
  int UltimoRegistro() const { return (iPagina - 1) * iLineas + iLineas; }
  // Whether the next page may be shown, and the previous one.
  bool PuedeAvanzar() const { return iPagina < iTope / iLineas; }
  bool PuedeRetroceder() const { return iPagina > 1; }
  // The box that takes the focus after a move back: the first box of the page's last line.
  int CasillaTrasRetroceso() const { return (iLineas - 1) * iCampos; }
  // The page label's caption.
  QString Etiqueta() const { return QStringLiteral("Página: ") + QString::number(iPagina); }
};

}  // namespace asistente
