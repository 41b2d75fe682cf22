/*
 * Checks Pradvel's command bar: which of its eight buttons each mix of Estado calls enables, which
 * keys emit a command through ClickBoton, and that a triggered button emits its upper-case name.
 * Habilitados and Registro turn both into plain lists to compare.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QStringList>

#include "platform/pradvel/Pradvel.h"
#include "platform/ui/Dimensiones.h"

namespace {

// Names come back in this fixed list order, not in the order they were enabled, so expected lists
// follow it.
QStringList Habilitados(const pradvel::Pradvel& p) {
  QStringList nombres;
  for (const char* c :
       {"NUEVO", "BORRAR", "GRABAR", "PLANILLA", "CONSULTAR", "REPORTE", "CERRAR", "CANCELAR"})
    if (p.Boton(QString::fromLatin1(c))->isEnabled()) nombres << QString::fromLatin1(c);
  return nombres;
}

struct Registro {
  QStringList comandos;
  void Conectar(pradvel::Pradvel& p) {
    QObject::connect(&p, &pradvel::Pradvel::ClickBoton, [this](QString& b) { comandos << b; });
  }
};

// The window's browse and edit states (the calls DetalleOn makes), with and without a stored
// definition: the commands offered must make sense in each.
TEST(Pradvel, EstadosOfrecenComandosConSentido) {
  pradvel::Pradvel p;
  // A new window enables only CERRAR.
  EXPECT_EQ(Habilitados(p), QStringList{"CERRAR"});
  const auto navegar = [&](bool cargada) {
    // The comma operator runs these calls left to right, so each run applies them in the same
    // order.
    p.Estado6(true), p.Estado8(true), p.Estado7(false), p.Estado2(false), p.Estado3(false),
        p.Estado1(true), p.Estado4(cargada);
  };
  const auto editar = [&] {
    p.Estado6(true), p.Estado8(false), p.Estado3(true), p.Estado7(true), p.Estado2(true),
        p.Estado1(false), p.Estado4(false);
  };
  navegar(false);
  EXPECT_EQ(Habilitados(p), (QStringList{"NUEVO", "PLANILLA", "CERRAR"}));
  // Compared with navegar(false), Estado4(true) adds BORRAR, GRABAR, REPORTE and CANCELAR.
  navegar(true);
  EXPECT_EQ(Habilitados(p), (QStringList{"NUEVO", "BORRAR", "GRABAR", "PLANILLA", "REPORTE",
                                         "CERRAR", "CANCELAR"}));
  editar();
  EXPECT_EQ(Habilitados(p), (QStringList{"GRABAR", "CERRAR", "CANCELAR"}));
  p.Estado5(true);
  // Boton also finds a button by its lower-case name.
  EXPECT_TRUE(p.Boton("consultar")->isEnabled());
}

// Only function keys run commands, and only while their button is enabled: a typed letter, digit,
// Enter or Escape never does.
TEST(Pradvel, SoloTeclasDeFuncionHabilitadas) {
  pradvel::Pradvel p;
  Registro r;
  r.Conectar(p);
  p.Estado1(true), p.Estado4(true), p.Estado5(true), p.Estado8(true);
  // Keys go in ascending code order, so the recorded commands follow their keys, not the order
  // used by Habilitados.
  for (int k = 1; k < 256; ++k) p.ProcesarTecla(k);
  EXPECT_EQ(r.comandos, (QStringList{"NUEVO", "CONSULTAR", "BORRAR", "PLANILLA", "REPORTE",
                                     "GRABAR", "CANCELAR"}));
  for (int k = 1; k < 256; ++k)
    if (!pradvel::Pradvel::ComandoDeTecla(k).isEmpty()) {
      EXPECT_GE(k, ui::vbKeyF1) << k;
      EXPECT_LE(k, ui::vbKeyF12) << k;
    }
  r.comandos.clear();
  // Once Estado4 is false, F4 and F7 emit nothing.
  p.Estado4(false);
  p.ProcesarTecla(ui::vbKeyF4);
  p.ProcesarTecla(ui::vbKeyF7);
  EXPECT_TRUE(r.comandos.isEmpty());
}

TEST(Pradvel, BotonLanzaSuNombre) {
  pradvel::Pradvel p;
  Registro r;
  r.Conectar(p);
  p.Boton("cerrar")->trigger();
  EXPECT_EQ(r.comandos, QStringList{"CERRAR"});
  // An unknown name gives nullptr.
  EXPECT_EQ(p.Boton("otro"), nullptr);
}

}  // namespace
