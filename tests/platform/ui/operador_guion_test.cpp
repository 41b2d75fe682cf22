// The scripted operator is what every other test relies on to catch a wrong or missing prompt,
// so these tests check that it does catch them.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/OperadorGuion.h"
#include "tests/support/GuionPrueba.h"

namespace {

// The script is a queue. Each prompt is matched against the next expectation, and that
// expectation's answer is returned to the caller.
TEST(OperadorGuion, AnswersThePromptsInTheOrderWritten) {
  GuionPrueba guion;
  // Each Esperar call returns the script, so expectations chain in the order the prompts must
  // come.
  guion
      ->EsperarMsgBox("¿Desea grabar?", ui::vbYesNo + ui::vbQuestion, "Aviso al Operador", ui::vbNo)
      .EsperarInputBox("Nombre:", "Alta", "Caja 3")
      .EsperarArchivo("Buscar Base de Datos", "Access |*.MDB", QStringLiteral("/datos/a.mdb"))
      .EsperarArchivo("Buscar Base de Datos", "Access |*.MDB", std::nullopt)
      .EsperarMsgBoxQueContiene("(3704)", ui::vbAbortRetryIgnore + ui::vbCritical, "T",
                                ui::vbRetry);

  // The prompt must match the text, the buttons plus icon, and the title of the first expectation,
  // and then it gets vbNo.
  EXPECT_EQ(ui::MsgBox("¿Desea grabar?", ui::vbYesNo + ui::vbQuestion, "Aviso al Operador"),
            ui::vbNo);
  EXPECT_EQ(ui::InputBox("Nombre:", "Alta", "x"), "Caja 3");
  bool cancelado = true;
  // A scripted path answers the file prompt and clears the cancelled flag. The following
  // std::nullopt expectation answers with an empty string and sets the flag.
  EXPECT_EQ(ui::operador().AbrirArchivo("Buscar Base de Datos", "Access |*.MDB", &cancelado),
            "/datos/a.mdb");
  EXPECT_FALSE(cancelado);
  EXPECT_EQ(ui::operador().AbrirArchivo("Buscar Base de Datos", "Access |*.MDB", &cancelado), "");
  EXPECT_TRUE(cancelado);
  // EsperarMsgBoxQueContiene matches when the shown text contains "(3704)", so only the buttons
  // and title must be exact.
  EXPECT_EQ(ui::MsgBox("Ha ocurrido el Siguiente Error (3704) cerrado",
                       ui::vbAbortRetryIgnore + ui::vbCritical, "T"),
            ui::vbRetry);
}

// A MsgBox without a title is compared against the title set by EstablecerTituloAplicacion. The
// title is reset afterwards so later tests see no title.
TEST(OperadorGuion, AnEmptyTitleTakesTheApplicationTitle) {
  ui::EstablecerTituloAplicacion("Asistente");
  GuionPrueba guion;
  guion->EsperarMsgBox("Hola", ui::vbOKOnly, "Asistente", ui::vbOK);
  EXPECT_EQ(ui::MsgBox("Hola"), ui::vbOK);
  ui::EstablecerTituloAplicacion({});
}

// Each case shows one prompt that differs from the script in one respect.
struct Desajuste {
  const char* caso;
  std::function<void()> mostrar;
};

// Every case differs from the one expectation in a single respect. Each must throw
// PromptInesperado and record exactly one failure that names the expected prompt.
TEST(OperadorGuion, AMismatchedOrUnexpectedPromptIsRecordedAndStopsThePath) {
  const std::vector<Desajuste> casos = {
      {"texto", [] { ui::MsgBox("Otro texto", ui::vbYesNo, "Aviso"); }},
      {"botones", [] { ui::MsgBox("Texto", ui::vbOKCancel, "Aviso"); }},
      {"icono", [] { ui::MsgBox("Texto", ui::vbYesNo + ui::vbCritical, "Aviso"); }},
      {"titulo", [] { ui::MsgBox("Texto", ui::vbYesNo, "Aviso al Operador"); }},
      {"otra clase", [] { ui::InputBox("Texto", "Aviso"); }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // A bare OperadorGuion is used here instead of GuionPrueba, so the recorded failures can be
    // read directly instead of failing the test.
    ui::OperadorGuion guion;
    guion.EsperarMsgBox("Texto", ui::vbYesNo, "Aviso", ui::vbYes);
    // The shared_ptr has a no-op deleter because guion lives on the stack. The previous operator
    // is kept so it can be restored.
    auto anterior = ui::EstablecerOperador(std::shared_ptr<ui::Operador>(&guion, [](auto*) {}));
    EXPECT_THROW(c.mostrar(), ui::PromptInesperado);
    // The previous operator is restored before the assertions, so a failed ASSERT cannot leave the
    // stack object installed.
    ui::EstablecerOperador(anterior);
    ASSERT_EQ(guion.Fallos().size(), 1);
    // The failure text shows the expected buttons as a number: vbYesNo prints as 4.
    EXPECT_TRUE(guion.Fallos()[0].contains("expected MsgBox(\"Texto\", 4, \"Aviso\")"))
        << guion.Fallos()[0].toStdString();
  }
}

// GuionPrueba reports the stray prompt as a gtest failure, and EXPECT_NONFATAL_FAILURE catches
// that failure and checks its text.
TEST(OperadorGuion, TheTestFailsOnAnUnexpectedMessageBox) {
  EXPECT_NONFATAL_FAILURE(
      {
        GuionPrueba guion;
        EXPECT_THROW(ui::MsgBox("¿Borrar todo?", ui::vbYesNo, "Aviso"), ui::PromptInesperado);
      },
      "Unexpected MsgBox(\"¿Borrar todo?\", 4, \"Aviso\"): nothing more was expected");
}

// The expectation is never consumed. The failure appears when the guard goes out of scope at the
// end of the block.
TEST(OperadorGuion, TheTestFailsWhenAnExpectedPromptNeverCame) {
  EXPECT_NONFATAL_FAILURE(
      {
        GuionPrueba guion;
        guion->EsperarMsgBox("Grabado", ui::vbInformation, "Aviso", ui::vbOK);
      },
      "Expected but never shown: MsgBox(\"Grabado\", 64, \"Aviso\")");
}

// The failure is recorded when the prompt is shown, not when the exception is caught, so a
// catch-all in the code under test cannot hide it.
TEST(OperadorGuion, TheFailureIsKeptEvenWhenTheCodeSwallowsTheException) {
  EXPECT_NONFATAL_FAILURE(
      {
        GuionPrueba guion;
        try {
          ui::MsgBox("Sin guion");
        } catch (...) {
        }
      },
      "Sin guion");
}

// End() under the script throws ProgramaTerminado instead of exiting, so the test goes on after
// the expected End.
TEST(OperadorGuion, EndUnderTheScriptThrowsProgramaTerminado) {
  GuionPrueba guion;
  guion->EsperarMsgBox("¿Salir?", ui::vbYesNo, "Aviso", ui::vbYes).EsperarFin();
  EXPECT_THROW(
      {
        if (ui::MsgBox("¿Salir?", ui::vbYesNo, "Aviso") == ui::vbYes) ui::End();
      },
      ui::ProgramaTerminado);
}

// An End() the script did not expect still throws ProgramaTerminado, and it also adds a failure.
TEST(OperadorGuion, AnUnexpectedEndStillEndsButFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(
      {
        GuionPrueba guion;
        EXPECT_THROW(ui::End(), ui::ProgramaTerminado);
      },
      "Unexpected End()");
}

// A small dialog with a box and two buttons, wired the usual way.
class DialogoPrueba : public QDialog {
 public:
  // The title and the objectName give EsperarModal two names it can match on.
  DialogoPrueba() {
    setWindowTitle("Control de Acceso");
    setObjectName("frmAcceso");
    caja = new QLineEdit(this);
    aceptar = new QPushButton("Aceptar", this);
    connect(aceptar, &QPushButton::clicked, this, [this] {
      if (caja->text().isEmpty()) {
        ui::MsgBox("Falta el servidor", ui::vbExclamation, "Aviso");
        return;
      }
      accept();
    });
  }
  // The override does not call the base class. It only counts how many times the dialog was shown.
  void showEvent(QShowEvent*) override { vecesMostrado++; }
  QLineEdit* caja;
  QPushButton* aceptar;
  int vecesMostrado = 0;
};

// The scripted answer runs while the dialog is shown, and it drives the dialog through its own
// widgets.
TEST(OperadorGuion, AModalDialogIsDrivenLikeAnOperatorWould) {
  GuionPrueba guion;
  guion
      ->EsperarModal("Control de Acceso",
                     [](QDialog& d) {
                       auto& dlg = static_cast<DialogoPrueba&>(d);
                       EXPECT_TRUE(dlg.isVisible());
                       // Clicking with an empty box triggers the MsgBox expected next in the
                       // script, and the dialog stays open.
                       dlg.aceptar->click();  // empty box: the dialog warns and stays
                       EXPECT_TRUE(dlg.isVisible());
                       dlg.caja->setText("srv01");
                       dlg.aceptar->click();
                       // The dialog accepted itself on the second click, so the returned code is
                       // not used.
                       return QDialog::Rejected;  // ignored: the dialog accepted itself
                     })
      .EsperarMsgBox("Falta el servidor", ui::vbExclamation, "Aviso", ui::vbOK);

  DialogoPrueba dlg;
  // MostrarModal reports the dialog's own Accepted result and shows the dialog only once.
  EXPECT_EQ(ui::operador().MostrarModal(dlg), QDialog::Accepted);
  EXPECT_EQ(dlg.vecesMostrado, 1);
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(dlg.caja->text(), "srv01");
}

TEST(OperadorGuion, AModalDialogLeftOpenEndsWithTheReturnedCode) {
  GuionPrueba guion;
  // "frmAcceso" is the dialog's objectName, not its title, and it still matches.
  guion->EsperarModal("frmAcceso", [](QDialog&) { return 7; });
  DialogoPrueba dlg;
  EXPECT_EQ(ui::operador().MostrarModal(dlg), 7);
  // A dialog left open is closed with the code the script returned, and that code also becomes its
  // result().
  EXPECT_EQ(dlg.result(), 7);
  EXPECT_FALSE(dlg.isVisible());
}

// When the modal dialog does not match, MostrarModal throws before showing it. The failure names
// both the title and the objectName of the dialog.
TEST(OperadorGuion, AnUnexpectedModalDialogIsNotShown) {
  EXPECT_NONFATAL_FAILURE(
      {
        GuionPrueba guion;
        guion->EsperarModal("Otra ventana", [](QDialog&) { return 1; });
        DialogoPrueba dlg;
        EXPECT_THROW(ui::operador().MostrarModal(dlg), ui::PromptInesperado);
        EXPECT_FALSE(dlg.isVisible());
      },
      "Unexpected MostrarModal(\"Control de Acceso\" (objectName \"frmAcceso\")): expected "
      "MostrarModal(\"Otra ventana\")");
}

}  // namespace
