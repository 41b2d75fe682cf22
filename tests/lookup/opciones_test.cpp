// The option pickers: a list of options or the lines of a file in the list dialog, without a
// statement.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "platform/ui/Dimensiones.h"
#include "tests/lookup/Apoyo.h"
#include "tests/support/GuionPrueba.h"

namespace {

using apoyo::Q;
using namespace lookup;

// Fixture whose Esperar hook copies what each picker showed into filas_ and ancho_, so a test can
// check them once the call under test has returned.
class Opciones : public apoyo::PruebaLookup {
 protected:
  // Drives the picker titled `titulo`: records its rows and checks, then `operar`.
  void Esperar(GuionPrueba& guion, const QString& titulo,
               const std::function<void(Lib_FrmCons3&)>& operar) {
    guion->EsperarModal(titulo, [this, operar](QDialog& d) {
      auto& frm = static_cast<Lib_FrmCons3&>(d);
      const ModeloConsulta& m = frm.Lista().Modelo();
      // Cleared on every open, so a picker with no rows leaves filas_ empty instead of holding the
      // previous call's rows.
      filas_.clear();
      for (int f = 0; f < m.Filas(); ++f)
        filas_ << m.Texto(f, 0) + (m.MuestraMarcas() && m.Marcada(f) ? Q(" [x]") : Q(""));
      // Kept in twips, the unit the width test compares against.
      ancho_ = frm.width() * ui::kTwipsPorPixel;
      // None of these pickers may offer a button for a new entry.
      EXPECT_TRUE(frm.CmdNueva()->isHidden());
      operar(frm);
      return 0;
    });
  }
  QStringList filas_;
  int ancho_ = 0;
};

TEST_F(Opciones, CheckOpcionesListsTheOptionsWithTheirFlagsAndReturnsTheChecked) {
  // The same three options passed as separate values and as one QStringList; both forms must give
  // the same result.
  for (const QVariantList& opc : {QVariantList{Q("1Uno"), Q("0Dos"), Q("XTres")},
                                  QVariantList{QStringList{Q("1Uno"), Q("0Dos"), Q("XTres")}}}) {
    GuionPrueba guion;
    Esperar(guion, Q("Elija"), [](Lib_FrmCons3& frm) {
      // Checks row 2, "Tres", which the option text marked with X and so was shown unchecked.
      frm.Lista().Modelo().Marcar(2, true);
      QTest::mouseClick(frm.CmdAceptar(), Qt::LeftButton);
    });
    EXPECT_EQ(gCons3().CheckOpciones(Q("Elija"), nullptr, opc), Q(""));
    // Rows are recorded before operar runs, so only the "1" flag shows as checked, and the leading
    // flag character is stripped from every text.
    EXPECT_EQ(filas_, (QStringList{Q("Uno [x]"), Q("Dos"), Q("Tres")}));
    ASSERT_TRUE(gCons3().Valores);
    EXPECT_EQ(*gCons3().Valores, (QStringList{Q("Uno"), Q("Tres")}));
  }

  GuionPrueba guion;
  // Rejecting discards the choice: Valores stays empty even though "Solo" opened checked.
  Esperar(guion, Q("Elija"), [](Lib_FrmCons3& frm) { frm.reject(); });
  gCons3().CheckOpciones(Q("Elija"), nullptr, {Q("1Solo")});
  EXPECT_EQ(filas_, QStringList{Q("Solo [x]")});
  EXPECT_FALSE(gCons3().Valores);
}

TEST_F(Opciones, MenuOpcionesReturnsTheChosenTextOrNothing) {
  GuionPrueba guion;
  Esperar(guion, Q("Menú"), [](Lib_FrmCons3& frm) {
    frm.Lista().SeleccionarFila(1);
    frm.ListView1_KeyDown(ui::vbKeyReturn, 0);
  });
  // Row 1 is "Dos", the chosen text returned as given.
  EXPECT_EQ(gCons3().MenuOpciones(Q("Menú"), {Q("1Uno"), Q("Dos")}), Q("Dos"));
  // MenuOpciones does not strip a leading flag: "1Uno" is shown unchanged.
  EXPECT_EQ(filas_, (QStringList{Q("1Uno"), Q("Dos")}));

  Esperar(guion, Q("Menú"), [](Lib_FrmCons3& frm) { frm.reject(); });
  EXPECT_EQ(gCons3().MenuOpciones(Q("Menú"), {Q("Uno")}), Q(""));
  // With no options the picker still opens, and shows no rows.
  Esperar(guion, Q("Menú"), [](Lib_FrmCons3&) {});
  EXPECT_EQ(gCons3().MenuOpciones(Q("Menú"), {}), Q(""));
  EXPECT_TRUE(filas_.isEmpty());
}

TEST_F(Opciones, TheWindowIsAsWideAsTheLongestTextUpToTheScreen) {
  GuionPrueba guion;
  const QString titulo = Q("Titulo de treinta caracteres..");
  ASSERT_EQ(titulo.size(), 30);
  Esperar(guion, titulo, [](Lib_FrmCons3&) {});
  gCons3().MenuOpciones(titulo, {Q("doce letras."), Q("otra")});
  // The 30-character title, not the 12-letter option, sets the width.
  EXPECT_EQ(ancho_, 3600);

  // 400 characters are wider than the screen, so the width stops at AnchoPantalla.
  const QString largo(400, u'x');
  Esperar(guion, Q("T"), [](Lib_FrmCons3& frm) {
    EXPECT_EQ(frm.width() * ui::kTwipsPorPixel, frm.Lista().AnchoPantalla());
  });
  gCons3().MenuOpciones(Q("T"), {largo});
}

TEST_F(Opciones, ConsultaDesdeArchivoListsTheFilesLines) {
  // Lines end in CR LF, and the byte 0xED must come back as "í" in the row text.
  Escribir(Ruta("lista.txt"), "primera\r\nsegunda l\xEDnea\r\ntercera");
  GuionPrueba guion;
  Esperar(guion, Q("Archivo"), [](Lib_FrmCons3& frm) {
    frm.Lista().SeleccionarFila(1);
    frm.CmdAceptar()->click();
  });
  EXPECT_EQ(gCons3().ConsultaDesdeArchivo(Q("Archivo"), Ruta("lista.txt"), Q(",")),
            Q("segunda línea"));
  EXPECT_EQ(filas_, (QStringList{Q("primera"), Q("segunda línea"), Q("tercera")}));

  // A name in quotes is the same file; accepting with no row selected returns nothing.
  Esperar(guion, Q("Archivo"), [](Lib_FrmCons3& frm) { frm.CmdAceptar()->click(); });
  // The quotes around the path are dropped, so the same three rows are listed.
  EXPECT_EQ(gCons3().ConsultaDesdeArchivo(Q("Archivo"), u'"' + Ruta("lista.txt") + u'"', {}),
            Q(""));
  EXPECT_EQ(filas_.size(), 3);

  Escribir(Ruta("vacio.txt"), "");
  Esperar(guion, Q("Archivo"), [](Lib_FrmCons3& frm) { frm.reject(); });
  EXPECT_EQ(gCons3().ConsultaDesdeArchivo(Q("Archivo"), Ruta("vacio.txt"), {}), Q(""));
  EXPECT_TRUE(filas_.isEmpty());

  // A missing file shows only this message box, whose text ends in a space, and no picker opens.
  guion->EsperarMsgBox(
      Q("No existe el archivo ") + Ruta("no.txt") + Q(" que desea consultar consulta "),
      ui::vbOKOnly, ui::TituloAplicacion(), ui::vbOK);
  EXPECT_EQ(gCons3().ConsultaDesdeArchivo(Q("Archivo"), Ruta("no.txt"), {}), Q(""));
}

}  // namespace
