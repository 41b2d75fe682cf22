// The toolbar's commands without the window: the command each button names, the questions and
// messages the commands show, the order of the filter grid's checks before a save, and what a
// save's or a load's outcome asks of the window.

#include <gtest/gtest.h>

#include "platform/ui/Operador.h"
#include "platform/vb/Error.h"
#include "tests/support/BaseDemoPrueba.h"
#include "wizard/ComandosBarra.h"

using namespace asistente;
using apoyo::Q;

TEST(ComandosBarra, ComandoDeBoton) {
  const std::pair<const char*, Comando> casos[] = {
      {"NUEVO", Comando::Nuevo},
      {"borrar", Comando::Borrar},
      {"Grabar", Comando::Grabar},
      {"PLANILLA", Comando::Planilla},
      {"CONSULTAR", Comando::Consultar},
      {"REPORTE", Comando::Reporte},
      {"CERRAR", Comando::Cerrar},
      {"CANCELAR", Comando::Cancelar},
      {"", Comando::Ninguno},
      {"GRABAR ", Comando::Ninguno},
      {"AYUDA", Comando::Ninguno},
  };
  for (const auto& [boton, comando] : casos) EXPECT_EQ(ComandoDeBoton(Q(boton)), comando) << boton;
}

// Every message a command shows, with its buttons and title; a refusal's message is the check's.
TEST(ComandosBarra, PreguntasYAvisos) {
  const QString titulo = ui::TituloAplicacion();
  RechazoLinea linea{1, 8, 0, Q("El nombre de este campo ya fue informado")};
  AvisoFinCondicion fin{Q("La ultima fila del criterio debe contener la clausula (Fin Condición), "
                          "completela y vuelva a intentarlo"),
                        2};
  struct Caso {
    const char* nombre;
    AvisoOperador aviso;
    AvisoOperador esperado;
  };
  const Caso casos[] = {
      {"delete",
       PreguntaBaja(),
       {Q("Confirma la baja de este registro?"),
        ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2, Q("Atención!")}},
      {"automatic definition",
       PreguntaAutomatica({Q("Artículos")}),
       {Q("Se creará automaticamente la Definición de la estructura del Archivo para las Tablas "
          "seleccionadas:\r\nArtículos,"),
        ui::vbYesNo + ui::vbQuestion, Q("Atención")}},
      {"refused line",
       AvisoDeRechazo(linea.mensaje),
       {linea.mensaje, ui::vbOKOnly + ui::vbExclamation, Q("Aviso al Operador")}},
      {"filter end",
       AvisoDeFiltros(fin),
       {fin.mensaje, ui::vbOKOnly + ui::vbCritical, Q("Aviso al operador")}},
      {"failed load", AvisoFalloDeCarga(Q("Falló")), {Q("Falló"), ui::vbOKOnly, titulo}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(c.aviso, c.esperado);
  }
  EXPECT_TRUE(Confirmada(ui::vbYes));
  for (const int no : {ui::vbNo, ui::vbCancel, ui::vbOK}) EXPECT_FALSE(Confirmada(no)) << no;
}

// A load's error: "no current record" says nothing; any other error names its number (a positive
// one after a space) and its standard message. A shown definition's error text falls back on the
// error's own description.
TEST(ComandosBarra, ErroresDeCarga) {
  const QString titulo = ui::TituloAplicacion();
  struct Caso {
    long numero;
    std::optional<QString> texto;
  };
  const Caso casos[] = {
      {vb::err::AdoSinRegistroActual, std::nullopt},
      {13, Q("Error detectado:  13 No coinciden los tipos")},
      {vb::err::AdoErrorSintaxis,
       Q("Error detectado: -2147217900 Error de sintaxis en la instrucción SQL")},
      {12345, Q("Error detectado:  12345 ")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.numero);
    const auto aviso = AvisoErrorDeCarga(c.numero);
    ASSERT_EQ(aviso.has_value(), c.texto.has_value());
    if (aviso) {
      EXPECT_EQ(*aviso, (AvisoOperador{*c.texto, ui::vbOKOnly, titulo}));
    }
  }
  EXPECT_EQ(TextoDeError(94, Q("propia")), Q("Uso no válido de Null"));
  EXPECT_EQ(TextoDeError(12345, Q("propia")), Q("propia"));
}

// The filter grid is checked row by row (the heading row 0 too): field, operator, and on the last
// row after the heading the end marker before its logical operator.
TEST(ComandosBarra, RevisionDeFiltros) {
  using R = RevisionFiltro;
  struct Caso {
    int filas;
    std::vector<R> esperada;
  };
  const Caso casos[] = {
      {0, {}},
      {1, {{0, 0}, {0, 1}, {0, 3}}},
      {2, {{0, 0}, {0, 1}, {0, 3}, {1, 0}, {1, 1}, {1, 0, true}, {1, 3}}},
      {3, {{0, 0}, {0, 1}, {0, 3}, {1, 0}, {1, 1}, {1, 3}, {2, 0}, {2, 1}, {2, 0, true}, {2, 3}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.filas);
    EXPECT_EQ(RevisionDeFiltros(c.filas), c.esperada);
  }
}

// The advanced SQL text is only checked in advanced mode; a refusal shows the SQL step and
// selects the word.
TEST(ComandosBarra, RechazoSQLAvanzado) {
  const QString mensaje =
      Q("No está permitido el uso de la sentencia ''DELETE'' dentro de las líneas de comando "
        "destinadas a la Interface!!!\r\nCorríjalo y vuelva a intentarlo.");
  struct Caso {
    bool avanzado;
    const char* texto;
    std::optional<RechazoSQL> esperado;
  };
  const Caso casos[] = {
      {true, "SELECT 1; delete FROM T",
       RechazoSQL{{mensaje, ui::vbOKOnly + ui::vbInformation, Q("Aviso al Usuario")}, 6, 10, 6}},
      {false, "SELECT 1; delete FROM T", std::nullopt},
      {true, "SELECT 1", std::nullopt},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.texto) + (c.avanzado ? " advanced" : ""));
    EXPECT_EQ(RechazoSQLAvanzado(c.avanzado, Q(c.texto)), c.esperado);
  }
}

// Only the definition the window loaded is saved as a modification, under its name as stored
// (which may hold control characters another program left in it).
TEST(ComandosBarra, NombraLaCargada) {
  struct Caso {
    const char* nombre;
    const char* cargado;
    bool esperado;
  };
  const Caso casos[] = {
      {"Stock", "Stock", true},
      {" stock\t", "Stock", true},
      {"Stock", "", false},
      {"", "", false},
      {"Stocks", "Stock", false},
      {"Ventas", "Ventas\t", true},
      {"Ventas", "\r\nventas ", true},
      {"Venta", "Ventas\t", false},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(NombraLaCargada(Q(c.nombre), Q(c.cargado)), c.esperado)
        << c.nombre << " / " << c.cargado;
}

// A failed save keeps the window's content and focuses the box the store named; a written one
// resets the window, except a delete, which the delete command resets itself.
TEST(ComandosBarra, TrasGrabar) {
  ResultadoGrabacion fallo;
  fallo.fallo = true;
  fallo.cajaFoco = Q("NOMBRE");
  const ResultadoGrabacion bien;
  struct Caso {
    const char* nombre;
    const ResultadoGrabacion& r;
    ModoGrabacion modo;
    TrasGrabacion esperado;
  };
  const Caso casos[] = {
      {"failed", fallo, ModoGrabacion::Nuevo, {true, Q("NOMBRE"), false}},
      {"failed delete", fallo, ModoGrabacion::Borra, {true, Q("NOMBRE"), false}},
      {"new", bien, ModoGrabacion::Nuevo, {false, {}, true}},
      {"modified", bien, ModoGrabacion::Modifica, {false, {}, true}},
      {"deleted", bien, ModoGrabacion::Borra, {false, {}, false}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(TrasGrabar(c.r, c.modo), c.esperado);
  }
}

TEST(ComandosBarra, EditorDePaso) {
  EXPECT_EQ(EditorDePaso(1), TipoEditor::Estructura);
  EXPECT_EQ(EditorDePaso(3), TipoEditor::Equivalencias);
  EXPECT_EQ(EditorDePaso(4), TipoEditor::Asignaciones);
}
