#pragma once
// Helpers of the access dialog's tests: a program folder of its own for every test (BASES.TXT,
// ODBC.exe and embedded servers live there), and the operator's hands: typing, keys, focus and
// mouse clicks sent to the dialog's controls as the windowing system would send them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QTemporaryDir>

#include "db/LBM_Common.h"
#include "db/frmAcceso.h"
#include "platform/ado/MotorSqlite.h"
#include "platform/vb/Programa.h"
#include "tests/db/Apoyo.h"
#include "tests/support/Testigo.h"

namespace acceso_apoyo {

class PruebaAcceso : public apoyo::PruebaDB {
 protected:
  void SetUp() override {
    apoyo::PruebaDB::SetUp();
    ASSERT_TRUE(carpeta_.isValid());
    vb::EstablecerCarpetaPrograma(carpeta_.path());
  }

  QString Ruta(const QString& nombre) const { return carpeta_.filePath(nombre); }
  QString RutaBases() const { return Ruta(QStringLiteral("BASES.TXT")); }

  void EscribirBases(const QByteArray& bytes) const {
    QFile f(RutaBases());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
  QByteArray LeerBases() const {
    QFile f(RutaBases());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  bool ExisteBases() const { return QFile::exists(RutaBases()); }

  // A folder of the embedded engine (a "server") holding empty databases of these names.
  QString CrearServidor(const QString& nombre, const QStringList& bases) const {
    const QString carpeta = Ruta(nombre);
    QDir().mkpath(carpeta);
    for (const QString& b : bases)
      ado::CrearBaseEmbebida(carpeta + u'/' + b + QStringLiteral(".sqlite"));
    return carpeta;
  }

 private:
  QTemporaryDir carpeta_;
};

inline void EnviarTecla(QWidget* w, int tecla, const QString& texto = {}) {
  QKeyEvent pulsada(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
  QApplication::sendEvent(w, &pulsada);
  QKeyEvent soltada(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
  QApplication::sendEvent(w, &soltada);
}

// Types the text key by key.
inline void Teclear(QWidget* w, const QString& texto) {
  for (QChar c : texto) {
    const int tecla = c.isLetterOrNumber() ? QChar(c.toUpper()).unicode() : c.unicode();
    EnviarTecla(w, tecla, QString(c));
  }
}

inline void Borrar(QWidget* w, int veces) {
  for (int i = 0; i < veces; ++i) EnviarTecla(w, Qt::Key_Backspace);
}

inline void Enfocar(QWidget* w) {
  QFocusEvent foco(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(w, &foco);
}

inline void EnviarRaton(QListWidget* lista, QEvent::Type tipo, int fila) {
  const QPoint punto = lista->visualItemRect(lista->item(fila)).center();
  QWidget* vista = lista->viewport();
  const Qt::MouseButtons botones =
      tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent evento(tipo, QPointF(punto), QPointF(vista->mapToGlobal(punto)), Qt::LeftButton,
                     botones, Qt::NoModifier);
  QApplication::sendEvent(vista, &evento);
}

inline void ClicEnEntrada(QListWidget* lista, int fila) {
  EnviarRaton(lista, QEvent::MouseButtonPress, fila);
  EnviarRaton(lista, QEvent::MouseButtonRelease, fila);
}

inline void DobleClicEnEntrada(QListWidget* lista, int fila) {
  ClicEnEntrada(lista, fila);
  EnviarRaton(lista, QEvent::MouseButtonDblClick, fila);
  EnviarRaton(lista, QEvent::MouseButtonRelease, fila);
}

inline QStringList Entradas(const QListWidget* lista) {
  QStringList e;
  for (int i = 0; i < lista->count(); ++i) e << lista->item(i)->text();
  return e;
}

}  // namespace acceso_apoyo
