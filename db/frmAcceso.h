#pragma once
// The access dialog "Control de Acceso": the operator types or picks the connection the program
// is to open, registers a tested one, or puts a shortcut to the program on the desktop. Only the
// database class's opener shows it, through the DialogoAcceso seam; RegistrarDialogoAcceso binds
// it there.

#include <QDialog>
#include <vector>

#include "db/frmAccesoLogica.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class frmAcceso : public QDialog {
 public:
  explicit frmAcceso(QWidget* parent = nullptr);

  // Load: centres the dialog on the screen, fills the list and shows the hints.
  void Cargar();
  acceso::LogicaAcceso& Logica() { return logica_; }
  QLineEdit* CajaDe(acceso::Caja caja) const;

  std::vector<QLabel*> Label1;
  QGroupBox* framAcceso;
  QLineEdit* TxtUserId;
  QLineEdit* TxtUserPassword;
  QLineEdit* TxtDbName;
  QLineEdit* TxtServidor;
  QComboBox* CboPlataformaDB;
  QLineEdit* TxtPuerto;
  QListWidget* lstBases;
  QPushButton* bcAceptar;
  QPushButton* bcCancelar;
  QPushButton* CmdRegistrar;
  QPushButton* CmdLineaComando;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  // Shows what a handler answered, without telling the logic of it again.
  void Dibujar(const acceso::Dibujo& dibujo);
  void Dibujar(acceso::Partes partes);

  acceso::LogicaAcceso logica_;
  bool dibujando_ = false;
};

// Binds the access dialog to the database class's opener. The program calls it at start; tests
// call it before an opener that asks for the dialog.
void RegistrarDialogoAcceso();
