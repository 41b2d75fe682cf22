// Recordsets and statements: every query and statement of the system runs through these.

#include "db/DB_Dll.h"
#include "db/SentenciasDB.h"
#include "platform/ado/Lexico.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Pasos.h"

namespace {

// Whether the statement's code holds the word: a value's words choose no path.
bool Contiene(const QString& texto, const char* buscado) {
  return ado::lexico::ContieneFuera(texto, QString::fromUtf8(buscado));
}

// Native error 8152 (data would be truncated) alone, as a warning of a statement that ran.
bool EsAvisoTruncado(ado::Errors& errores, const QString& sentencia) {
  return errores.Count() >= 1 && errores.Count() <= 2 && !Contiene(sentencia, "TRANS") &&
         errores.Item(0).NativeError == 8152;
}

}  // namespace

void DB_Dll::CierraRecordset(ado::RecordsetPtr& LRCSTEMP) {
  if (!LRCSTEMP) return;
  ado::Recordset& rs = *LRCSTEMP;
  const auto informar = [&](const vb::Error& e) -> int {
    if (e.Number() == vb::err::AdoOperacionNoPermitida) {
      // In the middle of an edit: drop the edit, close, and ignore whatever else fails.
      vb::EjecutarSaltando({
          [&] { rs.CancelUpdate(); },
          [&] {
            if (rs.State() != ado::adStateClosed) rs.Close();
          },
      });
      return 0;
    }
    return TratamientoErrores(e, std::nullopt, QStringLiteral("CierraRecordset"));
  };
  vb::EjecutarInformando(informar, {[&] {
                           if (rs.State() != ado::adStateClosed) rs.Close();
                         }});
}

void DB_Dll::AbrirRecordset(QString& SentenciaSQL, ado::RecordsetPtr& Lrcs,
                            const ado::ConnectionPtr& Conexionactiva, long CursorType,
                            long LockType, long Options, bool ConvOracle) {
  // Starting at 2, a successful re-open already gives up: the operator then sees the error
  // dialog, whose Retry repeats the open on the re-opened connection.
  int contador = 2;
  if (!Lrcs) Lrcs = ado::Recordset::Crear();
  const auto informar = [&](const vb::Error& e) -> int {
    const long n = e.Number();
    if ((n == vb::err::AdoFalloProveedor || n == vb::err::AdoConexionNoValida) &&
        Conexion().Errors().Count() > 0 && RecuperarConexion(contador, Patron::B))
      return vb::kRespuestaReintentar;
    return TratamientoErrores(e, std::nullopt, QStringLiteral("AbrirRecordset"));
  };
  vb::EjecutarInformando(informar, {
                                       [&] { CierraRecordset(Lrcs); },
                                       [&] { SentenciaSQL = SS_TSinonimos(SentenciaSQL); },
                                       [&] {
                                         const QString texto = EsOracle(true) && ConvOracle
                                                                   ? ORACLE_Dicc(SentenciaSQL)
                                                                   : SentenciaSQL;
                                         Conexion();
                                         Lrcs->Open(texto, Conexionactiva ? Conexionactiva : gCnn,
                                                    CursorType, LockType, Options);
                                       },
                                   });
}

bool DB_Dll::EjecutaConsultaSQL(QString& SentenciaSQL, long& RecordsAffected,
                                ado::RecordsetPtr& Lrcs) {
  return EjecutarSentencia(SentenciaSQL, RecordsAffected, &Lrcs, false);
}

bool DB_Dll::EjecutaConsultaSQL(QString& SentenciaSQL, long& RecordsAffected) {
  return EjecutarSentencia(SentenciaSQL, RecordsAffected, nullptr, false);
}

void DB_Dll::EjecutaConsultaRSQL(QString& SentenciaSQL, long& RecordsAffected,
                                 ado::RecordsetPtr& Lrcs) {
  EjecutarSentencia(SentenciaSQL, RecordsAffected, &Lrcs, true);
}

void DB_Dll::EjecutaConsultaRSQL(QString& SentenciaSQL, long& RecordsAffected) {
  EjecutarSentencia(SentenciaSQL, RecordsAffected, nullptr, true);
}

bool DB_Dll::EjecutarSentencia(QString& SentenciaSQL, long& RecordsAffected,
                               ado::RecordsetPtr* Lrcs, bool silenciosa) {
  DB_Dll& vigilada = silenciosa ? gDB_DllAux() : gDB_Dll();
  int contador = 0;
  std::optional<QString> restoOracle;  // what an Oracle batch has left to run

  const auto informar = [&](const vb::Error& e) -> int {
    // A failed statement keeps its provider entries, 8152 included: the caller must not take a
    // refused INSERT for a stored one.
    if (silenciosa) {
      const long n = e.Number();
      if (n != vb::err::AdoFalloProveedor && n != vb::err::AdoErrorSintaxis &&
          n != vb::err::AdoObjetoNoExiste && n != vb::err::AdoViolacionIntegridad &&
          !Contiene(SentenciaSQL, "TRANS"))
        ui::MsgBox(e.Description(), ui::vbCritical, QStringLiteral("Aviso al operador!!!"));
      return 0;
    }
    // A statement that handles its own transaction is never repeated.
    ado::Errors& errores = gDB_Dll().Conexion().Errors();
    if (errores.Count() > 0 && errores.Item(0).NativeError == 11 &&
        !Contiene(SentenciaSQL, "TRANS") && RecuperarConexion(contador, Patron::B))
      return vb::kRespuestaReintentar;
    return 0;
  };

  return vb::EjecutarInformando(informar,
                                {
                                    [&] {
                                      const QString& s = SentenciaSQL;
                                      if (Contiene(s, "CREATE") && Contiene(s, "DROP")) {
                                        // A script that rebuilds objects: synonyms only
                                        // when it neither deletes nor asks for the tables
                                        // themselves.
                                        if (Contiene(s, "DELETE")) {
                                          if (Contiene(s, "@ADMIN_"))
                                            SentenciaSQL = db::QuitarMarcadores(s);
                                        } else if (Contiene(s, "@ADMIN_")) {
                                          SentenciaSQL = db::QuitarMarcadores(s);
                                        } else {
                                          SentenciaSQL = SS_TSinonimos(s);
                                        }
                                      } else {
                                        SentenciaSQL = db::QuitarMarcadores(s);
                                      }
                                    },
                                    [&] {
                                      if (EsOracle(false)) {
                                        // The runner consumes its own copy, so that a
                                        // repeat resumes at the statement that failed and
                                        // never runs the ones before it twice; the caller
                                        // and the TRANS test keep the whole text.
                                        if (restoOracle) {
                                          ContinuaLoteOracle(*restoOracle, RecordsAffected);
                                          return;
                                        }
                                        restoOracle = SentenciaSQL;
                                        EjecutaLoteOracle(*restoOracle, RecordsAffected);
                                        return;
                                      }
                                      ado::RecordsetPtr rs =
                                          Conexion().Execute(SentenciaSQL, &RecordsAffected, -1);
                                      if (Lrcs && *Lrcs) *Lrcs = rs;
                                    },
                                    [&] {
                                      ado::Errors& errores = vigilada.Conexion().Errors();
                                      if (EsAvisoTruncado(errores, SentenciaSQL)) errores.Clear();
                                    },
                                }) == vb::Resultado::Completo;
}
