// Opening a local database file: choosing it, choosing it again when it cannot be opened, and
// supplying its password. The opening itself goes to the embedded engine (a given connection
// string), with the provider's refusals scripted.

#include <gtest/gtest.h>

#include "platform/ado/Fallos.h"
#include "tests/db/Embebido.h"
#include "tests/support/GuionPrueba.h"

namespace {

using ado::GuionFallos;
using ado::Operacion;

QString Q(const char* s) {
  return QString::fromUtf8(s);
}

// The failure script is installed after the base setup and removed before the base teardown, so
// scripted refusals of Abrir reach the connections that OpenLocalADODB opens during the test.
class BaseLocal : public apoyo::Embebido {
 protected:
  void SetUp() override {
    Embebido::SetUp();
    guion_ = std::make_shared<GuionFallos>();
    ado::InstalarGuionGlobal(guion_);
  }
  void TearDown() override {
    ado::InstalarGuionGlobal(nullptr);
    Embebido::TearDown();
  }
  GuionFallos& Guion() { return *guion_; }
  // Makes the Abrir call numbered vez, counted from 1, fail with the provider-failure code,
  // carrying estado (e.g. "3024") and the description.
  void Rechazar(int vez, const char* estado, const char* descripcion = "Rechazado") {
    Guion().Agregar(GuionFallos::Numero(Operacion::Abrir, vez, vb::err::AdoFalloProveedor, 0,
                                        Q(estado), Q(descripcion)));
  }
  // Scripts the file chooser's title and filter; std::nullopt answers as cancel, a path as the
  // chosen file.
  static void EsperarArchivo(GuionPrueba& guion, std::optional<QString> ruta) {
    guion->EsperarArchivo(Q("Buscar Base de Datos"), Q("Base de Datos de Microsoft Access |*.MDB"),
                          std::move(ruta));
  }

 private:
  std::shared_ptr<GuionFallos> guion_;
};

// With an empty connection string the chooser is shown; cancelling leaves Abrir uncalled and
// gConnString empty.
TEST_F(BaseLocal, SinArchivoLoPideYCanceladoNoAbre) {
  GuionPrueba guion;
  EsperarArchivo(guion, std::nullopt);
  DB_Dll& db = gDB_Dll();
  db.OpenLocalADODB({}, Q("User ID"), Q("Password"));
  EXPECT_EQ(Guion().Llamadas(Operacion::Abrir), 0);
  EXPECT_TRUE(db.gConnString.isEmpty());
}

// "3024" on the first open asks for another file; the second open, with the new name, succeeds, so
// there are two Abrir calls and gConnString is the string passed in.
TEST_F(BaseLocal, ArchivoNoEncontradoSeEligeOtraVez) {
  GuionPrueba guion;
  EsperarArchivo(guion, Q("/datos/otra.mdb"));
  DB_Dll& db = gDB_Dll();
  db.gDBName = Q("/datos/vieja.mdb");
  Rechazar(1, "3024");
  db.OpenLocalADODB(Cadena(), Q("User ID"), Q("Password"));
  EXPECT_EQ(db.gDBName, Q("/datos/otra.mdb"));
  EXPECT_EQ(Guion().Llamadas(Operacion::Abrir), 2);
  EXPECT_EQ(db.gConnString, Cadena());
  EXPECT_EQ(db.gCnn->State(), ado::adStateOpen);
}

// Another refusal ("3033") shows the number, two spaces and the description, and is not retried:
// one Abrir only.
TEST_F(BaseLocal, OtroRechazoMuestraNumeroYDescripcion) {
  GuionPrueba guion;
  guion->EsperarMsgBox(Q("-2147467259  Sin permiso"), ui::vbCritical, ui::TituloAplicacion(),
                       ui::vbOK);
  DB_Dll& db = gDB_Dll();
  db.gDBName = Q("/datos/b.mdb");
  Rechazar(1, "3033", "Sin permiso");
  db.OpenLocalADODB(Cadena(), Q("User ID"), Q("Password"));
  EXPECT_EQ(Guion().Llamadas(Operacion::Abrir), 1);
  EXPECT_TRUE(db.gConnString.isEmpty());
}

// With gIgnoraPassWord true, a "3031" refusal appends the stored password with no leading space
// and no prompt.
TEST_F(BaseLocal, ClaveGuardadaSeAgregaUnaVez) {
  {
    GuionPrueba guion;
    DB_Dll& db = gDB_Dll();
    db.gDBName = Q("/datos/b.mdb");
    db.gIgnoraPassWord = vb::Variant(true);
    db.gUserPassWord = Q("guardada");
    Rechazar(1, "3031");
    db.OpenLocalADODB(Cadena(), Q("User ID"), Q("Password"));
    EXPECT_EQ(db.gConnString, Cadena() + Q("Jet OLEDB:Database Password=guardada;"));
  }
  {
    // Refused again with the same stored password: asking once more could only repeat it.
    GuionPrueba guion;
    guion->EsperarMsgBox(Q("-2147467259  Clave incorrecta"), ui::vbCritical, ui::TituloAplicacion(),
                         ui::vbOK);
    // The failure script lives for the whole test, so its Abrir count continues across blocks;
    // antes+1 and antes+2 target this block's opens.
    ReiniciarInstanciasDB();
    DB_Dll& db = gDB_Dll();
    db.gDBName = Q("/datos/b.mdb");
    db.gIgnoraPassWord = vb::Variant(true);
    const int antes = Guion().Llamadas(Operacion::Abrir);
    Rechazar(antes + 1, "3031", "Clave incorrecta");
    Rechazar(antes + 2, "3031", "Clave incorrecta");
    db.OpenLocalADODB(Cadena(), Q("User ID"), Q("Password"));
    EXPECT_EQ(Guion().Llamadas(Operacion::Abrir), antes + 2);
  }
}

// Without gIgnoraPassWord the password is asked for, and the typed one is appended after a leading
// space.
TEST_F(BaseLocal, ClaveTecleadaYCancelada) {
  {
    GuionPrueba guion;
    guion->EsperarInputBox(Q("ingrese el password:"), Q("Password Access"), Q("tecleada"));
    DB_Dll& db = gDB_Dll();
    db.gDBName = Q("/datos/b.mdb");
    Rechazar(1, "3031");
    db.OpenLocalADODB(Cadena(), Q("User ID"), Q("Password"));
    EXPECT_EQ(db.gConnString, Cadena() + Q(" Jet OLEDB:Database Password=tecleada;"));
  }
  {
    // Cancel gives up instead of asking forever.
    GuionPrueba guion;
    // {} answers the input box as cancelled, after which the refusal message shows.
    guion->EsperarInputBox(Q("ingrese el password:"), Q("Password Access"), {});
    guion->EsperarMsgBox(Q("-2147467259  Clave incorrecta"), ui::vbCritical, ui::TituloAplicacion(),
                         ui::vbOK);
    ReiniciarInstanciasDB();
    DB_Dll& db = gDB_Dll();
    db.gDBName = Q("/datos/b.mdb");
    Rechazar(Guion().Llamadas(Operacion::Abrir) + 1, "3031", "Clave incorrecta");
    db.OpenLocalADODB(Cadena(), Q("User ID"), Q("Password"));
    EXPECT_TRUE(db.gConnString.isEmpty());
  }
}

}  // namespace
