// Writing rows: field/value pairs turned into INSERT or UPDATE statements, run as one
// transaction, with a failed batch kept in AUX_ERR.

#include <optional>
#include "core/ModGlobal.h"

#include "db/DB_Dll.h"
#include "platform/tarnelo/Tarnelo.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Formato.h"
#include "platform/vb/Pasos.h"
#include "platform/vb/Texto.h"

namespace ModGlobal {

namespace {
// Statements are joined with a bare CR, while each error line that goes into the message and into
// AUX_ERR ends with CR LF.
const QString kCR = QStringLiteral("\r");
const QString kCRLF = QStringLiteral("\r\n");

// An array that was never dimensioned has no upper bound to grow from.
template <typename T>
void ExigirDimensionado(const std::vector<T>& v) {
  // Raises "subscript out of range" on an empty vector. Appending without `Nuevo`, and building a
  // statement, both need a list that already holds an element.
  if (v.empty()) vb::Raise(vb::err::SubindiceFueraDeIntervalo);
}
}  // namespace

QString FormatoFechaHora() {
  return QStringLiteral("dd/mm/yy hh:mm");
}
QString FormatoFecha() {
  return QStringLiteral("dd/mm/yy");
}
QString FormatoHora() {
  return QStringLiteral("hh:mm");
}

void AgregarCampoValor(const QString& Campo, QString& Valor, const QString& Tipo, bool Nuevo) {
  if (Nuevo) {
    // `Nuevo` drops every earlier pair and keeps one empty pair, which the lines below then fill.
    // The list therefore starts again with exactly this field.
    gCampos.assign(1, CampoValor{});
  } else {
    ExigirDimensionado(gCampos);
    gCampos.emplace_back();
  }
  // Quotes are removed before the test, so a value of 'null' in quotes also becomes Null. The
  // caller's string changes too: O'Brien comes back as OBrien.
  Valor.remove(u'\'');
  CampoValor& ultimo = gCampos.back();
  ultimo.Campo = Campo;
  ultimo.Valor = vb::Iguales(Valor, QStringLiteral("NULL"))
                     ? QStringLiteral("Null")
                     : gDB_Dll().SQLValue(Valor, Tipo).ToString();
}

void ArmarSentenciaSQL(std::vector<CampoValor>& Campos, std::vector<QString>& Sentencias,
                       const QString& Tabla, int Modo, QString& Where, bool ConservarCampos) {
  ExigirDimensionado(Campos);
  ExigirDimensionado(Sentencias);
  QString sentencia;
  // `Modo` 0 builds an INSERT and any other value an UPDATE. For example, the pairs (A,1) and
  // (B,'x') give INSERT INTO T (A,B) VALUES (1,'x').
  if (Modo == 0) {
    QStringList columnas, valores;
    for (const CampoValor& c : Campos) {
      columnas << c.Campo;
      valores << c.Valor;
    }
    sentencia = QStringLiteral("INSERT INTO ") + Tabla + QStringLiteral(" (") +
                columnas.join(u',') + QStringLiteral(") VALUES (") + valores.join(u',') +
                QStringLiteral(")");
  } else {
    QStringList asignaciones;
    for (const CampoValor& c : Campos) asignaciones << c.Campo + QStringLiteral(" = ") + c.Valor;
    // When `Where` holds no "WHERE", the word is put in front and written back. Id = 5 then yields
    // UPDATE T SET A = 1  WHERE Id = 5.
    if (vb::InStr(Where, QStringLiteral("WHERE")) == 0) Where = QStringLiteral(" WHERE ") + Where;
    sentencia = QStringLiteral("UPDATE ") + Tabla + QStringLiteral(" SET ") +
                asignaciones.join(u',') + QStringLiteral(" ") + Where;
  }
  Sentencias.push_back(sentencia);
  // The blank element after each statement is skipped when the batch is joined, so it never
  // reaches the database.
  Sentencias.emplace_back();
  if (!ConservarCampos) Campos.assign(1, CampoValor{});
}

void GActualizarDatoScript(std::vector<QString>& Sentencias, bool& HuboError, long& ErrorNativo,
                           bool ControlarDuplicado, bool ControlarRestriccion,
                           QString& SqlEjecutado, QString& MensajeError, bool MostrarMensaje) {
  DB_Dll& principal = gDB_Dll();
  QString unidas;
  QString lote;
  QString textoError;
  long numero = 0;
  long afectados = 0;
  std::optional<vb::Error> fallo;

  // A step's raised error is caught and moved into Err, so the steps that follow still run. The
  // outcome is judged from the connection's Errors list and from `fallo`.
  const auto sinError = [](const vb::Paso& paso) {
    try {
      paso();
    } catch (const vb::Error& e) {
      vb::Err().Establecer(e);
    }
  };
  const auto informar = [](const vb::Error& e) {
    return ManejoError(e, std::nullopt, QStringLiteral("GActualizarDatoScript"));
  };
  vb::EjecutarInformando(
      informar,
      {
          [&] { HuboError = false; },
          [&] {
            for (const QString& s : Sentencias) {
              if (!vb::Trim(s).isEmpty()) unidas += kCR + s;
            }
            // With no non-blank statement the routine leaves here. HuboError stays false and
            // ErrorNativo is not assigned.
            if (unidas.isEmpty()) vb::SalirProcedimiento();
          },
          [&] {
            // The whole batch goes to the database as one text, for example "BEGIN TRANSACTION
            // \r\r\rINSERT ...\r". SqlEjecutado receives it even when the batch then fails.
            lote = QStringLiteral("BEGIN TRANSACTION ") + kCR + kCR + unidas + kCR;
            SqlEjecutado = lote;
          },
          [&] {
            // An entry left over from an earlier failure must not be taken for this batch's.
            principal.gCnn->Errors().Clear();
            sinError([&] {
              if (!principal.EjecutaConsultaSQL(lote, afectados))
                fallo = vb::Error(vb::Err().Number, vb::Err().Description, vb::Err().Source);
            });
          },
          [&] {
            ado::Errors& errores = principal.gCnn->Errors();
            if (errores.Count() == 0) {
              // A batch that never reached the provider (a closed connection) left no entry, and
              // still did not run.
              if (!fallo) return;
              numero = fallo->Number();
              HuboError = true;
              textoError =
                  QString::number(numero) + QStringLiteral(" : ") + fallo->Description() + kCRLF;
              MensajeError = textoError;
              return;
            }
            // The native number of the first provider entry becomes the batch's error number,
            // which later goes into AUX_ERR and ErrorNativo.
            numero = errores.Item(0).NativeError;
            HuboError = true;
            const auto linea = [&](int i) {
              return QString::number(errores.Item(i).NativeError) + QStringLiteral(" : ") +
                     errores.Item(i).Description + kCRLF;
            };
            // With several entries, every entry but the last is listed. Three entries, for
            // example, give the lines of items 0 and 1.
            if (errores.Count() == 1) {
              textoError = linea(0);
            } else {
              for (int i = 0; i < errores.Count() - 1; ++i) textoError += linea(i);
            }
            MensajeError = textoError;
            // 2627 and 547 are SQL Server's duplicate-key and constraint-conflict numbers. A
            // controlled one keeps only the first description in MensajeError and clears
            // textoError. That suppresses the message box and leaves the AUX_ERR description
            // empty.
            if ((ControlarDuplicado && numero == 2627) || (ControlarRestriccion && numero == 547)) {
              MensajeError = errores.Item(0).Description;
              textoError.clear();
            }
            // The entries are cleared so that the next batch on this connection does not read them
            // as its own.
            errores.Clear();
          },
          [&] {
            if (!HuboError) return;
            QString rollback = QStringLiteral("ROLLBACK TRANSACTION");
            // A failing rollback is swallowed, so the AUX_ERR row and the message still follow.
            sinError([&] { principal.EjecutaConsultaSQL(rollback, afectados); });
          },
          [&] {
            if (!HuboError) return;
            QString proceso = NombreEjecutable();
            RegistrarErrorEnBase(lote, proceso, numero, textoError);
          },
          [&] {
            if (HuboError && !vb::Trim(textoError).isEmpty() && MostrarMensaje)
              ui::MsgBox(textoError, ui::vbCritical + ui::vbOKOnly,
                         QStringLiteral("Aviso al Operador!"));
          },
          [&] {
            // Commit and rollback exclude each other: a commit is sent only when no error was
            // found.
            if (HuboError) return;
            QString commit = QStringLiteral("COMMIT TRANSACTION");
            principal.EjecutaConsultaSQL(commit, afectados);
          },
          [&] { ErrorNativo = numero; },
      });
}

void RegistrarErrorEnBase(const QString& Sql, QString& Proceso, long Error,
                          const QString& Descripcion) {
  DB_Dll& principal = gDB_Dll();
  ado::RecordsetPtr rs;
  // The query only gives the recordset its columns. It is opened dynamic and optimistic so that
  // AddNew and Update can write one new row.
  QString sql = QStringLiteral("select  top 1 * from AUX_ERR  with(nolock) ");
  vb::EjecutarSaltando({
      [&] {
        if (Proceso.isEmpty()) Proceso = NombreEjecutable();
      },
      [&] {
        principal.AbrirRecordset(sql, rs, nullptr, ado::adOpenDynamic, ado::adLockOptimistic, -1,
                                 true);
      },
      [&] { rs->AddNew(); },
      [&] { rs->Fields("Proceso").SetValue(Proceso); },
      [&] { rs->Fields("Fecha").SetValue(vb::Format(vb::Now(), FormatoFechaHora())); },
      [&] { rs->Fields("Error").SetValue(static_cast<std::int32_t>(Error)); },
      [&] { rs->Fields("Descripcion").SetValue(tarnelo::gUtil().LimpiarTexto(Descripcion, 250)); },
      [&] { rs->Fields("Sql").SetValue(Sql); },
      [&] { rs->Fields("PC").SetValue(tarnelo::gSistema().NombreMaquina()); },
      [&] { rs->Fields("Usuario").SetValue(principal.gUsuario); },
      [&] { rs->Update(); },
      [&] { principal.CierraRecordset(rs); },
  });
}

QString AdaptarTopOracle(const QString& Sql) {
  QString resultado = Sql;
  // Only a main connection string containing "oracle" is rewritten; any other returns the text
  // unchanged.
  if (vb::InStr(gDB_Dll().gConnString, QStringLiteral("oracle")) == 0) return resultado;
  // A single word is treated as a function name: LEN becomes Oracle's LENGTH, and other words pass
  // through unchanged.
  if (tarnelo::gUtil().ContarPalabras(Sql) < 2) {
    if (vb::Iguales(Sql, QStringLiteral("LEN"))) resultado = QStringLiteral("LENGTH");
    return resultado;
  }
  if (vb::InStr(Sql, QStringLiteral("top ")) == 0) return resultado;
  // "select top 10 * from T" traces as: top=8, cabeza "select ", resto " 10 * from T",
  // asterisco=5, cantidad " 10 ", cola " from T". The result is "select  *  from T WHERE ROWNUM <=
  // 10 ".
  const int top = vb::InStr(Sql, QStringLiteral("top"));
  const QString cabeza = vb::Left(Sql, top - 1);
  const QString resto = vb::Mid(Sql, top + 3);
  const int asterisco = vb::InStr(resto, QStringLiteral("*"));
  // Without a "*" the statement is not of the shape this handles: the caller hears of it.
  if (asterisco == 0) vb::Raise(vb::err::ArgumentoNoValido, QStringLiteral("AdaptarTopOracle"));
  const QString cantidad = vb::Left(resto, asterisco - 1);
  const QString cola = vb::Mid(resto, asterisco + 1);
  return cabeza + QStringLiteral(" * ") + cola + QStringLiteral(" WHERE ROWNUM <= ") + cantidad;
}

}  // namespace ModGlobal
