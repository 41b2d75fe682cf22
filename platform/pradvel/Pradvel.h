#pragma once
// The maker's toolbar control: one button per command, raising ClickBoton with the command's
// name. The window passes it every key it sees (ProcesarTecla); only function keys run commands,
// so nothing fires while the operator types. A command runs from its key only while its button
// is enabled.
//
// Keys (virtual-key codes; Shift, Ctrl and Alt are not looked at):
//
//   F2  NUEVO      F3  CONSULTAR   F4  BORRAR     F6  PLANILLA
//   F7  REPORTE    F9  GRABAR      F11 CANCELAR   CERRAR has no key: it ends the program at once
//
// What each state governs (a button is enabled while its condition holds):
//
//   NUEVO      Estado1             browse state: no new definition is being typed
//   GRABAR     Estado2 or Estado4  edit state, or a stored definition loaded
//   CANCELAR   Estado3 or Estado4  the same: there is something to drop
//   BORRAR     Estado4             a stored definition is loaded
//   REPORTE    Estado4             a stored definition is loaded
//   CONSULTAR  Estado5             the focused box has a lookup
//   CERRAR     Estado6
//   PLANILLA   Estado6 and Estado8 browse state
//   Estado7 marks the edit state; it governs no button of its own.
//
// At construction only Estado6 is set.

#include <QString>
#include <QToolBar>
#include <array>

class QAction;

namespace pradvel {

class Pradvel : public QToolBar {
  Q_OBJECT

 public:
  explicit Pradvel(QWidget* padre = nullptr);

  // The key of a key-down event; a function key runs its command when its button is enabled.
  void ProcesarTecla(int KeyCode);

  void Estado1(bool v) { Establecer(0, v); }
  void Estado2(bool v) { Establecer(1, v); }
  void Estado3(bool v) { Establecer(2, v); }
  void Estado4(bool v) { Establecer(3, v); }
  void Estado5(bool v) { Establecer(4, v); }
  void Estado6(bool v) { Establecer(5, v); }
  void Estado7(bool v) { Establecer(6, v); }
  void Estado8(bool v) { Establecer(7, v); }

  // The button of a command ("NUEVO" ...; letter case ignored), nullptr for an unknown name.
  QAction* Boton(const QString& comando) const;
  // The command a key runs, "" when none.
  static QString ComandoDeTecla(int KeyCode);

 signals:
  // The command name of the button chosen; handlers may read it (passed by reference, as the
  // control passed it).
  void ClickBoton(QString& Boton);

 private:
  void Establecer(int estado, bool valor);
  void Actualizar();
  void Disparar(const QString& comando);

  std::array<bool, 8> estados_{};
  struct Comando {
    QString nombre;
    QAction* accion = nullptr;
  };
  std::array<Comando, 8> comandos_;
};

}  // namespace pradvel
