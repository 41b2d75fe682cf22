/*
 * Checks the tarnelo control helpers on a small form: finding a control by its data field,
 * emptying an array from an index on, the navigation keys, what EsVacio counts as blank, and
 * Sistema's list-width message.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

#include "platform/tarnelo/Tarnelo.h"
#include "platform/ui/Dimensiones.h"

namespace {

// Four controls of the array txtFields at indices 0 to 3, each with a data field, plus one brwtxt
// line edit with none. cajas keeps the txtFields in index order, and ventana owns all of them.
struct Formulario {
  QWidget ventana;
  std::vector<QWidget*> cajas;
  Formulario() {
    const char* campos[] = {"nombre", "Nombre_Archivo", "SEPARADOR"};
    for (int i = 0; i < 3; ++i) {
      auto* e = new QLineEdit(QStringLiteral("texto%1").arg(i), &ventana);
      tarnelo::EnArreglo(e, QStringLiteral("txtFields"), i);
      tarnelo::EstablecerDataField(e, QString::fromLatin1(campos[i]));
      cajas.push_back(e);
    }
    auto* sql = new QPlainTextEdit(QStringLiteral("SELECT"), &ventana);
    tarnelo::EnArreglo(sql, QStringLiteral("txtFields"), 3);
    tarnelo::EstablecerDataField(sql, QStringLiteral("SQLAvanzado"));
    cajas.push_back(sql);
    auto* otra = new QLineEdit(QStringLiteral("queda"), &ventana);
    tarnelo::EnArreglo(otra, QStringLiteral("brwtxt"), 0);
  }
};

TEST(Controles, IndiceControlPorDataFieldSinMayusculas) {
  Formulario f;
  const tarnelo::Controles& c = tarnelo::gControles();
  EXPECT_EQ(c.IndiceControl(QStringLiteral("separador"), f.cajas), 2);
  // The data field matches regardless of case and surrounding blanks; a name that matches none
  // gives -1.
  EXPECT_EQ(c.IndiceControl(QStringLiteral(" NOMBRE "), f.cajas), 0);
  EXPECT_EQ(c.IndiceControl(QStringLiteral("sqlavanzado"), f.cajas), 3);
  EXPECT_EQ(c.IndiceControl(QStringLiteral("otro"), f.cajas), -1);
}

// Only the named array is emptied, from the given index on; another array keeps its text.
TEST(Controles, LimpiarControlesDesdeUnIndice) {
  Formulario f;
  // The array name matches regardless of case; starting at index 1 empties indices 1 to 3.
  tarnelo::gControles().LimpiarControles(&f.ventana, 1, QStringLiteral("TXTFIELDS"));
  QStringList textos;
  for (QWidget* w : f.cajas) textos << tarnelo::TextoControl(w);
  EXPECT_EQ(textos, (QStringList{QStringLiteral("texto0"), {}, {}, {}}));
  // An index of -1 empties index 0 as well.
  tarnelo::gControles().LimpiarControles(&f.ventana, -1, QStringLiteral("txtfields"));
  EXPECT_EQ(tarnelo::TextoControl(f.cajas[0]), QString());
  // The test finds this control by the object name brwtxt; it keeps its text because it belongs to
  // another array.
  EXPECT_EQ(tarnelo::TextoControl(f.ventana.findChild<QLineEdit*>(QStringLiteral("brwtxt"))),
            QStringLiteral("queda"));
}

TEST(Controles, TeclasDeNavegacion) {
  const tarnelo::Controles& c = tarnelo::gControles();
  for (int k : {ui::vbKeyReturn, ui::vbKeyUp, ui::vbKeyDown}) EXPECT_TRUE(c.EsTeclaNavegacion(k));
  for (int k : {ui::vbKeyA, ui::vbKeyLeft, ui::vbKeyTab, ui::vbKeyF2, ui::vbKeySpace})
    EXPECT_FALSE(c.EsTeclaNavegacion(k));
}

TEST(Utilidades, EsVacio) {
  const tarnelo::Utilidades& u = tarnelo::gUtil();
  EXPECT_TRUE(u.EsVacio(QString()));
  EXPECT_TRUE(u.EsVacio(QStringLiteral("    ")));
  // NUL characters and character 255 count as blank, as spaces do; a tab does not.
  EXPECT_TRUE(u.EsVacio(QString(3, QChar(0))));
  EXPECT_TRUE(u.EsVacio(QString(2, QChar(255)) + u' '));
  EXPECT_FALSE(u.EsVacio(QStringLiteral("  a ")));
  EXPECT_FALSE(u.EsVacio(QStringLiteral("\t")));
}

TEST(Sistema, MensajeListaEnsanchaLaLista) {
  QComboBox combo;
  const tarnelo::Sistema& s = tarnelo::gSistema();
  s.EnviarMensaje(&combo, s.MensajeLista(), 300, 0);
  EXPECT_EQ(combo.view()->minimumWidth(), 300);
  // Only MensajeLista sets the list's minimum width to the third argument; the next message number
  // leaves 300 in place.
  s.EnviarMensaje(&combo, s.MensajeLista() + 1, 500, 0);
  EXPECT_EQ(combo.view()->minimumWidth(), 300);
}

}  // namespace
