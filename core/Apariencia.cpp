// The suite's look: the visual style chosen per user and database, and the program's icon.

#include <QDir>
#include <QIcon>
#include <QWidget>

#include "core/ModGlobal.h"
#include "db/DB_Dll.h"
#include "platform/tarnelo/Tarnelo.h"
#include "platform/ui/Operador.h"
#include "platform/vb/ArchivoCompartido.h"
#include "platform/vb/Pasos.h"
#include "platform/vb/Programa.h"
#include "platform/vb/Texto.h"

namespace ModGlobal {

namespace {

struct Estilo {
  QString ruta;       // relative to the program folder
  QString nombreIni;  // the variant inside a style folder; "" for a single file
};

Estilo EstiloDe(std::int16_t skin) {
  switch (skin) {
    case 1:
      return {QStringLiteral("Styles/Vista.qss"), {}};
    case 2:
      return {QStringLiteral("Styles/WinXP.Luna.qss"), {}};
    case 3:
      return {QStringLiteral("Styles/WinXP.Royale.qss"), {}};
    case 4:
      return {QStringLiteral("Styles/iTunes"), QStringLiteral("Normalitunes.qss")};
    default:
      return {QStringLiteral("Styles/Office2007.qss"), {}};
  }
}

// The file under `carpeta` whose relative path matches `relativa` without regard to letter case,
// component by component, as it did on the case-blind system the names were written for.
QString UbicarSinMayusculas(const QString& carpeta, const QString& relativa) {
  QString actual = carpeta;
  for (const QString& parte : relativa.split(u'/', Qt::SkipEmptyParts)) {
    const QDir dir(actual);
    QString hallada;
    if (dir.exists(parte)) {
      hallada = parte;
    } else {
      for (const QString& e : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (e.compare(parte, Qt::CaseInsensitive) == 0) {
          hallada = e;
          break;
        }
      }
    }
    if (hallada.isEmpty()) return {};
    actual = dir.filePath(hallada);
  }
  return actual;
}

// Raises 53 when the style sheet is missing or cannot be read.
QString CargarHojaEstilo(const QString& ruta, const QString& nombreIni) {
  const QString relativa = nombreIni.isEmpty() ? ruta : ruta + u'/' + nombreIni;
  const QString hoja = UbicarSinMayusculas(vb::CarpetaPrograma(), relativa);
  if (hoja.isEmpty()) vb::Raise(vb::err::ArchivoNoEncontrado, QStringLiteral("AplicarSkin"));
  QString motivo;
  const auto contenido = vb::LeerArchivoCompartido(hoja, &motivo);
  if (!contenido) {
    // The window goes on unstyled; what is wrong with the file is said where it holds nobody up.
    qWarning("No se lee la hoja de estilo %s: %s", qPrintable(hoja), qPrintable(motivo));
    vb::Raise(vb::err::ArchivoNoEncontrado, QStringLiteral("AplicarSkin"));
  }
  // Line ends as a text read gives them.
  return QString::fromUtf8(QByteArray(*contenido).replace("\r\n", "\n"));
}

}  // namespace

void AplicarSkin(QWidget& Formulario) {
  QString seccion;
  QString hoja;
  bool cargada = false;
  vb::EjecutarSaltando({
      [&] {
        seccion = vb::UCase(tarnelo::gSistema().NombreUsuario()) + QStringLiteral("_") +
                  vb::UCase(gDB_Dll().gDBName) + QStringLiteral("Styles");
      },
      [&] {
        gSkin = vb::CInt(
            vb::Val(tarnelo::gIni().LeerIni(QStringLiteral("kr420mx.ini"), seccion,
                                            QStringLiteral("Styles"), QStringLiteral("4"))));
      },
      [&] {
        const Estilo e = EstiloDe(gSkin);
        hoja = CargarHojaEstilo(e.ruta, e.nombreIni);
        cargada = true;
      },
      [&] {
        if (cargada) Formulario.setStyleSheet(hoja);
      },
  });
}

void AsignarIconoFormulario(QWidget& Formulario) {
  vb::EjecutarSaltando({
      [&] {
        const QIcon propio(QStringLiteral(":/ICONQUORVAN.png"));
        if (!propio.isNull()) Formulario.setWindowIcon(propio);
      },
      [&] {
        if (Formulario.windowIcon().isNull())
          Formulario.setWindowIcon(QIcon(vb::CarpetaPrograma() + QStringLiteral("lfuooec.ico")));
      },
      [&] {
        if (!vb::Iguales(QString::fromLatin1(Formulario.metaObject()->className()),
                         QStringLiteral("FRMMDI")))
          return;
        for (const char* nombre : {"Pradvel1", "TBarRep1", "Util0011"}) {
          if (QObject* barra = Formulario.findChild<QObject*>(QString::fromLatin1(nombre)))
            barra->setProperty("StyleBar", gFlatToolbars);
        }
        ui::DoEvents();
      },
  });
}

}  // namespace ModGlobal
