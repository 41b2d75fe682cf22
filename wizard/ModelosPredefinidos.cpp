#include "wizard/ModelosPredefinidos.h"

namespace asistente {

const std::vector<ModeloPredefinido>& ModelosPredefinidos() {
  static const std::vector<ModeloPredefinido> modelos = {
      {QStringLiteral("Detalle de Ventas - Archivo Universal de Datos"),
       QStringLiteral("A:\\VENTAS.TXT")},
      {QStringLiteral("DGI 3379 - Percepcion Ingresos Brutos"), QStringLiteral("A:\\DGI.TXT")},
      {QStringLiteral("AFIP (ARSB)- Agentes de Recaudacion SIRFT Baires V.1.00"),
       QStringLiteral("A:\\ARSB.TXT")},
      // A name of its own: the row was written with a blank name, which no operator can open.
      {QStringLiteral("SIFERE - Sistema Federal de Recaudacion"), QStringLiteral("A:\\SIFERE.TXT")},
      {QStringLiteral("AFIP (CITI Ventas) - RG 1672/04 "), QStringLiteral("A:\\DGI.TXT")},
      {QStringLiteral("Rentas (SD99 Impuesto sobre los Ingresos Brutos Convenio Multilateral)"),
       QStringLiteral("A:\\DGI.TXT")},
  };
  return modelos;
}

}  // namespace asistente
