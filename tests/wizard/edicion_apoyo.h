#pragma once
// The editing tests: the demo-database fixture of the lookup tests (each test in a folder of its
// own with a copy of the demo database as the main connection), and the line arrays of one
// definition with their validation.

#include <gtest/gtest.h>

#include <initializer_list>

#include "platform/ui/Operador.h"
#include "tests/lookup/Apoyo.h"
#include "wizard/AlmacenInterfaces.h"
#include "wizard/Modelo.h"
#include "wizard/ValidacionCampos.h"

namespace edicion {

using apoyo::Q;
using PruebaBaseDemo = apoyo::PruebaLookup;

// A structure of lines 1..n with the given names (element 0 unused).
inline asistente::ArregloLineas<asistente::TDetalleCampo> Estructura(
    std::initializer_list<const char*> nombres) {
  asistente::ArregloLineas<asistente::TDetalleCampo> a(1);
  for (const char* n : nombres) {
    asistente::TDetalleCampo d;
    d.Nombre_Campo = Q(n);
    a.push_back(d);
  }
  return a;
}

// The three line arrays of a definition of a fixed-width file, or a delimited one, and the
// validation that stores into them, looking names up on the main connection as the window does.
struct Lineas {
  explicit Lineas(asistente::ArregloLineas<asistente::TDetalleCampo> detalle = {{}},
                  bool anchoFijo = true)
      : a(std::move(detalle)), v(a, e, s, NombreGuardado, [anchoFijo] { return anchoFijo; }) {}
  static std::optional<bool> NombreGuardado(const QString& nombre, const ado::RecordsetPtr& rs) {
    return asistente::AlmacenInterfaces(gDB_Dll(), ui::operador())
        .BuscarNombre(nombre, rs)
        .Alcanzado();
  }
  asistente::ArregloLineas<asistente::TDetalleCampo> a;
  asistente::ArregloLineas<asistente::TEquivalencia> e{1};
  asistente::ArregloLineas<asistente::TAsignacionCampo> s{1};
  asistente::ValidacionCampos v;
};

}  // namespace edicion
