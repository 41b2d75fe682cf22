// The controls' signals, each bound to its handler through the guard. Qt's signals are
// synchronous and fire only on a change of value, as the runtime's events did.
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "platform/pradvel/Pradvel.h"
#include "platform/tarnelo/Controles.h"
#include "platform/ui/Dimensiones.h"
#include "wizard/FrmTA_Interfaces.h"

namespace asistente {

namespace {

// The header boxes' focus, key and mouse events, handed to the window's handlers.
class EventosCaja : public QObject {
 public:
  // Parented to the window, the filter is deleted with it by Qt; i_ is the box's index in
  // txtFields, passed to every handler.
  EventosCaja(FrmTA_Interfaces* v, int indice) : QObject(v), v_(v), i_(indice) {}

 protected:
  // Returns true only to swallow the event; focus and key events always go on to the box unless
  // the key press handler cleared the character.
  bool eventFilter(QObject*, QEvent* e) override {
    bool consumir = false;
    switch (e->type()) {
      case QEvent::FocusIn:
        FrmTA_Interfaces::Guardia([&] { v_->txtFields_GotFocus(i_); });
        break;
      case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        int codigo = ui::CodigoTecla(*k);
        // The key code is handed over by reference, but whatever the handler leaves in it is not
        // read here: only the character decides what the box receives.
        FrmTA_Interfaces::Guardia(
            [&] { v_->txtFields_KeyDown(i_, codigo, ui::MascaraShift(k->modifiers())); });
        int caracter = ui::CaracterTecla(*k);
        if (caracter != 0) {
          const int antes = caracter;
          FrmTA_Interfaces::Guardia([&] { v_->txtFields_KeyPress(i_, caracter); });
          // Swallowed only when the handler set the character to 0; otherwise the box gets the key
          // as typed.
          consumir = caracter == 0 && antes != 0;
        }
        break;
      }
      case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(e);
        // Right is 2, middle is 4, and left or any other button is 1.
        const int boton = m->button() == Qt::RightButton    ? 2
                          : m->button() == Qt::MiddleButton ? 4
                                                            : 1;
        FrmTA_Interfaces::Guardia([&] {
          v_->txtFields_MouseDown(i_, boton, ui::MascaraShift(m->modifiers()),
                                  static_cast<float>(m->position().x()),
                                  static_cast<float>(m->position().y()));
        });
        // Only the right press is swallowed; a left or middle press still reaches the box, so it
        // moves the caret and takes the focus.
        consumir = boton == 2;  // no context menu over the lookup
        break;
      }
      case QEvent::ContextMenu:
        // The context menu is also refused when it is asked for without a right press, for example
        // from the keyboard.
        consumir = true;
        break;
      default:
        break;
    }
    return consumir;
  }

 private:
  FrmTA_Interfaces* v_;
  int i_;
};

}  // namespace

void FrmTA_Interfaces::Conectar() {
  // Wraps a handler so that a clicked signal runs it through Guardia; f is captured by value, so
  // the returned lambda keeps its own copy.
  const auto guardado = [](auto f) { return [f] { Guardia(f); }; };
  connect(SSTab1, &QTabWidget::currentChanged, this,
          [this](int) { Guardia([this] { SSTab1_Click(0); }); });
  connect(CmdSiguiente, &QPushButton::clicked, this, guardado([this] { CmdSiguiente_Click(); }));
  connect(CmdAnterior, &QPushButton::clicked, this, guardado([this] { CmdAnterior_Click(); }));
  connect(CmdTerminar, &QPushButton::clicked, this, guardado([this] { CmdTerminar_Click(); }));
  connect(CmdCrearDefault, &QPushButton::clicked, this,
          guardado([this] { CmdCrearDefault_Click(); }));
  connect(ImgHelp, &QToolButton::clicked, this, guardado([this] { ImgHelp_Click(); }));
  connect(Pradvel1, &pradvel::Pradvel::ClickBoton, this,
          [this](QString& b) { Guardia([&] { Pradvel1_ClickBoton(b); }); });
  // toggled fires both for the button switched off and for the one switched on; only the one
  // switched on reaches its handler, so one choice gives one call.
  for (int i = 0; i < 2; ++i) {
    connect(OptExporta[static_cast<std::size_t>(i)], &QRadioButton::toggled, this,
            [this, i](bool on) {
              if (on) Guardia([&] { OptExporta_Click(i); });
            });
    connect(OptTipoDatos[static_cast<std::size_t>(i)], &QRadioButton::toggled, this,
            [this, i](bool on) {
              if (on) Guardia([&] { OptTipoDatos_Click(i); });
            });
  }
  for (int i = 0; i < 3; ++i)
    connect(OptSeparadores[static_cast<std::size_t>(i)], &QRadioButton::toggled, this,
            [this, i](bool on) {
              if (!on) return;
              // The other separator buttons are cleared before the handler runs, so the handler
              // sees only button i checked.
              ExcluirOpciones(OptSeparadores, i);
              Guardia([&] { OptSeparadores_Click(i); });
            });
  // Unlike the option buttons, both check boxes call their handlers on every change, checked or
  // not.
  connect(ChkOtroSeparador, &QCheckBox::toggled, this,
          [this](bool) { Guardia([this] { ChkOtroSeparador_Click(); }); });
  connect(chkAvanzado, &QCheckBox::toggled, this,
          [this](bool) { Guardia([this] { chkAvanzado_Click(); }); });
  for (std::size_t i = 0; i < txtFields.size(); ++i)
    txtFields[i]->installEventFilter(new EventosCaja(this, static_cast<int>(i)));
  ConectarEditores();
  ConectarFiltros();
  // Each editor's page buttons: CmdAvPag and CmdRetPag for the structure, CmdAvPagina and
  // CmdRetPagina for the equivalences, CmdAvancePagina and CmdRetrocesoPagina for the assignments.
  connect(CmdAvPag, &QPushButton::clicked, this, guardado([this] { CmdAvPag_Click(); }));
  connect(CmdRetPag, &QPushButton::clicked, this, guardado([this] { CmdRetPag_Click(); }));
  connect(CmdAvPagina, &QPushButton::clicked, this, guardado([this] { CmdAvPagina_Click(); }));
  connect(CmdRetPagina, &QPushButton::clicked, this, guardado([this] { CmdRetPagina_Click(); }));
  connect(CmdAvancePagina, &QPushButton::clicked, this,
          guardado([this] { CmdAvancePagina_Click(); }));
  connect(CmdRetrocesoPagina, &QPushButton::clicked, this,
          guardado([this] { CmdRetrocesoPagina_Click(); }));
}

}  // namespace asistente
