/*
 * Drives the tree lookup dialog without widgets: each handler returns a DibujoArbol, the list of
 * things the view must show. Form_Load and CmdNueva_Click rebuild through Reconstruir. Reconstruir
 * builds the family tree when Sql names v_ta_familias, and a prefix tree otherwise. Both go
 * through Armar, which reads every row at once and adds one node per row to a fresh ArbolCodigos
 * that is handed to modelo_ when it ends. Typing selects the first matching node, F5 narrows Sql
 * by description and asks for a reload, accepting fills ValorDevuelto or Valores, and cancelling
 * clears them.
 */
#include "lookup/ArbolConsulta.h"

#include <iterator>

#include "core/ModGlobal.h"
#include "db/DB_Dll.h"
#include "platform/ado/Lexico.h"
#include "platform/tarnelo/Tarnelo.h"
#include "platform/ui/Dimensiones.h"
#include "platform/vb/Error.h"
#include "platform/vb/Pasos.h"
#include "platform/vb/Texto.h"

namespace lookup {
namespace {

QString L(const char* s) {
  return QString::fromUtf8(s);
}

const QString kTextoRaiz = QStringLiteral("Consulta...");

bool EsFamilias(const QString& sql) {
  // InStr gives a position above zero when the view's name occurs anywhere in the statement.
  return vb::InStr(sql, L("v_ta_familias")) > 0;
}

// A row's code as a node's: Null has no text form.
QString TextoCodigo(const vb::Variant& v) {
  // Raises rather than adding a node with an empty code, which would clash with the root's.
  if (v.IsNull()) vb::Raise(vb::err::UsoNoValidoDeNull);
  return v.ToString();
}

// A description joins the node's text as concatenation does: Null adds nothing.
QString TextoDescripcion(const vb::Variant& v) {
  // Empty also adds nothing.
  return v.IsNull() || v.IsEmpty() ? QString() : v.ToString();
}

// Without the blanks (U+0020 only) at either end, as Trim leaves a text.
QStringView SinBlancos(QStringView v) {
  while (v.startsWith(u' ')) v = v.mid(1);
  while (v.endsWith(u' ')) v.chop(1);
  return v;
}

// `b` drawn after `a`.
void Anexar(DibujoArbol& a, DibujoArbol b) {
  a.insert(a.end(), std::make_move_iterator(b.begin()), std::make_move_iterator(b.end()));
}

vb::Informador Informar(const char* rutina) {
  const QString nombre = L(rutina);
  // The name is captured by value, so the informer outlives this call. Errors of the routine go to
  // ManejoError under that name.
  return [nombre](const vb::Error& e) { return ModGlobal::ManejoError(e, std::nullopt, nombre); };
}

}  // namespace

// The subquery takes as parent the greatest IdFamilia below this one whose trimmed length is
// shorter. With "01", "0101" and "02", "0101" gets "01", while "02" gets Null and hangs from the
// root. Ordering by IdFamilia adds each parent before its children, which ArmarFamilias needs
// because it raises 35601 for a parent it has not seen yet.
QString SentenciaFamilias() {
  // The rows come through the user's confidentiality synonym: the outer view is named with a
  // blank on each side, the form the synonym step recognises (an owner prefix would hide it).
  // The parent is read from the real view ("@Admin_"), so that a family's place in the
  // hierarchy does not depend on who asks.
  return L(
      "SELECT     TOP 100 PERCENT IdFamilia, Descripcion, "
      "(SELECT     TOP 1 idfamilia FROM @Admin_v_ta_familias a  "
      " Where a.IdFamilia < b.IdFamilia And (Len(LTrim(RTrim(a.IdFamilia))) < "
      "Len(LTrim(RTrim(b.IdFamilia)))) "
      " ORDER BY idfamilia DESC) AS [relative] FROM V_TA_FAMILIAS b Where IdFamilia<>'' "
      "ORDER BY IdFamilia");
}

// With the statement "SELECT * FROM T ORDER BY C" and the text o'h, the base is "SELECT * FROM T
// ", and the result is "SELECT * FROM T  where Descripcion like '%o''h%' ORDER BY C".
QString SentenciaConDescripcion(const QString& sql, const QString& texto) {
  QString base = sql;
  QString orden;
  // A statement that mentions "order" but has no ORDER BY is narrowed whole. The clause and the
  // WHERE are read in the statement's code only: an earlier F5's text is part of its value.
  const qsizetype p = ado::lexico::BuscarFuera(sql, u"order by");
  if (p >= 0) {
    orden = sql.mid(p);
    base = sql.left(p);
  }
  // A statement that already has a WHERE gets the condition joined with " and ".
  const QString enlace = ado::lexico::ContieneFuera(sql, u"where") ? L(" and ") : L(" where ");
  return base + enlace + L("Descripcion") + L(" like '%") + ado::lexico::DoblarComillas(texto) +
         L("%' ") + orden;
}

ArbolConsulta::ArbolConsulta() : seleccion_(&modelo_) {
  // Routes the model's check changes to TreeV_NodeCheck, so checking a node marks its whole
  // branch.
  modelo_.AlMarcar = [this](int nodo) { TreeV_NodeCheck(nodo); };
}

ArbolConsulta::~ArbolConsulta() = default;

// ---- Building ---------------------------------------------------------------------------------

DibujoArbol ArbolConsulta::Form_Load() {
  DibujoArbol d;
  // Valores starts as a fresh, empty collection on every load, before the tree is rebuilt.
  vb::EjecutarInformando(Informar("FORM_LOAD"),
                         {
                             [&] { Valores = std::make_shared<Coleccion>(); },
                             [&] { modelo_.Limpiar(); },
                             [&] { modelo_.MostrarMarcas(CheckBoxes); },
                             [&] { Reconstruir(d); },
                         });
  return d;
}

template <typename AgregarFila>
void ArbolConsulta::Armar(AgregarFila agregar, DibujoArbol& dibujo) {
  const vb::Informador informar = Informar("ArmarTreeVAutomatico");
  // The nodes are built apart and shown in one go, also when the operator leaves half-way.
  ArbolCodigos arbol;
  // The destructor runs on every way out of Armar, early returns and exceptions included. The
  // model therefore always receives the nodes built so far (at least the root), and the drawing
  // ends with Armado.
  struct Mostrar {
    ArbolConsulta& yo;
    ArbolCodigos& arbol;
    DibujoArbol& dibujo;
    ~Mostrar() {
      yo.modelo_.Reemplazar(std::move(arbol));
      dibujo.push_back({MuestraArbol::Armado});
    }
  } mostrar{*this, arbol, dibujo};

  ado::RecordsetPtr rs;
  std::vector<std::vector<vb::Variant>> filas;
  bool hayFilas = false;
  const vb::Resultado r = vb::EjecutarInformando(
      informar, {
                    [&] { arbol.AgregarRaiz(kTextoRaiz); },
                    [&] {
                      gDB_Dll().AbrirRecordset(Sql, rs, gDB_Dll().gCnn, ado::adOpenForwardOnly,
                                               ado::adLockReadOnly, -1, true);
                    },
                    [&] {
                      if (!rs) vb::Raise(vb::err::ObjetoNoEstablecido);
                      // An empty recordset ends these steps with hayFilas still false, so only the
                      // root is shown.
                      if (rs->BOF() && rs->EOF()) vb::SalirProcedimiento();
                      hayFilas = true;
                    },
                    [&] {
                      // Going to the last row and back makes RecordCount, which is passed to
                      // GetRows, cover all the rows before they are read from the first.
                      rs->MoveFirst();
                      rs->MoveLast();
                      rs->MoveFirst();
                    },
                    [&] { filas = rs->GetRows(rs->RecordCount()); },
                });
  // Abandonado means the operator gave up on the reported error.
  if (r == vb::Resultado::Abandonado || !hayFilas || filas.empty()) return;

  const int raiz = 0;
  // GetRows gives columns: filas[c][i] is column c of row i, so the first column's size is the row
  // count.
  const std::size_t cuantas = filas.front().size();
  // One more slot for the root.
  arbol.Reservar(static_cast<int>(cuantas) + 1);
  std::size_t i = 0;
  const std::vector<vb::Paso> paso{[&] {
    // A statement with a single column has no description, so every row raises subscript out of
    // range instead of indexing filas[1].
    if (filas.size() < 2) vb::Raise(vb::err::SubindiceFueraDeIntervalo);
    agregar(arbol, raiz, filas, i);
  }};
  // Each row is its own step. When a row's error is reported and not abandoned, the loop goes on,
  // and that row is simply missing from the tree.
  for (; i < cuantas; ++i) {
    if (vb::EjecutarInformando(informar, paso) == vb::Resultado::Abandonado) return;
  }
}

DibujoArbol ArbolConsulta::ArmarTreeVFamilias() {
  DibujoArbol d;
  ArmarFamilias(d);
  return d;
}

void ArbolConsulta::ArmarFamilias(DibujoArbol& dibujo) {
  Sql = SentenciaFamilias();
  Armar(
      [](ArbolCodigos& arbol, int raiz, const std::vector<std::vector<vb::Variant>>& filas,
         std::size_t i) {
        const QString codigo = TextoCodigo(filas[0][i]);
        int padre = raiz;
        // The third column holds the parent's code; Null, or a statement with only two columns,
        // hangs the family from the root.
        if (filas.size() > 2 && !filas[2][i].IsNull()) {
          padre = arbol.BuscarCodigo(TextoCodigo(filas[2][i]));
          if (padre < 0)
            vb::Raise(ArbolCodigos::kErrElementoNoEncontrado, {},
                      QStringLiteral("No se encontró el elemento"));
        }
        arbol.Add(padre, codigo, TextoDescripcion(filas[1][i]));
      },
      dibujo);
}

void ArbolConsulta::ArmarTreeVAutomatico(DibujoArbol& dibujo) {
  Armar(
      [](ArbolCodigos& arbol, int raiz, const std::vector<std::vector<vb::Variant>>& filas,
         std::size_t i) {
        const QString codigo = TextoCodigo(filas[0][i]);
        // The parent is the longest code already in the tree that starts this one. With rows "1",
        // "12" and "2", "12" goes under "1", and "2" finds the root's empty code. Rows must
        // therefore come with prefixes before longer codes.
        const int prefijo = arbol.PrefijoMasLargo(codigo);
        arbol.Add(prefijo < 0 ? raiz : prefijo, codigo, TextoDescripcion(filas[1][i]));
      },
      dibujo);
}

void ArbolConsulta::Reconstruir(DibujoArbol& dibujo) {
  if (EsFamilias(Sql))
    ArmarFamilias(dibujo);
  else
    ArmarTreeVAutomatico(dibujo);
}

void ArbolConsulta::Form_Unload() {
  modelo_.Limpiar();
}

// ---- Selection --------------------------------------------------------------------------------

int ArbolConsulta::NodoSeleccionado() const {
  const QModelIndexList elegidos = seleccion_.selectedIndexes();
  // The first selected index; -1 when nothing is selected.
  return elegidos.isEmpty() ? -1 : ArbolModelo::NodoDe(elegidos.front());
}

void ArbolConsulta::SeleccionarNodo(int nodo) {
  const QModelIndex i = modelo_.IndiceDe(nodo);
  seleccion_.setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
}

// ---- Searching --------------------------------------------------------------------------------

void ArbolConsulta::CmbSearch_GotFocus(int indice) {
  mIndiceBusqueda = indice;
}

DibujoArbol ArbolConsulta::CmbSearch_Change(int /*indice*/, const QString& texto) {
  mTextoBusqueda = texto;
  const ArbolCodigos& nodos = Nodos();
  // The empty text matches the root, so F5's call with an empty text selects it. Nodes are tried
  // in the order they were added, and the first match wins.
  auto empieza = [&](QStringView v) { return v.startsWith(texto, Qt::CaseInsensitive); };
  for (int n = 0; n < nodos.Count(); ++n) {
    const ArbolCodigos::Nodo& nodo = nodos.Item(n);
    bool coincide = false;
    if (nodo.Padre < 0) {
      // The root's text has no "-": all of it is the description.
      coincide = empieza(SinBlancos(nodo.Descripcion));
    } else if (!nodo.Codigo.contains(u'-')) {
      // The text splits at the " - " between code and description.
      coincide = empieza(SinBlancos(nodo.Codigo)) || empieza(SinBlancos(nodo.Descripcion));
    } else {
      // A code holding "-" is split at its first hyphen, not at " - ". Code "A-1" with description
      // "X" has the text "A-1 - X": its parts are "A" and "1 - X".
      const QString t = nodos.Text(n);
      const qsizetype guion = t.indexOf(u'-');
      coincide = empieza(SinBlancos(QStringView(t).left(guion))) ||
                 empieza(SinBlancos(QStringView(t).mid(guion + 1)));
    }
    if (coincide) {
      SeleccionarNodo(n);
      return {{MuestraArbol::Nodo, n}};
    }
  }
  return {};
}

RespuestaTeclaArbol ArbolConsulta::CmbSearch_KeyDown(int indice, int KeyCode, int /*Shift*/) {
  switch (KeyCode) {
    case ui::vbKeyF5: {
      RespuestaTeclaArbol r;
      r.usada = true;
      // Narrows Sql by the last typed text, then draws the search box, reselects the root and
      // marks the list for reloading.
      vb::EjecutarSaltando({
          [&] { Sql = SentenciaConDescripcion(Sql, mTextoBusqueda); },
          [&] {
            r.dibujo.push_back({MuestraArbol::TextoBusqueda});
            Anexar(r.dibujo, CmbSearch_Change(indice, QString()));
          },
          [&] { r.recargar = true; },
      });
      return r;
    }
    case ui::vbKeyDown:
    case ui::vbKeyUp:
    case ui::vbKeyPageDown:
    case ui::vbKeyPageUp:
      // The arrow and page keys hand focus to the tree.
      return {true, {{MuestraArbol::FocoArbol}}, false};
    default:
      return {};
  }
}

DibujoArbol ArbolConsulta::CmdNueva_Click() {
  DibujoArbol d;
  vb::EjecutarSaltando({[&] { Reconstruir(d); }});
  return d;
}

// ---- Checking ---------------------------------------------------------------------------------

void ArbolConsulta::TreeV_NodeCheck(int nodo) {
  // An index outside the tree is ignored.
  if (nodo < 0 || nodo >= Nodos().Count()) return;
  // The branch takes the node's own current mark.
  modelo_.MarcarRama(nodo, Nodos().Item(nodo).Checked);
}

// ---- Choosing ---------------------------------------------------------------------------------

DibujoArbol ArbolConsulta::CmdAceptar_Click() {
  // One recordset serves every lookup of this accept; the found row stays in it.
  ado::RecordsetPtr rs = ado::Recordset::Crear();
  auto encontrado = [&](const QString& tabla, const QString& campo,
                        const QString& codigo) -> std::optional<QString> {
    // ExisteEnTabla doubles the code's quotes itself.
    if (!gDB_Dll().ExisteEnTabla(tabla, codigo, campo, rs, vb::Variant(ado::adBSTR), QString(),
                                 true))
      return std::nullopt;
    // The value of the returned field in the row that ExisteEnTabla leaves in rs; nullopt when the
    // code is not found.
    return tarnelo::gUtil().ValorCampo(rs->Fields(CampoDevuelto).Value());
  };
  // For any other returned field, a single choice sets no ValorDevuelto, and checked nodes add
  // nothing.
  const bool familia = vb::Iguales(CampoDevuelto, L("IDFAMILIA"));
  const bool posicion = vb::Iguales(CampoDevuelto, L("IDPOSICION"));
  const bool codigoCuenta = vb::Iguales(CampoDevuelto, L("CODIGO"));

  std::vector<vb::Paso> pasos;
  QString codigo;
  if (!CheckBoxes) {
    pasos.push_back([&] {
      const int nodo = NodoSeleccionado();
      if (nodo < 0) vb::Raise(vb::err::ObjetoNoEstablecido);
      codigo = Nodos().Item(nodo).Codigo;
    });
    pasos.push_back([&] {
      if (familia) {
        ValorDevuelto =
            encontrado(L("@admin_V_TA_FAMILIAS"), L("IDFAMILIA"), codigo).value_or(QString());
      } else if (posicion) {
        ValorDevuelto = encontrado(L("MA_POSICIONES"), L("IDPOSICION"), codigo).value_or(QString());
      } else if (codigoCuenta) {
        // A code is looked up among cost centres first, then among accounts.
        std::optional<QString> valor = encontrado(L("TA_CCOSTO"), L("CODIGO"), codigo);
        if (!valor) valor = encontrado(L("MA_CUENTAS"), L("CODIGO"), codigo);
        ValorDevuelto = valor.value_or(QString());
      }
    });
  } else {
    pasos.push_back([&] {
      if (!Valores) Valores = std::make_shared<Coleccion>();
      const ArbolCodigos& nodos = Nodos();
      // The root stands for no code: checking it checks every node, never adds a value.
      for (int n = 0; n < nodos.Count(); ++n) {
        if (!nodos.Item(n).Checked || nodos.Item(n).Padre < 0) continue;
        const QString& c = nodos.Item(n).Codigo;
        if (familia || codigoCuenta) {
          // Family and account codes are added trimmed without a lookup; positions are added only
          // when found.
          Valores->append(vb::Trim(c));
        } else if (posicion) {
          if (const auto valor = encontrado(L("MA_POSICIONES"), L("IDPOSICION"), c))
            Valores->append(*valor);
        }
      }
    });
  }
  DibujoArbol d;
  // Hides the dialog; the flag is true here and false on cancelling.
  pasos.push_back([&] { d.push_back({MuestraArbol::Ocultar, 0, {}, true}); });
  vb::EjecutarInformando(Informar("CmdAceptar_Click"), pasos);
  // The shared recordset is closed after all the steps, in a run of its own.
  vb::EjecutarSaltando({[&] { gDB_Dll().CierraRecordset(rs); }});
  return d;
}

DibujoArbol ArbolConsulta::CmdCancelar_Click() {
  DibujoArbol d;
  // Both results are cleared before the dialog hides.
  vb::EjecutarSaltando({
      [&] { ValorDevuelto = QString(); },
      [&] { Valores.reset(); },
      [&] {
        d.push_back({MuestraArbol::Ocultar, 0, {}, false});
      },
  });
  return d;
}

}  // namespace lookup
