// The program's application object: what a Qt event handler lets out is reported, never an abort.

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QEvent>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <stdexcept>

#include "platform/ui/Aplicacion.h"
#include "platform/ui/Operador.h"
#include "tests/support/GuionPrueba.h"

namespace {

QString Q(const char* s) {
  return QString::fromUtf8(s);
}

// A widget-like receiver whose event handler is `manejador`.
class Receptor : public QObject {
 public:
  std::function<void()> manejador;
  bool event(QEvent* e) override {
    if (e->type() != QEvent::User) return QObject::event(e);
    manejador();
    return true;
  }
};

// Delivers one event to a handler that runs `manejador`, as the application delivers every event;
// whether the event counted as handled.
bool ComoManejador(std::function<void()> manejador) {
  Receptor r;
  r.manejador = std::move(manejador);
  QEvent evento(QEvent::User);
  return QCoreApplication::sendEvent(&r, &evento);
}

TEST(Aplicacion, UnaExcepcionDeUnManejadorSeInformaYElProgramaSigue) {
  ui::EstablecerTituloAplicacion(Q("Asistente"));
  struct Caso {
    std::function<void()> manejador;
    const char* mensaje;
    long numero;
  };
  const Caso casos[] = {
      {[] { vb::Raise(vb::err::TiposNoCoinciden); }, "No coinciden los tipos", 13},
      {[] { vb::Raise(vb::err::Desbordamiento, {}, Q("detalle")); }, "Desbordamiento", 6},
      {[] { throw std::out_of_range("basic_string::substr"); }, "Error interno", 51},
      {[] { throw std::bad_alloc(); }, "Memoria insuficiente", 7},
      {[] { throw 42; }, "Error interno", 51},
  };
  for (const Caso& c : casos) {
    GuionPrueba guion;
    guion->EsperarMsgBox(Q(c.mensaje), ui::vbOKOnly, Q("Asistente"), ui::vbOK);
    bool siguio = false;
    EXPECT_FALSE(ComoManejador(c.manejador));
    EXPECT_TRUE(ComoManejador([&] { siguio = true; }));
    EXPECT_TRUE(siguio) << c.mensaje;
    EXPECT_EQ(vb::Err().Number, c.numero) << c.mensaje;
  }
  ui::EstablecerTituloAplicacion({});
}

// Qt's standard buttons read in Spanish once the program has started, where Qt's Spanish
// translation is installed (scripts/setup.sh installs it); without it nothing fails.
TEST(Aplicacion, LosTextosPropiosDeQtEnCastellano) {
  QTemporaryDir vacia;
  EXPECT_FALSE(ui::InstalarTraduccionQt(vacia.path()));
  if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                         QStringLiteral("/qtbase_es.qm")))
    GTEST_SKIP() << "Qt's Spanish translation is not installed";
  QDialogButtonBox botones(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                           QDialogButtonBox::Close | QDialogButtonBox::Yes | QDialogButtonBox::No);
  QStringList textos;
  for (const auto b : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel, QDialogButtonBox::Close,
                       QDialogButtonBox::Yes, QDialogButtonBox::No})
    textos << botones.button(b)->text().remove(u'&');
  EXPECT_EQ(textos, (QStringList{Q("Aceptar"), Q("Cancelar"), Q("Cerrar"), Q("Sí"), Q("No")}));
}

TEST(Aplicacion, ElFinDelProgramaNoSeTomaPorUnError) {
  GuionPrueba guion;
  guion->EsperarFin();
  EXPECT_THROW(ComoManejador([] { ui::End(); }), ui::ProgramaTerminado);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ui::Aplicacion app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
