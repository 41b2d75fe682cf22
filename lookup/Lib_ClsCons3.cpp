/*
 * Runs the lookup service. ConsultaSearch turns a SELECT, a table name or a view name into the
 * statement to list. It shows that statement in either a tree dialog or the Lib_FrmCons3 list
 * dialog, copies the operator's choice into ValorDevuelto, Valores and Cantidades, and then clears
 * the per-call inputs. For a table, the statement comes from the query mask file when masks are on
 * and the table has a record there; otherwise it comes from SentenciaOpcional or from the table's
 * own columns. The pickers reuse the list dialog without a statement and fill its model row by
 * row. One instance lives behind gCons3(), created on first use and dropped by ReiniciarCons3.
 */
#include "lookup/Lib_ClsCons3.h"

#include <QFile>
#include <QFileInfo>
#include <QPushButton>

#include "core/ModGlobal.h"
#include "db/DB_Dll.h"
#include "lookup/ArmadoSentencias.h"
#include "lookup/Lib_FrmCons3.h"
#include "platform/tarnelo/Tarnelo.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Archivo1252.h"
#include "platform/vb/ArchivoCompartido.h"
#include "platform/vb/Error.h"
#include "platform/vb/Pasos.h"
#include "platform/vb/Texto.h"

namespace lookup {
namespace {

// An empty setting becomes the number 0 rather than an empty text, so a stock level that is not
// configured still holds a numeric value.
vb::Variant Nivel(const QString& valor) {
  return valor.isEmpty() ? vb::Variant(0) : vb::Variant(valor);
}

// Both {QStringList{"a","b"}} and {"a","b"} yield "a","b". Only the first element is checked for
// being a list, and when it is one, the elements after it are dropped.
QStringList Opciones(const QVariantList& Opc) {
  QVariantList lista = Opc;
  if (!lista.isEmpty()) {
    const int tipo = lista.front().metaType().id();
    if (tipo == QMetaType::QStringList || tipo == QMetaType::QVariantList)
      lista = lista.front().toList();
  }
  QStringList opciones;
  for (const QVariant& v : lista) opciones << v.toString();
  return opciones;
}

}  // namespace

// Each setting is read in its own step of vb::EjecutarSaltando, in this order. ConsultaSearch
// later copies the stock levels, MuestraStock and mUsaConsultaLike into every list dialog.
Lib_ClsCons3::Lib_ClsCons3()
    : CmpsDevueltos(std::make_shared<Coleccion>()), Valores(std::make_shared<Coleccion>()) {
  vb::EjecutarSaltando({
      [&] { MuestraStock = ModGlobal::Cfg(QStringLiteral("MostrarStockenConsultas")); },
      [&] { StkNivel1 = Nivel(ModGlobal::Cfg(QStringLiteral("Stk_Nivel1"))); },
      [&] { StkNivel2 = Nivel(ModGlobal::Cfg(QStringLiteral("Stk_Nivel2"))); },
      [&] { StkNivel3 = Nivel(ModGlobal::Cfg(QStringLiteral("Stk_Nivel3"))); },
      [&] { StkNivel4 = Nivel(ModGlobal::Cfg(QStringLiteral("Stk_Nivel4"))); },
      [&] {
        // Only a value that vb::Iguales finds equal to SI turns the LIKE search on; an empty or
        // any other value leaves it off.
        mUsaConsultaLike =
            vb::Iguales(ModGlobal::Cfg(QStringLiteral("UsaConsultaLike")), QStringLiteral("SI"));
      },
      [&] {
        // The connection string and the mask settings come from what start-up stored. An empty
        // gConnString is filled from gDB_Dll() at the first list lookup.
        const ModGlobal::DatosConsultas& inicio = ModGlobal::ConfiguracionConsultas();
        gConnString = inicio.gConnString;
        gUsarMascarasConsultas = inicio.gUsarMascarasConsultas;
        gRutaMascaraConsultas = inicio.gRutaMascaraConsultas;
      },
  });
}

Lib_ClsCons3::~Lib_ClsCons3() = default;

// ---- ConsultaSearch ---------------------------------------------------------------------------

QString Lib_ClsCons3::SentenciaPorMascara(const QString& Sql, QString& CampoBusqueda,
                                          const QString& Where, long tope, bool& encontrada,
                                          bool& sinColumna) {
  // Both flags start false, so a missing or unreadable file reads as "no mask" and the caller
  // falls back to the table's columns.
  encontrada = false;
  sinColumna = false;
  QString motivo;
  // The file is opened shared for reading; when the open fails, motivo receives the reason.
  const int fd = vb::AbrirArchivoCompartido(gRutaMascaraConsultas, vb::Apertura::Leer, &motivo);
  if (fd < 0) {
    // Without the file the lookup lists the table's own columns; when something else stands in
    // its place, what is wrong with it is said where it holds nobody up.
    if (QFileInfo::exists(gRutaMascaraConsultas))
      qWarning("No se leen las máscaras de consulta de %s: %s", qPrintable(gRutaMascaraConsultas),
               qPrintable(motivo));
    return {};
  }
  QFile archivo;
  // AutoCloseHandle hands the descriptor to QFile, which closes it when archivo goes out of scope,
  // including on every return below.
  if (!archivo.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return {};
  const QString buscada = vb::Trim(Sql);
  while (!archivo.atEnd()) {
    // The file is read as fixed records of ModGlobal::kLargoMascara bytes. The first record whose
    // table matches the trimmed Sql decides the result; later records are not read.
    const QByteArray registro = archivo.read(ModGlobal::kLargoMascara);
    const ModGlobal::TipoMascaraConsulta mascara = ModGlobal::MascaraDeRegistro(registro);
    if (!vb::Iguales(TablaDeMascara(mascara), buscada)) continue;
    encontrada = true;
    // SentenciaDeMascara may rewrite CampoBusqueda. An empty result means the mask names no search
    // column, which is reported through sinColumna instead of a statement.
    const auto sentencia = SentenciaDeMascara(mascara, CampoBusqueda, Where, tope);
    if (!sentencia) {
      sinColumna = true;
      return {};
    }
    return *sentencia;
  }
  return {};
}

QString Lib_ClsCons3::SentenciaPorColumnas(const QString& Sql, QString& CampoBusqueda,
                                           const QString& Where, const QString& SentenciaOpcional,
                                           long tope) {
  // A non-empty SentenciaOpcional is used as is, and CampoBusqueda is left untouched.
  if (!SentenciaOpcional.isEmpty()) return SentenciaOpcional;
  QString columnas;
  // The deposits table gets fixed columns and a fixed search field. Any other name is probed with
  // a one-row query only to learn its column names.
  if (EsTablaDepositos(Sql)) {
    columnas = QString::fromLatin1(kColumnasDepositos);
    CampoBusqueda = QString::fromLatin1(kBusquedaDepositos);
  } else {
    ado::RecordsetPtr rs;
    vb::EjecutarSaltando({
        [&] {
          QString consulta = QStringLiteral("select top 1 * from ") + Sql;
          gDB_Dll().AbrirRecordset(consulta, rs, nullptr, ado::adOpenForwardOnly,
                                   ado::adLockReadOnly, -1, true);
        },
        [&] {
          // Raising here ends this step when the probe did not leave an open recordset; closing
          // the recordset is a separate step after it.
          if (!rs || rs->State() != ado::adStateOpen) vb::Raise(vb::err::AdoObjetoCerrado);
          QStringList nombres;
          ado::Fields& campos = rs->GetFields();
          for (int i = 0; i < campos.Count(); ++i) nombres << campos.Item(i).Name();
          columnas = ColumnasDeTabla(Sql, nombres, CampoBusqueda);
        },
        [&] { gDB_Dll().CierraRecordset(rs); },
    });
  }
  // Both branches end here, with the column list and the search field set above.
  return SentenciaDeColumnas(Sql, columnas, CampoBusqueda, Where, tope);
}

void Lib_ClsCons3::ConsultaSearch(QString Sql, ColeccionPtr& CmpsDevueltos, const QString& Clave,
                                  QString& CampoBusqueda, QString& Where,
                                  const QString& SentenciaOpcional, bool TreeView,
                                  const QString& ValoresDefault) {
  QString sentencia;
  // The cap of 1000 rows stands until TopeFilas turns the TopConsArt setting into another value.
  long tope = 1000;
  bool sinColumna = false;
  vb::EjecutarSaltando({
      [&] { Where = EnvolverCondicion(Where); },
      [&] { tope = TopeFilas(ModGlobal::Cfg(QStringLiteral("TopConsArt"))); },
      [&] {
        // Text in which vb::InStr finds SELECT is taken as the caller's own statement. Only the
        // wrapped Where is applied to it, and neither masks nor columns are consulted.
        if (vb::InStr(Sql, QStringLiteral("SELECT")) > 0) {
          sentencia = SentenciaDelLlamador(Sql, Where);
          return;
        }
        bool encontrada = false;
        // With masks off, encontrada stays false, so the column path runs.
        if (gUsarMascarasConsultas)
          sentencia = SentenciaPorMascara(Sql, CampoBusqueda, Where, tope, encontrada, sinColumna);
        if (!encontrada)
          sentencia = SentenciaPorColumnas(Sql, CampoBusqueda, Where, SentenciaOpcional, tope);
      },
  });
  if (sinColumna) {
    // The mask names no second column to search by: nothing can be listed, nothing is reset.
    ui::MsgBox(QStringLiteral("Debe configurar la consulta para esta tabla"), ui::vbInformation,
               QStringLiteral("Aviso al operador"));
    return;
  }

  // TreeView decides which one of these two is created; the reset stage releases both.
  std::unique_ptr<DialogoArbol> arbol;
  std::unique_ptr<Lib_FrmCons3> frm;
  if (TreeView) {
    vb::EjecutarSaltando({
        [&] {
          arbol = CrearDialogoArbol();
          if (!arbol) vb::Raise(vb::err::ObjetoNoEstablecido);
          arbol->Sql = sentencia;
          arbol->CampoDevuelto = CampoDevuelto;
          arbol->CheckBoxes = Checks;
          // Valores is dropped before the tree is shown, so a tree that shows nothing leaves no
          // stale values behind.
          Valores.reset();
        },
        [&] { arbol->Mostrar(); },
        [&] {
          ValorDevuelto = arbol->ValorDevuelto;
          Valores = arbol->Valores;
          // Checks applies to one lookup only; the caller must set it again for the next one.
          Checks = false;
        },
    });
  } else {
    vb::EjecutarSaltando({
        [&] {
          frm = std::make_unique<Lib_FrmCons3>();
          ListaConsulta& l = frm->Lista();
          l.StkNivel1 = StkNivel1;
          l.StkNivel2 = StkNivel2;
          l.StkNivel3 = StkNivel3;
          l.StkNivel4 = StkNivel4;
          l.MuestraStock = MuestraStock;
          l.CfgUsaConsultaLIKE = mUsaConsultaLike;
          // OrdenarPorLwv is set only when the statement has no ORDER BY of its own.
          l.OrdenarPorLwv = vb::InStr(sentencia, QStringLiteral("ORDER BY")) == 0;
          l.FiltroInicial = Clave;
          l.CampoBusqueda = CampoBusqueda;
          // The first lookup without a connection string takes gDB_Dll()'s and keeps it in the
          // service for later calls.
          if (gConnString.isEmpty()) gConnString = gDB_Dll().gConnString;
          l.Sql = sentencia;
          l.gConnString = gConnString;
          l.CampoDevuelto = CampoDevuelto;
          l.CheckBoxes = Checks;
          l.UsaCantidades = UsaCantidades;
          l.ValoresDefault = ValoresDefault;
          l.CmpsDevueltos = CmpsDevueltos;
          // The output collections of both the dialog and the service are dropped before the
          // dialog runs, so results never carry over from an earlier lookup.
          l.Valores.reset();
          l.Cantidades.reset();
          Valores.reset();
          Cantidades.reset();
        },
        [&] {
          // Rows pre-checked from ValoresDefault start unchecked: the operator chooses afresh.
          if (!Checks) return;
          // This Load fills the rows so they can be unchecked. The Load in the next step then does
          // nothing, because a dialog loads only once.
          frm->Load();
          ModeloConsulta& m = frm->Lista().Modelo();
          for (int f = 0; f < m.Filas(); ++f) m.Marcar(f, false);
        },
        [&] {
          frm->Load();
          ui::operador().MostrarModal(*frm);
        },
        [&] {
          ListaConsulta& l = frm->Lista();
          Checks = false;
          Valores = l.Valores;
          Cantidades = l.Cantidades;
          ValorDevuelto = l.ValorDevuelto;
          l.CampoDevuelto.clear();
        },
    });
  }

  // The reset stage runs after either dialog, whatever the operator chose, because CampoDevuelto
  // and the caller's CmpsDevueltos are per-call inputs.
  vb::EjecutarSaltando({
      [&] { CampoDevuelto.clear(); },
      [&] {
        // The collection is emptied before the pointer is dropped. Every holder of the same
        // collection, including the list's copy set above, therefore sees it empty.
        if (CmpsDevueltos) CmpsDevueltos->clear();
        CmpsDevueltos.reset();
      },
      [&] {
        // Only the list dialog has an unload step that saves widths and drops rows.
        if (!frm) return;
        frm->Lista().Valores.reset();
        frm->Lista().Cantidades.reset();
        frm->Unload();
      },
      [&] {
        frm.reset();
        arbol.reset();
      },
  });
}

// ---- Pickers ----------------------------------------------------------------------------------

QString Lib_ClsCons3::Elegir(Eleccion modo, const QString& Titulo, const QStringList& filas) {
  // This is shared by the three pickers. It shows the list dialog without a statement: one column
  // headed by Titulo and one row per entry of filas.
  std::unique_ptr<Lib_FrmCons3> frm;
  QString resultado;
  vb::EjecutarSaltando({
      [&] {
        frm = std::make_unique<Lib_FrmCons3>();
        frm->Load();
      },
      [&] {
        ListaConsulta& l = frm->Lista();
        frm->setWindowTitle(Titulo);
        frm->CmdNueva()->hide();
        // With an empty Sql no statement is run, and the rows come only from AgregarFila below.
        l.Sql.clear();
        l.CampoDevuelto = Titulo;
        l.CheckBoxes = modo == Eleccion::Marcas;
        l.Modelo().MostrarMarcas(l.CheckBoxes);
      },
      [&] {
        const double ancho = frm->AnchoLista();
        frm->Lista().EstablecerAnchoCaja(0, ancho);
        frm->Lista().Modelo().LimpiarColumnas();
        frm->Lista().Modelo().AgregarColumna(Titulo, ancho);
      },
      [&] {
        qsizetype largo = Titulo.size();
        for (const QString& fila : filas) {
          if (modo == Eleccion::Marcas)
            frm->Lista().Modelo().AgregarFila(fila.mid(1), fila.startsWith(u'1'));
          else
            frm->Lista().Modelo().AgregarFila(fila, false);
          largo = std::max(largo, fila.size());
        }
        // The width follows the longest text, title included. A 10-letter title and a 25-letter
        // row give 120 × 25 = 3000 twips, cut down to the screen width when wider.
        const double ancho = 120.0 * static_cast<double>(largo);
        const double pantalla = frm->Lista().AnchoPantalla();
        frm->EstablecerAncho(ancho < pantalla ? ancho : pantalla);
      },
      [&] { ui::operador().MostrarModal(*frm); },
      [&] {
        // Marcas answers through Valores and returns ""; Menu and Archivo return the chosen row's
        // text.
        if (modo == Eleccion::Marcas)
          Valores = frm->Lista().Valores;
        else
          resultado = frm->Lista().ValorDevuelto.ToString();
      },
      [&] { frm->Unload(); },
  });
  return resultado;
}

QString Lib_ClsCons3::CheckOpciones(const QString& Titulo, const ColeccionPtr& /*CmpsDevueltos*/,
                                    const QVariantList& Opc) {
  Elegir(Eleccion::Marcas, Titulo, Opciones(Opc));
  return {};
}

QString Lib_ClsCons3::MenuOpciones(const QString& Titulo, const QVariantList& Opc) {
  return Elegir(Eleccion::Menu, Titulo, Opciones(Opc));
}

QString Lib_ClsCons3::ConsultaDesdeArchivo(const QString& Titulo, const QString& QueArchivo,
                                           const QString& /*Separador*/) {
  // The message names the file exactly as the caller gave it, quotes included.
  if (!ModGlobal::ExisteArchivo(QueArchivo)) {
    ui::MsgBox(QStringLiteral("No existe el archivo ") + QueArchivo +
                   QStringLiteral(" que desea consultar consulta "),
               ui::vbOKOnly);
    return {};
  }
  // The file test ignores double quotes in the name; so does the reading.
  QString ruta = QueArchivo;
  ruta.remove(u'"');
  // A file that cannot be read gives an empty list rather than an error; each line of a readable
  // file becomes one row.
  return Elegir(Eleccion::Archivo, Titulo, vb::LeerLineas(ruta).value_or(QStringList()));
}

// ---- The shared instance ----------------------------------------------------------------------

namespace {
// This function-local static is constructed on the first call and destroyed at program exit.
std::unique_ptr<Lib_ClsCons3>& Instancia() {
  static std::unique_ptr<Lib_ClsCons3> instancia;
  return instancia;
}
}  // namespace

Lib_ClsCons3& gCons3() {
  // The service is created lazily, so its constructor reads the settings only when a lookup is
  // first needed.
  if (!Instancia()) Instancia() = std::make_unique<Lib_ClsCons3>();
  return *Instancia();
}

void ReiniciarCons3() {
  // The current service is destroyed, so a reference taken earlier from gCons3() must not be used
  // after this call.
  Instancia().reset();
}

}  // namespace lookup
