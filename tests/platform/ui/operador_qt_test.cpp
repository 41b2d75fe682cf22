// The on-screen operator, run offscreen: a zero-delay timer plays the operator and clicks.

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/ui/OperadorQt.h"

namespace {

// Finds the first visible QMessageBox among the top-level widgets, or returns nullptr.
QMessageBox* CajaVisible() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* caja = qobject_cast<QMessageBox*>(w); caja && caja->isVisible()) return caja;
  }
  return nullptr;
}

// Records what the box showed when the timer callback inspected it.
struct Visto {
  QStringList botones;
  QString porDefecto;
  QString titulo;
  QString texto;
  QMessageBox::Icon icono = QMessageBox::NoIcon;
};

// Shows the box through the Qt operator, records what it showed and clicks `pulsar`
// (or presses Escape when `pulsar` is empty).
int MostrarYPulsar(int botones, const QString& pulsar, Visto* visto) {
  // The zero-delay timer fires once the modal box's event loop is running. The box is on screen by
  // then, and the callback is what ends the box.
  QTimer::singleShot(0, [=] {
    QMessageBox* caja = CajaVisible();
    if (!caja) {
      ADD_FAILURE() << "no message box on screen";
      return;
    }
    // The button texts are recorded in the order the box lists them.
    for (QAbstractButton* b : caja->buttons()) visto->botones << b->text();
    visto->porDefecto = caja->defaultButton() ? caja->defaultButton()->text() : QString();
    visto->titulo = caja->windowTitle();
    visto->texto = caja->text();
    visto->icono = caja->icon();
    // An empty pulsar means Escape, the way an operator would dismiss the box.
    if (pulsar.isEmpty()) {
      QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(caja, &esc);
      // A box that has no Cancel stays up: close it the way the test expects to notice.
      if (caja->isVisible()) caja->buttons().constFirst()->click();
      return;
    }
    // The button is matched by its exact shown text, so the texts must already be the Spanish
    // ones.
    for (QAbstractButton* b : caja->buttons()) {
      if (b->text() == pulsar) {
        b->click();
        return;
      }
    }
    // The test is failed, and the first button is still clicked so that MsgBox returns and the
    // test does not hang.
    ADD_FAILURE() << "no button " << pulsar.toStdString();
    caja->buttons().constFirst()->click();
  });
  ui::OperadorQt operador;
  // The title has surrounding spaces and the text has markup, so the tests can check that both
  // come through unchanged.
  return operador.MsgBox("Texto <b>sin</b> formato", botones, "  Título exacto ");
}

// Each case checks three things: the shown buttons for a button set, their order, and the code
// returned for the button clicked.
TEST(OperadorQt, EachButtonSetShowsSpanishButtonsAndAnswersThePlatformCode) {
  struct Caso {
    int botones;
    QStringList esperados;
    QString pulsar;
    int respuesta;
  };
  const std::vector<Caso> casos = {
      {ui::vbOKOnly, {"Aceptar"}, "Aceptar", ui::vbOK},
      {ui::vbOKCancel, {"Aceptar", "Cancelar"}, "Cancelar", ui::vbCancel},
      {ui::vbAbortRetryIgnore, {"Anular", "Reintentar", "Omitir"}, "Anular", ui::vbAbort},
      {ui::vbAbortRetryIgnore, {"Anular", "Reintentar", "Omitir"}, "Reintentar", ui::vbRetry},
      {ui::vbAbortRetryIgnore, {"Anular", "Reintentar", "Omitir"}, "Omitir", ui::vbIgnore},
      {ui::vbYesNoCancel, {"Sí", "No", "Cancelar"}, "Sí", ui::vbYes},
      {ui::vbYesNoCancel, {"Sí", "No", "Cancelar"}, "No", ui::vbNo},
      {ui::vbYesNo, {"Sí", "No"}, "No", ui::vbNo},
      {ui::vbRetryCancel, {"Reintentar", "Cancelar"}, "Reintentar", ui::vbRetry},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.botones);
    SCOPED_TRACE(c.pulsar.toStdString());
    Visto visto;
    EXPECT_EQ(MostrarYPulsar(c.botones, c.pulsar, &visto), c.respuesta);
    // The title and text are compared as plain strings, so any trimming or rich-text rendering
    // would show up as a mismatch.
    EXPECT_EQ(visto.botones, c.esperados);
    EXPECT_EQ(visto.titulo, "  Título exacto ");
    EXPECT_EQ(visto.texto, "Texto <b>sin</b> formato");
  }
}

// The icon bits and default-button bits of the code are checked separately from the button set.
TEST(OperadorQt, IconAndDefaultButtonComeFromTheCode) {
  struct Caso {
    int botones;
    QMessageBox::Icon icono;
    QString porDefecto;
  };
  const std::vector<Caso> casos = {
      {ui::vbAbortRetryIgnore + ui::vbCritical, QMessageBox::Critical, "Anular"},
      {ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2, QMessageBox::Question, "No"},
      {ui::vbYesNoCancel + ui::vbExclamation + ui::vbDefaultButton3, QMessageBox::Warning,
       "Cancelar"},
      {ui::vbOKOnly + ui::vbInformation, QMessageBox::Information, "Aceptar"},
      // A default button beyond the set falls back to the first, as on the platform.
      {ui::vbOKCancel + ui::vbDefaultButton3, QMessageBox::NoIcon, "Aceptar"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.botones);
    Visto visto;
    // visto.porDefecto is still empty when the lambda copies it, so each box here is dismissed
    // with Escape. Only the recorded icon and default button are checked.
    MostrarYPulsar(c.botones, visto.porDefecto, &visto);
    EXPECT_EQ(visto.icono, c.icono);
    EXPECT_EQ(visto.porDefecto, c.porDefecto);
  }
}

// The recorded content is ignored here, and one Visto is reused; only the returned codes are
// checked.
TEST(OperadorQt, EscapeAnswersCancelOnlyWhereThereIsACancel) {
  Visto visto;
  EXPECT_EQ(MostrarYPulsar(ui::vbYesNoCancel, {}, &visto), ui::vbCancel);
  // A box with only OK returns vbOK on Escape.
  EXPECT_EQ(MostrarYPulsar(ui::vbOKOnly, {}, &visto), ui::vbOK);
  // Yes/No has no Cancel: Escape does nothing and the fallback click takes the first button.
  EXPECT_EQ(MostrarYPulsar(ui::vbYesNo, {}, &visto), ui::vbYes);
  // Abort/Retry/Ignore has no Cancel either, so the fallback click on the first button gives
  // vbAbort.
  EXPECT_EQ(MostrarYPulsar(ui::vbAbortRetryIgnore, {}, &visto), ui::vbAbort);
}

// The dialog's title, label and starting text are checked before the text is replaced. Only
// accepting returns the typed text.
TEST(OperadorQt, InputBoxGivesTheTypedTextOrEmptyOnCancel) {
  ui::OperadorQt operador;
  auto responder = [](bool aceptar) {
    // The callback is scheduled before each InputBox call, so it runs inside that call's modal
    // loop.
    QTimer::singleShot(0, [aceptar] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* d = qobject_cast<QInputDialog*>(w);
        if (!d || !d->isVisible()) continue;
        EXPECT_EQ(d->windowTitle(), "Alta");
        EXPECT_EQ(d->labelText(), "Nombre de la caja:");
        EXPECT_EQ(d->textValue(), "Caja");
        d->setTextValue("Caja 7");
        aceptar ? d->accept() : d->reject();
      }
    });
  };
  responder(true);
  EXPECT_EQ(operador.InputBox("Nombre de la caja:", "Alta", "Caja"), "Caja 7");
  responder(false);
  EXPECT_EQ(operador.InputBox("Nombre de la caja:", "Alta", "Caja"), "");
}

// Each description and pattern pair becomes one Qt filter. A pattern with letters is offered in
// both upper and lower case, while *.* stays as it is. A string with no pattern gives no filters.
TEST(OperadorQt, FileFiltersAreTranslatedToQtFilters) {
  struct Caso {
    QString vb;
    QStringList qt;
  };
  const std::vector<Caso> casos = {
      {"Base de Datos de Microsoft Access |*.MDB",
       {"Base de Datos de Microsoft Access (*.MDB *.mdb)"}},
      {"Texto|*.txt;*.CSV|Todos|*.*", {"Texto (*.txt *.TXT *.CSV *.csv)", "Todos (*.*)"}},
      {"", {}},
      {"Sin patrón", {}},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(ui::FiltrosQt(c.vb), c.qt) << c.vb.toStdString();
  }
}

TEST(OperadorQtDeathTest, EndStopsTheProgramAtOnceWithCodeZero) {
  // The threadsafe style runs the statement in a freshly started child process, where End() must
  // exit at once with code 0.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(ui::OperadorQt().End(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
