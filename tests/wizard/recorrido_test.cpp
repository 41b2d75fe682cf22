// The operator's road, end to end: one definition typed (a page of equivalences and one of
// assignments looked at and left), saved, the program ended, started again as a new process, the
// definition picked, checked on every step (those pages again), changed, saved, reported, given
// a field whose missing type the save refuses, saved again and deleted. Driven only through key and
// mouse events on the shown window (the scripted operator answers the message boxes), once with the
// mouse and the keyboard together and once with the keyboard alone, the toolbar's commands through
// their function keys.
//
// Each half runs in a process of its own: this test program started again with the tag line as
// its only argument, so that the window starts exactly as the program does (the tag line read
// from the command line, every shared object created anew) on the same database file.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <optional>

#include "lookup/Lib_FrmCons3.h"
#include "platform/pradvel/Pradvel.h"
#include "platform/tarnelo/Controles.h"
#include "platform/vb/Archivo1252.h"
#include "platform/vb/Programa.h"
#include "platform/vb/Texto.h"
#include "tests/wizard/Apoyo.h"
#include "wizard/ReporteInterface.h"

namespace {

using apoyo::Q;
using asistente::FrmTA_Interfaces;

const QString kNombre = Q("Recorrido Diario");
const char* const kVarCarpeta = "RECORRIDO_CARPETA";
const char* const kVarVia = "RECORRIDO_VIA";

// The tag line the suite's menu starts the program with, on the embedded engine in `carpeta`.
QString LineaEtiquetas(const QString& carpeta) {
  return Q("@server=") + carpeta +
         Q("; @dbname=TARNELO_DEMO; @usuario=SUPERVISOR; @Password=; @UsuarioLogeado = "
           "SUPERVISOR; @Caja=1;");
}

// The stored rows of the definition in the five tables, read on a connection of its own.
QStringList Guardada(const QString& carpeta) {
  ado::ConnectionPtr c = ado::Connection::Crear();
  c->Open(datos::CadenaConexionDemo(carpeta, Q(datos::kBasePrincipal)));
  QStringList t;
  const QString n = kNombre;
  for (const QString& sql :
       {Q("SELECT NOMBRE, TIPO_ARCHIVO, SEPARADOR, NOMBRE_ARCHIVO, CALIFICADOR, CAST(EXPORTA AS "
          "int), TABLAS_QUE_ACTUALIZA, SQLAvanzado FROM V_TA_INTERFACES WHERE NOMBRE = '") +
            n + u'\'',
        Q("SELECT 'D', Nombre_Campo, Tipo_Dato, LONGITUD, Formato, Secuencia FROM "
          "V_TA_INTERFACES_DETALLE WHERE INTERFACE = '") +
            n + Q("' ORDER BY Secuencia"),
        Q("SELECT 'E', Campo_Origen, Nuevo_Valor, Campo, Operador, Valor, Secuencia FROM "
          "V_TA_INTERFACES_EQUIVALENCIA WHERE INTERFACE = '") +
            n + Q("' ORDER BY Secuencia"),
        Q("SELECT 'A', Campo_Origen, Campo_Tabla, Tabla_Origen, Campo, Operador, Valor, Secuencia "
          "FROM V_TA_INTERFACES_ASIGNACIONCAMPOS WHERE INTERFACE = '") +
            n + Q("' ORDER BY Secuencia"),
        Q("SELECT 'F', Campo, Operador, Valor, Operador_Logico FROM V_TA_INTERFACES_FILTROS WHERE "
          "Nombre_INTERFACE = '") +
            n + Q("' ORDER BY ID")}) {
    t << apoyo::FilasTexto(c->Execute(sql));
  }
  return t;
}

// What the first half stores.
const QStringList kGuardadaPrimera = {
    Q("Recorrido Diario|F|\t|/datos/recorrido.txt||0||V_TA_Rubros|V_TA_Unidad||"),
    Q("D|V_TA_Rubros.IdRubro|TEXTO|4||1"),
    Q("D|V_TA_Rubros.Comision|NUMÉRICO|15|S.Dec(Punto)|2"),
    Q("D|V_TA_Unidad.IdUnidad|TEXTO|5||3"),
    Q("D|V_TA_Unidad.Decimales|NUMÉRICO|15|S.Dec(Punto)|4"),
    Q("D|NUMERO|Autonumerico|6||5"),
    Q("E|V_TA_Rubros.IdRubro|GENERAL|V_TA_Unidad.IdUnidad|=|UN|1"),
    Q("E|V_TA_Unidad.IdUnidad|KG|V_TA_Rubros.Comision|<>|0|2"),
    Q("A|V_TA_Rubros.IdRubro|IdRubro|V_TA_Rubros||||1"),
    Q("A|V_TA_Rubros.IdRubro|Descripcion|V_TA_Rubros||||2"),
    Q("A|V_TA_Rubros.Comision|Comision|V_TA_Rubros||||3"),
    Q("A|V_TA_Unidad.IdUnidad|IdUnidad|V_TA_Unidad||||4"),
    Q("A|V_TA_Unidad.IdUnidad|Descripcion|V_TA_Unidad|V_TA_Rubros.Comision|<>|0|5"),
    Q("A|V_TA_Unidad.Decimales|Decimales|V_TA_Unidad||||6"),
    Q("A|V_TA_Unidad.Decimales|Comision|V_TA_Rubros||||7"),
    Q("F|V_TA_Rubros.IdRubro|<>|X|(Y)"),
    Q("F|V_TA_Unidad.Decimales|>=|2|(Fin Condición)"),
};
// Types picked from the list are stored as the list writes them ("Texto"), those of the automatic
// definition as it writes them ("TEXTO"): the same type, letter case aside.
std::string SinCaso(const QStringList& filas) {
  return filas.join(u'\n').toUpper().toStdString();
}

// ---- The parent: both halves as processes of their own ----

class Recorrido : public ::testing::TestWithParam<const char*> {
 protected:
  // Runs one half in a new process of this program, started with the tag line alone.
  void Mitad(const char* fase) {
    QProcess p;
    p.setProgram(QCoreApplication::applicationFilePath());
    p.setArguments({LineaEtiquetas(carpeta_.path())});
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(Q("GTEST_FILTER"), Q("FaseRecorrido.") + Q(fase));
    env.remove(Q("GTEST_OUTPUT"));
    env.insert(Q(kVarCarpeta), carpeta_.path());
    env.insert(Q(kVarVia), Q(GetParam()));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer reloj;
    reloj.start();
    p.start();
    ASSERT_TRUE(p.waitForFinished(300000));
    const QByteArray salida = p.readAll();
    RecordProperty(fase, static_cast<int>(reloj.elapsed()));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << salida.toStdString();
    // The phase itself passed, whatever else the child ran or skipped.
    EXPECT_TRUE(salida.contains("[       OK ] FaseRecorrido." + QByteArray(fase)))
        << salida.toStdString();
  }

  QTemporaryDir carpeta_;
};

TEST_P(Recorrido, DeUnaDefinicion) {
  ASSERT_TRUE(carpeta_.isValid());
  for (const char* b : {datos::kBasePrincipal, "QV_ESTADISTICAS"}) {
    const QString base = Q(b) + Q(".sqlite");
    ASSERT_TRUE(QFile::copy(QDir(apoyo::CarpetaDemo()).filePath(base), carpeta_.filePath(base)));
  }
  ASSERT_TRUE(Guardada(carpeta_.path()).isEmpty());
  Mitad("Primera");
  if (HasFailure()) return;
  EXPECT_EQ(SinCaso(Guardada(carpeta_.path())), SinCaso(kGuardadaPrimera));
  Mitad("Segunda");
  EXPECT_EQ(Guardada(carpeta_.path()), QStringList());
  EXPECT_TRUE(QFile::exists(carpeta_.filePath(asistente::NombreArchivoReporte(kNombre))));
}

INSTANTIATE_TEST_SUITE_P(Vias, Recorrido, ::testing::Values("RatonYTeclado", "SoloTeclas"));

// ---- Each half, inside its own process ----

class FaseRecorrido : public ::testing::Test {
 protected:
  void SetUp() override {
    carpeta_ = qEnvironmentVariable(kVarCarpeta);
    if (carpeta_.isEmpty()) GTEST_SKIP() << "one half of the road, run by Recorrido";
    teclas_ = qEnvironmentVariable(kVarVia) == Q("SoloTeclas");
    vb::EstablecerCarpetaPrograma(carpeta_);
    QDir(carpeta_).mkpath(Q("temp"));
    qputenv("TEMP", QDir(carpeta_).filePath(Q("temp")).toLocal8Bit());
    ModGlobal::EstablecerNombreEjecutable(Q("asistente_interfaces"));
    asistente::EstablecerAbridorReportes([this](const QString& ruta) {
      abiertos_ << ruta;
      return true;
    });
    guion_.emplace();
    // As the program starts: the window's load handler reads the tag line from the command line.
    w_ = new FrmTA_Interfaces;
    w_->Form_Load();
    w_->show();
    QApplication::setActiveWindow(w_);
    w_->activateWindow();  // no window manager gives it the focus under a bare X server
    ASSERT_TRUE(QTest::qWaitForWindowActive(w_));
  }
  void TearDown() override {
    guion_.reset();
    delete w_;
  }

  FrmTA_Interfaces& w() { return *w_; }
  // A picture of the window as the road leaves it, when CAPTURAS_WIZARD names a folder (see
  // capturas_test.cpp): for looking at each step by eye.
  void Foto(const char* nombre) {
    const QString carpeta = qEnvironmentVariable("CAPTURAS_WIZARD");
    if (carpeta.isEmpty()) return;
    QDir().mkpath(carpeta);
    QTest::qWait(50);
    EXPECT_TRUE(w_->grab().save(
        QStringLiteral("%1/%2_%3.png").arg(carpeta, qEnvironmentVariable(kVarVia), Q(nombre))));
  }
  static QWidget* Foco() { return QApplication::focusWidget(); }

  // ---- The operator's hands ----

  void Escribir(QWidget* caja, const QString& texto) {
    ASSERT_EQ(Foco(), caja);
    QTest::keyClicks(caja, texto);
  }
  void Tecla(Qt::Key k, Qt::KeyboardModifiers m = {}) {
    ASSERT_NE(Foco(), nullptr);
    QTest::keyClick(Foco(), k, m);
  }
  // Tab (or Shift+Tab) until `destino` has the focus, as an operator without a mouse gets there.
  void TabHasta(QWidget* destino, bool atras = false) {
    for (int i = 0; i < 120 && Foco() != destino; ++i)
      QTest::keyClick(Foco(), atras ? Qt::Key_Backtab : Qt::Key_Tab);
    ASSERT_EQ(Foco(), destino) << destino->objectName().toStdString();
  }
  void Clic(QWidget* w, Qt::MouseButton b = Qt::LeftButton) {
    ASSERT_TRUE(w->isVisible() && w->isEnabled()) << w->objectName().toStdString();
    QTest::mouseClick(w, b, {}, w->rect().center());
  }
  // A button pressed: clicked, or reached with Tab and pressed with the space bar.
  void Pulsar(QAbstractButton* b, bool conTeclas) {
    if (!conTeclas) return Clic(b);
    TabHasta(b);
    QTest::keyClick(b, Qt::Key_Space);
  }
  void Pulsar(QAbstractButton* b) { Pulsar(b, teclas_); }
  // An option or check box: clicked, or chosen with Alt and the letter its caption marks.
  void Opcion(QAbstractButton* b) {
    if (!teclas_) return Clic(b);
    const QString texto = b->text();
    const int amp = static_cast<int>(texto.indexOf(u'&'));
    ASSERT_GE(amp, 0) << texto.toStdString();
    const QChar letra = texto.at(amp + 1).toUpper();
    QTest::keyClick(Foco(), static_cast<Qt::Key>(letra.unicode()), Qt::AltModifier);
    // The button shows itself pressed for a moment before it clicks.
    ASSERT_TRUE(QTest::qWaitFor([b] { return !b->isDown(); }, 1000));
  }
  // A toolbar command: its function key, or its button clicked.
  void Comando(const char* nombre, Qt::Key tecla, bool conTeclas) {
    if (conTeclas) return Tecla(tecla);
    QAction* a = w().Pradvel1->Boton(Q(nombre));
    ASSERT_TRUE(a && a->isEnabled()) << nombre;
    Clic(w().Pradvel1->widgetForAction(a));
  }
  // Item `i` of an in-place list: picked with the mouse from its drop-down, or reached with the
  // arrows from the item it shows.
  void Elegir(QComboBox* lista, int i, bool conTeclas) {
    ASSERT_EQ(Foco(), lista);
    if (conTeclas) {
      while (lista->currentIndex() < i) QTest::keyClick(lista, Qt::Key_Down);
      while (lista->currentIndex() > i) QTest::keyClick(lista, Qt::Key_Up);
      ASSERT_EQ(lista->currentIndex(), i);
      return;
    }
    // What the window still has queued (a deactivation and activation after a toolbar button)
    // is handled long before a hand reaches the list; handled after its drop-down opened, it
    // would close it.
    QCoreApplication::processEvents();
    apoyo::ElegirConRaton(lista, i);
  }
  // Boxes `primera`.. of a line editor filled in turn: a box under an in-place list through the
  // list (the mouse picks, Enter hands the choice to the box), any other typed; Enter moves on.
  void Linea(const std::vector<QLineEdit*>& cajas, int primera,
             std::initializer_list<const char*> valores, bool raton) {
    const bool conTeclas = teclas_ || !raton;
    QLineEdit* caja = cajas[static_cast<std::size_t>(primera)];
    if (conTeclas) {
      for (int i = 0; i < 120 && Foco() != caja && !Cubre(Foco(), primera); ++i)
        QTest::keyClick(Foco(), Qt::Key_Tab);
    } else {
      Clic(caja);
    }
    int k = primera;
    for (const char* valor : valores) {
      SCOPED_TRACE(valor);
      caja = cajas[static_cast<std::size_t>(k)];
      if (auto* lista = qobject_cast<QComboBox*>(Foco())) {
        ASSERT_TRUE(Cubre(lista, k)) << lista->objectName().toStdString();
        Elegir(lista, Indice(lista, Q(valor)), conTeclas);
      } else {
        ASSERT_EQ(Foco(), caja);
        QTest::keyClick(caja, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(caja, Q(valor));
      }
      ++k;
      Tecla(Qt::Key_Return);
      EXPECT_EQ(caja->text().trimmed(), Q(valor).trimmed());
    }
  }
  static bool Cubre(QWidget* lista, int caja) {
    return qobject_cast<QComboBox*>(lista) && !lista->isHidden() &&
           tarnelo::Tag(lista) == QString::number(caja);
  }
  // A cell of the filter grid edited: its editor opened (Enter, or a double click on the mixed
  // road), the value typed or picked, Enter.
  void Celda(int fila, int columna, const char* valor, bool raton) {
    QTableWidget* g = w().MSFlexGrid1;
    ASSERT_EQ(Foco(), g);
    ASSERT_EQ(g->currentRow(), fila);
    ASSERT_EQ(g->currentColumn(), columna);
    if (columna == 2) {
      QTest::keyClicks(g, Q(valor));
      ASSERT_EQ(Foco(), w().TxtEdit);
    } else {
      if (raton && !teclas_) {
        const QPoint centro = g->visualRect(g->model()->index(fila, columna)).center();
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, centro);
      } else {
        QTest::keyClick(g, Qt::Key_Return);
      }
      auto* lista = qobject_cast<QComboBox*>(Foco());
      ASSERT_NE(lista, nullptr);
      Elegir(lista, Indice(lista, Q(valor)), true);
    }
    Tecla(Qt::Key_Return);
    EXPECT_EQ(g->item(fila, columna)->text(), Q(valor));
  }
  // PageDown, then PageUp, from where the focus is on step `paso` (3 or 4): the page turns and
  // comes back, and no line changes.
  void PaginaYVuelta(int paso) {
    const asistente::Paginacion& pag = paso == 3 ? w().pagEquiv : w().pagAsign;
    const QStringList lineas = apoyo::Escritas(w(), paso);
    ASSERT_EQ(pag.iPagina, 1);
    Tecla(Qt::Key_PageDown);
    EXPECT_EQ(pag.iPagina, 2);
    Tecla(Qt::Key_PageUp);
    EXPECT_EQ(pag.iPagina, 1);
    EXPECT_EQ(apoyo::Escritas(w(), paso).join(u'\n').toStdString(),
              lineas.join(u'\n').toStdString());
  }
  // The item that shows `texto`, blanks aside.
  static int Indice(QComboBox* lista, const QString& texto) {
    for (int i = 0; i < lista->count(); ++i)
      if (lista->itemText(i).trimmed() == texto.trimmed()) return i;
    ADD_FAILURE() << texto.toStdString() << " not in " << lista->objectName().toStdString();
    return 0;
  }

  QString carpeta_;
  bool teclas_ = false;
  QStringList abiertos_;
  std::optional<GuionPrueba> guion_;
  FrmTA_Interfaces* w_ = nullptr;
};

TEST_F(FaseRecorrido, Primera) {
  FrmTA_Interfaces& v = w();
  ASSERT_EQ(v.SSTab1->currentIndex(), 0);
  // A new name: the window switches to a new definition.
  Escribir(v.txtFields[0], kNombre);
  Tecla(Qt::Key_Return);
  EXPECT_TRUE(v.bNuevo);
  EXPECT_FALSE(v.bModifica);
  EXPECT_TRUE(v.Pradvel1->Boton(Q("GRABAR"))->isEnabled());
  Escribir(v.txtFields[1], Q("/datos/recorrido.txt"));
  Tecla(Qt::Key_Return);
  Foto("1_paso0_nombre");
  // Export and delimited first, then import and fixed width: the catalogue and the separators
  // follow each choice.
  Opcion(v.OptExporta[0]);
  EXPECT_EQ(v.LstTablas->count(), 39);
  Opcion(v.OptExporta[1]);
  EXPECT_EQ(v.LstTablas->count(), 33);
  Opcion(v.OptTipoDatos[0]);
  EXPECT_FALSE(v.FrmSeparadores->isHidden());
  Foto("1_paso0_delimitado");
  Opcion(v.OptTipoDatos[1]);
  EXPECT_TRUE(v.OptExporta[1]->isChecked() && !v.OptExporta[0]->isChecked());
  EXPECT_TRUE(v.OptTipoDatos[1]->isChecked());
  EXPECT_TRUE(v.FrmSeparadores->isHidden());
  Pulsar(v.CmdSiguiente);
  ASSERT_EQ(v.SSTab1->currentIndex(), 1);
  ASSERT_EQ(Foco(), v.brwtxt[0]);
  EXPECT_FALSE(v.brwtxt[2]->isHidden());

  // Five fields, typed; types and formats from the lists laid over their boxes.
  struct Campo {
    const char* nombre;
    const char* tipo;
    const char* longitud;
    const char* formato;  // nullptr: the type has none
    bool raton;           // chosen with the mouse (on the mixed road)
  };
  const Campo campos[] = {
      {"CODIGO", "Texto", "6", nullptr, false},
      {"FECHA", "Fecha", "8", "DDMMAAAA", true},
      {"IMPORTE", "Numérico", "12", "S.Dec(Punto)", false},
      {"CANTIDAD", "Numérico", "5", "S.Dec(Coma)", true},
      {"CLIENTE", "Texto", "30", nullptr, true},
  };
  for (int i = 0; i < 5; ++i) {
    const Campo& c = campos[i];
    SCOPED_TRACE(c.nombre);
    const bool conTeclas = teclas_ || !c.raton;
    QLineEdit* const* caja = &v.brwtxt[static_cast<std::size_t>(4 * i)];
    Escribir(caja[0], Q(c.nombre));
    Tecla(Qt::Key_Return);
    ASSERT_EQ(Foco(), v.CmbTipoDato);
    EXPECT_EQ(v.CmbTipoDato->geometry(), caja[1]->geometry());
    Elegir(v.CmbTipoDato, Indice(v.CmbTipoDato, Q(c.tipo)), conTeclas);
    EXPECT_EQ(caja[1]->text(), Q(c.tipo));
    if (conTeclas) {
      Tecla(Qt::Key_Return);
    } else {
      Clic(caja[2]);
    }
    Escribir(caja[2], Q(c.longitud));
    Tecla(Qt::Key_Return);
    if (c.formato) {
      ASSERT_EQ(Foco(), v.CmbFormato);
      Elegir(v.CmbFormato, Indice(v.CmbFormato, Q(c.formato)), conTeclas);
      EXPECT_EQ(caja[3]->text(), Q(c.formato));
      if (conTeclas) {
        Tecla(Qt::Key_Return);
      } else {
        Clic(v.brwtxt[static_cast<std::size_t>(4 * i + 4)]);
      }
    } else {
      EXPECT_FALSE(caja[3]->isEnabled());
    }
    ASSERT_EQ(Foco(), v.brwtxt[static_cast<std::size_t>(4 * i + 4)]);
    const asistente::TDetalleCampo& l = v.aDetalle[static_cast<std::size_t>(i + 1)];
    EXPECT_EQ(l.Nombre_Campo.Recortado(), Q(c.nombre));
    EXPECT_EQ(l.Tipo_Dato.Recortado(), Q(c.tipo));
    EXPECT_EQ(l.Longitud.Recortado(), Q(c.longitud));
    EXPECT_EQ(l.Formato.Recortado(), Q(c.formato ? c.formato : ""));
  }
  Foto("1_paso1_cinco_campos");

  // Step 2: two tables; the automatic definition replaces the five fields with their columns.
  Pulsar(v.CmdSiguiente);
  ASSERT_EQ(v.SSTab1->currentIndex(), 2);
  ASSERT_EQ(Foco(), v.LstTablas);
  for (const int fila : {15, 19}) {  // V_TA_Rubros, V_TA_Unidad
    if (teclas_) {
      while (v.LstTablas->currentRow() < fila) QTest::keyClick(v.LstTablas, Qt::Key_Down);
      ASSERT_EQ(v.LstTablas->currentRow(), fila);
      QTest::keyClick(v.LstTablas, Qt::Key_Space);
    } else {
      v.LstTablas->scrollToItem(v.LstTablas->item(fila));
      const QPoint centro = v.LstTablas->visualItemRect(v.LstTablas->item(fila)).center();
      QTest::mouseClick(v.LstTablas->viewport(), Qt::LeftButton, {}, centro);
    }
  }
  QStringList elegidas;
  for (QListWidgetItem* i : v.LstTablas->selectedItems()) elegidas << i->text();
  elegidas.sort();
  EXPECT_EQ(elegidas,
            QStringList({Q("Tabla de Rubros de Artículos"), Q("Tabla de Unidades de Medida")}));
  (*guion_)->EsperarMsgBox(
      Q("Se creará automaticamente la Definición de la estructura del Archivo para las Tablas "
        "seleccionadas:\r\nTabla de Unidades de Medida,Tabla de Rubros de Artículos,"),
      ui::vbYesNo + ui::vbQuestion, Q("Atención"), ui::vbYes);
  Foto("1_paso2_tablas");
  Pulsar(v.CmdCrearDefault);
  ASSERT_EQ(asistente::UBound(v.aDetalle), 7);
  ASSERT_EQ(asistente::UBound(v.aAsignaciones), 7);
  EXPECT_EQ(v.aDetalle[2].Nombre_Campo.Recortado(), Q("V_TA_Rubros.Descripcion"));

  // Back to step 1 to trim it: the two description fields go (a blank name leaves its line out).
  Pulsar(v.CmdAnterior, teclas_);
  ASSERT_EQ(v.SSTab1->currentIndex(), 1);
  EXPECT_EQ(v.brwtxt[0]->text(), Q("V_TA_Rubros.IdRubro"));
  EXPECT_EQ(v.brwtxt[20]->text(), Q("V_TA_Unidad.Decimales"));
  for (const std::size_t caja : {4u, 12u}) {
    if (teclas_) {
      TabHasta(v.brwtxt[caja]);
    } else {
      Clic(v.brwtxt[caja]);
    }
    Tecla(Qt::Key_A, Qt::ControlModifier);
    Tecla(Qt::Key_Delete);
    Tecla(Qt::Key_Return);
  }
  // Emptying a name deletes its line: the lines below move up.
  EXPECT_EQ(v.aDetalle[2].Nombre_Campo.Recortado(), Q("V_TA_Rubros.Comision"));
  EXPECT_EQ(v.aDetalle[4].Nombre_Campo.Recortado(), Q("V_TA_Unidad.Decimales"));
  EXPECT_TRUE(v.aDetalle[5].Nombre_Campo.EnBlanco());
  EXPECT_EQ(v.brwtxt[12]->text(), Q("V_TA_Unidad.Decimales"));
  EXPECT_EQ(v.brwtxt[16]->text(), Q(""));
  Foto("1_paso1_recortada");
  // A field of its own after them: the list's longest type, whole in its box and its line.
  Linea(v.brwtxt, 16, {"NUMERO", "Autonumerico", "6"}, true);
  ASSERT_TRUE(Cubre(Foco(), 19));
  Tecla(Qt::Key_Return);
  EXPECT_EQ(v.aDetalle[5].Tipo_Dato.Recortado(), Q("Autonumerico"));
  EXPECT_EQ(v.brwtxt[17]->text(), Q("Autonumerico"));

  // Step 3: two equivalences, fields from the lists.
  Pulsar(v.CmdSiguiente);
  Pulsar(v.CmdSiguiente);
  ASSERT_EQ(v.SSTab1->currentIndex(), 3);
  Linea(v.EquivTxt, 0, {"V_TA_Rubros.IdRubro", "GENERAL", "V_TA_Unidad.IdUnidad", "=", "UN"},
        false);
  Linea(v.EquivTxt, 5, {"V_TA_Unidad.IdUnidad", "KG", "V_TA_Rubros.Comision", "<>", "0"}, true);
  // A look at the next page from the list over the third line, and back: nothing is written.
  ASSERT_TRUE(Cubre(Foco(), 10));
  PaginaYVuelta(3);
  Foto("1_paso3_equivalencias");

  // Step 4: the two assignments of the trimmed fields become others, and one more; the database
  // field is a "table.column" of the list.
  Pulsar(v.CmdSiguiente);
  ASSERT_EQ(v.SSTab1->currentIndex(), 4);
  EXPECT_EQ(v.BrwAsignaCta[5]->text(), Q("V_TA_Rubros.Descripcion"));
  Linea(v.BrwAsignaCta, 5, {"V_TA_Rubros.IdRubro", "V_TA_Rubros.Descripcion"}, true);
  Linea(v.BrwAsignaCta, 20,
        {"V_TA_Unidad.IdUnidad", "V_TA_Unidad.Descripcion", "V_TA_Rubros.Comision", "<>", "0"},
        false);
  Linea(v.BrwAsignaCta, 30, {"V_TA_Unidad.Decimales", "V_TA_Rubros.Comision"}, true);
  ASSERT_TRUE(Cubre(Foco(), 32));
  PaginaYVuelta(4);
  Foto("1_paso4_asignaciones");

  // Step 5: two filter rows, the last ending in the marker.
  Pulsar(v.CmdSiguiente);
  ASSERT_EQ(v.SSTab1->currentIndex(), 5);
  if (teclas_) {
    TabHasta(v.MSFlexGrid1);
  } else {
    const QPoint centro = v.MSFlexGrid1->visualRect(v.MSFlexGrid1->model()->index(1, 0)).center();
    QTest::mouseClick(v.MSFlexGrid1->viewport(), Qt::LeftButton, {}, centro);
  }
  Celda(1, 0, "V_TA_Rubros.IdRubro", true);
  Celda(1, 1, "<>", false);
  Celda(1, 2, "X", false);
  Celda(1, 3, "(Y)", false);
  Celda(2, 0, "V_TA_Unidad.Decimales", false);
  Celda(2, 1, ">=", true);
  Celda(2, 2, "2", false);
  Celda(2, 3, "(Fin Condición)", false);
  EXPECT_EQ(v.MSFlexGrid1->rowCount(), 3);
  Foto("1_paso5_filtros");

  // Finished: stored, and the window starts again on a new definition.
  if (teclas_) {
    Tecla(Qt::Key_F9);
  } else {
    Pulsar(v.CmdTerminar);
  }
  EXPECT_EQ(v.SSTab1->currentIndex(), 0);
  EXPECT_EQ(tarnelo::TextoControl(v.txtFields[0]), Q(""));
  EXPECT_EQ(Guardada(carpeta_).size(), kGuardadaPrimera.size());

  // The program ends: the toolbar's close button, or the window closed by the window manager.
  (*guion_)->EsperarFin();
  if (teclas_) {
    EXPECT_THROW(v.close(), ui::ProgramaTerminado);
  } else {
    QAction* cerrar = v.Pradvel1->Boton(Q("CERRAR"));
    EXPECT_THROW(Clic(v.Pradvel1->widgetForAction(cerrar)), ui::ProgramaTerminado);
  }
}

TEST_F(FaseRecorrido, Segunda) {
  FrmTA_Interfaces& v = w();
  // The name picked from the lookup: the right mouse button on the name box, or F3.
  ASSERT_EQ(Foco(), v.txtFields[0]);
  (*guion_)->EsperarModal(Q("Consulta..."), [this](QDialog& d) {
    auto& frm = static_cast<lookup::Lib_FrmCons3&>(d);
    const int fila = static_cast<int>(apoyo::FilasLista(frm).indexOf(kNombre));
    EXPECT_GE(fila, 0);
    QTableView* lista = frm.ListView1();
    if (teclas_) {
      // The dialog shown takes the keyboard (no window manager does it here); Tab reaches its
      // list.
      d.activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
      for (int i = 0; i < 20 && QApplication::focusWidget() != lista; ++i) {
        QWidget* foco = QApplication::focusWidget();
        QTest::keyClick(foco && d.isAncestorOf(foco) ? foco : &d, Qt::Key_Tab);
      }
      EXPECT_EQ(QApplication::focusWidget(), lista);
      for (int i = 0; i < fila + 1 && lista->currentIndex().row() < fila; ++i)
        QTest::keyClick(lista, Qt::Key_Down);
      EXPECT_EQ(lista->currentIndex().row(), fila);
      QTest::keyClick(lista, Qt::Key_Return);
    } else {
      const QPoint centro = lista->visualRect(lista->model()->index(fila, 0)).center();
      QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, centro);
      QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, centro);
    }
    return 1;
  });
  if (teclas_) {
    Tecla(Qt::Key_F3);
  } else {
    QTest::mouseClick(v.txtFields[0], Qt::RightButton);
  }
  // The window takes the keyboard back from the closed dialog, as the window manager gives it.
  v.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
  ASSERT_EQ(tarnelo::TextoControl(v.txtFields[0]), kNombre);
  ASSERT_TRUE(v.bModifica);
  Foto("2_paso0_cargada");

  // Every step shows what was saved.
  EXPECT_EQ(tarnelo::TextoControl(v.txtFields[1]), Q("/datos/recorrido.txt"));
  EXPECT_TRUE(v.OptExporta[1]->isChecked());
  EXPECT_TRUE(v.OptTipoDatos[1]->isChecked());
  EXPECT_TRUE(v.FrmSeparadores->isHidden());
  EXPECT_FALSE(v.chkAvanzado->isChecked());
  EXPECT_EQ(tarnelo::TextoControl(v.txtFields[3]), Q(""));  // step 6: no SQL of its own
  Pulsar(v.CmdSiguiente);
  ASSERT_EQ(v.SSTab1->currentIndex(), 1);
  Foto("2_paso1_cargada");
  const QStringList estructura = {Q("V_TA_Rubros.IdRubro"),
                                  Q("TEXTO"),
                                  Q("4"),
                                  Q(""),
                                  Q("V_TA_Rubros.Comision"),
                                  Q("NUMÉRICO"),
                                  Q("15"),
                                  Q("S.Dec(Punto)"),
                                  Q("V_TA_Unidad.IdUnidad"),
                                  Q("TEXTO"),
                                  Q("5"),
                                  Q(""),
                                  Q("V_TA_Unidad.Decimales"),
                                  Q("NUMÉRICO"),
                                  Q("15"),
                                  Q("S.Dec(Punto)"),
                                  Q("NUMERO"),
                                  Q("Autonumerico"),
                                  Q("6"),
                                  Q(""),
                                  Q("")};
  for (int i = 0; i < estructura.size(); ++i)
    EXPECT_EQ(v.brwtxt[static_cast<std::size_t>(i)]->text().toUpper().toStdString(),
              estructura[i].toUpper().toStdString())
        << i;
  Pulsar(v.CmdSiguiente);
  ASSERT_EQ(v.SSTab1->currentIndex(), 2);
  QStringList elegidas;
  for (QListWidgetItem* i : v.LstTablas->selectedItems()) elegidas << i->text();
  elegidas.sort();
  EXPECT_EQ(elegidas,
            QStringList({Q("Tabla de Rubros de Artículos"), Q("Tabla de Unidades de Medida")}));
  Pulsar(v.CmdSiguiente);
  ASSERT_EQ(v.SSTab1->currentIndex(), 3);
  const QStringList equivalencias = {
      Q("V_TA_Rubros.IdRubro"),  Q("GENERAL"), Q("V_TA_Unidad.IdUnidad"), Q("="),  Q("UN"),
      Q("V_TA_Unidad.IdUnidad"), Q("KG"),      Q("V_TA_Rubros.Comision"), Q("<>"), Q("0")};
  for (int i = 0; i < equivalencias.size(); ++i)
    EXPECT_EQ(v.EquivTxt[static_cast<std::size_t>(i)]->text().trimmed(), equivalencias[i]) << i;
  // The step starts in the list over the first line: a page turned from it and back.
  ASSERT_TRUE(Cubre(Foco(), 0));
  PaginaYVuelta(3);
  Pulsar(v.CmdSiguiente);
  ASSERT_EQ(v.SSTab1->currentIndex(), 4);
  for (const auto& [caja, texto] :
       std::vector<std::pair<int, QString>>{{5, Q("V_TA_Rubros.IdRubro")},
                                            {6, Q("V_TA_Rubros.Descripcion")},
                                            {21, Q("V_TA_Unidad.Descripcion")},
                                            {22, Q("V_TA_Rubros.Comision")},
                                            {23, Q("<>")},
                                            {30, Q("V_TA_Unidad.Decimales")},
                                            {31, Q("V_TA_Rubros.Comision")},
                                            {35, Q("")}})
    EXPECT_EQ(v.BrwAsignaCta[static_cast<std::size_t>(caja)]->text().trimmed(), texto) << caja;
  ASSERT_TRUE(Cubre(Foco(), 0));
  PaginaYVuelta(4);
  Pulsar(v.CmdSiguiente);
  ASSERT_EQ(v.SSTab1->currentIndex(), 5);
  QTableWidget* g = v.MSFlexGrid1;
  ASSERT_EQ(g->rowCount(), 3);
  EXPECT_EQ(g->item(1, 0)->text(), Q("V_TA_Rubros.IdRubro"));
  EXPECT_EQ(g->item(2, 3)->text(), Q("(Fin Condición)"));
  Foto("2_paso5_cargada");

  // A filter value and a field's length changed, and saved.
  if (teclas_) {
    TabHasta(g);
    while (g->currentRow() < 2) QTest::keyClick(g, Qt::Key_Down);
    while (g->currentColumn() < 2) QTest::keyClick(g, Qt::Key_Right);
  } else {
    const QPoint centro = g->visualRect(g->model()->index(2, 2)).center();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centro);
  }
  ASSERT_EQ(Foco(), g);
  Celda(2, 2, "3", false);
  // The last condition ending in "(Y)" adds an empty row: the save still reads that condition.
  Celda(2, 3, "(Y)", false);
  ASSERT_EQ(g->rowCount(), 4);
  (*guion_)->EsperarMsgBox(Q("La ultima fila del criterio debe contener la clausula (Fin "
                             "Condición), completela y vuelva a intentarlo"),
                           ui::vbCritical, Q("Aviso al operador"), ui::vbOK);
  Comando("GRABAR", Qt::Key_F9, teclas_);
  EXPECT_EQ(SinCaso(Guardada(carpeta_)), SinCaso(kGuardadaPrimera));
  if (teclas_) {
    TabHasta(g);
    while (g->currentRow() > 2) QTest::keyClick(g, Qt::Key_Up);
    while (g->currentColumn() < 3) QTest::keyClick(g, Qt::Key_Right);
  } else {
    const QPoint centro = g->visualRect(g->model()->index(2, 3)).center();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centro);
  }
  ASSERT_EQ(Foco(), g);
  Celda(2, 3, "(Fin Condición)", false);
  Pulsar(v.CmdAnterior);
  Pulsar(v.CmdAnterior);
  Pulsar(v.CmdAnterior);
  Pulsar(v.CmdAnterior);
  ASSERT_EQ(v.SSTab1->currentIndex(), 1);
  if (teclas_) {
    TabHasta(v.brwtxt[2]);
  } else {
    Clic(v.brwtxt[2]);
  }
  // A length of five digits and an emptied length are refused as typed and again by the save,
  // with the box focused; nothing is stored.
  Tecla(Qt::Key_A, Qt::ControlModifier);
  Escribir(v.brwtxt[2], Q("12345"));
  const QString mayor = Q("La longitud del campo no puede ser mayor a 9999");
  (*guion_)->EsperarMsgBox(mayor, ui::vbExclamation, Q("Aviso al Operador"), ui::vbOK);
  Tecla(Qt::Key_Return);
  ASSERT_EQ(Foco(), v.brwtxt[2]);
  EXPECT_EQ(v.aDetalle[1].Longitud.Recortado(), Q("12345"));
  (*guion_)->EsperarMsgBox(mayor, ui::vbExclamation, Q("Aviso al Operador"), ui::vbOK);
  Comando("GRABAR", Qt::Key_F9, teclas_);
  ASSERT_EQ(Foco(), v.brwtxt[2]);
  EXPECT_EQ(v.brwtxt[2]->text(), Q("12345"));
  Tecla(Qt::Key_A, Qt::ControlModifier);
  Tecla(Qt::Key_Delete);
  (*guion_)->EsperarMsgBox(Q("Debe informar la longitud"), ui::vbExclamation,
                           Q("Aviso al Operador"), ui::vbOK);
  Comando("GRABAR", Qt::Key_F9, teclas_);
  ASSERT_EQ(Foco(), v.brwtxt[2]);
  EXPECT_EQ(SinCaso(Guardada(carpeta_)), SinCaso(kGuardadaPrimera));
  Escribir(v.brwtxt[2], Q("6"));
  Tecla(Qt::Key_Return);
  EXPECT_EQ(v.aDetalle[1].Longitud.Recortado(), Q("6"));
  // The loaded "Autonumerico" passes through its box and its list unchanged.
  if (teclas_) {
    for (int i = 0; i < 40 && !Cubre(Foco(), 17); ++i) Tecla(Qt::Key_Tab);
  } else {
    Clic(v.brwtxt[17]);
  }
  ASSERT_TRUE(Cubre(Foco(), 17));
  EXPECT_EQ(v.CmbTipoDato->currentText(), Q("Autonumerico"));
  Tecla(Qt::Key_Return);
  EXPECT_EQ(v.brwtxt[17]->text(), Q("Autonumerico"));
  EXPECT_EQ(v.aDetalle[5].Tipo_Dato.Recortado(), Q("Autonumerico"));
  Foto("2_paso1_cambiada");
  Comando("GRABAR", Qt::Key_F9, teclas_);
  QStringList esperada = kGuardadaPrimera;
  esperada[1] = Q("D|V_TA_Rubros.IdRubro|TEXTO|6||1");
  esperada[16] = Q("F|V_TA_Unidad.Decimales|>=|3|(Fin Condición)");
  EXPECT_EQ(SinCaso(Guardada(carpeta_)), SinCaso(esperada));

  // The report of the stored definition: named again, then F7 or the toolbar's button.
  ASSERT_EQ(Foco(), v.txtFields[0]);
  Escribir(v.txtFields[0], kNombre);
  Tecla(Qt::Key_Return);
  ASSERT_TRUE(v.bModifica);
  Comando("REPORTE", Qt::Key_F7, teclas_);
  const QString ruta = QDir(carpeta_).filePath(asistente::NombreArchivoReporte(kNombre));
  EXPECT_EQ(abiertos_, QStringList{ruta});
  QByteArray escrito = CarpetaPrueba::Contenido(ruta);
  escrito.replace(vb::A1252(carpeta_), QByteArray("{CARPETA}"));
  QFile esperado(Q(CARPETA_ESPERADOS "/recorrido.htm"));
  ASSERT_TRUE(esperado.open(QIODevice::ReadOnly));
  // Each type as its line holds it: passing through a type box and its list changes no type.
  EXPECT_EQ(escrito.toStdString(), esperado.readAll().toStdString());

  // A field added without a type: the operator leaves its list empty (Tab, or a click on the
  // length box) and types a length. The save refuses the line as Enter on that list does, the
  // list over its type box focused, and stores nothing; the type picked, the line is saved.
  Pulsar(v.CmdSiguiente);
  ASSERT_EQ(v.SSTab1->currentIndex(), 1);
  Linea(v.brwtxt, 20, {"SINTIPO"}, true);
  ASSERT_TRUE(Cubre(Foco(), 21));
  EXPECT_EQ(v.CmbTipoDato->currentText(), Q(""));
  if (teclas_) {
    Tecla(Qt::Key_Tab);
  } else {
    Clic(v.brwtxt[22]);
  }
  Escribir(v.brwtxt[22], Q("3"));
  (*guion_)->EsperarMsgBox(Q("Debe informar el tipo de dato"), ui::vbExclamation,
                           Q("Aviso al Operador"), ui::vbOK);
  Comando("GRABAR", Qt::Key_F9, teclas_);
  ASSERT_EQ(v.SSTab1->currentIndex(), 1);
  ASSERT_TRUE(Cubre(Foco(), 21));
  EXPECT_EQ(SinCaso(Guardada(carpeta_)), SinCaso(esperada));
  Foto("2_paso1_sin_tipo");
  Elegir(v.CmbTipoDato, Indice(v.CmbTipoDato, Q("Texto")), teclas_);
  if (teclas_) {
    Tecla(Qt::Key_Return);
  } else {
    Clic(v.brwtxt[22]);
  }
  EXPECT_EQ(v.aDetalle[6].Tipo_Dato.Recortado(), Q("Texto"));
  Comando("GRABAR", Qt::Key_F9, teclas_);
  esperada.insert(6, Q("D|SINTIPO|Texto|3||6"));
  EXPECT_EQ(SinCaso(Guardada(carpeta_)), SinCaso(esperada));
  ASSERT_EQ(Foco(), v.txtFields[0]);
  Escribir(v.txtFields[0], kNombre);
  Tecla(Qt::Key_Return);
  ASSERT_TRUE(v.bModifica);

  // Deleted: asked first, then nothing of it is left in the five tables.
  (*guion_)->EsperarMsgBox(Q("Confirma la baja de este registro?"),
                           ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2, Q("Atención!"),
                           ui::vbYes);
  Comando("BORRAR", Qt::Key_F4, teclas_);
  EXPECT_EQ(Guardada(carpeta_), QStringList());
  EXPECT_FALSE(v.bModifica);
  EXPECT_EQ(tarnelo::TextoControl(v.txtFields[0]), Q(""));
  EXPECT_FALSE(v.Pradvel1->Boton(Q("BORRAR"))->isEnabled());
}

// The window taken down while an in-place list holds the focus with a text other than its
// current item's: the list, losing the focus, would report that text as chosen, and its handler
// would store it into lines the window has already freed. No choice reaches a handler.
class Cierre : public apoyo::PruebaWizard {};

TEST_F(Cierre, ListaEnfocadaNoEligeAlCerrarLaVentana) {
  FrmTA_Interfaces& w = Cargar();
  w.show();
  QApplication::setActiveWindow(&w);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  w.SSTab1->setCurrentIndex(1);
  QTest::keyClicks(w.brwtxt[0], Q("FECHA"));
  QTest::keyClick(w.brwtxt[0], Qt::Key_Return);
  ASSERT_EQ(QApplication::focusWidget(), w.CmbTipoDato);
  w.CmbTipoDato->setCurrentIndex(0);
  w.CmbTipoDato->lineEdit()->setText(w.CmbTipoDato->itemText(1));
  QSignalSpy elegido(w.CmbTipoDato, &QComboBox::activated);
  v.reset();
  EXPECT_EQ(elegido.count(), 0);
}

}  // namespace
